/*
 * Checks that counting, writing and skipping UTF-16 units of a UTF-8 text agree with one another
 * and with the places where the editor can stand. A shared table pairs each text with its expected
 * UTF-16, and several tests run over all of it, trying every cut or every pair of positions. The
 * remaining tests use texts of their own for long input, surrogate pairs and position rounding.
 */
#include "controls/editor_utf16.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace quorvex {
namespace {

std::u16string Written(std::string_view text, std::size_t from, std::size_t to) {
  // WriteUtf16 gets only a bare pointer, so the length counted here must cover all it writes. The
  // '?' filling would show up in a comparison if a counted unit were left unwritten.
  std::u16string out(Utf16Length(text, from, to), u'?');
  out.resize(WriteUtf16(text, from, to, out.data()));
  return out;
}

// The places the editor can stand in the text, the end included.
std::vector<std::size_t> Positions(std::string_view text) {
  std::vector<std::size_t> positions;
  // The bound includes text.size(), so IsPositionStart is also asked about the offset just past
  // the last byte.
  for (std::size_t i = 0; i <= text.size(); ++i) {
    if (IsPositionStart(text, i)) positions.push_back(i);
  }
  return positions;
}

struct Case {
  const char* name;
  std::string text;
  std::u16string utf16;
};

std::string Repeated(std::string_view text, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += text;
  return out;
}

// The malformed texts fix how broken bytes count: a cut lead byte of four still gives two units,
// as the whole character would, and a stray continuation byte at the start gives none.
const std::vector<Case>& Cases() {
  static const std::vector<Case> cases = {
      {"empty", "", u""},
      {"ascii", "Bob (views: 3)", u"Bob (views: 3)"},
      {"two-byte letter", "Zo\xC3\xAB", u"Zo\u00EB"},
      {"three-byte dash", "a \xE2\x80\x93 b", u"a \u2013 b"},
      {"beyond U+FFFF: a surrogate pair", "\xF0\x9F\x98\x80 ok", u"\U0001F600 ok"},
      {"every line break one LF", "a\r\nb\rc\nd\r\n\r\n", u"a\nb\nc\nd\n\n"},
      {"a CR then a lone LF", "\r\r\n\n", u"\n\n\n"},
      {"a cut two-byte letter", "a\xC3", u"a\uFFFD"},
      {"a cut four-byte character keeps two units", "a\xF0\x9F", u"a\uFFFD\uFFFD"},
      {"an invalid lead of four", "a\xFF b", u"a\uFFFD\uFFFD b"},
      {"a stray continuation byte at the start", "\x80x", u"x"},
      {"long enough for whole blocks",
       Repeated("Zo\xC3\xAB \xE2\x80\x93 Ann\r\nBob \xF0\x9F\x98\x80 (views: 12)\r", 5),
       [] {
         std::u16string out;
         // Each repetition is 35 bytes and 29 units. As 35 is no multiple of 16, the same
         // character falls at a different place in a sixteen-byte block each time.
         for (int i = 0; i < 5; ++i) out += u"Zo\u00EB \u2013 Ann\nBob \U0001F600 (views: 12)\n";
         return out;
       }()},
  };
  return cases;
}

TEST(EditorUtf16Test, TheTextIsWhatQtCountsWithEveryLineBreakOneLf) {
  for (const Case& c : Cases()) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Utf16Length(c.text, 0, c.text.size()), c.utf16.size());
    EXPECT_EQ(Written(c.text, 0, c.text.size()), c.utf16);
  }
}

// Counts add up over any cut, even inside a character or a CR LF.
TEST(EditorUtf16Test, CountsOfTwoStretchesAddUpWhereverTheCutFalls) {
  for (const Case& c : Cases()) {
    SCOPED_TRACE(c.name);
    for (std::size_t cut = 0; cut <= c.text.size(); ++cut) {
      // For "a\r\nb" cut between CR and LF the sum must still be 3, so the line break may count in
      // only one of the two stretches.
      EXPECT_EQ(Utf16Length(c.text, 0, cut) + Utf16Length(c.text, cut, c.text.size()),
                c.utf16.size())
          << "cut at " << cut;
    }
  }
}

