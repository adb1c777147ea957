/*
 * Checks how the grid's rows are filled, sorted and numbered. Make List prepares the orders and
 * the row count, opening the screen shows the posters with most posts first, and a caption click
 * rearranges the rows and numbers the Rank column. The sort rules differ by column, so the data
 * sets are built to make a wrong key or tie-break show up as a different name order. The later
 * tests check which poster stays highlighted after a click, with tracking on and off.
 */
#include "alldata/grid_orders.h"

#include <gtest/gtest.h>


#include "all_data_fixture.h"

namespace quorvex {
namespace {

using testing::Lines;
using testing::PagesText;
using GridOrdersTest = testing::AllDataTest;

// Two pairs of posters whose values are equal: the case of the first letter
// decides nothing in the tie-break.
std::string TiedPages() {
  // The numbers are the views of single posts. Bob and alice both get 5 posts and 50 views, carl
  // and Dave 2 posts and 2 views, so within a pair only the name can decide. The pairs' factors
  // are about 12.4 and -12.4.
  return PagesText({{"Bob", {10, 10, 10, 10, 10}},
                    {"alice", {10, 10, 10, 10, 10}},
                    {"carl", {1, 1}},
                    {"Dave", {1, 1}}});
}

TEST_F(GridOrdersTest, StartUpSetsTheColumnWidths) {
  EXPECT_EQ(Grid().ColumnWidth(0), 120);
  for (int column = 1; column < 8; ++column) EXPECT_EQ(Grid().ColumnWidth(column), 87) << column;
  // The columns add up to 120 + 7 * 87 = 729, so the grid is 30 wider than its columns.
  EXPECT_EQ(Grid().Width(), 759);
}

TEST_F(GridOrdersTest, RowsShowTheCaptionsAndEachValueInItsFormat) {
  MakeThreePosters();
  Open();
  EXPECT_EQ(Row(0), testing::kGridCaptions);
  EXPECT_EQ(Row(1), (Lines{"Alice", "12", "3400", "66.7", "60.7", "283", "-5.95", ""}));
  // Carol and bob both have 3 posts; the opening order puts equal counts in descending name order,
  // so Carol comes first.
  EXPECT_EQ(Row(2), (Lines{"Carol", "3", "2050", "16.7", "36.6", "683", "19.9", ""}));
  EXPECT_EQ(Row(3), (Lines{"bob", "3", "150", "16.7", "2.68", "50", "-14", ""}));
}

TEST_F(GridOrdersTest, OnePostOfThreeShowsAsThirtyThreePointThree) {
  MakeList(PagesText({{"one", {5}}, {"two", {1, 1}}}));
  Open();
  // "one" is in row 2 although it has more views, because opening sorts by posts. Its values are 1
  // / 3 = 33.3 and 5 / 7 = 71.4 percent, with 38.1 as their difference.
  EXPECT_EQ(Row(2), (Lines{"one", "1", "5", "33.3", "71.4", "5", "38.1", ""}));
}

TEST_F(GridOrdersTest, EveryCaptionShowsItsOrderWithEqualKeysInDescendingNameOrder) {
  struct Case {
    GridColumn column;
    Lines names;
  };
  // Keep these in column order: the checks on the stored popularity lists below pick their names
  // by index 5 and 6.
  const std::vector<Case> cases = {
      {GridColumn::Name, {"alice", "Bob", "carl", "Dave"}},
      {GridColumn::Posts, {"Bob", "alice", "Dave", "carl"}},
      {GridColumn::Views, {"Bob", "alice", "Dave", "carl"}},
      {GridColumn::PostPercent, {"Bob", "alice", "Dave", "carl"}},
      {GridColumn::ViewPercent, {"Bob", "alice", "Dave", "carl"}},
      // The popularity lists' own orders: equal views per post in descending
      // name order; the factor's negative section in ascending name order.
      {GridColumn::ViewsPerPost, {"Bob", "alice", "Dave", "carl"}},
      {GridColumn::PostsViews, {"Bob", "alice", "carl", "Dave"}},
  };
  MakeList(TiedPages());
  Open();
  // The stored lists are compared with the same names as the grid, so a mismatch tells whether the
  // list or the click went wrong.
  EXPECT_EQ(OrderNames(logic.Data().Orders().ViewsPerPost), cases[5].names);
  EXPECT_EQ(OrderNames(logic.Data().Orders().PostsViews), cases[6].names);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::kGridCaptions[static_cast<std::size_t>(c.column)]);
    ClickCaption(c.column);
    EXPECT_EQ(Names(), c.names);
  }
  EXPECT_TRUE(desktop.messages.empty());
}

