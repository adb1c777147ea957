/*
 * Checks the main list of posters: the text of its rows, their order by posts or by views, the
 * header sections and the search for a name. Making a list fills the poster table and shows it in
 * posts order; header clicks then switch the order and move the sections along with it. The search
 * works on the rows as displayed and leaves the found row as the sole selection. Rows also lead
 * back to their posters, so the tests can compare displayed text with table slots.
 */
#include "lists/post_list.h"

#include <gtest/gtest.h>

#include "support/logic_fixture.h"

namespace quorvex {
namespace {

using Lines = std::vector<std::string>;
using testing::LogicTest;

// Joins caption and width so that one comparison shows both the order of the sections and that
// each width moved with its caption.
std::vector<std::string> Captions(const TextList& list) {
  std::vector<std::string> captions;
  for (int k = 0; k < list.SectionCount(); ++k) {
    captions.push_back(list.Section(k).caption + " " + std::to_string(list.Section(k).width));
  }
  return captions;
}

// The sort column comes first and is padded: five characters for posts here, eight for views in
// the other layout.
const Lines kPostsOrder = {"   12;Alice;3400;66.67;60.71", "    3;Carol;2050;16.67;36.61",
                           "    3;bob;150;16.67;2.679"};
const Lines kViewsOrder = {"    3400;Alice;   12;66.67;60.71", "    2050;Carol;    3;16.67;36.61",
                           "     150;bob;    3;16.67;2.679"};
const Lines kPostsHeaders = {"Number 60", "Name 180", "Views 70", "Post % 70", "View % 60"};
const Lines kViewsHeaders = {"Views 70", "Name 180", "Number 60", "Post % 70", "View % 60"};

using PostListTest = LogicTest;

// Carol and bob both have 3 posts. Carol stands first because names descend without regard to
// case; by plain byte values the lowercase b would come out on top.
TEST_F(PostListTest, MakeListShowsThePostsOrderWithEqualCountsInDescendingNameOrder) {
  MakeThreePosters();
  EXPECT_EQ(PostList().Lines(), kPostsOrder);
  EXPECT_EQ(Captions(PostList()), kPostsHeaders);
  EXPECT_EQ(logic.Data().TotalPosts(), 18);
  EXPECT_EQ(logic.Data().TotalViews(), 5600);
  // Every row stands for its poster.
  EXPECT_EQ(PostList().Poster(1)->Name, "Carol");
  EXPECT_EQ(PostList().Slot(2), 1);  // bob, met second
}

TEST_F(PostListTest, HeaderClicksReorderByCaptionWhereverTheSectionStands) {
  MakeThreePosters();
  ClickHeader("Views");
  EXPECT_EQ(PostList().Lines(), kViewsOrder);
  EXPECT_EQ(Captions(PostList()), kViewsHeaders);
  PostList().HeaderClick(0);  // "Views" is now the first section: same order again
  EXPECT_EQ(PostList().Lines(), kViewsOrder);
  // In views order these sections are Name, Post % and View %. Clicking them does not sort, so the
  // order must stay.
  for (const int k : {1, 3, 4}) PostList().HeaderClick(k);  // Name, Post %, View %
  EXPECT_EQ(PostList().Lines(), kViewsOrder);
  PostList().HeaderClick(2);  // "Number"
  EXPECT_EQ(PostList().Lines(), kPostsOrder);
  EXPECT_EQ(Captions(PostList()), kPostsHeaders);
  ClickHeader("Views");
  logic.PostList().RestoreOriginalList1Click();
  EXPECT_EQ(PostList().Lines(), kPostsOrder);
}

TEST_F(PostListTest, ReorderingClearsTheSelection) {
  MakeThreePosters();
  // Making the list has already selected the top half, so there is a selection for the header
  // click to clear.
  ASSERT_FALSE(SelectedRows().empty());
  ClickHeader("Views");
  EXPECT_TRUE(SelectedRows().empty());
}

TEST_F(PostListTest, ViewsClickBeforeAnyMakeListOnlyRearrangesTheHeaders) {
  ClickHeader("Views");
  EXPECT_TRUE(PostList().Empty());
  EXPECT_EQ(Captions(PostList()), kViewsHeaders);
  ClickHeader("Number");
  EXPECT_EQ(Captions(PostList()), kPostsHeaders);
}

TEST_F(PostListTest, FindSelectsTheNextOrPreviousPosterAloneAndGoesRound) {
  MakeThreePosters();  // Alice, Carol, bob
  ClickHeader("Views");
  // Runs one search, checks that a hit leaves exactly one row selected, and returns the name on
  // the current row, so that each step below continues from the row found before.
  const auto find = [this](const std::string& part, SearchFrom from) {
    const bool found = logic.PostList().FindPoster(part, from);
    EXPECT_EQ(SelectedRows().size(), found ? 1U : 0U);
    return found ? PostList().Poster(static_cast<std::size_t>(PostList().ItemIndex()))->Name
                 : std::string("(none)");
  };
  // Two rows are selected first, so that a single selected row afterwards proves the search
  // replaced the selection.
  PostList().SetSelected(0, true);
  PostList().SetSelected(1, true);
  EXPECT_EQ(find("O", SearchFrom::Next), "Carol");
  EXPECT_EQ(SelectedRows(), std::vector<std::size_t>{1});
  EXPECT_EQ(find("o", SearchFrom::Next), "bob");
  // From bob in the last row the search goes round to the top, passes Alice, who has no "o", and
  // stops at Carol.
  EXPECT_EQ(find("o", SearchFrom::Next), "Carol");
  EXPECT_EQ(find("o", SearchFrom::Previous), "bob");
  // Searching from here includes the current row, so bob is found again without moving. The next
  // call finds no match there and goes round to Alice.
  EXPECT_EQ(find("BO", SearchFrom::Here), "bob");
  EXPECT_EQ(find("al", SearchFrom::Here), "Alice");
  EXPECT_EQ(PostList().ItemIndex(), 0);
}

TEST_F(PostListTest, FindInAnEmptyListOrForNoNameFindsNothing) {
  EXPECT_FALSE(logic.PostList().FindPoster("a", SearchFrom::Next));
  MakeThreePosters();
  PostList().SetSelected(2, true);
  const std::vector<std::size_t> selected = SelectedRows();
  ASSERT_FALSE(selected.empty());
  EXPECT_FALSE(logic.PostList().FindPoster("dave", SearchFrom::Next));
  EXPECT_EQ(SelectedRows(), selected);  // left as it was
}

// Counts past their padding, and negative views, sort by the number they show.
TEST_F(PostListTest, CountsWiderThanTheirPaddingSortByValue) {
  // Compared as text, 100000 would sort below 99999, and -1 could land anywhere among the padded
  // numbers. The posters with one post each show that ties in the posts order still fall back to
  // descending names.
  std::string pages = "Forum\n";
  const auto add = [&pages](const std::string& name, int posts, const std::string& views) {
    for (int i = 0; i < posts; ++i) pages += "A post (views: " + views + ")\n" + name + " - x\n";
  };
  add("hundred thousand", 100000, "1");
  add("just under", 99999, "1");
  add("big views", 1, "100000000");
  add("nearly big", 1, "99999999");
  add("minus one", 1, "-1");
  add("ten", 1, "10");
  add("nine", 1, "9");
  MakeList(pages);
  Lines names;
  for (std::size_t row = 0; row < PostList().Count(); ++row) names.push_back(PostList().Field(row, 1));
  EXPECT_EQ(names, (Lines{"hundred thousand", "just under", "ten", "nine", "nearly big", "minus one",
                          "big views"}));
  ClickHeader("Views");
  names.clear();
  for (std::size_t row = 0; row < PostList().Count(); ++row) names.push_back(PostList().Field(row, 1));
  EXPECT_EQ(names, (Lines{"big views", "nearly big", "hundred thousand", "just under", "ten", "nine",
                          "minus one"}));
  // The nine-digit count overflows its eight-character padding and is written whole. One of 200004
  // posts gives 0.0005, and 100000000 of 200200016 views gives 49.95.
  EXPECT_EQ(PostList().Line(0), "100000000;big views;    1;0.0005;49.95");
}

TEST_F(PostListTest, EmptyTableGivesEmptyListsUnderThePostsHeaders) {
  MakeList("no\nposts\nhere\n");
  EXPECT_TRUE(PostList().Empty());
  EXPECT_EQ(Captions(PostList()), kPostsHeaders);
}

// A ';' in a name is part of the name: its line shows it as it is, the list
// shows it in the name column, and the poster keeps its ranks.
TEST_F(PostListTest, ANameWithASemicolonStaysOnePoster) {
  MakeList(testing::PagesText({{"a;b", {5}}, {"c", {1, 1}}}));
  EXPECT_EQ(PostList().Lines(), (Lines{"    2;c;2;66.67;28.57", "    1;a;b;5;33.33;71.43"}));
  EXPECT_EQ(PostList().Field(1, 1), "a;b");
  // Splitting the line at each semicolon would give "b" as the third field; the list has to return
  // the view count.
  EXPECT_EQ(PostList().Field(1, 2), "5");
  EXPECT_EQ(logic.Data().Table()[0].PostsRank, 2);
  EXPECT_EQ(logic.Data().Table()[1].PostsRank, 1);
}

TEST(PostListLines, LayoutsOfOneLine) {
  TPostrecord record;
  record.Name = "bob";
  record.Posts = 3;
  record.Views = 150;
  // The record holds unrounded percentages, and the rounding to four significant digits happens
  // when the line is written.
  record.PostPercent = 100.0 * 3 / 18;
  record.ViewPercent = 150.0 / 5600 * 100;
  EXPECT_EQ(PostListLine(record, ListLayout::Posts), "    3;bob;150;16.67;2.679");
  EXPECT_EQ(PostListLine(record, ListLayout::Views), "     150;bob;    3;16.67;2.679");
}

}  // namespace
}  // namespace quorvex
