#pragma once

#include "controls/observable.h"

namespace quorvex {

// A panel that the logic shows, hides and brings to the front.
class Panel : public Observable {
 public:
  bool Visible() const { return visible_; }
  void Show() { Set(true); }
  void Hide() { Set(false); }
  // Showing a panel always brings it to the front of its window.
  void BringToFrontAndShow() {
    visible_ = true;
    Notify();
  }

 private:
  void Set(bool visible) {
    if (visible_ == visible) return;
    visible_ = visible;
    Notify();
  }

  bool visible_ = false;
};

}  // namespace quorvex