TEST_F(GridOrdersTest, CountsAndViewsSortByValueNotByText) {
  // The views come to 99, 150 and 1000. Compared as text, "99" would beat both others, and "9"
  // posts would beat "10" and "100".
  MakeList(PagesText({{"nine", std::vector<int>(9, 11)},
                      {"ten", std::vector<int>(10, 15)},
                      {"hundred", std::vector<int>(100, 10)}}));
  Open();
  // Opening already shows the order expected below. Sorting by name first gives hundred, nine,
  // ten, so the next click has real work to do.
  ClickCaption(GridColumn::Name);
  ClickCaption(GridColumn::Posts);
  EXPECT_EQ(Names(), (Lines{"hundred", "ten", "nine"}));
  ClickCaption(GridColumn::Name);
  ClickCaption(GridColumn::Views);  // 1000, 150, 99
  EXPECT_EQ(Names(), (Lines{"hundred", "ten", "nine"}));
  EXPECT_EQ(Column(2), (Lines{"1000", "150", "99"}));
}

TEST_F(GridOrdersTest, PercentagesSortByTheirDecimalPaddedText) {
  // 40 posts and 200 views: percents of posts 5, 12.5, 82.5; of views 50, 7.5, 42.5.
  std::vector<int> bigViews(32, 2);
  // Makes 33 posts and 32 * 2 + 21 = 85 views, which is 82.5 percent of 40 posts and 42.5 percent
  // of 200 views.
  bigViews.push_back(21);
  MakeList(PagesText({{"five", {50, 50}}, {"twelve", {3, 3, 3, 3, 3}}, {"big", bigViews}}));
  // Settles the texts the sort works on before the order is judged. Without padding, "5" would
  // sort above "12.5" and put five before twelve, and "7.5" would sort above "50" and "42.5".
  ASSERT_EQ(PostList().Lines(),
            (Lines{"   33;big;85;82.5;42.5", "    5;twelve;15;12.5;7.5", "    2;five;100;5;50"}));
  Open();
  ClickCaption(GridColumn::PostPercent);
  EXPECT_EQ(Names(), (Lines{"big", "twelve", "five"}));
  ClickCaption(GridColumn::ViewPercent);
  EXPECT_EQ(Names(), (Lines{"five", "big", "twelve"}));
}

TEST_F(GridOrdersTest, APercentInScientificNotationSortsByItsValue) {
  // 1 of 10000000 views is 1E-0005 percent: below 100, whatever its text.
  MakeList(PagesText({{"big", {9999999}}, {"tiny", {1}}}));
  // With one post apiece, tiny comes first by descending name, so the clicks below must really
  // swap the rows. As plain text "1E-0005" would also beat "100", since E sorts after 0.
  ASSERT_EQ(PostList().Lines(),
            (Lines{"    1;tiny;1;50;1E-0005", "    1;big;9999999;50;100"}));
  Open();
  ClickCaption(GridColumn::ViewPercent);
  EXPECT_EQ(Names(), (Lines{"big", "tiny"}));
  ClickCaption(GridColumn::Views);
  EXPECT_EQ(Names(), (Lines{"big", "tiny"}));
}

TEST_F(GridOrdersTest, PercentagesWithTheSameTextTieWhateverTheirValues) {
  // 12346 and 12347 of 100000 views both read 12.35 in the post list.
  MakeList(PagesText({{"big", {75307}}, {"Bee", {12346}}, {"ant", {12347}}}));
  Open();
  ClickCaption(GridColumn::Views);
  // Views compare as numbers, so ant's 12347 beats Bee's 12346 by one.
  EXPECT_EQ(Names(), (Lines{"big", "ant", "Bee"}));
  ClickCaption(GridColumn::ViewPercent);
  // Both texts are 12.35, so the names decide in descending order and the pair swaps.
  EXPECT_EQ(Names(), (Lines{"big", "Bee", "ant"}));
}

TEST_F(GridOrdersTest, NameOrderWithoutPostersEmptiesTheWholeGridCaptionsIncluded) {
  MakeThreePosters();
  Open();
  ClickCaption(GridColumn::Views);
  ClearAll();
  ClickCaption(GridColumn::Name);
  // One row is the caption row plus no posters, and its eight cells are blank too.
  ASSERT_EQ(Grid().RowCount(), 1);
  EXPECT_EQ(Row(0), Lines(8, ""));
}

TEST_F(GridOrdersTest, RankColumnIsEmptyAfterOpeningAndNumberedAfterEveryCaption) {
  MakeThreePosters();
  for (int column = 0; column < 8; ++column) {
    SCOPED_TRACE(testing::kGridCaptions[static_cast<std::size_t>(column)]);
    // Opening again in each round clears the numbers left by the previous click, so the column is
    // known to be empty before the next one. Column 7 is included: clicking Rank also leaves the
    // rows numbered.
    Open();
    EXPECT_EQ(Column(7), Lines(3, ""));
    Grid().CaptionClick(column);
    EXPECT_EQ(Column(7), (Lines{"1", "2", "3"}));
    EXPECT_EQ(Grid().Cell(7, 0), "Rank");
  }
}

