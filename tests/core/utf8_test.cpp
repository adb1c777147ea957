/*
 * Checks the UTF-8 helpers: decoding, counting, cutting and skipping characters, validation,
 * conversion from Windows-1252, and trimming. The counting, cutting and decoding tests share one
 * rule, that a byte which is not part of a well-formed sequence counts as one character by itself.
 * Tables of small cases fix the behaviour, and several tests then compare one helper with another,
 * such as SkipChars with CutToChars. Lengths and positions are swept where a helper works on
 * blocks of bytes or on halves of a text, since errors there depend on where a character falls.
 */
#include "core/utf8.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace quorvex {
namespace {

// Decodes the whole text with DecodeAt, checking that every step advances and
// that the index never passes the end.
std::vector<char32_t> DecodeAll(std::string_view text) {
  std::vector<char32_t> out;
  std::size_t i = 0;
  while (i < text.size()) {
    const std::size_t before = i;
    // DecodeAt takes the index by reference and moves it past what it decoded, so the loop has no
    // increment of its own.
    out.push_back(DecodeAt(text, i));
    EXPECT_GT(i, before);
    EXPECT_LE(i, text.size());
  }
  return out;
}

TEST(Utf8Test, CharCountCountsCodePoints) {
  struct Case {
    const char* name;
    std::string_view text;
    std::size_t expected;
  };
  // The names take 10 bytes but hold 8 characters. The truncated case counts 4: a, b, and each of
  // the two bytes of the unfinished sequence.
  const std::vector<Case> cases = {
      {"empty", "", 0},
      {"ascii counts bytes", "Alice;12", 8},
      {"two-byte letters", "Zo\xC3\xAB J\xC3\xB6rg", 8},
      {"one of each length", "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80", 4},
      {"each invalid byte is one character", "\xFF\xFE\x80", 3},
      {"truncated sequence at the end", "ab\xE2\x82", 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(CharCount(c.text), c.expected);
  }
}

TEST(Utf8Test, CutToCharsNeverSplitsACharacter) {
  struct Case {
    const char* name;
    std::string_view text;
    std::size_t n;
    std::string_view expected;
  };
  // With n = 2 the multibyte case keeps a and the two bytes of the next letter, 3 bytes in total.
  // Asking for more characters than there are returns the whole text.
  const std::vector<Case> cases = {
      {"ascii", "abcdef", 3, "abc"},
      {"zero", "abc", 0, ""},
      {"longer than the text", "ab\xC3\xA9", 30, "ab\xC3\xA9"},
      {"multibyte at the cut",
       "a\xC3\xA9\xE2\x82\xAC"
       "b",
       2, "a\xC3\xA9"},
      {"four-byte character kept whole", "\xF0\x9F\x98\x80x", 1, "\xF0\x9F\x98\x80"},
      {"invalid bytes one each", "\xFF\xFEz", 2, "\xFF\xFE"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(CutToChars(c.text, c.n), c.expected);
    // Ties the cut to the count: the result holds n characters, or as many as the text has.
    EXPECT_EQ(CharCount(CutToChars(c.text, c.n)), std::min(c.n, CharCount(c.text)));
  }
}

TEST(Utf8Test, PrevCharStartStepsBackOneCharacter) {
  struct Case {
    const char* name;
    std::string_view text;
    std::size_t pos;
    std::size_t expected;
  };
  const std::string_view mixed = "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80";  // a é € 😀
  // Characters of the mixed text start at offsets 0, 1, 3 and 6, and it ends at 10, so position 99
  // acts as 10 and gives 6. In the last case C3 A9 is already complete, so the second A9 stands
  // alone at 2; stepping back over continuation bytes until a lead byte would wrongly give 0.
  const std::vector<Case> cases = {
      {"at the start", mixed, 0, 0},
      {"after ascii", mixed, 1, 0},
      {"after two-byte", mixed, 3, 1},
      {"after three-byte", mixed, 6, 3},
      {"after four-byte", mixed, 10, 6},
      {"past the end is clamped", mixed, 99, 6},
      {"stray continuation byte", "ab\x80", 3, 2},
      {"continuation after a complete character", "\xC3\xA9\xA9", 3, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(PrevCharStart(c.text, c.pos), c.expected);
  }
}

TEST(Utf8Test, DecodeAtReadsCodePointsAndInvalidBytesAsThemselves) {
  struct Case {
    const char* name;
    std::string_view text;
    std::vector<char32_t> expected;
  };
  // An invalid byte comes back as its own value and moves the index by one, so a bad sequence of
  // three bytes gives three results. The value alone does not tell valid from invalid: 0xE2 may be
  // a broken lead byte or the code point U+00E2.
  const std::vector<Case> cases = {
      {"ascii", "A;", {U'A', U';'}},
      {"every length", "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80", {U'a', 0xE9, 0x20AC, 0x1F600}},
      {"largest code point", "\xF4\x8F\xBF\xBF", {0x10FFFF}},
      {"truncated at the end", "x\xE2\x82", {U'x', 0xE2, 0x82}},
      {"overlong slash", "\xC0\xAF", {0xC0, 0xAF}},
      {"surrogate", "\xED\xA0\x80", {0xED, 0xA0, 0x80}},
      {"above U+10FFFF", "\xF4\x90\x80\x80", {0xF4, 0x90, 0x80, 0x80}},
      {"lead byte followed by ascii",
       "\xC3"
       "A",
       {0xC3, U'A'}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(DecodeAll(c.text), c.expected);
  }
}

// A caller's loop must test the index against the size, as DecodeAll does: at the end the index
// stays put, so a loop without that test would not finish.
TEST(Utf8Test, DecodeAtAtTheEndReturnsZeroWithoutMoving) {
  const std::string_view text = "ab";
  std::size_t i = 2;
  EXPECT_EQ(DecodeAt(text, i), 0U);
  EXPECT_EQ(i, 2U);
}

TEST(Utf8Test, IsValidUtf8AcceptsOnlyWellFormedText) {
  struct Case {
    const char* name;
    std::string_view bytes;
    bool valid;
  };
  // The cases sit on both sides of each boundary: ED 9F BF is the last code point before the
  // surrogates and ED A0 80 the first surrogate, F4 8F BF BF is the largest code point and F4 90
  // 80 80 lies just above it. The embedded NUL needs an explicit length, or the view would end
  // before it.
  const std::vector<Case> cases = {
      {"empty", "", true},
      {"ascii with controls", "a\tb\r\n", true},
      {"embedded NUL", std::string_view("a\0b", 3), true},
      {"every length", "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80", true},
      {"last before surrogates", "\xED\x9F\xBF", true},
      {"first after surrogates", "\xEE\x80\x80", true},
      {"largest code point", "\xF4\x8F\xBF\xBF", true},
      {"overlong two-byte", "\xC0\x80", false},
      {"overlong two-byte C1", "\xC1\xBF", false},
      {"overlong three-byte", "\xE0\x9F\xBF", false},
      {"overlong four-byte", "\xF0\x8F\xBF\xBF", false},
      {"first surrogate", "\xED\xA0\x80", false},
      {"last surrogate", "\xED\xBF\xBF", false},
      {"above U+10FFFF", "\xF4\x90\x80\x80", false},
      {"lead byte F5", "\xF5\x80\x80\x80", false},
      {"byte FF", "\xFF", false},
      {"lone continuation", "abc\x80", false},
      {"truncated", "\xE2\x82", false},
      {"latin-1 e acute", "caf\xE9", false},
  };
  // A big text is checked in two halves: the same answer wherever the bytes
  // fall, across the middle above all, at the start and at the end.
  const std::string filler(std::size_t{5} << 20, 'x');
  const std::size_t middle = filler.size() / 2;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(IsValidUtf8(c.bytes), c.valid);
    // Besides both ends, the bytes are placed from four before the middle to one after it. A
    // four-byte character thus ends just before the middle, straddles it with one, two or three
    // bytes on the left, or starts at it or just after it.
    std::vector<std::size_t> places = {0, filler.size() - c.bytes.size()};
    for (std::size_t before = 0; before <= 4; ++before) places.push_back(middle - before);
    places.push_back(middle + 1);
    for (const std::size_t at : places) {
      std::string big = filler;
      // Replaces as many bytes as it inserts, so the size and therefore the middle stay the same.
      big.replace(at, c.bytes.size(), c.bytes);
      EXPECT_EQ(IsValidUtf8(big), c.valid) << "at " << at << ", the middle at " << middle;
    }
  }
  std::string tail = filler;
  // From one byte before the middle to the end there are only continuation bytes, so moving the
  // split forward to the start of a character finds none.
  std::fill(tail.begin() + static_cast<std::ptrdiff_t>(middle - 1), tail.end(), '\x80');
  EXPECT_FALSE(IsValidUtf8(tail));
}

TEST(Utf8Test, Windows1252ToUtf8MapsTheCodePage) {
  struct Case {
    const char* name;
    std::string_view bytes;
    std::string_view expected;
  };
  // Most high bytes keep their value as a code point, so E9 becomes C3 A9. Others are remapped: 80
  // becomes the euro sign U+20AC, three bytes in UTF-8. The five undefined bytes are not rejected,
  // so 81 becomes U+0081, written C2 81.
  const std::vector<Case> cases = {
      {"ascii unchanged", "Bob;12", "Bob;12"},
      {"latin-1 range", "caf\xE9 \xFF", "caf\xC3\xA9 \xC3\xBF"},
      {"no-break space", "\xA0", "\xC2\xA0"},
      {"euro sign", "\x80", "\xE2\x82\xAC"},
      {"quotes and dashes", "\x93\x94\x96\x97", "\xE2\x80\x9C\xE2\x80\x9D\xE2\x80\x93\xE2\x80\x94"},
      {"Y diaeresis", "\x9F", "\xC5\xB8"},
      {"undefined bytes keep their value", "\x81\x8D\x8F\x90\x9D",
       "\xC2\x81\xC2\x8D\xC2\x8F\xC2\x90\xC2\x9D"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Windows1252ToUtf8(c.bytes).View(), c.expected);
  }
}

TEST(Utf8Test, Windows1252ToUtf8KeepsEveryByteAsOneCharacter) {
  std::string all;
  // The counter is an int because a char could not reach 256 to end the loop.
  for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
  const std::string converted(Windows1252ToUtf8(all).View());
  // Validity is checked as well as the count, since CharCount also counts invalid bytes, one
  // character each.
  EXPECT_TRUE(IsValidUtf8(converted));
  EXPECT_EQ(CharCount(converted), 256U);
}

TEST(Utf8Test, DecodeFileTextChoosesUtf8OrWindows1252) {
  struct Case {
    const char* name;
    std::string_view bytes;
    std::string_view expected;
  };
  // One byte that breaks UTF-8 decides for the whole text: FC makes the last case Windows-1252, so
  // its 80 turns into a euro sign too. A mark is dropped at the very start and nowhere else.
  const std::vector<Case> cases = {
      {"empty", "", ""},
      {"utf-8 as is", "J\xC3\xB6rg (views: 3)", "J\xC3\xB6rg (views: 3)"},
      {"leading byte-order mark dropped", "\xEF\xBB\xBFname", "name"},
      {"byte-order mark alone", "\xEF\xBB\xBF", ""},
      {"byte-order mark inside kept",
       "a\xEF\xBB\xBF"
       "b",
       "a\xEF\xBB\xBF"
       "b"},
      {"windows-1252 file", "Z\xFCrich \x80 5", "Z\xC3\xBCrich \xE2\x82\xAC 5"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(DecodeFileText(ByteBuffer(c.bytes)).View(), c.expected);
  }
}

TEST(Utf8Test, TrimRemovesBlanksAndControlsAtBothEnds) {
  struct Case {
    const char* name;
    std::string_view text;
    std::string_view expected;
  };
  // Bytes up to 0x20 are trimmed, NUL included, while DEL at 0x7F and the two bytes of a no-break
  // space stay.
  const std::vector<Case> cases = {
      {"empty", "", ""},
      {"only blanks and controls", " \t\r\n\x01 ", ""},
      {"both ends", "\t  Alice Smith \r\n", "Alice Smith"},
      {"inner blanks kept", "a  b", "a  b"},
      {"NUL counts as control", std::string_view("\0x\0", 3), "x"},
      {"non-ASCII kept", " \xC3\xA9t\xC3\xA9 ", "\xC3\xA9t\xC3\xA9"},
      {"no-break space is not trimmed", "\xC2\xA0x", "\xC2\xA0x"},
      {"DEL is not trimmed", "\x7Fx", "\x7Fx"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Trim(c.text), c.expected);
  }
}

// Long runs of leading blanks and controls, ended by bytes on either side of
// 0x20 and of 0x80, at every length around the sixteen bytes read at a time.
TEST(Utf8Test, TrimCutsLeadingRunsOfEveryLengthAtTheFirstVisibleByte) {
  // 0x1F, just below the blank, must go, while 0x21, just above it, must stay. Bytes from 0x80 up
  // are negative where char is signed, so a signed comparison would take them for controls. The a
  // is added separately because it would join the \xC3 escape.
  const std::string blanks = std::string(" \t\x1F\x01\r", 5) + std::string(1, '\0');
  const std::string firsts = std::string("\x21\x7F\x80\xFF\xC3") + 'a';
  for (std::size_t lead = 0; lead <= 40; ++lead) {
    std::string text;
    for (std::size_t i = 0; i < lead; ++i) text += blanks[i % blanks.size()];
    // With nothing visible to stop at, the cut must end at the end of the text.
    EXPECT_EQ(Trim(text), "") << "lead " << lead;
    for (const char first : firsts) {
      for (std::size_t tail = 0; tail <= 20; tail += 5) {
        const std::string rest = std::string(1, first) + std::string(tail, 'x');
        SCOPED_TRACE(testing::Message()
                     << "lead " << lead << ", first byte "
                     << static_cast<int>(static_cast<unsigned char>(first)) << ", tail " << tail);
        // The two blanks at the end make this check both cuts at once, and the visible part
        // between them must come back unchanged.
        EXPECT_EQ(Trim(text + rest + "  "), rest);
      }
    }
  }
}

TEST(Utf8Test, CountLeadBytesMatchesCharCountOnValidText) {
  // Lengths around and across the eight-byte words the count reads at a time.
  const std::vector<std::string> pieces = {"a", "\xC3\xA9", "\xE2\x82\xAC", "\xF0\x9F\x98\x80"};
  for (const std::string& piece : pieces) {
    std::string text;
    for (int repeat = 0; repeat < 40; ++repeat) {
      SCOPED_TRACE(testing::Message() << "piece bytes " << piece.size() << ", text " << text);
      EXPECT_EQ(CountLeadBytes(text), CharCount(text));
      text += piece;
      // The extra x makes the repeated units 2, 3, 4 and 5 bytes long, so characters fall at
      // varying places within a word and some cross from one word into the next.
      text += 'x';
    }
  }
}

TEST(Utf8Test, CountLeadBytesCountsEveryByteButContinuations) {
  struct Case {
    const char* name;
    std::string_view text;
    std::size_t expected;
  };
  // Here the result parts from CharCount. The eight stray bytes add nothing, leaving 4 where
  // CharCount gives 12, and the truncated sequence adds 1 for its lead byte, giving 9 where
  // CharCount gives 10.
  const std::vector<Case> cases = {
      {"empty", "", 0},
      {"stray continuation bytes add nothing",
       "ab\x80\x80\x80\x80\x80\x80\x80\x80"
       "cd",
       4},
      {"lone lead bytes count", "\xFF\xFE\xC3\xC3\xC3\xC3\xC3\xC3\xC3", 9},
      {"truncated sequence is one", "abcdefgh\xE2\x82", 9},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(CountLeadBytes(c.text), c.expected);
  }
}

TEST(Utf8Test, SkipCharsFindsWhereACharacterStarts) {
  const std::string mixed =
      "ab\xC3\xA9"
      "cdefgh\xE2\x82\xAC"
      "ijklmnop\xF0\x9F\x98\x80"
      "qrstuvwxyz";
  const std::size_t total = CharCount(mixed);
  // The text has 29 characters in 35 bytes. Counts of 30 and 31 go past the end, where the offset
  // must stay at 35 and the passed count at 29.
  for (std::size_t count = 0; count <= total + 2; ++count) {
    SCOPED_TRACE(testing::Message() << "count " << count);
    const CharSkip skip = SkipChars(mixed, count);
    EXPECT_EQ(skip.offset, CutToChars(mixed, count).size());
    EXPECT_EQ(skip.passed, std::min(count, total));
  }
}

TEST(Utf8Test, SkipCharsOverALongLine) {
  // A long line of two-byte letters, as the editor scrolls across it.
  std::string line;
  for (int i = 0; i < 10000; ++i) line += "\xC3\xA9";
  line += "end";
  const std::size_t letters = 10000;
  struct Case {
    std::size_t count;
    std::size_t offset;
    std::size_t passed;
  };
  // The line is 20003 bytes long. Skipping 10002 characters passes the letters and two of the
  // three final bytes, which gives offset 20002. Asking for 10050 stops at the end and reports the
  // 10003 characters really passed, so a caller can tell how far it fell short.
  const std::vector<Case> cases = {
      {0, 0, 0},
      {1, 2, 1},
      {letters - 1, 2 * (letters - 1), letters - 1},
      {letters, 2 * letters, letters},
      {letters + 2, 2 * letters + 2, letters + 2},
      {letters + 3, line.size(), letters + 3},
      {letters + 50, line.size(), letters + 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "count " << c.count);
    const CharSkip skip = SkipChars(line, c.count);
    EXPECT_EQ(skip.offset, c.offset);
    EXPECT_EQ(skip.passed, c.passed);
  }
}

}  // namespace
}  // namespace quorvex
