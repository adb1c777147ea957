/*
 * Tests the all-data screen through the program's own commands: a list is made from page text, the
 * screen is opened, and the grid, labels, clipboard and desktop messages are read back. The
 * fixture's helpers do the clicking and reading. In PagesText each name comes with the views of
 * its posts, one number a post, so {"a", {5, 5}} is two posts with 10 views. The expected order
 * after opening is by number of posts, and tests that depend on another order click a caption
 * first.
 */
#include "alldata/all_data_logic.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "all_data_fixture.h"

namespace quorvex {
namespace {

using testing::Lines;
using testing::PagesText;
using AllDataLogicTest = testing::AllDataTest;

// Page text without a post in it, for a list that is made but stays empty.
std::string NoPosters() {
  return "no\nposts\nhere\n";
}

TEST_F(AllDataLogicTest, OpeningShowsThePostersInPostsOrderWithTheFirstOnesRanks) {
  MakeThreePosters();
  ASSERT_FALSE(Screen().AllDataPanel.Visible());
  Open();
  EXPECT_TRUE(Screen().AllDataPanel.Visible());
  EXPECT_EQ(Row(0), testing::kGridCaptions);
  // Carol and bob tie at 3 posts each, and Carol is expected above bob.
  EXPECT_EQ(Names(), (Lines{"Alice", "Carol", "bob"}));
  // Opening leaves the Rank column blank; the closing test below sees it numbered after a click on
  // a caption.
  EXPECT_EQ(Column(7), Lines(3, ""));
  EXPECT_EQ(Grid().CurrentRow(), 1);
  EXPECT_EQ(Grid().CurrentColumn(), 0);
  EXPECT_EQ(Screen().PosterRanksLabel.Text(), "Alice's rankings");
  // Alice leads in posts, views and both percentages. Carol beats her in the last two: 683 views
  // per post against 283, and a factor of 19.9 against -5.95.
  EXPECT_EQ(RankLabelTexts(),
            (Lines{"       1", "       1", "       1", "       1", "       2", "       2"}));
  EXPECT_EQ(Screen().TotalRankinsLabel.Text(), "       1");
  EXPECT_EQ(Screen().PostersCountLabel.Text(), "(Average Ranking out of 3)");
  // None of the three has exactly one post.
  EXPECT_EQ(Screen().HighLonePostDataLabel.Text(), "None  0");
  EXPECT_TRUE(desktop.messages.empty());
}

TEST_F(AllDataLogicTest, TheCountLabelGivesTheNumberOfPosterRows) {
  // Seven posters make eight grid rows with the captions, and the label must give 7.
  MakeList(PagesText(
      {{"a", {1}}, {"b", {2}}, {"c", {3}}, {"d", {4}}, {"e", {5}}, {"f", {6}}, {"g", {7}}}));
  Open();
  EXPECT_EQ(Screen().PostersCountLabel.Text(), "(Average Ranking out of 7)");
}

// Wherever the highlight stood, opening highlights row 1 and the whole side
// panel (name, counts, ranks, bars) shows row 1's poster.
TEST_F(AllDataLogicTest, OpeningShowsRowOnesPosterInTheWholeSidePanel) {
  // The starts include row 1 itself. There the current row does not change on opening, but its
  // poster does, from Carol to Alice, so the panel must be filled even without a move of the
  // highlight.
  for (const auto& [column, row] : std::vector<std::pair<int, int>>{{0, 1}, {3, 1}, {0, 2}, {4, 3}}) {
    SCOPED_TRACE(::testing::Message() << "from " << column << "," << row);
    MakeThreePosters();
    Open();
    ClickCaption(GridColumn::PostsViews);  // Carol, Alice, bob
    Select(row, column);
    Open();  // Alice, Carol, bob
    EXPECT_EQ(Screen().PosterNameLabel.Text(), "Alice");
    EXPECT_EQ(Screen().PosterDataLabel.Text(), "12 posts, 3400 views");
    EXPECT_EQ(Screen().BarOf(Bar::Posts).Value(), 12);
    EXPECT_EQ(Screen().BarOf(Bar::Views).Value(), 3400);
    EXPECT_EQ(Screen().PosterRanksLabel.Text(), "Alice's rankings");
    EXPECT_EQ(RankLabelTexts()[0], "       1");
    EXPECT_EQ(Grid().CurrentColumn(), 0);
    EXPECT_EQ(Grid().CurrentRow(), 1);
  }
}

TEST_F(AllDataLogicTest, HighLonePostIsTheMostViewedOfTheOnePostPosters) {
  struct Case {
    const char* what;
    std::string pages;
    std::string name;
    int views;
  };
  // A poster counts only with exactly one post and more than 0 views. In the third case "two" has
  // 200 views but two posts, so "other" wins with 12 over "lone" with 7.
  const std::vector<Case> cases = {
      {"no one-post poster", PagesText({{"a", {5, 5}}, {"b", {1, 2}}}), "None", 0},
      {"one-post posters with 0 views", PagesText({{"a", {0}}, {"b", {0}}, {"c", {4, 4}}}), "None",
       0},
      {"more posts count for nothing",
       PagesText({{"lone", {7}}, {"two", {100, 100}}, {"other", {12}}}), "other", 12},
      {"0 views lose to any", PagesText({{"zero", {0}}, {"five", {5}}}), "five", 5},
      // Equal: the higher row of the posts order, Zed above amy.
      {"equal views", PagesText({{"amy", {30}}, {"Zed", {30}}, {"big", {1, 1, 1}}}), "Zed", 30},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MakeList(c.pages);
    Open();
    // The stored result and the label are checked apart; the label joins name and views with two
    // blanks.
    EXPECT_EQ(AllData().HighLone().name, c.name);
    EXPECT_EQ(AllData().HighLone().views, c.views);
    EXPECT_EQ(Screen().HighLonePostDataLabel.Text(), c.name + "  " + std::to_string(c.views));
  }
}

TEST_F(AllDataLogicTest, ATableWithoutPostersOpensAnEmptyScreen) {
  MakeList(NoPosters());
  Open();
  EXPECT_TRUE(Screen().AllDataPanel.Visible());
  // Only the caption row is left, so the highlight has no poster row to stand on and is expected
  // at row 0.
  EXPECT_EQ(Grid().RowCount(), 1);
  EXPECT_EQ(Row(0), testing::kGridCaptions);
  EXPECT_EQ(Grid().CurrentRow(), 0);
  EXPECT_EQ(Screen().PostersCountLabel.Text(), "(Average Ranking out of 0)");
  EXPECT_EQ(Screen().HighLonePostDataLabel.Text(), "None  0");
  EXPECT_EQ(Screen().PosterRanksLabel.Text(), "Poster Name");
  EXPECT_EQ(desktop.messages, (Lines{std::string(kNoPostFound)}));
  // Drops the message about the empty list, so that the last check sees only what the clicks
  // report.
  desktop.messages.clear();
  // All eight captions are clicked, yet one message is expected. It belongs to Rank, column 7,
  // since the long-names test clicks columns 0 to 6 and expects none.
  for (int column = 7; column >= 0; --column) {
    Grid().CaptionClick(column);
    EXPECT_EQ(Grid().CurrentRow(), 0) << column;
    EXPECT_EQ(Grid().RowCount(), 1) << column;
  }
  EXPECT_EQ(desktop.messages, (Lines{"not implemented yet!"}));
}

TEST_F(AllDataLogicTest, BeforeAnyMakeListTheScreenOpensOnItsEmptyRows) {
  Open();
  EXPECT_TRUE(Screen().AllDataPanel.Visible());
  // Before the first list the grid has 100 rows: the captions and 99 blank ones. The count label
  // follows the grid's rows and not the posters, hence 99 below, where a list made without posters
  // gives 0.
  EXPECT_EQ(Grid().RowCount(), 100);
  EXPECT_EQ(Row(0), testing::kGridCaptions);
  EXPECT_EQ(Names(), Lines(99, ""));
  EXPECT_EQ(Screen().PostersCountLabel.Text(), "(Average Ranking out of 99)");
  EXPECT_EQ(Screen().HighLonePostDataLabel.Text(), "None  0");
  EXPECT_EQ(Screen().PosterRanksLabel.Text(), "Poster Name");
  EXPECT_TRUE(desktop.messages.empty());
}

TEST_F(AllDataLogicTest, LongNamesAreFoundInEveryOrder) {
  // Both longer than thirty characters and alike in their first thirty.
  const std::string one = "A poster whose name runs on and on";
  // Begins with the whole of the first name, so a lookup that compared only the start of a name
  // would confuse the two.
  const std::string two = "A poster whose name runs on and on again";
  MakeList(PagesText({{one, {1, 1, 1, 1}}, {"short", {5, 5, 5}}, {two, {40, 2}}}));
  // Sorted, to compare which names the grid holds whatever order a caption puts them in.
  Lines all = {one, "short", two};
  std::sort(all.begin(), all.end());
  // In the alphabetical order the shorter name precedes the longer one it begins. The posts order
  // goes by 4, 3 and 2 posts.
  EXPECT_EQ(OrderNames(logic.Data().Orders().Alpha), (Lines{one, two, "short"}));
  EXPECT_EQ(OrderNames(logic.Data().Orders().NumPosts), (Lines{one, "short", two}));
  Open();
  EXPECT_EQ(Names(), (Lines{one, "short", two}));
  EXPECT_EQ(Screen().PosterRanksLabel.Text(), one + "'s rankings");
  // Stops before column 7, whose caption answers with a message and would break the last check.
  for (int column = 0; column < 7; ++column) {
    SCOPED_TRACE(testing::kGridCaptions[static_cast<std::size_t>(column)]);
    Grid().CaptionClick(column);
    Lines names = Names();
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, all);
  }
  EXPECT_TRUE(desktop.messages.empty());
}

// Clear All leaves no figure behind: the lists, the share label, the grid,
// the report pane and the side panel empty; opening the screen then reports
// nothing.
TEST_F(AllDataLogicTest, ClearAllEmptiesEveryFigureAndTheScreenShowsNone) {
  // The poster "lone" has one post with 9 views, so the "None  0" expected after clearing shows
  // that the old result is gone.
  MakeList(PagesText({{"Alice", {5, 5}}, {"lone", {9}}, {"Bea", {2, 2, 2}}}));
  Open();
  ClickCaption(GridColumn::Views);
  ClearAll();
  EXPECT_TRUE(PostList().Empty());
  EXPECT_TRUE(logic.Controls().MostPopularList.Empty());
  EXPECT_TRUE(logic.Controls().ViewsPerPostListBox.Empty());
  EXPECT_EQ(Label(), "Selected % : ");
  EXPECT_EQ(Grid().RowCount(), 1);
  EXPECT_EQ(Row(0), testing::kGridCaptions);
  EXPECT_TRUE(Screen().GridMemo.Lines().empty());
  EXPECT_EQ(Screen().PosterNameLabel.Text(), "");
  EXPECT_EQ(Screen().PosterRanksLabel.Text(), "Poster Name");
  EXPECT_EQ(RankLabelTexts(), Lines(6, "0000"));
  // Hidden first, so that the visible panel below is the work of the second opening.
  Screen().AllDataPanel.Hide();
  Open();
  EXPECT_TRUE(Screen().AllDataPanel.Visible());
  EXPECT_EQ(Grid().RowCount(), 1);
  const Lines report = Screen().GridMemo.Lines();
  ASSERT_GE(report.size(), 5u);
  EXPECT_EQ(report[3], "There were a total of 0 posts, and 0 views.");
  EXPECT_EQ(report[4], "There were 0 different people posting.");
  EXPECT_EQ(Screen().PostersCountLabel.Text(), "(Average Ranking out of 0)");
  EXPECT_EQ(Screen().HighLonePostDataLabel.Text(), "None  0");
  EXPECT_TRUE(desktop.messages.empty());
}

// Find goes round the rows in the grid's order from the highlighted one, and
// the side panel follows the poster it finds.
TEST_F(AllDataLogicTest, FindHighlightsTheNextOrPreviousPosterWhoseNameHoldsThePart) {
  MakeList(PagesText({{"Muskie Mike", {1, 1, 1}}, {"mike", {1, 1}}, {"Ann", {1, 1, 1, 1}},
                      {"Jean-Luc", {1}}}));
  Open();
  ASSERT_EQ(Names(), (Lines{"Ann", "Muskie Mike", "mike", "Jean-Luc"}));
  // Gives the name in the highlighted row after a find, so each check covers both the result and
  // the move of the highlight.
  const auto find = [this](const std::string& part, SearchFrom from) {
    const bool found = AllData().FindPoster(part, from);
    return found ? Grid().Cell(0, Grid().CurrentRow()) : std::string("(none)");
  };
  // The search starts at Ann in row 1 and ignores case. Next finds rows 2 and 3, then passes
  // Jean-Luc and Ann to reach row 2 again; Previous from there passes Ann and Jean-Luc to row 3.
  EXPECT_EQ(find("MIKE", SearchFrom::Next), "Muskie Mike");
  EXPECT_EQ(Screen().PosterNameLabel.Text(), "Muskie Mike");
  EXPECT_EQ(Screen().PosterRanksLabel.Text(), "Muskie Mike's rankings");
  EXPECT_EQ(find("MIKE", SearchFrom::Next), "mike");
  EXPECT_EQ(find("MIKE", SearchFrom::Next), "Muskie Mike");  // round past the end
  EXPECT_EQ(find("MIKE", SearchFrom::Previous), "mike");      // round past the start
  EXPECT_EQ(find("mik", SearchFrom::Here), "mike");           // typing more stays put
  // Here tests the highlighted row first and then goes on: "mike" does not hold "an", but Jean-Luc
  // in the next row does. Ann would match too but lies further round.
  EXPECT_EQ(find("an", SearchFrom::Here), "Jean-Luc");
  EXPECT_EQ(find("zz", SearchFrom::Next), "(none)");
  EXPECT_EQ(Grid().CurrentRow(), 4);  // nothing found: the highlight stays
  EXPECT_EQ(Screen().PosterNameLabel.Text(), "Jean-Luc");
  ClickCaption(GridColumn::Name);  // Ann, Jean-Luc, mike, Muskie Mike
  // The hit follows the new order of the rows, in which mike stands above Muskie Mike.
  EXPECT_EQ(find("mike", SearchFrom::Next), "mike");
  EXPECT_TRUE(desktop.messages.empty());
}

// Covers two kinds of empty grid: the blank rows before any list, and the single caption row after
// Clear All.
TEST_F(AllDataLogicTest, FindOnAnEmptyScreenFindsNothing) {
  Open();
  EXPECT_FALSE(AllData().FindPoster("a", SearchFrom::Next));
  ClearAll();
  Open();
  EXPECT_FALSE(AllData().FindPoster("a", SearchFrom::Previous));
  EXPECT_EQ(Grid().RowCount(), 1);
}

// Copy takes the marked posters in the grid's order, or the highlighted one
// when none is marked; the caption row always heads them.
TEST_F(AllDataLogicTest, CopyPutsTheMarkedRowsOrElseTheHighlightedOneUnderTheCaptions) {
  // Cells are separated by tabs and the row ends in a line feed. The Rank cell is blank after
  // opening, so the copied poster rows end in a tab before it.
  const std::string captions =
      "Name\tNumber of Posts\tNumber of Views\tPercent of Posts\tPercent of Views\t"
      "Views per Post\tPosts/Views Factor\tRank\n";
  MakeThreePosters();  // Alice, Carol, bob
  Open();
  desktop.clipboard = "before";
  Select(2);
  AllData().CopyRows();
  // Nothing is marked yet, so the highlighted Carol is copied. Her figures come from totals of 18
  // posts and 5600 views: 3 / 18 is 16.7 percent and 2050 / 5600 is 36.6 percent.
  EXPECT_EQ(desktop.clipboard, captions + "Carol\t3\t2050\t16.7\t36.6\t683\t19.9\t\n");
  Select(3);
  Grid().DoubleClick();  // marks bob
  Select(1);
  Grid().DoubleClick();  // marks Alice
  // The highlight goes to Carol, who is not marked, to show that marks take precedence over it.
  // bob was marked before Alice, yet the copy keeps the grid's order.
  Select(2);
  AllData().CopyRows();
  EXPECT_EQ(desktop.clipboard, captions +
                                   "Alice\t12\t3400\t66.7\t60.7\t283\t-5.95\t\n"
                                   "bob\t3\t150\t16.7\t2.68\t50\t-14\t\n");
  ClearAll();
  desktop.clipboard = "kept";
  AllData().CopyRows();  // no poster row: the clipboard is left alone
  EXPECT_EQ(desktop.clipboard, "kept");
}

TEST_F(AllDataLogicTest, ASecondMakeListGivesTheNextOpeningItsOwnPosters) {
  MakeThreePosters();
  Open();
  Grid().DoubleClick();  // marks Alice
  ASSERT_TRUE(Poster("Alice").Selected);
  MakeList(PagesText({{"Zoe", {1}}, {"Alice", {2, 2}}}));
  // Read before the second opening: making the list already sizes the grid to the captions and two
  // posters.
  EXPECT_EQ(Grid().RowCount(), 3);
  Open();
  EXPECT_EQ(Names(), (Lines{"Alice", "Zoe"}));
  // Zoe has 1 of 3 posts, 33.3 percent, and 1 of 5 views, 20 percent; the factor is the
  // difference, 20 - 33.3 = -13.3.
  EXPECT_EQ(Row(2), (Lines{"Zoe", "1", "1", "33.3", "20", "1", "-13.3", ""}));
  EXPECT_EQ(Screen().PosterRanksLabel.Text(), "Alice's rankings");
  EXPECT_EQ(Screen().PostersCountLabel.Text(), "(Average Ranking out of 2)");
  EXPECT_EQ(Screen().HighLonePostDataLabel.Text(), "Zoe  1");
  // Both posters changed table slots since the first list.
  EXPECT_EQ(Ranks("Alice"), (std::vector<int>{1, 1, 1, 1, 1, 1}));
  EXPECT_EQ(Ranks("Zoe"), (std::vector<int>{2, 2, 2, 2, 2, 2}));
  // The new parse cleared the mark.
  EXPECT_FALSE(Poster("Alice").Selected);
  EXPECT_EQ(Grid().CellColor(3, 1), Rgb(0xFFFBF0));
}

TEST_F(AllDataLogicTest, ClosingHidesTheScreenAndKeepsEverythingElse) {
  MakeThreePosters();
  Open();
  ClickCaption(GridColumn::Name);
  Select(2, 3);
  // Taken before closing, so the comparison below shows that the rows and their order stay.
  const Lines names = Names();
  AllData().CloseAlldataPanelButtonClick();
  EXPECT_FALSE(Screen().AllDataPanel.Visible());
  EXPECT_EQ(Names(), names);
  // The click on Name numbered the rows, and closing keeps the numbers.
  EXPECT_EQ(Column(7), (Lines{"1", "2", "3"}));
  EXPECT_EQ(Grid().CurrentRow(), 2);
  EXPECT_EQ(Grid().CurrentColumn(), 3);
  // The Name order puts bob between Alice and Carol whatever the case of the letters, so row 2 is
  // bob.
  EXPECT_EQ(Screen().PosterNameLabel.Text(), "bob");
}

}  // namespace
}  // namespace quorvex
