/*
 * Checks the two rankings derived from the poster table: the gap between a poster's share of views
 * and share of posts, and the views per post. Making a list fills both list boxes and also stores
 * the values and the orders in the data, so the tests compare the displayed text with the stored
 * numbers. Further tests copy the views ranking to the output pane as aligned columns and follow
 * which list stands in front as lists are opened and closed.
 */
#include "lists/popularity.h"

#include <gtest/gtest.h>

#include "support/logic_fixture.h"

namespace quorvex {
namespace {

using Lines = std::vector<std::string>;

class PopularityTest : public testing::LogicTest {
 protected:
  // The orders hold slots of the poster table, not names or row numbers, so each slot is looked up
  // in the table to give a readable result.
  Lines Names(const std::vector<int>& order) {
    Lines names;
    for (const int slot : order) names.push_back(logic.Data().Table()[slot].Name);
    return names;
  }
};

// The factor is the view share minus the post share. Carol has 36.607 - 16.667 = 19.94 and goes in
// the positive section; Alice has 60.714 - 66.667 = -5.9524 and goes in the negative one. The list
// shows five significant digits, while the table keeps the unrounded value.
TEST_F(PopularityTest, FactorListRunsPositiveThenNegativeSections) {
  MakeThreePosters();
  EXPECT_EQ(logic.Controls().MostPopularList.Lines(),
            (Lines{"POSITIVE  ;HAD HIGHER View % vs. Post %", "19.94;Carol",
                   "NEGATIVE  ;HAD HIGHER Post % vs. View %", "Neg -5.9524;Alice",
                   "Neg -13.988;bob"}));
  EXPECT_EQ(Names(logic.Data().Orders().PostsViews), (Lines{"Carol", "Alice", "bob"}));
  EXPECT_NEAR(logic.Data().Table()[0].PostsViewsFactor, -5.95238, 1e-5);
}

TEST_F(PopularityTest, ViewsPerPostListRanksEveryLine) {
  MakeThreePosters();
  EXPECT_EQ(logic.Controls().ViewsPerPostListBox.Lines(),
            (Lines{"00000683;Carol;1", "00000283;Alice;2", "00000050;bob;3"}));
  EXPECT_EQ(Names(logic.Data().Orders().ViewsPerPost), (Lines{"Carol", "Alice", "bob"}));
  // The table is in the order the posters were met, Alice, bob, Carol, and not in ranking order.
  const TPosterTable& table = logic.Data().Table();
  EXPECT_EQ(table[0].ViewsPerPost, 283);
  EXPECT_EQ(table[1].ViewsPerPost, 50);
  EXPECT_EQ(table[2].ViewsPerPost, 683);
}

TEST_F(PopularityTest, CopyToOutputWindowAlignsTheColumns) {
  MakeThreePosters();
  logic.Popularity().CopytoOutputWindow1Click();
  const TextPane& memo = logic.Controls().Memo2;
  EXPECT_EQ(memo.FontFamily(), "Courier");
  EXPECT_EQ(memo.Lines(),
            (Lines{"     683            Carol                         1",
                   "     283            Alice                         2",
                   "      50            bob                           3"}));
  // The value takes 8 characters, the gap 12 and the padded name 30, so a rank of one digit makes
  // 51.
  EXPECT_EQ(memo.Lines()[0].size(), 51u);
}

// The list rounds a half to the even number: 7 views over 2 posts is 3.5 and shows 4, while 10
// over 4 is 2.5 and shows 2. The stored value drops the fraction, so 3.5 is kept as 3.
TEST_F(PopularityTest, RoundedListValueAndCutOffStoredValueDiffer) {
  MakeList(testing::PagesText({{"odd", {3, 4}}, {"even", {2, 3, 2, 3}}, {"zero", {0}}}));
  EXPECT_EQ(logic.Controls().ViewsPerPostListBox.Lines(),
            (Lines{"00000004;odd;1", "00000002;even;2", "00000000;zero;3"}));
  EXPECT_EQ(logic.Data().Table()[0].ViewsPerPost, 3);
  EXPECT_EQ(logic.Data().Table()[1].ViewsPerPost, 2);
  logic.Popularity().CopytoOutputWindow1Click();
  // Leading zeros become blanks, and a value of zero is zeros throughout, so its column is left
  // wholly blank.
  EXPECT_EQ(logic.Controls().Memo2.Lines()[2].substr(0, 21), std::string(20, ' ') + "z");
}

// A lone poster has 100% of both shares. Zero counts as positive, and the negative heading stands
// even with no line below it.
TEST_F(PopularityTest, SinglePosterHasAFactorOfZeroAndNoNegativeLine) {
  MakeList(testing::PagesText({{"solo", {4, 2}}}));
  EXPECT_EQ(logic.Controls().MostPopularList.Lines(),
            (Lines{"POSITIVE  ;HAD HIGHER View % vs. Post %", "0;solo",
                   "NEGATIVE  ;HAD HIGHER Post % vs. View %"}));
}

// The factors sort by the value they show, whatever their text: 25 above
// 6.25, 0.25 above 0; the negative ones from the one nearest 0 down.
TEST_F(PopularityTest, FactorsSortByValue) {
  // Eight posters of one post each (12.5% of posts) over 800 views.
  MakeList(testing::PagesText({{"big", {300}},
                               {"tiny", {102}},
                               {"zero", {100}},
                               {"Neg name", {150}},
                               {"fives", {50}},
                               {"ones", {0}},
                               {"mid", {48}},
                               {"last", {50}}}));
  EXPECT_EQ(logic.Controls().MostPopularList.Lines(),
            (Lines{"POSITIVE  ;HAD HIGHER View % vs. Post %", "25;big", "6.25;Neg name",
                   "0.25;tiny", "0;zero", "NEGATIVE  ;HAD HIGHER Post % vs. View %",
                   "Neg -6.25;fives", "Neg -6.25;last", "Neg -6.5;mid", "Neg -12.5;ones"}));
  EXPECT_EQ(Names(logic.Data().Orders().PostsViews),
            (Lines{"big", "Neg name", "tiny", "zero", "fives", "last", "mid", "ones"}));
}

TEST_F(PopularityTest, LongNamesStayWholeInTheNameOrderLists) {
  const std::string longName(45, 'n');
  MakeList(testing::PagesText({{longName, {5}}, {"short", {1}}}));
  EXPECT_EQ(Names(logic.Data().Orders().ViewsPerPost)[0], longName);
  EXPECT_EQ(logic.Controls().ViewsPerPostListBox.Field(0, 1), longName);
}

TEST_F(PopularityTest, ListsComeForwardAndCloseByDoubleClick) {
  MakeThreePosters();
  ListStack& lists = logic.Controls().Lists;
  EXPECT_EQ(lists.Front(), StackedList::PostList);
  logic.Popularity().SeeMostPopular1Click();
  EXPECT_EQ(lists.Front(), StackedList::MostPopularList);
  logic.Popularity().MostPopular2SeeViewsperPost1Click();
  EXPECT_EQ(lists.Front(), StackedList::ViewsPerPostListBox);
  // Closing a list uncovers the one opened before it, not the post list straight away.
  logic.Popularity().ViewsPerPostListBoxDblClick();
  EXPECT_EQ(lists.Front(), StackedList::MostPopularList);
  logic.Popularity().MostPopularListDblClick();
  EXPECT_EQ(lists.Front(), StackedList::PostList);
  logic.Popularity().MostPopular2SeeViewsperPost1Click();
  logic.Popularity().Close1Click();
  EXPECT_EQ(lists.Front(), StackedList::PostList);
}

TEST(OutputWindowLine, LongNamePushesTheRankRight) {
  const std::string name(33, 'x');
  // A name of 33 characters is longer than its 30-character column. It is written whole and the
  // rank follows without a gap.
  EXPECT_EQ(OutputWindowLine("00000012", name, "7"), "      12            " + name + "7");
  EXPECT_EQ(OutputWindowLine("00000000", "a;b", "2"),
            std::string(20, ' ') + "a;b" + std::string(27, ' ') + "2");
  EXPECT_EQ(OutputWindowLine("", "", ""), std::string(50, ' '));
}

}  // namespace
}  // namespace quorvex
