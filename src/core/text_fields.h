#pragma once

#include <string>
#include <string_view>

namespace quorvex {

// The list lines of the program are ';'-separated fields; widths and pads
// count characters.

inline constexpr char kFieldDelimiter = ';';

// The n-th field (counted from 1) of the line, untrimmed; empty when n is out of range.
std::string_view Fieldn(int n, std::string_view line);

std::string leftSpacepad(std::string_view text, int width);
std::string RightSpacepad(std::string_view text, int width);
std::string AddSpacesTo(std::string_view text, int width);
std::string leftZeropad(std::string_view text, int width);

// Zeros on the left until the decimal point stands at the given (1-based) position;
// a text without a point gets ".0" first.
std::string LeftDecimalPad(std::string_view text, int position);

// Every leading '0' replaced by c.
std::string ReplaceLeadingZeros(std::string_view text, char c);

// A decimal number text without superfluous zeros: '007.500' gives '7.5'.
std::string DeZero(std::string_view text);

// A sign column ('-' or a blank) followed by the shortened number: '12.000000' gives ' 12.0'.
std::string MakeRealSortstring(std::string_view text);

}  // namespace quorvex
