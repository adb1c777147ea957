#include "core/list_order.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace quorvex {
namespace {

// Every pair of the list, taken in list order, must compare as "less", and
// the reverse as "greater".
void ExpectStrictlyAscending(const std::vector<std::string>& lines) {
  for (std::size_t i = 0; i < lines.size(); ++i) {
    for (std::size_t j = i + 1; j < lines.size(); ++j) {
      SCOPED_TRACE("'" + lines[i] + "' before '" + lines[j] + "'");
      EXPECT_EQ(CompareListText(lines[i], lines[j]), -1);
      EXPECT_EQ(CompareListText(lines[j], lines[i]), 1);
    }
  }
}

TEST(ListOrderTest, CharacterClassesComeInOrder) {
  // Blanks and punctuation by code (non-ASCII punctuation among them), then
  // digits, then ASCII letters without case, then non-ASCII letters.
  ExpectStrictlyAscending({
      "",
      "\t",
      " ",
      ".",
      ";",
      "_",
      "~",
      "\xC2\xAB",      // «
      "\xE2\x82\xAC",  // €
      "0",
      "9",
      "A",
      "a",
      "b",
      "Z",
      "z",
      "\xC3\x89",  // É
      "\xC3\xA9",  // é
      "\xC5\xBE",  // ž
      "\xD0\x96",  // Ж
  });
}

TEST(ListOrderTest, ComparesLinesCharacterByCharacter) {
  struct Case {
    const char* name;
    std::string_view a;
    std::string_view b;
    int expected;
  };
  const std::vector<Case> cases = {
      {"case ignored before the fallback", "    3;bob", "    3;Carol", -1},
      {"padded numbers sort numerically", "   12;Alice", "  150;bob", -1},
      {"prefix first", "abc", "abcd", -1},
      {"point before semicolon", "0.25;x", "0;x", -1},
      {"blank before point", "a b", "a.b", -1},
      {"digit before letter", "a1", "aa", -1},
      {"case-equal lines fall back to code points", "Alice", "alice", -1},
      {"a later letter outweighs case", "ALICE", "alicf", -1},
      {"upper-case letter is not punctuation", "Bob", "alice", 1},
      {"non-ASCII letter without case", "\xC3\x89mile;2", "\xC3\xA9mile;1", 1},
      {"non-ASCII letter after z", "zz", "\xC3\xA0", -1},
      {"equal", "    3;bob;150", "    3;bob;150", 0},
      {"both empty", "", "", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(CompareListText(c.a, c.b), c.expected);
    EXPECT_EQ(CompareListText(c.b, c.a), -c.expected);
    EXPECT_EQ(ListTextLess(c.a, c.b), c.expected < 0);
  }
}

TEST(ListOrderTest, SortsPostListLinesByPaddedNumberThenName) {
  std::vector<std::string> postsLayout = {
      "   12;Alice;3400;66.67;60.71",
      "    3;bob;150;16.67;2.679",
      "    3;Carol;2050;16.67;36.61",
  };
  std::sort(postsLayout.begin(), postsLayout.end(), ListTextLess);
  EXPECT_EQ(postsLayout, (std::vector<std::string>{
                             "    3;bob;150;16.67;2.679",
                             "    3;Carol;2050;16.67;36.61",
                             "   12;Alice;3400;66.67;60.71",
                         }));

  std::vector<std::string> viewsLayout = {
      "    3400;Alice;   12;66.67;60.71",
      "     150;bob;    3;16.67;2.679",
      "    2050;Carol;    3;16.67;36.61",
  };
  std::sort(viewsLayout.begin(), viewsLayout.end(), ListTextLess);
  EXPECT_EQ(viewsLayout, (std::vector<std::string>{
                             "     150;bob;    3;16.67;2.679",
                             "    2050;Carol;    3;16.67;36.61",
                             "    3400;Alice;   12;66.67;60.71",
                         }));
}

TEST(ListOrderTest, IsATotalOrderEvenWithInvalidBytes) {
  // Invalid UTF-8 must neither crash nor break the order a sort relies on:
  // antisymmetric, transitive, and equal only for identical lines.
  std::vector<std::string> lines = {
      "\xFF",         "\xC3",         "\xC3\xA9", "\xE2\x82", "a\x80",    "A\x80", "a",
      "\x80",         "\xED\xA0\x80", "\xC0\xAF", "abc\xF4",  "ABC",      "abc",   "",
      "\xE2\x82\xAC", "\xF0\x9F\x98", " ",        "0",        "\xC3\x89",
  };
  std::sort(lines.begin(), lines.end(), ListTextLess);
  ExpectStrictlyAscending(lines);
  for (const std::string& line : lines) {
    SCOPED_TRACE(line);
    EXPECT_EQ(CompareListText(line, line), 0);
  }
}

}  // namespace
}  // namespace quorvex

