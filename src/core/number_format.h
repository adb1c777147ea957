#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quorvex {

// The general number format: `digits` significant digits, trailing zeros dropped,
// '.' as the decimal point, fixed-point while the decimal exponent E (with
// |v| = 0.d1d2... x 10^E) lies in -3..digits, otherwise scientific with an
// exponent padded to `exponentWidth` digits (no padding above 4). Rounding is of
// the double's exact value, an exact half going to the even digit.
std::string FormatGeneral(double value, int digits, int exponentWidth);

// The number FormatGeneral(value, digits, ...) shows: the value rounded to
// `digits` significant digits the same way. Orders compare these, so that two
// values that show the same text tie.
double RoundToSignificant(double value, int digits);

// Nearest whole number, an exact half to the even neighbour (2.5 -> 2, 3.5 -> 4).
std::int64_t RoundHalfEven(double value);
// Cut toward zero (2.9 -> 2, -2.9 -> -2); as RoundHalfEven, a value past the
// 64-bit range gives the nearest end of it and NaN gives 0.
std::int64_t TruncateToInt64(double value);

// A whole number: optional sign then decimal digits to the end, fitting 32 bits signed.
// `skipLeadingBlanks` allows blanks in front (as the parser's second reading does).
std::optional<std::int32_t> ParseInt32(std::string_view text, bool skipLeadingBlanks);

// A whole number written as the program writes one: an optional '-', decimal
// digits to the end, fitting 64 bits signed.
std::optional<std::int64_t> ParseInt64(std::string_view text);

// A real number as the program reads back its own number texts and typed
// thresholds: surrounding blanks, an optional sign, digits with an optional '.',
// an optional exponent. Anything else (an empty text, "50%") is refused.
std::optional<double> ParseReal(std::string_view text);

}  // namespace quorvex
