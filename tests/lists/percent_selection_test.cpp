/*
 * Checks how rows are selected by a running share of posts, and the label that sums up the
 * selection. A walk starts at the top or the bottom of the list, adds each row's post percentage
 * and stops once the sum is above the threshold. The label and the copied names are then taken
 * from the selected rows, whether a walk or the user selected them. The walk follows the order on
 * display, so sorting by views changes which rows it meets first.
 */
#include "lists/percent_selection.h"

#include <gtest/gtest.h>

#include "support/logic_fixture.h"

namespace quorvex {
namespace {

using Rows = std::vector<std::size_t>;
using PercentSelectionTest = testing::LogicTest;

TEST_F(PercentSelectionTest, MakeListEndsWithTheTopHalfSelected) {
  MakeThreePosters();
  EXPECT_EQ(SelectedRows(), (Rows{0}));
  EXPECT_EQ(Label(), "1 people posted 66.67% of posts, 60.71% of views");
}

// From the bottom the sum goes 16.67, 33.34, 100.01, so only Alice's row takes it past 50 and all
// three rows end up selected.
TEST_F(PercentSelectionTest, BottomHalfWalksUpUntilItPassesFiftyPercent) {
  MakeThreePosters();
  logic.Percent().Showbottom501Click();
  EXPECT_EQ(SelectedRows(), (Rows{0, 1, 2}));
  EXPECT_EQ(Label(), "3 people posted 100% of posts, 100% of views");
}

// Each poster has 2 of 4 posts. After the first row the sum is 50, which is not above 50, so the
// second row is taken as well.
TEST_F(PercentSelectionTest, ReachingExactlyTheThresholdDoesNotStopTheWalk) {
  MakeList(testing::PagesText({{"ann", {1, 1}}, {"bea", {1, 1}}}));
  EXPECT_EQ(SelectedRows(), (Rows{0, 1}));
  EXPECT_EQ(Label(), "2 people posted 100% of posts, 100% of views");
}

TEST_F(PercentSelectionTest, AnyPercentReadsTheTypedThreshold) {
  struct Case {
    const char* label;
    // No value stands for a cancelled dialog, which differs from an empty text: the empty text
    // brings an error message.
    std::optional<std::string> answer;
    bool top;
    Rows rows;
    std::vector<std::string> messages;
  };
  // A row is added before the sum is compared, so even a threshold of 0 or -5 selects one row. For
  // 75 the sums are 66.67 and 83.34, which takes two rows. The refused and cancelled cases expect
  // row 0, the selection that making the list left behind.
  const std::vector<Case> cases = {
      {"zero selects the first line walked", "0", true, {0}, {}},
      {"negative selects the first line walked", "-5", true, {0}, {}},
      {"from the bottom", "0", false, {2}, {}},
      {"a hundred selects every line", "100", true, {0, 1, 2}, {}},
      {"exponent and blanks", " 7.5e1 ", true, {0, 1}, {}},
      {"a percent sign is refused", "50%", true, {0}, {"Error in number, try again!"}},
      {"an empty text is refused", "", false, {0}, {"Error in number, try again!"}},
      {"cancel changes nothing", std::nullopt, true, {0}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    desktop.messages.clear();
    desktop.queries.clear();
    MakeThreePosters();
    const std::string before = Label();
    desktop.inputAnswers.push_back(c.answer);
    if (c.top) {
      logic.Percent().ShowTopANYPercent1Click();
    } else {
      logic.Percent().ShowbottomANYPercent1Click();
    }
    ASSERT_EQ(desktop.queries.size(), 1u);
    EXPECT_EQ(desktop.queries[0].caption, "Enter Percentage");
    EXPECT_EQ(desktop.queries[0].prompt, "Enter the percentage to show: ");
    EXPECT_EQ(desktop.queries[0].initial, "");
    EXPECT_EQ(SelectedRows(), c.rows);
    EXPECT_EQ(desktop.messages, c.messages);
    if (!c.messages.empty() || !c.answer) {
      EXPECT_EQ(Label(), before);
    }
  }
}

TEST_F(PercentSelectionTest, ViewsOrderWalksByViewsButAddsUpPosts) {
  MakeList(testing::PagesText({{"many", {1, 1, 1, 1}}, {"loud", {500}}, {"mid", {10, 10}}}));
  ClickHeader("Views");
  logic.Percent().ShowTop501Click();
  // loud (1 of 7 posts) and mid (3 of 7) do not pass half; many does.
  EXPECT_EQ(SelectedRows(), (Rows{0, 1, 2}));
  desktop.inputAnswers.push_back("40");
  logic.Percent().ShowTopANYPercent1Click();
  // In views order the post shares add up to 14.29 and then 42.86, which is above 40, so the walk
  // ends at the second row.
  EXPECT_EQ(SelectedRows(), (Rows{0, 1}));
  EXPECT_EQ(Label(), "2 people posted 42.86% of posts, 99.24% of views");
}

TEST_F(PercentSelectionTest, ShareOfAHandSelection) {
  MakeThreePosters();
  PostList().ClearSelection();
  logic.Percent().Findpercentageforselectedposters1Click();
  EXPECT_EQ(Label(), "0 people posted 0% of posts, 0% of views");
  PostList().SetSelected(1, true);
  PostList().SetSelected(2, true);
  logic.Percent().Findpercentageforselectedposters1Click();
  // The sum is made from the rounded shares in the rows: 16.67 twice is 33.34, where 6 of 18 posts
  // would round to 33.33.
  EXPECT_EQ(Label(), "2 people posted 33.34% of posts, 39.29% of views");
}

TEST_F(PercentSelectionTest, EmptyListSelectsNothing) {
  logic.Percent().ShowTop501Click();
  EXPECT_EQ(Label(), "0 people posted 0% of posts, 0% of views");
}

TEST_F(PercentSelectionTest, CopyNamesJoinsTheSelectedNames) {
  MakeThreePosters();
  PostList().ClearSelection();
  logic.Percent().Copynamesofselectedposterstoclipboard1Click();
  // With nothing selected the clipboard still gets the line end alone.
  EXPECT_EQ(desktop.clipboard, "\r\n");
  PostList().SetSelected(1, true);
  PostList().SetSelected(2, true);
  logic.Percent().Copynamesofselectedposterstoclipboard1Click();
  EXPECT_EQ(desktop.clipboard, "Carol, bob\r\n");
}

// A name with ';' in it is one poster with its own numbers, in the share and
// in the names copied.
TEST_F(PercentSelectionTest, ANameWithSemicolonsCountsLikeAnyOther) {
  MakeList(testing::PagesText({{"x;y;z", {5, 5}}, {"c", {1}}}));
  desktop.messages.clear();
  PostList().ClearSelection();
  PostList().SetSelected(0, true);
  logic.Percent().Findpercentageforselectedposters1Click();
  EXPECT_TRUE(desktop.messages.empty());
  EXPECT_EQ(Label(), "1 people posted 66.67% of posts, 90.91% of views");
  logic.Percent().Copynamesofselectedposterstoclipboard1Click();
  EXPECT_EQ(desktop.clipboard, "x;y;z\r\n");
}

TEST(ShareText, OnePersonStaysPeople) {
  // Sums of rounded shares can miss 100 slightly, such as 100.01 or 99.999; four significant
  // digits bring both back to 100.
  EXPECT_EQ(ShareText(1, 100.00999, 99.999), "1 people posted 100% of posts, 100% of views");
  EXPECT_EQ(ShareText(0, 0, 0), "0 people posted 0% of posts, 0% of views");
}

}  // namespace
}  // namespace quorvex
