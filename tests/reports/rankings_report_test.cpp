/*
 * Checks the text of the rankings report line by line: a summary of eleven lines, then six ranked
 * blocks whose length follows the spin box. Most tests make a list, set the count if needed, write
 * the report with Open or the report button, and read the pane through Pane, Block or Headings.
 * The expected rows are built by Listed and kEmptyListed, apart from the report's own formatting.
 * Changing the count has no effect on the text until the report is written again, so SetTop comes
 * before the call that writes it.
 */
#include "reports/rankings_report.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "alldata/all_data_fixture.h"

namespace quorvex {
namespace {

using testing::Lines;
using testing::PagesText;

// Defined ahead of kEmptyListed, which is built from it: constants at namespace scope in one file
// are initialised in the order they are written.
const std::string kIndent(10, ' ');

// A listed line written out by hand: the indent, the name filled to 25, the value.
std::string Listed(const std::string& name, const std::string& value) {
  // size() counts bytes, so this helper fits plain ASCII names. The test with an accented name
  // builds its row by hand.
  std::string line = kIndent + name;
  // The check keeps the unsigned subtraction from wrapping for longer names, which get no fill at
  // all.
  if (name.size() < 25) line += std::string(25 - name.size(), ' ');
  return line + value;
}

// A row without a poster is 35 blanks, not an empty string. Block relies on this to tell such rows
// from the empty lines that end a block.
const std::string kEmptyListed = kIndent + std::string(25, ' ');

class RankingsReportTest : public testing::AllDataTest {
 protected:
  const Lines& Pane() { return Screen().GridMemo.Lines(); }
  ReportsLogic& Reports() { return logic.Reports(); }
  void SetTop(int n) { Reports().Controls().TopTenSpinEdit.SetValue(n); }

