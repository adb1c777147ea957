#pragma once

#include <cstdint>

#include "controls/color.h"
#include "controls/observable.h"

namespace quorvex {

// A bar gauge or progress bar: a value in a range (not held within it), shown
// or hidden, drawn in its bar colour on its background colour.
class Gauge : public Observable {
 public:
  std::int64_t Value() const { return value_; }
  std::int64_t Minimum() const { return minimum_; }
  std::int64_t Maximum() const { return maximum_; }
  bool Visible() const { return visible_; }
  Rgb BarColor() const { return barColor_; }
  Rgb BackgroundColor() const { return backgroundColor_; }

  void SetValue(std::int64_t value);
  void SetMinimum(std::int64_t minimum);
  void SetMaximum(std::int64_t maximum);
  void SetVisible(bool visible);
  void SetBarColor(Rgb color);
  void SetBackgroundColor(Rgb color);

 private:
  std::int64_t value_ = 0;
  std::int64_t minimum_ = 0;
  std::int64_t maximum_ = 100;
  bool visible_ = false;
  Rgb barColor_{0x000000};
  Rgb backgroundColor_{0xFFFFFF};
};

}  // namespace quorvex
