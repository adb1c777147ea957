#include "ui/cell_text.h"

#include <cstddef>

#include "controls/message_text.h"
#include "ui/line_painter.h"

namespace quorvex {
namespace {

// More characters than the widest screen shows in one cell, even a cell as
// wide as the window in the smallest font.
constexpr std::size_t kShownChars = 2048;

}  // namespace

QString CellText(std::string_view text) {
  // Fewer bytes than the limit are fewer characters too: nothing to count.
  if (text.size() <= kShownChars) return FromUtf8(text);
  return FromUtf8(ShortenForScreen(text, {kShownChars, kShownChars, 1}));
}

}  // namespace quorvex
