#pragma once

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "controls/null_desktop.h"

namespace quorvex::fuzz {

// A desktop for the fuzz targets: dialogs answer from what the target sets,
// messages are kept.
class FuzzDesktop : public NullDesktop {
 public:
  void ShowMessage(const std::string& text) override { messages.push_back(text); }
  std::optional<std::string> InputQuery(const std::string&, const std::string&,
                                        const std::string&) override {
    return inputAnswer;
  }
  std::optional<std::string> OpenFileDialog(const std::string&) override { return openAnswer; }
  std::optional<std::string> SaveFileDialog(const std::string&) override { return saveAnswer; }

  std::optional<std::string> inputAnswer, openAnswer, saveAnswer;
  std::vector<std::string> messages;
};

// A property of the program that an input broke: libFuzzer reports the abort
// as a finding, with the input that caused it.
inline void Require(bool holds) {
  if (!holds) std::abort();
}

}  // namespace quorvex::fuzz
