#pragma once

#include <QWidget>

#include "controls/panel.h"

namespace quorvex {

// The picture window (Form2): the program's picture at its natural size from
// the top-left corner of its image control, clipped to it. It shows while its
// panel model is visible.
class PictureWindow : public QWidget {
  Q_OBJECT

 public:
  explicit PictureWindow(Panel& panel, QWidget* parent = nullptr);
  ~PictureWindow() override;

 private:
  void Refresh();

  Panel& panel_;
};

}  // namespace quorvex
