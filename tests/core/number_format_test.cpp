/*
 * Pins down how doubles are rounded and written as text, and how text is read back as numbers.
 * Tables of named cases fix the exact results first, including halves, limits and refused input.
 * The later tests run large sets of values through FormatGeneral, read the text back with
 * ParseReal, and compare the outcome with snprintf's digits or with RoundToSignificant. ParseReal
 * is therefore both tested and used as a tool, so a change in it can make the formatting tests
 * fail too.
 */
#include "core/number_format.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace quorvex {
namespace {

// The field digits counts significant digits, not decimals. In the table, exponentWidth up to 4 is
// the least number of exponent digits, filled with zeros: 1.234E-5 at width 1 becomes 1.234E-0005
// at width 4. A longer exponent is never cut (1E300 at width 2), and the cases with widths 5 and 6
// expect no added zeros at all.
struct FormatCase {
  const char* name;
  double value;
  int digits;
  int exponentWidth;
  std::string_view expected;
};

// The E in the case names is the exponent when the value is written as 0.d1d2... times ten to the
// E. So 1234 has E = 4 and stays fixed-point at four digits, while 12346 has E = 5 and turns
// scientific; 0.0001234 has E = -3 and stays, 0.00001234 has E = -4 and turns. The exponent
// written is E - 1, hence E0004 for 12346.
TEST(NumberFormatTest, FormatGeneralWritesSignificantDigits) {
  // Rounding comes before the choice of form: 0.000099999 has E = -4 but rounds to 0.0001, whose E
  // is -3, so it is written fixed-point. Ties count only when the double is exactly halfway.
  // 1.5625 and 1.1875 are exact in binary and go to the even digit, 1.562 and 1.188, whereas 2.675
  // is stored slightly below its decimal value and gives 2.67.
  const std::vector<FormatCase> cases = {
      // Percentages of the worked post list: 18 posts, 5600 views.
      {"12 of 18 posts", 12.0 / 18.0 * 100.0, 4, 4, "66.67"},
      {"3 of 18 posts", 3.0 / 18.0 * 100.0, 4, 4, "16.67"},
      {"3400 of 5600 views", 3400.0 / 5600.0 * 100.0, 4, 4, "60.71"},
      {"2050 of 5600 views", 2050.0 / 5600.0 * 100.0, 4, 4, "36.61"},
      {"150 of 5600 views", 150.0 / 5600.0 * 100.0, 4, 4, "2.679"},
      {"whole hundred", 100.0, 4, 4, "100"},
      {"zero", 0.0, 4, 4, "0"},
      {"negative zero", -0.0, 4, 4, "0"},
      {"E = -3 is still fixed-point", 0.0001234, 4, 4, "0.0001234"},
      {"E = -4 is scientific", 0.00001234, 4, 4, "1.234E-0005"},
      {"five digits, wide exponent", -0.000012345, 5, 5, "-1.2345E-5"},
      {"E = p is fixed-point", 1234.0, 4, 4, "1234"},
      {"E = p + 1 is scientific", 12346.0, 4, 4, "1.235E0004"},
      {"single digit mantissa", 50000.0, 4, 4, "5E0004"},
      {"exact half to even, down", 1.5625, 4, 4, "1.562"},
      {"exact half to even, up", 1.1875, 4, 4, "1.188"},
      {"exact half of a whole number", 12345.0, 4, 4, "1.234E0004"},
      {"below the half in binary", 2.675, 3, 4, "2.67"},
      {"round-up across a power of ten", 9.9999, 4, 4, "10"},
      {"round-up into scientific", 99999.0, 4, 4, "1E0005"},
      {"round-up out of scientific", 0.000099999, 4, 4, "0.0001"},
      {"trailing zeros dropped", 2.5, 4, 4, "2.5"},
      {"small fixed-point", 0.001, 4, 4, "0.001"},
      {"negative fixed-point", -33.333333, 4, 4, "-33.33"},
      {"three digits for the grid", 16.666666, 3, 4, "16.7"},
      {"exponent width 1", 0.00001234, 4, 1, "1.234E-5"},
      {"exponent width 2", 0.00001234, 4, 2, "1.234E-05"},
      {"exponent wider than its width", 1e300, 4, 2, "1E300"},
      {"smallest subnormal", 5e-324, 4, 4, "4.941E-0324"},
      {"largest double", std::numeric_limits<double>::max(), 4, 6, "1.798E308"},
  };
  for (const FormatCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(FormatGeneral(c.value, c.digits, c.exponentWidth), c.expected);
  }
}

TEST(NumberFormatTest, FormatGeneralWritesNonFiniteValuesWithoutFailing) {
  EXPECT_EQ(FormatGeneral(std::numeric_limits<double>::quiet_NaN(), 4, 4), "NAN");
  EXPECT_EQ(FormatGeneral(std::numeric_limits<double>::infinity(), 4, 4), "INF");
  EXPECT_EQ(FormatGeneral(-std::numeric_limits<double>::infinity(), 4, 4), "-INF");
}

TEST(NumberFormatTest, FormatGeneralReadsBackWithinItsPrecision) {
  const std::vector<double> values = {66.6666666, 0.000123456, 1.0 / 3.0, -98765.4321,
                                      3.0e-7,     123456789.0, 0.5,       7.0};
  for (const int digits : {3, 4, 5}) {
    for (const double value : values) {
      SCOPED_TRACE(std::to_string(value) + " at " + std::to_string(digits) + " digits");
      const std::string text = FormatGeneral(value, digits, 4);
      const std::optional<double> back = ParseReal(text);
      // This has to be an ASSERT, as the next check dereferences the optional, which is undefined
      // when it is empty.
      ASSERT_TRUE(back.has_value()) << text;
      // Rounding to p digits errs by at most half a unit of the last digit, and that is never more
      // than the value times 0.5 times ten to the 1 - p. For 66.6666666 at four digits the text is
      // 66.67, off by about 0.0033, with a bound of about 0.033.
      EXPECT_LE(std::fabs(*back - value), std::fabs(value) * 0.5 * std::pow(10.0, 1 - digits))
          << text;
    }
  }
}

TEST(NumberFormatTest, RoundHalfEvenGoesToTheEvenNeighbourOnExactHalves) {
  struct Case {
    const char* name;
    double value;
    std::int64_t expected;
  };
  constexpr auto kMax = std::numeric_limits<std::int64_t>::max();
  constexpr auto kMin = std::numeric_limits<std::int64_t>::min();
  // The largest int64, 2^63 - 1, has no double of its own; the nearest is 2^63, which is already
  // out of range. Converting such a double, an infinity or NaN with a plain cast is undefined in
  // C++, so these results must be chosen before any cast. -2^63 is exact in both types and passes
  // through unchanged.
  const std::vector<Case> cases = {
      {"2.5 down", 2.5, 2},
      {"3.5 up", 3.5, 4},
      {"0.5 to zero", 0.5, 0},
      {"-2.5", -2.5, -2},
      {"-3.5", -3.5, -4},
      {"just below a half", 2.4999999999, 2},
      {"just above a half", 2.5000000001, 3},
      {"negative small", -0.4, 0},
      {"negative just below a half", -1.6, -2},
      {"whole", 42.0, 42},
      {"beyond 2^53 stays exact", 9007199254740994.0, 9007199254740994},
      {"huge positive clamps", 1e300, kMax},
      {"huge negative clamps", -1e300, kMin},
      {"2^63 clamps", 9223372036854775808.0, kMax},
      {"-2^63 fits", -9223372036854775808.0, kMin},
      {"infinity clamps", std::numeric_limits<double>::infinity(), kMax},
      {"minus infinity clamps", -std::numeric_limits<double>::infinity(), kMin},
      {"NaN gives zero", std::numeric_limits<double>::quiet_NaN(), 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(RoundHalfEven(c.value), c.expected);
  }
}

TEST(NumberFormatTest, TruncateToInt64CutsTowardZeroAndClampsOutOfRange) {
  constexpr auto kMax = std::numeric_limits<std::int64_t>::max();
  constexpr auto kMin = std::numeric_limits<std::int64_t>::min();
  // Here 2^63 is again the first positive double that does not fit, so a range check has to refuse
  // it as well as anything larger. Both signs of 2.9 are listed because cutting toward zero
  // differs from rounding down only for negative values: -2.9 gives -2, not -3.
  const std::vector<std::pair<double, std::int64_t>> cases = {
      {2.9, 2},
      {-2.9, -2},
      {0.0, 0},
      {9007199254740994.0, 9007199254740994},
      {-9223372036854775808.0, kMin},
      {9223372036854775808.0, kMax},
      // A percent of views where negative views leave a total near zero.
      {4.61e22, kMax},
      {-4.61e22, kMin},
      {std::numeric_limits<double>::infinity(), kMax},
      {std::numeric_limits<double>::quiet_NaN(), 0},
  };
  for (const auto& [value, expected] : cases) EXPECT_EQ(TruncateToInt64(value), expected) << value;
}

TEST(NumberFormatTest, RoundHalfEvenIgnoresTheFloatingPointRoundingMode) {
  const int saved = std::fegetround();
  for (const int mode : {FE_UPWARD, FE_DOWNWARD, FE_TOWARDZERO}) {
    SCOPED_TRACE(mode);
    // A result other than 0 means the mode was not set, and the checks below would then prove
    // nothing about it.
    ASSERT_EQ(std::fesetround(mode), 0);
    // A rounding that followed the current mode would fail here: upward turns 2.5 into 3, downward
    // turns 2.6 into 2 and -2.4 into -3, and toward zero turns 3.5 into 3.
    EXPECT_EQ(RoundHalfEven(2.5), 2);
    EXPECT_EQ(RoundHalfEven(3.5), 4);
    EXPECT_EQ(RoundHalfEven(-2.5), -2);
    EXPECT_EQ(RoundHalfEven(2.6), 3);
    EXPECT_EQ(RoundHalfEven(-2.4), -2);
  }
  // The rounding mode belongs to the thread and outlasts this test, so leaving it changed would
  // alter the arithmetic of tests that run later.
  std::fesetround(saved);
}

TEST(NumberFormatTest, ParseInt32ReadsSignedWholeNumbersThatFit) {
  struct Case {
    const char* name;
    std::string_view text;
    bool skipBlanks;
    std::optional<std::int32_t> expected;
  };
  // The size limit is on the value, not the length: twenty zeros and a 1 still give 1. The
  // smallest value needs care because its magnitude, 2147483648, does not fit a positive int32.
  // With skipBlanks set, only spaces in front of the sign are passed over; a tab, a space after
  // the sign or one at the end still refuses the text.
  const std::vector<Case> cases = {
      {"zero", "0", false, 0},
      {"plain", "3400", false, 3400},
      {"leading zeros", "007", false, 7},
      {"plus sign", "+12", false, 12},
      {"minus sign", "-12", false, -12},
      {"largest", "2147483647", false, 2147483647},
      {"smallest", "-2147483648", false, std::numeric_limits<std::int32_t>::min()},
      {"one past the largest", "2147483648", false, std::nullopt},
      {"one past the smallest", "-2147483649", false, std::nullopt},
      {"far too long", "99999999999999999999999", false, std::nullopt},
      {"many leading zeros", "000000000000000000001", false, 1},
      {"empty", "", false, std::nullopt},
      {"sign only", "-", false, std::nullopt},
      {"two signs", "--1", false, std::nullopt},
      {"blank in front refused", " 12", false, std::nullopt},
      {"blank in front skipped", "   12", true, 12},
      {"blanks before the sign skipped", "  -5", true, -5},
      {"blank after the sign", "- 5", true, std::nullopt},
      {"only blanks", "   ", true, std::nullopt},
      {"tab is not a blank", "\t12", true, std::nullopt},
      {"trailing blank", "12 ", true, std::nullopt},
      {"trailing text", "12)", false, std::nullopt},
      {"thousands separator", "1,000", false, std::nullopt},
      {"decimal point", "1.0", false, std::nullopt},
      {"hexadecimal", "0x10", false, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Comparing optionals keeps a refused text apart from a text that reads as 0.
    EXPECT_EQ(ParseInt32(c.text, c.skipBlanks), c.expected);
  }
}

TEST(NumberFormatTest, ParseRealReadsDecimalNumbersAndRefusesTheRest) {
  struct Case {
    const char* name;
    std::string_view text;
    std::optional<double> expected;
  };
  // The mantissa needs a digit on at least one side of the point, and an exponent letter needs
  // digits after it. Unlike ParseInt32, blanks at both ends are accepted, including tabs and line
  // breaks. The C library's strtod would take inf, nan and 0x1p3, and turn 1e999 into infinity;
  // all four must be refused here.
  const std::vector<Case> cases = {
      {"whole", "50", 50.0},
      {"fraction", "66.67", 66.67},
      {"surrounding blanks", "  2.5\t\r\n", 2.5},
      {"minus", "-0.25", -0.25},
      {"plus", "+3", 3.0},
      {"leading point", ".5", 0.5},
      {"trailing point", "5.", 5.0},
      {"exponent", "1.234E-0005", 1.234e-5},
      {"exponent with plus", "2e+3", 2000.0},
      {"lower-case exponent", "1e3", 1000.0},
      {"empty", "", std::nullopt},
      {"blanks only", "  ", std::nullopt},
      {"point only", ".", std::nullopt},
      {"sign only", "-", std::nullopt},
      {"percent sign", "50%", std::nullopt},
      {"exponent without digits", "1e", std::nullopt},
      {"exponent sign without digits", "1e+", std::nullopt},
      {"exponent without mantissa", "e5", std::nullopt},
      {"two points", "1.2.3", std::nullopt},
      {"comma", "1,5", std::nullopt},
      {"two signs", "+-1", std::nullopt},
      {"blank inside", "- 1", std::nullopt},
      {"infinity word", "inf", std::nullopt},
      {"nan word", "nan", std::nullopt},
      {"hexadecimal", "0x1p3", std::nullopt},
      {"too large", "1e999", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ParseReal(c.text), c.expected);
  }
}

}  // namespace
}  // namespace quorvex

namespace quorvex {
namespace {

// The %e form puts one digit before the point and the given precision after it, hence digits - 1.
// 66.666 at four digits gives 6.667e+01.
std::string PrintfDigits(double value, int digits) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.*e", digits - 1, value);
  return buffer;
}

// Whatever form it takes, the text holds printf's rounding of the value to
// that many significant digits, so reading it back and rounding again by
// printf gives the same digits.
TEST(NumberFormatTest, FormatGeneralRoundsAsPrintfDoes) {
  std::mt19937_64 random(5);
  // Drawing the exponent rather than the value spreads the samples evenly over the magnitudes from
  // 1e-12 to 1e12, so both fixed-point and scientific texts come up.
  std::uniform_real_distribution<double> exponent(-12.0, 12.0);
  // The limit is 15 because a decimal of up to 15 significant digits survives being read into a
  // double and written again. With 16, the digits could differ although the text was right.
  std::uniform_int_distribution<int> digits(1, 15);
  for (int i = 0; i < 20000; ++i) {
    const double value = (i % 2 == 0 ? 1 : -1) * std::pow(10.0, exponent(random));
    const int p = digits(random);
    const std::string text = FormatGeneral(value, p, 4);
    const std::optional<double> back = ParseReal(text);
    ASSERT_TRUE(back.has_value()) << text;
    ASSERT_EQ(PrintfDigits(*back, p), PrintfDigits(value, p)) << text << " from " << value;
  }
}

// Values at and next to the half-way points between p-digit numbers, and next
// to powers of ten, where a quick rounding could go wrong.
TEST(NumberFormatTest, FormatGeneralRoundsTiesAndNearTiesAsPrintfDoes) {
  for (int p = 1; p <= 6; ++p) {
    for (int k = -8; k <= 8; ++k) {
      for (int n = 1; n < 2000; n += 7) {
        // With n of p digits this lies halfway between two p-digit numbers: n = 8 and k = 0 give
        // 8.5, between 8 and 9. For negative k the power of ten is inexact, so the product may
        // fall just beside the tie.
        const double tie = (n + 0.5) * std::pow(10.0, k);
        const double power = std::pow(10.0, k + p);
        for (const double base : {tie, power}) {
          for (const double v : {std::nextafter(base, 0.0), base, std::nextafter(base, 1e300)}) {
            const std::optional<double> back = ParseReal(FormatGeneral(v, p, 4));
            ASSERT_TRUE(back.has_value());
            ASSERT_EQ(PrintfDigits(*back, p), PrintfDigits(v, p)) << v << " at " << p << " digits";
          }
        }
      }
    }
  }
}

// Next to every power of ten a double can reach, where the leading digit's
// power is hardest to tell, the text holds printf's rounding and
// RoundToSignificant the number the text shows.
TEST(NumberFormatTest, NextToEveryPowerOfTenTheRoundingIsPrintfs) {
  // These bounds keep the values within the range of normal doubles: the largest, 9.9995e307,
  // still lies below the maximum of about 1.798e308 after rounding up to 1e308.
  for (int k = -307; k <= 307; ++k) {
    const double power = std::pow(10.0, k);
    // The factors make rounding carry into the next power: 9.5 is a tie at one digit and 9.9995
    // lies at or beside one at four digits, where rounding up gives 10.
    for (const double base : {power, 9.5 * power, 9.9995 * power}) {
      for (const double v : {std::nextafter(base, 0.0), base, std::nextafter(base, 1e308)}) {
        for (const int p : {1, 4, 5, 15}) {
          const std::optional<double> back = ParseReal(FormatGeneral(v, p, 4));
          ASSERT_TRUE(back.has_value());
          ASSERT_EQ(PrintfDigits(*back, p), PrintfDigits(v, p)) << v << " at " << p << " digits";
          ASSERT_EQ(RoundToSignificant(v, p), *back) << v << " at " << p << " digits";
        }
      }
    }
  }
}

// The number a text shows is the number RoundToSignificant gives: exactly the
// double the text reads back as, for every magnitude, sign and digit count.
TEST(NumberFormatTest, RoundToSignificantIsTheNumberTheTextShows) {
  std::mt19937_64 random(5);
  std::uniform_real_distribution<double> mantissa(-10.0, 10.0);
  std::uniform_int_distribution<int> exponent(-30, 30);
  std::uniform_int_distribution<int> digits(1, 17);
  // 1e22 is the largest power of ten that a double holds exactly and 1e23 the first that it does
  // not, so scaling by powers of ten is tried on both sides of that limit.
  std::vector<double> values = {0.0, 66.666666, 1.5625, 2.5e-5, 99999.5, 1e22, 1e23, 5e-324};
  for (int i = 0; i < 20000; ++i)
    values.push_back(mantissa(random) * std::pow(10.0, exponent(random)));
  for (const double value : values) {
    const int p = digits(random);
    const std::optional<double> shown = ParseReal(FormatGeneral(value, p, 4));
    ASSERT_TRUE(shown.has_value());
    // Two doubles are compared here rather than printed digits, so digit counts of 16 and 17 can
    // be tested as well.
    ASSERT_EQ(RoundToSignificant(value, p), *shown) << value << " at " << p << " digits";
  }
}

}  // namespace
}  // namespace quorvex
