#include "gauge.h"

namespace quorvex {

// Each setter notifies only on a real change, so a parse that sets the
// progress once per line repaints at most a hundred times.
void Gauge::SetValue(std::int64_t value) {
  if (value == value_) return;
  value_ = value;
  Notify();
}

void Gauge::SetMinimum(std::int64_t minimum) {
  if (minimum == minimum_) return;
  minimum_ = minimum;
  Notify();
}

void Gauge::SetMaximum(std::int64_t maximum) {
  if (maximum == maximum_) return;
  maximum_ = maximum;
  Notify();
}

void Gauge::SetBarColor(Rgb color) {
  if (color == barColor_) return;
  barColor_ = color;
  Notify();
}

void Gauge::SetBackgroundColor(Rgb color) {
  if (color == backgroundColor_) return;
  backgroundColor_ = color;
  Notify();
}

void Gauge::SetVisible(bool visible) {
  if (visible == visible_) return;
  visible_ = visible;
  Notify();
}

}  // namespace quorvex