  // The lines of the block whose heading ends with `title`, up to its two empty lines.
  Lines Block(const std::string& title) {
    const Lines& lines = Pane();
    for (std::size_t i = 0; i < lines.size(); ++i) {
      // The size is compared first, because the start position for compare would wrap if the line
      // were shorter than the title.
      if (lines[i].size() >= title.size() &&
          lines[i].compare(lines[i].size() - title.size(), title.size(), title) == 0) {
        Lines block;
        // Starts two lines down to pass the heading and the empty line under it.
        for (std::size_t k = i + 2; k < lines.size() && !lines[k].empty(); ++k) {
          block.push_back(lines[k]);
        }
        return block;
      }
    }
    ADD_FAILURE() << "no block " << title;
    return {};
  }
  std::vector<std::string> Headings() {
    std::vector<std::string> headings;
    for (const std::string& line : Pane()) {
      // rfind with position 0 can match only at the start of the line, so this is a prefix test.
      if (line.rfind("***** TOP ", 0) == 0) headings.push_back(line);
    }
    return headings;
  }
};

TEST(NumberWordTest, NamesOneToTwentyAndCallEverythingElseANumber) {
  const std::vector<std::string> words = {"one",     "two",       "three",    "four",     "five",
                                          "six",     "seven",     "eight",    "nine",     "ten",
                                          "eleven",  "twelve",    "thirteen", "fourteen", "fifteen",
                                          "sixteen", "seventeen", "eighteen", "nineteen", "twenty"};
  for (int n = 1; n <= 20; ++n) EXPECT_EQ(numberword(n), words[static_cast<std::size_t>(n - 1)]);
  // -2147483647 - 1 spells the lowest 32-bit int without a literal that is itself out of range.
  // Together with 0, 21 and the highest int it covers both sides of the named range.
  for (const int n : {0, -1, -2147483647 - 1, 21, 50, 2147483647}) {
    EXPECT_EQ(numberword(n), "number") << n;
  }
}

// The figures follow from 18 posts and 5600 views. Alice has 12 / 18 = 66.7 percent of posts and
// 3400 / 5600 = 60.7 percent of views, 3400 / 12 = 283 views per post, and a factor of 60.71 -
// 66.67 = -5.95. Carol and bob tie on posts, and Carol is listed first.
TEST_F(RankingsReportTest, OpeningWritesTheWholeReportOfTheWorkedExample) {
  MakeThreePosters();
  Open();
  Lines expected = {
      "Report by Quorvex",
      "Top 10 Rankings in 6 Categories ",
      "",
      "There were a total of 18 posts, and 5600 views.",
      "There were 3 different people posting.",
      "",
      "The highest views for a single post was 2000",
      "Header: New gallery *PIC* (views: 2000)",
      "Posted by: Carol",
      "",
      "1 people posted 66.67% of posts, 60.71% of views",
  };
  const std::vector<std::pair<std::string, Lines>> blocks = {
      {" POSTERS BY NUMBER OF POSTS ",
       {Listed("Alice", "12"), Listed("Carol", "3"), Listed("bob", "3")}},
      {" POSTERS BY NUMBER OF VIEWS ",
       {Listed("Alice", "3400"), Listed("Carol", "2050"), Listed("bob", "150")}},
      {" POSTERS BY PERCENT OF ALL POSTS ",
       {Listed("Alice", "66.7"), Listed("Carol", "16.7"), Listed("bob", "16.7")}},
      {" POSTERS BY PERCENT OF ALL VIEWS ",
       {Listed("Alice", "60.7"), Listed("Carol", "36.6"), Listed("bob", "2.68")}},
      {" POSTERS BY NUMBER OF VIEWS PER POST ",
       {Listed("Carol", "683"), Listed("Alice", "283"), Listed("bob", "50")}},
      {" POSTERS BY POSTS/VIEWS FACTOR ",
       {Listed("Carol", "19.9"), Listed("Alice", "-5.95"), Listed("bob", "-14")}},
  };
  for (const auto& [title, rows] : blocks) {
    expected.push_back("");
    expected.push_back("***** TOP TEN" + title + "*****");
    expected.push_back("");
    expected.insert(expected.end(), rows.begin(), rows.end());
    // Rows past the last poster read as empty cells.
    for (std::size_t r = rows.size(); r < 10; ++r) expected.push_back(kEmptyListed);
    expected.push_back("");
    expected.push_back("");
  }
  EXPECT_EQ(Pane(), expected);
  // The literal form of the first listed line, to be sure of the widths.
  EXPECT_EQ(Pane()[14], "          Alice                    12");
}

TEST_F(RankingsReportTest, TheCountNamesTheHeadingsAndSetsTheListedLines) {
  // Twenty-two posters, so that every listed line of up to 22 names a poster.
  std::vector<std::pair<std::string, std::vector<int>>> posts;
  // One post each, with views from 100 to 121, so poster21 leads the block by views without a tie.
  for (int i = 0; i < 22; ++i) posts.push_back({"poster" + std::to_string(i), {100 + i}});
  MakeList(PagesText(posts));
  const struct {
    int top;
    std::string word;
    // The lower of the count and the 22 posters: a count of 50 gives 22 named rows and 28 blank
    // ones.
    std::size_t named;  // listed lines that name a poster
  } cases[] = {{1, "ONE", 1}, {20, "TWENTY", 20}, {21, "NUMBER", 21}, {50, "NUMBER", 22}};
  for (const auto& c : cases) {
    SetTop(c.top);
    Open();
    EXPECT_EQ(Pane()[1], "Top " + std::to_string(c.top) + " Rankings in 6 Categories ");
    const std::vector<std::string> headings = Headings();
    ASSERT_EQ(headings.size(), 6u);
    EXPECT_EQ(headings[0], "***** TOP " + c.word + " POSTERS BY NUMBER OF POSTS *****");
    EXPECT_EQ(headings[5], "***** TOP " + c.word + " POSTERS BY POSTS/VIEWS FACTOR *****");
    const Lines block = Block(" POSTERS BY NUMBER OF VIEWS *****");
    ASSERT_EQ(block.size(), static_cast<std::size_t>(c.top)) << c.top;
    EXPECT_EQ(block[0], Listed("poster21", "121"));
    for (std::size_t r = 0; r < block.size(); ++r) {
      // Compares two conditions, so it fails both for a blank row among the named ones and for a
      // name past the last poster.
      EXPECT_EQ(block[r] == kEmptyListed, r >= c.named) << c.top << " row " << r;
    }
  }
}

TEST_F(RankingsReportTest, NamesOfTwentyFiveCharactersOrMoreTouchTheirValue) {
  const std::string exact(25, 'x');
  const std::string longer = "A name of thirty one characters";
  const std::string accented = "Zoë";  // three characters, four bytes
  // Three, two and one posts fix the order of the rows, so each width case can be read at a known
  // index.
  MakeList(PagesText({{exact, {1, 1, 1}}, {longer, {7, 7}}, {accented, {5}}}));
  Open();
  const Lines block = Block(" POSTERS BY NUMBER OF POSTS *****");
  ASSERT_GE(block.size(), 3u);
  EXPECT_EQ(block[0], kIndent + exact + "3");
  EXPECT_EQ(block[1], kIndent + longer + "2");
  // Widths count characters, not bytes.
  EXPECT_EQ(block[2], kIndent + accented + std::string(22, ' ') + "1");
}

// ReportCount follows the spin box at once, while the pane keeps its old text until Open writes
// the report with the new count.
TEST_F(RankingsReportTest, TheSpinBoxAloneLeavesTheReportAsItIs) {
  MakeThreePosters();
  Open();
  const Lines before = Pane();
  SetTop(3);
  EXPECT_EQ(Reports().Report().ReportCount(), 3);
  EXPECT_EQ(Pane(), before);
  Open();
  EXPECT_EQ(Pane()[1], "Top 3 Rankings in 6 Categories ");
  EXPECT_EQ(Block(" POSTERS BY NUMBER OF POSTS *****").size(), 3u);
}

TEST_F(RankingsReportTest, ReportTopRewritesTheReportAndTogglesThePane) {
  MakeThreePosters();
  TextPane& pane = Screen().GridMemo;
  const PaneRect normal{8, 462, 760, 242};
  const PaneRect expanded{8, 8, 760, 696};
  pane.SetLayout(normal, expanded);
  // Starting from other text shows that the button replaces what the pane holds and does not
  // append to it.
  pane.SetLines({"an earlier table"});
  SetTop(2);
  Reports().ReportButtonClick();
  EXPECT_TRUE(Screen().AllDataPanel.Visible());
  EXPECT_EQ(Pane()[0], "Report by Quorvex");
  EXPECT_EQ(Pane()[1], "Top 2 Rankings in 6 Categories ");
  EXPECT_TRUE(pane.Expanded());
  EXPECT_EQ(pane.Bounds(), expanded);
  const Lines first = Pane();
  // The second click writes the same report but takes the pane back to its normal bounds.
  Reports().ReportButtonClick();
  EXPECT_EQ(Pane(), first);
  EXPECT_FALSE(pane.Expanded());
  EXPECT_EQ(pane.Bounds(), normal);
}

TEST_F(RankingsReportTest, BeforeAnyListTheReportReadsZerosAndBlankLines) {
  Open();
  const Lines& lines = Pane();
  ASSERT_GE(lines.size(), 15u);
  EXPECT_EQ(lines[3], "There were a total of 0 posts, and 0 views.");
  EXPECT_EQ(lines[4], "There were 0 different people posting.");
  EXPECT_EQ(lines[6], "The highest views for a single post was 0");
  EXPECT_EQ(lines[7], "Header: ");
  EXPECT_EQ(lines[8], "Posted by: ");
  EXPECT_EQ(lines[10], "Selected % : ");
  const Lines block = Block(" POSTERS BY NUMBER OF POSTS *****");
  // The block still has its ten rows, the count in force when no test has set one.
  EXPECT_EQ(block, Lines(10, kEmptyListed));
}

TEST_F(RankingsReportTest, TheShareLineIsTheLabelAsTheUserLeftIt) {
  MakeThreePosters();
  // Selecting by hand in the post list changes the label the report quotes.
  PostList().SetSelected(0, true);
  PostList().SetSelected(1, true);
  logic.Percent().Findpercentageforselectedposters1Click();
  Open();
  EXPECT_EQ(Pane()[10], Label());
  // Without this check the test would also pass if the selection had left the label unchanged,
  // since the report would quote the same text either way.
  EXPECT_NE(Pane()[10], "1 people posted 66.67% of posts, 60.71% of views");
}

TEST_F(RankingsReportTest, TheReportIsShownOnceWhenWhole) {
  MakeThreePosters();
  int shown = 0;
  // Attached after the list is made, so that only the changes made by Open are counted. Writing
  // the report line by line would raise the count above one.
  Screen().GridMemo.SetObserver([&shown](TextPane::Change change) {
    if (change == TextPane::Change::Text) ++shown;
  });
  Open();
  EXPECT_EQ(shown, 1);
  // Each block takes 15 lines: an empty line, the heading, an empty line, ten rows and two empty
  // lines. The whole report is 11 + 90 = 101 lines.
  EXPECT_EQ(Pane().size(), 11u + 6u * 15u);
}

}  // namespace
}  // namespace quorvex
