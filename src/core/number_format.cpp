#include "number_format.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <system_error>

#include "utf8.h"

namespace quorvex {
namespace {

constexpr int kMaxDigits = 40;

// The significant digits of |v| after rounding (trailing zeros dropped) and
// the exponent E with |v| = 0.d1d2... x 10^E. Kept in place: the format is
// written for every percentage of every list, so it makes no temporary strings.
struct Decimal {
  std::array<char, kMaxDigits + 1> digits{};
  std::size_t count = 0;
  int exponent = 0;

  std::string_view Digits() const { return {digits.data(), count}; }
};

constexpr int kMaxExactPower = 22;
constexpr std::array<double, kMaxExactPower + 1> kPow10 = {
    1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
    1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// 10^n for n from 0 to 22, each exact in a double.
double Pow10(int n) {
  return kPow10[static_cast<std::size_t>(n)];
}

// |v| rounded to `digits` significant digits as a whole number of that many
// digits (a round-up across a power of ten makes it 10^digits) and the power
// of ten it is divided by: |v| is about whole / 10^scale.
struct Scaled {
  std::uint64_t whole = 0;
  int scale = 0;
};

// The power of ten of a normal double's leading digit, or one less: from its
// binary exponent times log10(2) (78913 / 2^18 is just below it), with no
// logarithm taken.
int DecimalExponentOrOneLess(double magnitude) {
  int binary = 0;
  std::frexp(magnitude, &binary);
  constexpr int kLog10Of2Times2To18 = 78913;
  return ((binary - 1) * kLog10Of2Times2To18) >> 18;
}

// Rounds |v| to `digits` significant digits with one floating-point scaling,
// when that decides the answer for sure: the scaled value carries a relative
// error of at most 2^-53, so unless it lies that close to a half-way point its
// nearest whole number is the nearest of the exact value. Nothing otherwise
// (a value at or near a tie, or out of the range of exact powers of ten); the
// exact rounding below decides those.
std::optional<Scaled> ScaleQuickly(double magnitude, int digits) {
  constexpr int kMaxQuickDigits = 15;
  if (digits > kMaxQuickDigits || !(magnitude >= 1e-300) || magnitude > 1e300) return std::nullopt;
  int exponent = DecimalExponentOrOneLess(magnitude);
  for (int attempt = 0; attempt < 2; ++attempt) {
    const int scale = digits - 1 - exponent;
    if (scale > kMaxExactPower || -scale > kMaxExactPower) return std::nullopt;
    const double scaled = scale >= 0 ? magnitude * kPow10[static_cast<std::size_t>(scale)]
                                     : magnitude / kPow10[static_cast<std::size_t>(-scale)];
    const double low = kPow10[static_cast<std::size_t>(digits - 1)];
    // The estimate may be one short, and scaling may cross a power of ten: aim again.
    if (scaled < low) {
      --exponent;
      continue;
    }
    if (scaled >= low * 10) {
      ++exponent;
      continue;
    }
    const double whole = std::floor(scaled);
    const double fraction = scaled - whole;
    if (std::fabs(fraction - 0.5) <= scaled * 0x1p-51) return std::nullopt;
    return Scaled{static_cast<std::uint64_t>(whole) + (fraction > 0.5 ? 1U : 0U), scale};
  }
  return std::nullopt;
}

// The double a scaled whole number stands for. Whole numbers below 10^15 and
// powers of ten up to 10^22 are exact, so one division or multiplication is
// rounded correctly, as reading its text would be.
double ShownValue(const Scaled& scaled) {
  const auto whole = static_cast<double>(scaled.whole);
  return scaled.scale >= 0 ? whole / Pow10(scaled.scale) : whole * Pow10(-scaled.scale);
}

// The same rounding as digits and an exponent.
std::optional<Decimal> RoundQuickly(double magnitude, int digits) {
  const std::optional<Scaled> scaled = ScaleQuickly(magnitude, digits);
  if (!scaled) return std::nullopt;
  std::uint64_t rounded = scaled->whole;
  int exponent = digits - 1 - scaled->scale;
  if (rounded == static_cast<std::uint64_t>(Pow10(digits))) {
    rounded /= 10;
    ++exponent;
  }
  Decimal result;
  std::array<char, 24> text{};
  const auto [end, error] = std::to_chars(text.data(), text.data() + text.size(), rounded);
  for (const char* c = text.data(); c != end && result.count < result.digits.size(); ++c) {
    result.digits[result.count++] = *c;
  }
  while (result.count > 1 && result.digits[result.count - 1] == '0') --result.count;
  result.exponent = exponent + 1;
  return result;
}

// to_chars rounds the double's exact binary value to `digits` significant
// digits as printf("%.*e") does, an exact half to the even digit, and carries
// a round-up across a power of ten into the exponent (9.9999 -> 1.000e+01).
Decimal RoundToDigits(double magnitude, int digits) {
  std::array<char, kMaxDigits + 32> buffer{};
  const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude,
                                          std::chars_format::scientific, digits - 1);
  const std::string_view text(
      buffer.data(), error == std::errc() ? static_cast<std::size_t>(end - buffer.data()) : 0);
  const std::size_t e = std::min(text.find('e'), text.size());
  Decimal result;
  for (const char c : text.substr(0, e)) {
    if (c >= '0' && c <= '9' && result.count < result.digits.size())
      result.digits[result.count++] = c;
  }
  if (result.count == 0) result.digits[result.count++] = '0';
  std::string_view exponentText = e < text.size() ? text.substr(e + 1) : std::string_view();
  if (!exponentText.empty() && exponentText.front() == '+') exponentText.remove_prefix(1);
  int exponent = 0;
  std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(), exponent);
  result.exponent = exponent + 1;
  while (result.count > 1 && result.digits[result.count - 1] == '0') --result.count;
  return result;
}

void AppendFixedPoint(const Decimal& d, std::string& out) {
  const std::string_view digits = d.Digits();
  if (d.exponent <= 0) {
    out += "0.";
    out.append(static_cast<std::size_t>(-d.exponent), '0');
    out += digits;
    return;
  }
  const auto whole = static_cast<std::size_t>(d.exponent);
  if (digits.size() <= whole) {
    out += digits;
    out.append(whole - digits.size(), '0');
    return;
  }
  out += digits.substr(0, whole);
  out += '.';
  out += digits.substr(whole);
}

void AppendScientific(const Decimal& d, int exponentWidth, std::string& out) {
  const std::string_view digits = d.Digits();
  out += digits.front();
  if (digits.size() > 1) {
    out += '.';
    out += digits.substr(1);
  }
  out += 'E';
  const int shown = d.exponent - 1;
  if (shown < 0) out += '-';
  std::array<char, 16> magnitude{};
  const auto [end, error] = std::to_chars(magnitude.data(), magnitude.data() + magnitude.size(),
                                          shown < 0 ? -shown : shown);
  const std::string_view written(magnitude.data(),
                                 static_cast<std::size_t>(end - magnitude.data()));
  // Widths above 4 mean "as many digits as needed".
  if (exponentWidth <= 4 && written.size() < static_cast<std::size_t>(std::max(exponentWidth, 0))) {
    out.append(static_cast<std::size_t>(exponentWidth) - written.size(), '0');
  }
  out += written;
}

std::string_view SkipDigits(std::string_view text, std::size_t& count) {
  count = 0;
  while (count < text.size() && text[count] >= '0' && text[count] <= '9') ++count;
  return text.substr(count);
}

std::string_view SkipSign(std::string_view text) {
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) text.remove_prefix(1);
  return text;
}

