#pragma once

#include <cstddef>
#include <string_view>

namespace quorvex {

// The page editor's text as Qt, and so screen readers, count it: in UTF-16
// code units, every line break (CR LF, LF or a lone CR) written as one LF, as
// PageEditor::Text() gives it. A character is what the editor steps over: a
// byte that is no continuation byte, with the continuation bytes after it.
// One well formed beyond U+FFFF takes two units (a surrogate pair), any other
// one unit; a malformed one becomes U+FFFD, twice where its lead byte
// promises four bytes, so that its size never depends on the bytes after it.
//
// The count is one of bytes: a lead byte counts 1, the lead of four bytes 2,
// a continuation byte 0, the LF of a CR LF 0. So the units of [a, c) are
// those of [a, b) and [b, c) for any b between, and a text can be counted in
// stretches cut anywhere. The byte before `from` is read to tell whether an LF
// at `from` ends a CR LF.

// The units of text[from, to).
std::size_t Utf16Length(std::string_view text, std::size_t from, std::size_t to);

// Writes text[from, to) to `out`, which has room for Utf16Length units, and
// returns how many it wrote.
std::size_t WriteUtf16(std::string_view text, std::size_t from, std::size_t to, char16_t* out);

// Where `units` units from `from` end: the start of a character, never the
// LF of a CR LF. A count that ends inside a surrogate pair stops before its
// character; one beyond `to` stops at `to`. `passed` is the units before `offset`.
struct Utf16Skip {
  std::size_t offset = 0;
  std::size_t passed = 0;
};
Utf16Skip SkipUtf16(std::string_view text, std::size_t from, std::size_t to, std::size_t units);

// Whether the editor can stand at `offset`: the start of a character, or the
// end, but not between the CR and the LF of a line break.
bool IsPositionStart(std::string_view text, std::size_t offset);
// The first such place at or after `offset` (the end at the furthest).
std::size_t PositionFrom(std::string_view text, std::size_t offset);

}  // namespace quorvex
