#pragma once

#include <string>
#include <utility>

#include "controls/observable.h"

namespace quorvex {

// A label's caption as the logic sets it.
class Label : public Observable {
 public:
  explicit Label(std::string text = {}) : text_(std::move(text)) {}

  const std::string& Text() const { return text_; }
  void SetText(std::string text) {
    text_ = std::move(text);
    Notify();
  }

 private:
  std::string text_;
};

}  // namespace quorvex
