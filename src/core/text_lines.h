#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "big_memory.h"
#include "byte_buffer.h"

namespace quorvex {

// A text and where its lines start. CR LF, LF and a lone CR each end a line;
// an empty line after the last line break does not count. The lines are views
// into the one buffer, found in a single fast pass over the bytes; nothing is
// copied or normalised. The page editor holds its text this way, and the parser
// and every later reader of the editor's lines read these views.
class TextLines {
 public:
  TextLines();
  explicit TextLines(ByteBuffer text);
  explicit TextLines(std::string_view text) : TextLines(ByteBuffer(text)) {}

  std::size_t Count() const { return starts_.size() - 1; }
  bool Empty() const { return Count() == 0; }
  // Line i without its line break, for i below Count().
  std::string_view operator[](std::size_t i) const;

  std::string_view Text() const { return text_.View(); }
  // Where line i starts; LineStart(Count()) is the end of the text.
  std::size_t LineStart(std::size_t i) const { return starts_[i]; }
  // The line whose bytes (or line break) hold the offset; the line after the
  // last break, which Count() leaves out, has the number Count().
  std::size_t LineAt(std::size_t offset) const;
  // The length of the longest line in bytes (a width hint for drawing).
  std::size_t LongestLine() const;

  // Replaces `count` bytes at `pos` and finds the lines again only where they
  // can have changed, so an edit costs the bytes it moves, not a new pass.
  void Replace(std::size_t pos, std::size_t count, std::string_view with);
  void Assign(ByteBuffer text);

 private:
  ByteBuffer text_;
  std::vector<std::size_t, BigAllocator<std::size_t>> starts_;  // one per line, then the end
};

// Splits text into lines ending at CR LF, LF or CR. A final empty line after
// the last line break does not count. The views point into `text`.
std::vector<std::string_view> SplitLines(std::string_view text);

// The text with every CR LF and every lone CR turned into LF.
std::string NormalizeLineBreaks(std::string_view text);

// Lines joined with CR LF after each, as the program writes text files.
std::string JoinLinesCrLf(const std::vector<std::string>& lines);
// The lines of a text the same way, written straight from their views.
std::string CrLfText(const TextLines& lines);

}  // namespace quorvex
