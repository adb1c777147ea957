#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "big_memory.h"
#include "byte_buffer.h"

namespace quorvex {

// When a text's line index is built: at once, or when first asked for. A
// reader that walks the bytes itself (the command line's parse) never needs it.
enum class LineIndex { Now, WhenAsked };

// A text and where its lines start. CR LF, LF and a lone CR each end a line;
// an empty line after the last line break does not count. The lines are views
// into the one buffer, found in a single fast pass over the bytes; nothing is
// copied or normalised. The page editor holds its text this way, and the parser
// and every later reader of the editor's lines read these views.
class TextLines {
 public:
  TextLines();
  explicit TextLines(ByteBuffer text, LineIndex when = LineIndex::Now);
  explicit TextLines(std::string_view text) : TextLines(ByteBuffer(text)) {}

  std::size_t Count() const { return Starts().size() - 1; }
  bool Empty() const { return Count() == 0; }
  // Line i without its line break, for i below Count().
  std::string_view operator[](std::size_t i) const;

  std::string_view Text() const { return text_.View(); }
  // Where the text lies in the file it was mapped from, while it is that file's bytes.
  std::optional<FileBytes> FileSource() const { return text_.FileSource(); }
  // Whether the line index is there; without it, a const call that needs it
  // builds it. That call changes the object, so it must not run alongside
  // another call on it; once built, every const call only reads.
  bool Indexed() const { return !starts_.empty(); }
  // Whether the text has at least `lines` lines; without the index, it looks
  // only as far as that many line breaks.
  bool HasLines(std::size_t lines) const;
  // Where line i starts; LineStart(Count()) is the end of the text.
  std::size_t LineStart(std::size_t i) const { return Starts()[i]; }
  // The line whose bytes (or line break) hold the offset; the line after the
  // last break, which Count() leaves out, has the number Count().
  std::size_t LineAt(std::size_t offset) const;
  // The length of the longest line in bytes (a width hint for drawing).
  std::size_t LongestLine() const;

  // Replaces `count` bytes at `pos` and finds the lines again only where they
  // can have changed, so an edit costs the bytes it moves, not a new pass.
  void Replace(std::size_t pos, std::size_t count, std::string_view with);
  void Assign(ByteBuffer text, LineIndex when = LineIndex::Now);

 private:
  using Index = std::vector<std::size_t, BigAllocator<std::size_t>>;

  const Index& Starts() const {
    if (starts_.empty()) BuildIndex();
    return starts_;
  }
  void BuildIndex() const;

  ByteBuffer text_;
  // One start per line, then the end; empty while the index is left for later.
  mutable Index starts_;
};

// Splits text into lines ending at CR LF, LF or CR. A final empty line after
// the last line break does not count. The views point into `text`.
std::vector<std::string_view> SplitLines(std::string_view text);

// The line rules for a reader that walks the bytes without an index. Each
// takes and gives byte offsets into `text`.
//
// Where the line holding `from` ends: its first CR or LF, or the end of the text.
std::size_t LineBreakAt(std::string_view text, std::size_t from);
// Where the next line starts after the line break at `at` (CR LF is one break).
// Inline: the command line's reader asks it two or three times a post.
inline std::size_t AfterLineBreak(std::string_view text, std::size_t at) {
  if (at >= text.size()) return text.size();
  if (text[at] == '\r' && at + 1 < text.size() && text[at + 1] == '\n') return at + 2;
  return at + 1;
}
// Where the line after the one holding `from` starts, or the end of the text.
std::size_t NextLineStart(std::string_view text, std::size_t from);
// Where the line holding `at` starts, looking back byte by byte (lines are
// short) no further than `floor`, a line start.
std::size_t LineStartBefore(std::string_view text, std::size_t floor, std::size_t at);
// The line whose line break ends just before `start`, a line start above 0,
// without its break.
std::string_view LineBefore(std::string_view text, std::size_t start);

// The text with every CR LF and every lone CR turned into LF.
std::string NormalizeLineBreaks(std::string_view text);

// Lines joined with CR LF after each, as the program writes text files.
std::string JoinLinesCrLf(const std::vector<std::string>& lines);
// The lines of a text the same way, written straight from their views.
std::string CrLfText(const TextLines& lines);

}  // namespace quorvex
