// Arbitrary bytes as a file chosen in an output pane's "Load": read as UTF-8,
// or as Windows-1252 when it is not. The pane's lines are UTF-8 and hold no
// line break; "Save" writes them so that loading the saved file gives the same
// lines; the pane's commands on the loaded text (word wrap, a click on every
// line, a double click) keep its lines.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "controls/label.h"
#include "controls/text_pane.h"
#include "core/utf8.h"
#include "fuzz_support.h"
#include "reports/pane_commands.h"

namespace {

using quorvex::fuzz::Require;

const std::string& Folder() {
  static const std::string folder = quorvex::fuzz::ScratchFolder("pane");
  return folder;
}

// A screen whose lines wrap every `width` characters, as a narrow pane does.
class WrappingScreen : public quorvex::PaneScreen {
 public:
  WrappingScreen(const quorvex::TextPane& pane, std::size_t width) : pane_(pane), width_(width) {}
  std::size_t ScreenLineLength(std::size_t line, std::size_t column) const override {
    const std::string& text = pane_.Block(line);
    const std::size_t before = quorvex::CountLeadBytes(std::string_view(text).substr(0, column));
    const std::size_t all = quorvex::CountLeadBytes(text);
    const std::size_t start = before - before % width_;
    return std::min(width_, all - start);
  }

 private:
  const quorvex::TextPane& pane_;
  std::size_t width_;
};

void RequireLines(const std::vector<std::string>& lines) {
  for (const std::string& line : lines) {
    Require(quorvex::IsValidUtf8(line));
    Require(line.find_first_of("\r\n") == std::string::npos);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::string loadPath = Folder() + "load.txt";
  const std::string savePath = Folder() + "save.txt";
  quorvex::fuzz::WriteBytes(loadPath, bytes);

  quorvex::TextPane pane;
  quorvex::fuzz::FuzzDesktop desktop;
  desktop.openAnswer = loadPath;
  desktop.saveAnswer = savePath;
  quorvex::PaneCommands commands(pane, desktop, Folder());
  commands.Load();
  const std::vector<std::string> loaded = pane.Lines();
  RequireLines(loaded);

  commands.Save();
  desktop.openAnswer = savePath;
  commands.Load();
  Require(pane.Lines() == loaded);

  const WrappingScreen screen(pane, size % 7 + 1);
  pane.SetScreen(&screen);
  quorvex::Label caption;
  commands.ToggleWordWrap(caption);
  for (std::size_t line = 0; line < pane.BlockCount() && line < 64; ++line) {
    pane.SetCaret({line, 0});
    commands.SelectCaretLine();
    Require(quorvex::IsValidUtf8(pane.SelectedText()));
  }
  commands.DoubleClick();
  commands.DoubleClick();
  commands.ToggleWordWrap(caption);
  Require(pane.Lines() == loaded);
  pane.SetScreen(nullptr);
  return 0;
}
