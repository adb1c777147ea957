#pragma once

#include <QProgressBar>

#include "controls/gauge.h"

namespace quorvex {

// A progress bar that draws a Gauge: its range, its value, and shown only while
// the gauge is visible. Each change is painted at once, so the bar moves while
// a long command runs.
class GaugeBar : public QProgressBar {
  Q_OBJECT

 public:
  GaugeBar(Gauge& gauge, QWidget* parent = nullptr);
  ~GaugeBar() override;

 private:
  void Refresh();

  Gauge& gauge_;
};

}  // namespace quorvex
