#pragma once

#include <functional>
#include <string>
#include <utility>

namespace quorvex {

// A label's caption as the logic sets it.
class Label {
 public:
  using Observer = std::function<void()>;

  explicit Label(std::string text = {}) : text_(std::move(text)) {}

  const std::string& Text() const { return text_; }
  void SetText(std::string text) {
    text_ = std::move(text);
    if (observer_) observer_();
  }
  void SetObserver(Observer observer) { observer_ = std::move(observer); }

 private:
  std::string text_;
  Observer observer_;
};

}  // namespace quorvex
