#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "byte_buffer.h"

namespace quorvex {

// Text inside the program is UTF-8. These helpers count and cut by characters
// (code points), so a multi-byte character is never split.

// A continuation byte (10xxxxxx): it never starts a character.
inline bool IsContinuationByte(char c) {
  return (static_cast<unsigned char>(c) & 0xC0U) == 0x80U;
}

// Number of characters in valid UTF-8 text (continuation bytes are not counted).
std::size_t CharCount(std::string_view text);

// The first n characters of the text (the whole text when it is shorter).
std::string_view CutToChars(std::string_view text, std::size_t n);

// Counting and skipping for very long lines, eight bytes at a time. Here a
// character is any byte that is not a continuation byte (10xxxxxx), together
// with the continuation bytes after it: for valid UTF-8 that is one code point
// each, the same count as CharCount, and the editor steps by the same rule.
std::size_t CountLeadBytes(std::string_view text);

// Where the character with index `count` (from 0) starts, and how many
// characters come before it. A text with fewer characters gives its end and
// the count of all of them, so `passed` tells a short line from a long one.
struct CharSkip {
  std::size_t offset = 0;
  std::size_t passed = 0;
};
CharSkip SkipChars(std::string_view text, std::size_t count);

// Byte index of the start of the character that ends right before byte index pos.
std::size_t PrevCharStart(std::string_view text, std::size_t pos);

// Where the character starting at `i` ends: after its continuation bytes, as
// CountLeadBytes counts characters and the page editor steps over them.
std::size_t CharEnd(std::string_view text, std::size_t i);

// The code point of one such character (a lead byte and its continuation
// bytes), or U+FFFD when the bytes are not one well-formed character.
char32_t CodePointOf(std::string_view character);

// Decodes one code point at byte index i and advances i. Invalid bytes decode
// as themselves (one byte each) so that no input can read out of bounds.
char32_t DecodeAt(std::string_view text, std::size_t& i);

bool IsValidUtf8(std::string_view bytes);

// Windows-1252 bytes to UTF-8; the five undefined bytes map to the C1 controls.
ByteBuffer Windows1252ToUtf8(std::string_view bytes);

// Whether DecodeFileText gives these bytes back as they are: valid UTF-8
// with no byte-order mark.
bool DecodesAsTheyAre(std::string_view bytes);

// File contents as program text: UTF-8 when valid (a leading byte-order mark
// dropped), otherwise read as Windows-1252 so that no byte is lost. Valid
// UTF-8 keeps its buffer: nothing is copied.
ByteBuffer DecodeFileText(ByteBuffer bytes);

// Removes spaces and control characters (every code point up to U+0020) from both ends.
std::string_view Trim(std::string_view text);

}  // namespace quorvex