TEST_F(GridOrdersTest, RankCaptionSaysNotImplementedAndKeepsTheOrder) {
  MakeThreePosters();
  Open();
  ClickCaption(GridColumn::PostsViews);
  const Lines before = Names();
  desktop.messages.clear();
  ClickCaption(GridColumn::Rank);
  EXPECT_EQ(desktop.messages, (Lines{"not implemented yet!"}));
  EXPECT_EQ(Names(), before);
  EXPECT_EQ(Column(7), (Lines{"1", "2", "3"}));
}

TEST_F(GridOrdersTest, TrackingBringsTheTrackedPosterBackAfterEachCaptionClick) {
  MakeThreePosters();
  Open();  // Alice, Carol, bob
  Select(3);
  AllData().Selection().TrackingButtonClick();  // tracks bob
  // Moves the highlight off bob. Otherwise its return to row 3 could come from simply following
  // the highlighted poster instead of from tracking.
  Select(1);
  ASSERT_EQ(Screen().PosterNameLabel.Text(), "Alice");
  ClickCaption(GridColumn::Views);  // Alice, Carol, bob
  EXPECT_EQ(Grid().CurrentRow(), 3);
  EXPECT_EQ(Screen().PosterNameLabel.Text(), "bob");
  ClickCaption(GridColumn::Name);  // Alice, bob, Carol
  EXPECT_EQ(Grid().CurrentRow(), 2);
  // bob stays in the current row; the side panel still shows him.
  ClickCaption(GridColumn::Name);
  EXPECT_EQ(Grid().CurrentRow(), 2);
  EXPECT_EQ(Screen().PosterNameLabel.Text(), "bob");
}

// Without tracking the highlight follows the highlighted poster to its new
// row, and the side panel keeps showing that poster.
TEST_F(GridOrdersTest, WithoutTrackingTheHighlightFollowsItsPoster) {
  MakeThreePosters();
  Open();  // Alice, Carol, bob
  Select(3, 2);
  ASSERT_EQ(Screen().PosterNameLabel.Text(), "bob");
  // The name order moves bob up to row 2. The factor order (Carol, Alice, bob) then takes him back
  // to row 3, where the last two orders keep him.
  for (const auto& [column, row] : std::vector<std::pair<GridColumn, int>>{
           {GridColumn::Name, 2}, {GridColumn::PostsViews, 3}, {GridColumn::ViewsPerPost, 3},
           {GridColumn::Posts, 3}}) {
    ClickCaption(column);
    EXPECT_EQ(Grid().CurrentRow(), row);
    EXPECT_EQ(Grid().CurrentColumn(), 2);
    EXPECT_EQ(Grid().Cell(0, Grid().CurrentRow()), "bob");
    EXPECT_EQ(Screen().PosterNameLabel.Text(), "bob");
    EXPECT_EQ(Screen().PosterRanksLabel.Text(), "bob's rankings");
    // The bar still holds bob's 3 posts, so the panel's figures belong to him as well as its
    // labels.
    EXPECT_EQ(Screen().BarOf(Bar::Posts).Value(), 3);
  }
}

TEST_F(GridOrdersTest, MakeListPreparesTheNumberOfPostsAndNameOrders) {
  // Every post has one view, so the lengths of these vectors are the post counts: 100, 10, three
  // times 9 and twice 1. The equal counts are there to exercise the tie-break.
  MakeList(PagesText({{"nine", std::vector<int>(9, 1)},
                      {"ten", std::vector<int>(10, 1)},
                      {"hundred", std::vector<int>(100, 1)},
                      {"Bob", std::vector<int>(9, 1)},
                      {"alice", std::vector<int>(9, 1)},
                      {"_under", {1}},
                      {"9lives", {1}}}));
  // Most posts first, equal counts in descending name order, case ignored.
  EXPECT_EQ(OrderNames(logic.Data().Orders().NumPosts),
            (Lines{"hundred", "ten", "nine", "Bob", "alice", "9lives", "_under"}));
  // Punctuation before digits before letters, case ignored.
  EXPECT_EQ(OrderNames(logic.Data().Orders().Alpha),
            (Lines{"_under", "9lives", "alice", "Bob", "hundred", "nine", "ten"}));
}

TEST_F(GridOrdersTest, MakeListSizesTheGridToOneRowPerPosterBelowTheCaptions) {
  EXPECT_EQ(Grid().RowCount(), 100);  // as laid out
  struct Case {
    std::string pages;
    int rows;
  };
  const std::vector<Case> cases = {
      {PagesText({{"a", {1}}, {"b", {2}}, {"c", {3}}, {"d", {4}}, {"e", {5}}}), 6},
      {PagesText({{"a", {1}}, {"b", {2}}}), 3},
      {"no\nposts\nhere\n", 1},
  };
  // The grid is not opened here: Make List alone sets the row count. The cases go from 6 rows to 3
  // to 1, so the grid must shrink as well as grow, and a list without posters still keeps the
  // caption row.
  for (const Case& c : cases) {
    MakeList(c.pages);
    EXPECT_EQ(Grid().RowCount(), c.rows);
    EXPECT_EQ(Grid().RowCount(), logic.Data().Table().PosterCount() + 1);
  }
}

}  // namespace
}  // namespace quorvex
