#pragma once

#include <string>
#include <utility>

#include "controls/observable.h"

namespace quorvex {

// A browser panel as the logic drives it: shown or hidden, and the address its
// browser was last asked to open. The window creates the real browser view the
// first time the panel opens an address.
class BrowserPanel : public Observable {
 public:
  bool Visible() const { return visible_; }
  const std::string& Address() const { return address_; }
  // How many times an address was opened; the view reloads on every request.
  int OpenCount() const { return openCount_; }

  // Brings the panel to the front, shows it and opens the address (a local
  // file path or a web address).
  void ShowAndOpen(std::string address) {
    address_ = std::move(address);
    visible_ = true;
    ++openCount_;
    Notify();
  }
  void Hide() {
    if (!visible_) return;
    visible_ = false;
    Notify();
  }

 private:
  bool visible_ = false;
  std::string address_;
  int openCount_ = 0;
};

}  // namespace quorvex
