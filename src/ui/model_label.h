#pragma once

#include <QLabel>

#include "controls/label.h"

namespace quorvex {

// A QLabel that shows a Label model's text and follows its changes.
class ModelLabel : public QLabel {
  Q_OBJECT

 public:
  ModelLabel(Label& label, QWidget* parent = nullptr);
  ~ModelLabel() override;

 private:
  void Refresh();

  Label& label_;
};

}  // namespace quorvex