TEST(EditorUtf16Test, AnyStretchBetweenPositionsIsItsPartOfTheWholeText) {
  for (const Case& c : Cases()) {
    SCOPED_TRACE(c.name);
    const std::vector<std::size_t> positions = Positions(c.text);
    for (const std::size_t from : positions) {
      const std::size_t start = Utf16Length(c.text, 0, from);
      for (const std::size_t to : positions) {
        // Equal ends stay in, so an empty stretch must give an empty string.
        if (to < from) continue;
        const std::size_t length = Utf16Length(c.text, from, to);
        EXPECT_EQ(Written(c.text, from, to), c.utf16.substr(start, length))
            << "from " << from << " to " << to;
      }
    }
  }
}

TEST(EditorUtf16Test, SkippingUnitsFindsThePositionThatManyUnitsIn) {
  for (const Case& c : Cases()) {
    SCOPED_TRACE(c.name);
    for (const std::size_t position : Positions(c.text)) {
      const std::size_t units = Utf16Length(c.text, 0, position);
      // Skipping undoes counting. This can hold only if no two positions have the same count
      // before them, since one skip cannot end at two offsets.
      const Utf16Skip skip = SkipUtf16(c.text, 0, c.text.size(), units);
      EXPECT_EQ(skip.offset, position);
      EXPECT_EQ(skip.passed, units);
    }
    // Asking for three units too many stops at the end, and `passed` tells the units really there,
    // not those asked for.
    const Utf16Skip beyond = SkipUtf16(c.text, 0, c.text.size(), c.utf16.size() + 3);
    EXPECT_EQ(beyond.offset, c.text.size());
    EXPECT_EQ(beyond.passed, c.utf16.size());
  }
}

// Far more than the sixty-odd blocks of sixteen bytes whose counts are added
// up at a time.
TEST(EditorUtf16Test, ALongTextCountsAsItsLines) {
  constexpr int kLines = 1000;
  const std::string text =
      Repeated("Zo\xC3\xAB \xE2\x80\x93 Ann\r\nBob \xF0\x9F\x98\x80 (views: 12)\r", kLines);
  std::u16string expected;
  for (int i = 0; i < kLines; ++i) expected += u"Zo\u00EB \u2013 Ann\nBob \U0001F600 (views: 12)\n";
  EXPECT_EQ(Utf16Length(text, 0, text.size()), expected.size());
  EXPECT_EQ(Written(text, 0, text.size()), expected);
  const std::size_t middle = text.size() / 2;
  // The text has 35000 bytes, so the middle, 17500, is where repetition 500 starts (from zero).
  // "Bob" follows at byte 17514, which is unit 500 * 29 + 10 = 14510.
  const std::size_t position = text.find("Bob", middle);
  const std::size_t units = Utf16Length(text, 0, position);
  EXPECT_EQ(expected.substr(units, 3), u"Bob");
  EXPECT_EQ(SkipUtf16(text, 0, text.size(), units).offset, position);
}

TEST(EditorUtf16Test, AUnitInsideASurrogatePairStandsBeforeItsCharacter) {
  const std::string text = "ab\xF0\x9F\x98\x80z";
  // The pair holds units 2 and 3, so skipping 3 would end between its halves. The skip stops at
  // byte 2 having passed only 2 units, while skipping 4 takes the whole character and reaches byte
  // 6.
  const Utf16Skip skip = SkipUtf16(text, 0, text.size(), 3);
  EXPECT_EQ(skip.offset, 2u);
  EXPECT_EQ(skip.passed, 2u);
  EXPECT_EQ(SkipUtf16(text, 0, text.size(), 4).offset, 6u);
}

TEST(EditorUtf16Test, TheEditorStandsOnCharactersAndOutsideCrLfAndMovesOnToThem) {
  const std::string text = "a\r\n\xC3\xAB\r";
  // Byte 2 is the LF of the CR LF and byte 4 the letter's second byte, so neither is a position; 6
  // is the end, after the lone CR.
  EXPECT_EQ(Positions(text), (std::vector<std::size_t>{0, 1, 3, 5, 6}));
  EXPECT_EQ(PositionFrom(text, 2), 3u);  // past the LF of the CR LF
  EXPECT_EQ(PositionFrom(text, 4), 5u);  // past the second byte of the letter
  EXPECT_EQ(PositionFrom(text, 5), 5u);
  EXPECT_EQ(PositionFrom(text, 99), text.size());
}

}  // namespace
}  // namespace quorvex
