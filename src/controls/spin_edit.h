#pragma once

#include <algorithm>
#include <functional>
#include <utility>

#include "controls/observable.h"

namespace quorvex {

// A spin box of whole numbers between a least and a greatest value. The user's
// changes come through SetValue like the program's, and both call the change
// handler when the value really changes.
class SpinEdit : public Observable {
 public:
  SpinEdit(int minimum, int maximum, int value)
      : minimum_(minimum), maximum_(maximum), value_(std::clamp(value, minimum, maximum)) {}

  int Value() const { return value_; }
  int Minimum() const { return minimum_; }
  int Maximum() const { return maximum_; }

  // A value outside the range is brought to its nearest end.
  void SetValue(int value) {
    value = std::clamp(value, minimum_, maximum_);
    if (value == value_) return;
    value_ = value;
    Notify();
    if (changed_) changed_();
  }
  void SetChangeHandler(std::function<void()> handler) { changed_ = std::move(handler); }

 private:
  int minimum_;
  int maximum_;
  int value_;
  std::function<void()> changed_;
};

}  // namespace quorvex
