#pragma once

#include <QProgressBar>

#include "controls/gauge.h"

namespace quorvex {

// A progress bar that draws a Gauge: its range, its value, and shown only while
// the gauge is visible. It only draws: a long command keeps the window painting
// by running its work in the background (RunInBackground).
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
