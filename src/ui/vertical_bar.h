#pragma once

#include <QWidget>

#include "controls/gauge.h"

namespace quorvex {

// One of the all-data screen's indicator bars: draws a Gauge as a vertical bar
// that fills from the bottom, in the gauge's bar colour on its background.
class VerticalBar : public QWidget {
  Q_OBJECT

 public:
  explicit VerticalBar(Gauge& gauge, QWidget* parent = nullptr);

 private:
  Gauge& gauge_;
};

}  // namespace quorvex
