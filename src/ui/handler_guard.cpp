#include "ui/handler_guard.h"

#include <exception>

namespace quorvex {

void RunHandler(Desktop& desktop, const std::function<void()>& handler) {
  try {
    handler();
  } catch (const std::exception& e) {
    desktop.ShowMessage(e.what());
  } catch (...) {
    desktop.ShowMessage("The command stopped with an unknown error.");
  }
}

}  // namespace quorvex
