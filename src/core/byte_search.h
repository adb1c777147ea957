#pragma once

#include <cstddef>
#include <string_view>

namespace quorvex {

// Fast searches over the bytes of a text, for the hot loops of the parser.

// The first byte at or after `pos` that is `a` or `b`, or text.size() when none is.
std::size_t FindEitherByte(std::string_view text, std::size_t pos, char a, char b);

// The first occurrence of `needle` (not empty) in the text, or npos.
std::size_t FindText(std::string_view text, std::string_view needle);

}  // namespace quorvex
