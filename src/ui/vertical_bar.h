#pragma once

#include <QSize>
#include <QWidget>
#include <cstdint>

#include "controls/gauge.h"

class QPaintEvent;

namespace quorvex {

// One of the all-data screen's indicator bars: draws a Gauge as a vertical bar
// that fills from the bottom, in the gauge's bar colour on its background.
// The bar's height is the value's share of the range, held within the range
// for drawing only; an empty range draws an empty bar. The widget only draws
// and tells screen readers of a new value: its owner places it, names it and
// decides when it shows.
class VerticalBar : public QWidget {
  Q_OBJECT

 public:
  explicit VerticalBar(Gauge& gauge, QWidget* parent = nullptr);
  ~VerticalBar() override;

  const Gauge& Model() const { return gauge_; }

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void OnGaugeChange();

  Gauge& gauge_;
  // The value screen readers last heard of: a new colour or range is no news.
  std::int64_t toldValue_;
};

}  // namespace quorvex