namespace quorvex {
namespace {

// Sorting by keys must give exactly the order of CompareListText.
TEST(ListOrderTest, SortKeysOrderLinesAsTheComparisonDoes) {
  static const std::vector<std::string> kPieces = {
      " ",
      ".",
      ";",
      "~",
      "0",
      "9",
      "a",
      "A",
      "z",
      "Z",
      "-",
      "_",
      "\xC3\xA9",          // é
      "\xC3\x89",          // É
      "\xC2\xAB",          // «
      "\xE2\x82\xAC",      // €
      "\xE2\x84\xAA",      // the Kelvin sign, whose lower case is an ASCII k
      "\xD0\x96",          // Ж
      "\xF0\x9F\x98\x80",  // an emoji, punctuation by code point
      "\xE9",              // a stray byte, read as itself
      "\xFF",
  };
  std::mt19937 random(11);
  std::uniform_int_distribution<std::size_t> pick(0, kPieces.size() - 1);
  std::uniform_int_distribution<int> length(0, 6);
  std::vector<std::string> lines;
  for (int i = 0; i < 400; ++i) {
    std::string line;
    for (int k = length(random); k > 0; --k) line += kPieces[pick(random)];
    lines.push_back(line);
  }
  for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
    const int byKey = ListSortKey(lines[i]).compare(ListSortKey(lines[i + 1]));
    const int expected = CompareListText(lines[i], lines[i + 1]);
    if (byKey != 0) {
      EXPECT_EQ(byKey < 0 ? -1 : 1, expected) << lines[i] << " | " << lines[i + 1];
    }
  }
  // Keys, then the plain bytes where the keys are equal: the orders' way.
  std::vector<std::string> expected = lines;
  std::stable_sort(expected.begin(), expected.end(), ListTextLess);
  std::sort(lines.begin(), lines.end(), [](const std::string& a, const std::string& b) {
    const int byKey = ListSortKey(a).compare(ListSortKey(b));
    return byKey != 0 ? byKey < 0 : a < b;
  });
  EXPECT_EQ(lines, expected);
}

TEST(ListOrderTest, CompareJoinedComparesTheTwoPartsAsOneText) {
  const struct {
    const char *a1, *a2, *b1, *b2;
    int expected;
  } cases[] = {
      {"Al", ";12", "Alice", ";3", -1},  // ';' before 'i'
      {"Al", "ice", "Alice", "", 0},
      {"Al", "", "Al", "", 0},
      {"", "x", "x", "", 0},
      {"ab", "c", "a", "bd", -1},
      {"b", "", "a", "zz", 1},
      {"a", "", "a", "b", -1},  // a prefix first
      {"", "", "", "", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.a1) + "|" + c.a2 + " vs " + c.b1 + "|" + c.b2);
    EXPECT_EQ(CompareJoined(c.a1, c.a2, c.b1, c.b2), c.expected);
    EXPECT_EQ(CompareJoined(c.b1, c.b2, c.a1, c.a2), -c.expected);
  }
}

}  // namespace
}  // namespace quorvex