// Digits with an optional '.' (at least one digit), then an optional exponent.
bool IsUnsignedRealText(std::string_view text) {
  std::size_t intDigits = 0;
  std::size_t fracDigits = 0;
  text = SkipDigits(text, intDigits);
  if (!text.empty() && text.front() == '.') text = SkipDigits(text.substr(1), fracDigits);
  if (intDigits + fracDigits == 0) return false;
  if (text.empty()) return true;
  if (text.front() != 'e' && text.front() != 'E') return false;
  std::size_t expDigits = 0;
  text = SkipDigits(SkipSign(text.substr(1)), expDigits);
  return expDigits > 0 && text.empty();
}

}  // namespace

std::string FormatGeneral(double value, int digits, int exponentWidth) {
  if (std::isnan(value)) return "NAN";
  if (std::isinf(value)) return value < 0 ? "-INF" : "INF";
  if (value == 0) return "0";
  const int p = std::clamp(digits, 1, kMaxDigits);
  const double magnitude = std::fabs(value);
  const std::optional<Decimal> quick = RoundQuickly(magnitude, p);
  const Decimal d = quick ? *quick : RoundToDigits(magnitude, p);
  std::string out;
  out.reserve(static_cast<std::size_t>(p) + 12);
  if (value < 0) out += '-';
  if (d.exponent >= -3 && d.exponent <= p) {
    AppendFixedPoint(d, out);
  } else {
    AppendScientific(d, exponentWidth, out);
  }
  return out;
}

