#pragma once

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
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
  std::optional<std::string> SaveFileDialog(const std::string&, const std::string&) override {
    return saveAnswer;
  }

  std::optional<std::string> inputAnswer, openAnswer, saveAnswer;
  std::vector<std::string> messages;
};

// A property of the program that an input broke: libFuzzer reports the abort
// as a finding, with the input that caused it.
inline void Require(bool holds) {
  if (!holds) std::abort();
}

// A folder of its own for the whole run, named after `what`; the files in it
// are rewritten by every input. Ends with '/'.
inline std::string ScratchFolder(const std::string& what) {
  std::string pattern = "/tmp/quorvex-fuzz-" + what + "-XXXXXX";
  Require(mkdtemp(pattern.data()) != nullptr);
  return pattern + "/";
}

inline void WriteBytes(const std::string& path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  Require(static_cast<bool>(out));
}

}  // namespace quorvex::fuzz
