#pragma once

#include <functional>
#include <utility>

namespace quorvex {

// A model that tells one listener, the view that draws it, of every change.
class Observable {
 public:
  using Observer = std::function<void()>;

  void SetObserver(Observer observer) { observer_ = std::move(observer); }

 protected:
  Observable() = default;
  ~Observable() = default;
  Observable(const Observable&) = default;
  Observable& operator=(const Observable&) = default;

  void Notify() const {
    if (observer_) observer_();
  }

 private:
  Observer observer_;
};

}  // namespace quorvex
