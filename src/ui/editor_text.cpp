/*
 * Turns stretches of the editor's text into QStrings, and its offsets into Qt's ints.
 */
#include "ui/editor_text.h"

#include <algorithm>
#include <limits>

#include "controls/editor_utf16.h"

namespace quorvex {

QString EditorText(std::string_view text, std::size_t from, std::size_t to) {
  // The buffer starts uninitialized, so Utf16Length must count exactly the units WriteUtf16
  // writes.
  QString out(static_cast<qsizetype>(Utf16Length(text, from, to)), Qt::Uninitialized);
  WriteUtf16(text, from, to, reinterpret_cast<char16_t*>(out.data()));
  return out;
}

int QtOffset(std::size_t units) {
  constexpr auto kMost = static_cast<std::size_t>(std::numeric_limits<int>::max());
  return static_cast<int>(std::min(units, kMost));
}

}  // namespace quorvex
