/*
 * Checks that a line holding a poster's name makes the line before it a header, first on
 * FindHeaders alone with small texts, then through the commands that write the headers out. The
 * fixture tests make a list from page text, pick a poster in the post list or the grid, run the
 * command and read Memo2 or GridMemo. The pick comes after the list is made and before the
 * command, because the menu commands take the poster from the current line or row.
 */
#include "reports/poster_headers.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "alldata/all_data_fixture.h"
#include "core/text_fields.h"
#include "lists/post_list.h"

namespace quorvex {
namespace {

using testing::Lines;

// Copies the views into owned strings so they can be compared with the expected Lines and printed
// on failure.
Lines Strings(const std::vector<std::string_view>& views) {
  return Lines(views.begin(), views.end());
}

TEST(FindHeadersTest, TakesTheLineBeforeEachLineThatHoldsTheName) {
  const struct {
    const char* what;
    std::string text;
    std::string name;
    Lines headers;
  } cases[] = {
      {"two posts",
       "index\nFirst (views: 3)\nann - 1/1\nSecond (views: 4)\nann - 1/2\n",
       "ann",
       {"First (views: 3)", "Second (views: 4)"}},
      {"letter case counts",
       "T (views: 1)\nAnn - x\nU (views: 2)\nann - y",
       "ann",
       {"U (views: 2)"}},
      {"a match on the first line has no header", "ann - x\nnext", "ann", {""}},
      {"once per line however often the name stands in it", "h\nann ann ann", "ann", {"h"}},
      {"consecutive lines each count", "h\nann\nann\n", "ann", {"h", "ann"}},
      {"the name inside another name or a header",
       "Joanne's day\nJoanne - 1\n",
       "ann",
       {"", "Joanne's day"}},
      {"CR LF and lone CR end lines too", "a\r\nann\rb\rann", "ann", {"a", "b"}},
      {"the line above ends with CR LF", "x\r\nh\r\nann\r\n\r\nann", "ann", {"h", ""}},
      {"the line above is the first", "h\nann", "ann", {"h"}},
      {"a name that ends its line before a CR LF",
       "h\r\nann\r\nk\r\nxann\r\n",
       "ann",
       {"h", "k"}},
      {"an empty name matches nothing", "a\nb\n", "", {}},
      {"a name with a line break matches nothing", "a\nb\n", "a\nb", {}},
      {"no match", "a\nb\n", "zed", {}},
  };
  for (const auto& c : cases) {
    // A string_view owns no characters, so c.text and lines stay alive until Strings has made its
    // copies.
    const TextLines lines(c.text);
    EXPECT_EQ(Strings(FindHeaders(lines, c.name)), c.headers) << c.what;
  }
}

// Pages with a name that also stands inside another poster's name and in a
// header: the line before each of those lines counts as a header too.
const std::string kPages =
    "Forum index\n"
    "Welcome NEW: *PIC* (views: 10)\n"
    "Ann - 03/12/2004\n"
    "About Ann's trip (views: 25)\n"
    "Bob - 03/12/2004\n"
    "Second post *NM* (views: 5)\n"
    "Ann - 03/12/2004\n"
    "Hello (views: 7)\n"
    "Annette - 03/12/2004\n";

class PosterHeadersTest : public testing::AllDataTest {
 protected:
  const Lines& Memo2() { return logic.Controls().Memo2.Lines(); }
  const Lines& GridMemo() { return Screen().GridMemo.Lines(); }
  PosterHeaders& Headers() { return logic.Reports().Headers(); }
  // Focuses the post list line of `name`.
  void FocusPostListLine(const std::string& name) {
    // Matches on field 2 of the line, which holds the name. FAIL ends just this helper, so a
    // calling test would still run on after the failure is recorded.
    for (std::size_t i = 0; i < PostList().Count(); ++i) {
      if (Fieldn(2, PostList().Line(i)) == name) {
        PostList().SetItemIndex(static_cast<int>(i));
        return;
      }
    }
    FAIL() << "no line for " << name;
  }
};

// Four lines hold "Ann": her two posts, "About Ann's trip" and "Annette". That gives four numbered
// headers, among them one of her own post lines. The total counts just her own posts, 10 + 5 = 15,
// so it differs from the sum of the views listed.
TEST_F(PosterHeadersTest, PostListFormNumbersTheRawHeadersAndEndsWithTheViews) {
  MakeList(kPages);
  FocusPostListLine("Ann");
  Headers().Showheadersforselectedposter1Click();
  EXPECT_EQ(Memo2(), (Lines{"Posts by Ann", "", "1.  Welcome NEW: *PIC* (views: 10)",
                            "2.  Ann - 03/12/2004", "3.  Second post *NM* (views: 5)",
                            "4.  Hello (views: 7)", "Ann's total views: 15"}));
}

TEST_F(PosterHeadersTest, PostListFormTakesTheFirstLineUntilOneIsClicked) {
  MakeThreePosters();
  Headers().Showheadersforselectedposter1Click();
  ASSERT_FALSE(Memo2().empty());
  EXPECT_EQ(Memo2().front(), "Posts by Alice");
  // Title and empty line, one line for each of Alice's 12 posts, then the total.
  EXPECT_EQ(Memo2().size(), 2u + 12u + 1u);
  EXPECT_EQ(Memo2().back(), "Alice's total views: 3400");
}

TEST_F(PosterHeadersTest, PostListFormReadsTheViewsFieldOfTheViewsLayout) {
  MakeThreePosters();
  ClickHeader("Views");
  ASSERT_TRUE(ShowsViewsLayout(PostList()));
  FocusPostListLine("Carol");
  Headers().Showheadersforselectedposter1Click();
  // The views field keeps the blanks that pad it in that layout.
  EXPECT_EQ(Memo2().back(), "Carol's total views: " + std::string(Fieldn(1, PostList().Line(1))));
  // The field is eight characters wide, so four blanks pad 2050, after the one blank that follows
  // the colon.
  EXPECT_EQ(Memo2().back(), "Carol's total views:     2050");
}

TEST_F(PosterHeadersTest, PostListFormDoesNothingWithoutALine) {
  logic.Controls().Memo2.SetLines({"kept"});
  Headers().Showheadersforselectedposter1Click();
  EXPECT_EQ(Memo2(), (Lines{"kept"}));
}

// Taking both markers out of "Welcome NEW: *PIC* (views: 10)" leaves the three blanks that stood
// around them. The closing sentence counts matching lines, hence 4, while the views are still
// Ann's own 15.
TEST_F(PosterHeadersTest, GridFormCleansTheHeadersAndCountsEveryMatch) {
  MakeList(kPages);
  Open();
  Screen().GridMemo.SetLines({"the report"});
  logic.AllData().Selection().GoToPosterRow("Ann");
  logic.Reports().ShowHeadersforPoster1Click();
  EXPECT_EQ(GridMemo(), (Lines{"Posts by Ann", "", "Welcome   (views: 10)", "Ann - 03/12/2004",
                               "Second post  (views: 5)", "Hello (views: 7)", "",
                               "Ann made 4 posts and got 15 views."}));
}

TEST_F(PosterHeadersTest, GridFormTrimsTheNameAndAnEmptyNameMatchesNothing) {
  MakeThreePosters();
  Open();
  Headers().GridMemoShowheaders("  Carol ");
  EXPECT_EQ(GridMemo().front(), "Posts by Carol");
  // The markers go; the blanks around them stay.
  EXPECT_EQ(GridMemo()[2], "New gallery  (views: 2000)");
  Headers().GridMemoShowheaders("   ");
  // With no match the pane holds the title, two empty lines and the closing sentence, whose name
  // part is empty.
  ASSERT_EQ(GridMemo().size(), 4u);
  EXPECT_EQ(GridMemo()[0], "Posts by ");
  EXPECT_EQ(GridMemo()[3].substr(0, 15), " made 0 posts a");
}

TEST_F(PosterHeadersTest, GridFormDoesNothingOnceTheListIsCleared) {
  MakeThreePosters();
  Open();
  ClearAll();
  // Set after ClearAll, so the text checked is what the command itself found in the pane.
  Screen().GridMemo.SetLines({"kept"});
  logic.Reports().ShowHeadersforPoster2Click();
  EXPECT_EQ(GridMemo(), (Lines{"kept"}));
}

TEST_F(PosterHeadersTest, ThePanesMenuNamesTheGridsPoster) {
  MakeThreePosters();
  Open();
  // The caption is filled in when the menu pops up, so the row has to be current before that.
  logic.AllData().Selection().GoToPosterRow("Carol");
  logic.Reports().GridMemoPopupPopup();
  EXPECT_EQ(logic.Reports().Controls().ShowHeadersItemCaption.Text(), "Show Headers for Carol");
}

}  // namespace
}  // namespace quorvex
