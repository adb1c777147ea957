/*
 * Cuts a message down to what one screen can show, taking it line by line and asking CutPoint
 * where each line has to end.
 */
#include "controls/message_text.h"

#include "core/utf8.h"

namespace quorvex {
namespace {

// Where a line must be cut: the byte at which it passes either limit, or its
// size when it fits.
std::size_t CutPoint(std::string_view line, const MessageLimits& limits) {
  std::size_t chars = 0;
  std::size_t run = 0;
  std::size_t i = 0;
  // Both limits are tested before the character at `i` is taken, so a line of exactly `lineChars`
  // characters fits. With `wordChars` 3, "ab cdef" is cut at byte 6, before the f.
  while (i < line.size()) {
    if (chars == limits.lineChars) return i;
    const bool blank = line[i] == ' ' || line[i] == '\t';
    run = blank ? 0 : run + 1;
    if (run > limits.wordChars) return i;
    std::size_t next = i;
    DecodeAt(line, next);
    i = next;
    ++chars;
  }
  return line.size();
}

}  // namespace

std::string ShortenForScreen(std::string_view text, const MessageLimits& limits) {
  std::string shown;
  std::size_t lines = 0;
  std::size_t start = 0;
  for (;;) {
    if (lines == limits.lines) {
      // A final line break leaves nothing to stand for: with two lines allowed, "a\nb\n" comes
      // back whole and "a\nb\nc" becomes "a\nb\n…".
      if (start < text.size()) shown += kEllipsis;
      return shown;
    }
    const std::size_t end = text.find('\n', start);
    const std::string_view line =
        text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    const std::size_t cut = CutPoint(line, limits);
    shown += line.substr(0, cut);
    if (cut < line.size()) shown += kEllipsis;
    ++lines;
    if (end == std::string_view::npos) return shown;
    shown += '\n';
    start = end + 1;
  }
}

}  // namespace quorvex
