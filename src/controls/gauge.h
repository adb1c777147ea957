#pragma once

#include <cstdint>

#include "controls/observable.h"

namespace quorvex {

// A bar gauge or progress bar: value in a range, shown or hidden.
class Gauge : public Observable {
 public:
  std::int64_t Value() const { return value_; }
  std::int64_t Minimum() const { return minimum_; }
  std::int64_t Maximum() const { return maximum_; }
  bool Visible() const { return visible_; }

  void SetValue(std::int64_t value);
  void SetMinimum(std::int64_t minimum);
  void SetMaximum(std::int64_t maximum);
  void SetVisible(bool visible);

 private:
  std::int64_t value_ = 0;
  std::int64_t minimum_ = 0;
  std::int64_t maximum_ = 100;
  bool visible_ = false;
};

}  // namespace quorvex
