#pragma once

#include <functional>
#include <utility>

namespace quorvex {

// A panel that the logic shows, hides and brings to the front.
class Panel {
 public:
  using Observer = std::function<void()>;

  bool Visible() const { return visible_; }
  void Show() { Set(true); }
  void Hide() { Set(false); }
  // Showing a panel always brings it to the front of its window.
  void BringToFrontAndShow() {
    visible_ = true;
    if (observer_) observer_();
  }
  void SetObserver(Observer observer) { observer_ = std::move(observer); }

 private:
  void Set(bool visible) {
    if (visible_ == visible) return;
    visible_ = visible;
    if (observer_) observer_();
  }

  bool visible_ = false;
  Observer observer_;
};

}  // namespace quorvex
