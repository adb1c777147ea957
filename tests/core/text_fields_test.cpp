/*
 * Checks the helpers that cut, pad and tidy the text of list lines. Each test but two runs a table
 * of named cases through one helper or, for the pads, a family of them. Fieldn picks a field, the
 * pads widen a text to a column, LeftDecimalPad lines up decimal points so that texts compare as
 * numbers, and DeZero and MakeRealSortstring shorten numbers written with surplus zeros.
 * SCOPED_TRACE names the case that failed.
 */
#include "core/text_fields.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace quorvex {
namespace {

// The views own nothing; they may be kept here because they point at string literals, which live
// as long as the program.
struct TextCase {
  const char* name;
  std::string_view input;
  std::string_view expected;
};

TEST(TextFieldsTest, FieldnTakesTheNthSemicolonField) {
  struct Case {
    const char* name;
    int n;
    std::string_view line;
    std::string_view expected;
  };
  const std::string_view line = "one;two;;four";
  // Fields count from 1. A number below 1 or past the last field gives an empty text, the same
  // answer as a field that is there but empty, so a caller cannot tell the two apart.
  const std::vector<Case> cases = {
      {"first", 1, line, "one"},
      {"second", 2, line, "two"},
      {"empty between two delimiters", 3, line, ""},
      {"last runs to the end", 4, line, "four"},
      {"zero", 0, line, ""},
      {"negative", -1, line, ""},
      {"past the last", 5, line, ""},
      {"no delimiter is field 1", 1, "Alice", "Alice"},
      {"no delimiter has no field 2", 2, "Alice", ""},
      {"untrimmed", 1, "   12;x", "   12"},
      {"trailing delimiter gives an empty last field", 2, "a;", ""},
      {"leading delimiter gives an empty first field", 1, ";a", ""},
      {"post list line name", 2, "    3;J\xC3\xB6rg;150;16.67;2.679", "J\xC3\xB6rg"},
      {"post list line last", 5, "    3;J\xC3\xB6rg;150;16.67;2.679", "2.679"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Fieldn(c.n, c.line), c.expected);
  }
}

TEST(TextFieldsTest, FieldnOfAnEmptyLineIsEmptyForEveryN) {
  for (int n = -1; n <= 3; ++n) {
    SCOPED_TRACE(n);
    EXPECT_EQ(Fieldn(n, ""), "");
  }
}

TEST(TextFieldsTest, PadsFillUpToTheWidthAndNeverCut) {
  using Pad = std::function<std::string(std::string_view, int)>;
  // Holding the pad as a std::function lets one table run all four functions, which share the same
  // parameters.
  struct Case {
    const char* name;
    Pad pad;
    std::string_view text;
    int width;
    std::string_view expected;
  };
  // Widths count characters, not bytes: the three-character text with two accented letters is five
  // bytes long in UTF-8, yet width 5 still puts two blanks before it. A minus sign is a character
  // like any other, so zeros go in front of it.
  const std::vector<Case> cases = {
      {"leftSpacepad", leftSpacepad, "12", 5, "   12"},
      {"leftSpacepad longer text", leftSpacepad, "123456", 5, "123456"},
      {"leftSpacepad exact width", leftSpacepad, "12345", 5, "12345"},
      {"leftSpacepad empty text", leftSpacepad, "", 3, "   "},
      {"leftSpacepad zero width", leftSpacepad, "ab", 0, "ab"},
      {"leftSpacepad negative width", leftSpacepad, "ab", -4, "ab"},
      {"leftSpacepad counts characters", leftSpacepad, "\xC3\xA9t\xC3\xA9", 5, "  \xC3\xA9t\xC3\xA9"},
      {"RightSpacepad", RightSpacepad, "bob", 6, "bob   "},
      {"RightSpacepad longer text", RightSpacepad, "Bartholomew", 6, "Bartholomew"},
      {"RightSpacepad negative width", RightSpacepad, "bob", -1, "bob"},
      {"RightSpacepad counts characters", RightSpacepad, "Zo\xC3\xAB", 5, "Zo\xC3\xAB  "},
      {"AddSpacesTo", AddSpacesTo, "bob", 6, "bob   "},
      {"AddSpacesTo zero width", AddSpacesTo, "bob", 0, "bob"},
      {"leftZeropad", leftZeropad, "123", 8, "00000123"},
      {"leftZeropad zeros before the sign", leftZeropad, "-5", 4, "00-5"},
      {"leftZeropad empty text", leftZeropad, "", 3, "000"},
      {"leftZeropad zero width", leftZeropad, "7", 0, "7"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.pad(c.text, c.width), c.expected);
  }
}

TEST(TextFieldsTest, LeftDecimalPadPutsThePointAtThePosition) {
  struct Case {
    const char* name;
    std::string_view text;
    int position;
    std::string_view expected;
  };
  // The position is the column of the point, counted from 1: "12.35" at 9 gets six zeros, making
  // eight digits before the point. A text whose point is already there or further right gets no
  // zeros, and one without a point gets ".0" at its end.
  const std::vector<Case> cases = {
      {"fraction", "12.35", 9, "00000012.35"},
      {"no point gets .0", "7", 9, "00000007.0"},
      {"point past the position", "123456789.5", 9, "123456789.5"},
      {"point at the position", "12345678.5", 9, "12345678.5"},
      {"no point and already long", "123456789", 9, "123456789.0"},
      {"first point counts", "1.2.3", 3, "01.2.3"},
      {"leading point", ".5", 3, "00.5"},
      {"empty text", "", 2, "0.0"},
      {"position zero", "4.5", 0, "4.5"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(LeftDecimalPad(c.text, c.position), c.expected);
  }
}

// With the points in one column, "9.99" becomes "00000009.99" and sorts before "00000010.0",
// although "10" comes before "9.99" as plain text. This holds while the integer part has at most
// eight digits, as in all these samples. Comparing neighbours is enough, since the order carries
// over.
TEST(TextFieldsTest, LeftDecimalPadMakesTextOrderNumericOrder) {
  const std::vector<std::string_view> ascending = {"0.5", "3", "9.99", "10", "10.01", "250.5", "1234567"};
  for (std::size_t i = 0; i + 1 < ascending.size(); ++i) {
    SCOPED_TRACE(ascending[i]);
    EXPECT_LT(LeftDecimalPad(ascending[i], 9), LeftDecimalPad(ascending[i + 1], 9));
  }
}

TEST(TextFieldsTest, ReplaceLeadingZerosReplacesOnlyTheLeadingRun) {
  struct Case {
    const char* name;
    std::string_view text;
    char c;
    std::string_view expected;
  };
  // The run ends at the first character that is not a zero, even a blank, and the length never
  // changes, so columns stay aligned.
  const std::vector<Case> cases = {
      {"leading zeros", "00000123", ' ', "     123"},
      {"all zeros", "00000000", ' ', "        "},
      {"inner zeros stay", "1020", ' ', "1020"},
      {"other character", "007.50", '*', "**7.50"},
      {"empty", "", ' ', ""},
      {"blank first stops the run", " 00", '*', " 00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ReplaceLeadingZeros(c.text, c.c), c.expected);
  }
}

TEST(TextFieldsTest, DeZeroDropsSuperfluousZeros) {
  // At least one digit is left on each side of the point, so "000.000" gives "0.0". The first
  // minus is taken out wherever it stands and put in front, which turns "12.50-" into "-12.5"; a
  // second one stays in the text and shields the zeros before it.
  const std::vector<TextCase> cases = {
      {"both sides", "007.500", "7.5"},
      {"negative below one", "-000.250", "-0.25"},
      {"all zeros", "000.000", "0.0"},
      {"trailing zeros", "12.000000", "12.0"},
      {"zeros of the integer part stay", "100.0", "100.0"},
      {"nothing to drop", "3.14", "3.14"},
      {"sign after the number goes in front", "12.50-", "-12.5"},
      {"only the first minus is taken", "-1.5-", "-1.5-"},
      {"control character after the leading zeros trimmed", "00\t1.50", "1.5"},
      {"bare point", ".", "0.0"},
      // Texts without a point read as whole numbers.
      {"whole number keeps its zeros", "700", "700.0"},
      {"whole number with leading zeros", "007", "7.0"},
      {"empty", "", "0.0"},
      {"only a sign", "-", "-0.0"},
  };
  for (const TextCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(DeZero(c.input), c.expected);
  }
}

TEST(TextFieldsTest, MakeRealSortstringGivesSignColumnAndShortNumber) {
  // The first column is the sign, a minus or a blank, and the number follows with its surplus
  // zeros gone: "0.120000" becomes " 0.12". A negative zero keeps its minus. The integer part is
  // not padded, so the length varies with the number.
  const std::vector<TextCase> cases = {
      {"whole", "12.000000", " 12.0"},
      {"below one", "0.120000", " 0.12"},
      {"negative", "-3.500000", "-3.5"},
      {"zero", "0.000000", " 0.0"},
      {"hundred", "100.000000", " 100.0"},
      {"small fraction", "0.050000", " 0.05"},
      {"negative zero", "-0.000000", "-0.0"},
      {"integer part wider than six", "12345678.250000", " 12345678.25"},
      // Texts without a point read as whole numbers.
      {"no point", "12", " 12.0"},
      {"empty", "", " 0.0"},
      {"only a sign", "-", "-0.0"},
  };
  for (const TextCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(MakeRealSortstring(c.input), c.expected);
  }
}

}  // namespace
}  // namespace quorvex
