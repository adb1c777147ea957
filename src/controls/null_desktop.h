#pragma once

#include <optional>
#include <string>

#include "controls/desktop.h"

namespace quorvex {

// A desktop with no one at it: messages are dropped, every dialog is cancelled
// and the clipboard is empty. The command line and tools build on it.
class NullDesktop : public Desktop {
 public:
  void ShowMessage(const std::string&) override {}
  std::optional<std::string> InputQuery(const std::string&, const std::string&,
                                        const std::string&) override {
    return std::nullopt;
  }
  std::optional<std::string> OpenFileDialog(const std::string&) override { return std::nullopt; }
  std::optional<std::string> SaveFileDialog(const std::string&, const std::string&) override {
    return std::nullopt;
  }
  bool ExecuteChoiceDialog(ChoiceDialog&) override { return false; }
  std::string ClipboardText() override { return {}; }
  void SetClipboardText(const std::string&) override {}
};

}  // namespace quorvex
