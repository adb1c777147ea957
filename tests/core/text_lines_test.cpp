/*
 * Pins down where lines begin and end, for splitting, normalizing, joining and the line index.
 * SplitLines is first checked against tables written by hand; normalizing and joining are then
 * checked by splitting their results. The last test compares an index built at once with one built
 * on demand.
 */
#include "core/text_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace quorvex {
namespace {

TEST(TextLinesTest, SplitLinesEndsLinesAtEveryLineBreak) {
  struct Case {
    const char* name;
    std::string_view text;
    std::vector<std::string_view> expected;
  };
  // A break ends a line rather than separating two, so "a\n" is one line and "a\n\n" is two. CR
  // and LF pair up only in that order, and a vertical tab breaks nothing.
  const std::vector<Case> cases = {
      {"empty text has no lines", "", {}},
      {"one line without a break", "abc", {"abc"}},
      {"final break adds no line", "a\n", {"a"}},
      {"empty line before the final break", "a\n\n", {"a", ""}},
      {"lone CR", "\r", {""}},
      {"lone LF", "\n", {""}},
      {"CR LF is one break", "a\r\nb\r\n", {"a", "b"}},
      {"LF CR is two breaks", "a\n\rb", {"a", "", "b"}},
      {"CR CR LF", "a\r\r\nb", {"a", "", "b"}},
      {"mixed breaks", "one\rtwo\nthree\r\nfour", {"one", "two", "three", "four"}},
      {"blank lines kept", "x\r\n\r\n  \r\ny", {"x", "", "  ", "y"}},
      {"CR at the very end", "a\r", {"a"}},
      {"other controls stay in the line",
       "a\tb\x0B"
       "c",
       {"a\tb\x0B"
        "c"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(SplitLines(c.text), c.expected);
  }
}

TEST(TextLinesTest, NormalizeLineBreaksKeepsTheSameLines) {
  // In "\r\r\n\n" the breaks are CR, CR LF and LF, so three empty lines must survive.
  for (const std::string_view text : {"", "a\r\nb\rc\nd", "x\r", "\r\r\n\n", "no break"}) {
    SCOPED_TRACE(text);
    const std::string normalized = NormalizeLineBreaks(text);
    EXPECT_EQ(normalized.find('\r'), std::string::npos);
    EXPECT_EQ(SplitLines(normalized), SplitLines(text));
  }
  EXPECT_EQ(NormalizeLineBreaks("a\r\nb\rc\n"), "a\nb\nc\n");
}

TEST(TextLinesTest, SplitLinesViewsPointIntoTheText) {
  const std::string text = "first\r\nsecond";
  const std::vector<std::string_view> lines = SplitLines(text);
  ASSERT_EQ(lines.size(), 2U);
  EXPECT_EQ(lines[0].data(), text.data());
  // Offset 7 is the five letters of "first" plus CR LF. The views own nothing, so the text must
  // outlive them.
  EXPECT_EQ(lines[1].data(), text.data() + 7);
}

TEST(TextLinesTest, JoinLinesCrLfEndsEveryLine) {
  EXPECT_EQ(JoinLinesCrLf({}), "");
  EXPECT_EQ(JoinLinesCrLf({""}), "\r\n");
  EXPECT_EQ(JoinLinesCrLf({"a", "", "b c"}), "a\r\n\r\nb c\r\n");
}

TEST(TextLinesTest, JoinThenSplitGivesTheLinesBack) {
  const std::vector<std::string> lines = {"    3;bob;150;16.67;2.679", "", "  J\xC3\xB6rg ", ";"};
  // Kept in a named variable because the split views point into it.
  const std::string joined = JoinLinesCrLf(lines);
  const std::vector<std::string_view> split = SplitLines(joined);
  EXPECT_EQ(std::vector<std::string>(split.begin(), split.end()), lines);
}

// An index left for later: asking whether there are enough lines does not
// build it; the first reading of a line does, and gives the lines built at once.
TEST(TextLinesTest, AnIndexLeftForLaterGivesTheSameLines) {
  for (const std::string_view text :
       {"", "a", "a\n", "a\r\nb", "a\rb\r\n\r\n", "\n\n\n", "x\r", "\r\n\r", "one\ntwo\nthree"}) {
    SCOPED_TRACE(testing::PrintToString(std::string(text)));
    const TextLines now(text);
    const TextLines later(ByteBuffer(text), LineIndex::WhenAsked);
    EXPECT_FALSE(later.Indexed());
    // The longest text here has three lines, so 4 and 5 ask for too many, while 0 holds even for
    // the empty text.
    for (std::size_t lines = 0; lines <= 5; ++lines) {
      EXPECT_EQ(later.HasLines(lines), now.Count() >= lines) << lines << " lines";
      EXPECT_EQ(now.HasLines(lines), now.Count() >= lines) << lines << " lines";
    }
    EXPECT_FALSE(later.Indexed());
    EXPECT_EQ(later.Text(), text);
    // Count needs the index and builds it, so the checks that it is still missing must come before
    // this.
    ASSERT_EQ(later.Count(), now.Count());
    EXPECT_TRUE(later.Indexed());
    for (std::size_t i = 0; i < now.Count(); ++i) EXPECT_EQ(later[i], now[i]);
    // One past the last line is a valid argument and gives the end of the text, final break
    // included.
    EXPECT_EQ(later.LineStart(now.Count()), text.size());
  }
}

}  // namespace
}  // namespace quorvex
