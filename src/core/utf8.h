#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "byte_buffer.h"

namespace quorvex {

// Text inside the program is UTF-8. These helpers count and cut by characters
// (code points), so a multi-byte character is never split.

// Number of characters in valid UTF-8 text (continuation bytes are not counted).
std::size_t CharCount(std::string_view text);

// The first n characters of the text (the whole text when it is shorter).
std::string_view CutToChars(std::string_view text, std::size_t n);

// Byte index of the start of the character that ends right before byte index pos.
std::size_t PrevCharStart(std::string_view text, std::size_t pos);

// Decodes one code point at byte index i and advances i. Invalid bytes decode
// as themselves (one byte each) so that no input can read out of bounds.
char32_t DecodeAt(std::string_view text, std::size_t& i);

bool IsValidUtf8(std::string_view bytes);

// Windows-1252 bytes to UTF-8; the five undefined bytes map to the C1 controls.
ByteBuffer Windows1252ToUtf8(std::string_view bytes);

// File contents as program text: UTF-8 when valid (a leading byte-order mark
// dropped), otherwise read as Windows-1252 so that no byte is lost. Valid
// UTF-8 keeps its buffer: nothing is copied.
ByteBuffer DecodeFileText(ByteBuffer bytes);

// Removes spaces and control characters (every code point up to U+0020) from both ends.
std::string_view Trim(std::string_view text);

}  // namespace quorvex