double RoundToSignificant(double value, int digits) {
  if (!std::isfinite(value) || value == 0) return value;
  const int p = std::clamp(digits, 1, kMaxDigits);
  const double magnitude = std::fabs(value);
  if (const std::optional<Scaled> quick = ScaleQuickly(magnitude, p)) {
    const double shown = ShownValue(*quick);
    return value < 0 ? -shown : shown;
  }
  const Decimal d = RoundToDigits(magnitude, p);
  double shown = 0;
  // Digits that make an exact whole number and power of ten are shown as the
  // quick rounding's are; others are read back from their text.
  constexpr std::size_t kExactDigits = 15;
  const int scale = static_cast<int>(d.count) - d.exponent;
  if (d.count <= kExactDigits && scale >= -kMaxExactPower && scale <= kMaxExactPower) {
    Scaled exact{0, scale};
    for (const char c : d.Digits())
      exact.whole = exact.whole * 10 + static_cast<std::uint64_t>(c - '0');
    shown = ShownValue(exact);
  } else {
    // "0.DIGITSeE": the digits read back with their exponent.
    std::array<char, kMaxDigits + 24> text{};
    std::size_t n = 0;
    text[n++] = '0';
    text[n++] = '.';
    for (const char c : d.Digits()) text[n++] = c;
    text[n++] = 'e';
    const auto [end, error] = std::to_chars(text.data() + n, text.data() + text.size(), d.exponent);
    std::from_chars(text.data(), end, shown);
  }
  return value < 0 ? -shown : shown;
}

std::int64_t RoundHalfEven(double value) {
  constexpr double kTwoTo63 = 9223372036854775808.0;
  if (std::isnan(value)) return 0;
  if (value >= kTwoTo63) return std::numeric_limits<std::int64_t>::max();
  if (value <= -kTwoTo63) return std::numeric_limits<std::int64_t>::min();
  // floor and the subtraction are exact, so no rounding mode takes part.
  const double below = std::floor(value);
  const double fraction = value - below;
  const auto whole = static_cast<std::int64_t>(below);
  if (fraction > 0.5) return whole + 1;
  if (fraction < 0.5) return whole;
  return whole % 2 == 0 ? whole : whole + 1;
}

std::int64_t TruncateToInt64(double value) {
  constexpr double kTwoTo63 = 9223372036854775808.0;
  if (std::isnan(value)) return 0;
  if (value >= kTwoTo63) return std::numeric_limits<std::int64_t>::max();
  if (value <= -kTwoTo63) return std::numeric_limits<std::int64_t>::min();
  return static_cast<std::int64_t>(value);
}

std::optional<std::int32_t> ParseInt32(std::string_view text, bool skipLeadingBlanks) {
  if (skipLeadingBlanks) {
    const std::size_t first = text.find_first_not_of(' ');
    text.remove_prefix(first == std::string_view::npos ? text.size() : first);
  }
  const bool negative = !text.empty() && text.front() == '-';
  text = SkipSign(text);
  if (text.empty()) return std::nullopt;
  // The magnitude may reach 2^31 only for a negative number.
  const std::int64_t limit =
      std::int64_t{std::numeric_limits<std::int32_t>::max()} + (negative ? 1 : 0);
  std::int64_t magnitude = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    magnitude = magnitude * 10 + (c - '0');
    if (magnitude > limit) return std::nullopt;
  }
  return static_cast<std::int32_t>(negative ? -magnitude : magnitude);
}

std::optional<std::int64_t> ParseInt64(std::string_view text) {
  if (!text.empty() && text.front() == '+') return std::nullopt;
  std::int64_t value = 0;
  const char* end = text.data() + text.size();
  const auto [at, error] = std::from_chars(text.data(), end, value);
  if (text.empty() || error != std::errc() || at != end) return std::nullopt;
  return value;
}

std::optional<double> ParseReal(std::string_view text) {
  text = Trim(text);
  const std::string_view unsignedPart = SkipSign(text);
  if (!IsUnsignedRealText(unsignedPart)) return std::nullopt;
  // from_chars takes a '-' but not a '+'.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
    return std::nullopt;
  }
  return value;
}

}  // namespace quorvex
