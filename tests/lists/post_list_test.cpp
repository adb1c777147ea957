#include "lists/post_list.h"

#include <gtest/gtest.h>

#include "core/text_fields.h"
#include "support/logic_fixture.h"

namespace quorvex {
namespace {

using Lines = std::vector<std::string>;
using testing::LogicTest;

std::vector<std::string> Captions(const TextList& list) {
  std::vector<std::string> captions;
  for (int k = 0; k < list.SectionCount(); ++k) {
    captions.push_back(list.Section(k).caption + " " + std::to_string(list.Section(k).width));
  }
  return captions;
}

const Lines kPostsOrder = {"   12;Alice;3400;66.67;60.71", "    3;Carol;2050;16.67;36.61",
                           "    3;bob;150;16.67;2.679"};
const Lines kViewsOrder = {"    3400;Alice;   12;66.67;60.71", "    2050;Carol;    3;16.67;36.61",
                           "     150;bob;    3;16.67;2.679"};
const Lines kPostsHeaders = {"Number 60", "Name 180", "Views 70", "Post % 70", "View % 60"};
const Lines kViewsHeaders = {"Views 70", "Name 180", "Number 60", "Post % 70", "View % 60"};

using PostListTest = LogicTest;

TEST_F(PostListTest, MakeListShowsThePostsOrderWithEqualCountsInDescendingNameOrder) {
  MakeThreePosters();
  EXPECT_EQ(PostList().Lines(), kPostsOrder);
  EXPECT_EQ(logic.OrigList().Lines(), kPostsOrder);
  EXPECT_EQ(Captions(PostList()), kPostsHeaders);
  EXPECT_FALSE(PostList().Sorted());
  EXPECT_EQ(logic.Data().TotalPosts, 18);
  EXPECT_EQ(logic.Data().TotalViews, 5600);
  // Provisional ranks: index in the posts order and in the views order.
  const TPosterTable& table = logic.Data().PosterTable;
  EXPECT_EQ(table[0].PostsRank, 0);  // Alice
  EXPECT_EQ(table[1].PostsRank, 2);  // bob
  EXPECT_EQ(table[2].PostsRank, 1);  // Carol
  EXPECT_EQ(table[1].ViewsRank, 2);
  EXPECT_EQ(table[2].ViewsRank, 1);
}

TEST_F(PostListTest, HeaderClicksReorderByCaptionWhereverTheSectionStands) {
  MakeThreePosters();
  ClickHeader("Views");
  EXPECT_EQ(PostList().Lines(), kViewsOrder);
  EXPECT_EQ(Captions(PostList()), kViewsHeaders);
  PostList().HeaderClick(0);  // "Views" is now the first section: same order again
  EXPECT_EQ(PostList().Lines(), kViewsOrder);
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

TEST_F(PostListTest, CountsWiderThanTheirPaddingSortAsText) {
  MakeList(testing::PagesText({{"big", {1}}, {"mid", {1}}, {"low", {1}}, {"small", {1}}}));
  TPosterTable& table = logic.Data().PosterTable;
  table[0].Posts = 100000;
  table[1].Posts = 12000;
  table[2].Posts = 10000;
  table[3].Posts = 9999;
  table[0].Views = 100000000;
  table[1].Views = 12000000;
  table[2].Views = 10000000;
  table[3].Views = 99999999;
  logic.PostList().BuildPostLists();
  logic.PostList().RestoreOriginalList1Click();
  Lines names;
  for (const std::string& line : PostList().Lines()) names.emplace_back(Fieldn(2, line));
  EXPECT_EQ(names, (Lines{"mid", "big", "low", "small"}));
  ClickHeader("Views");
  names.clear();
  for (const std::string& line : PostList().Lines()) names.emplace_back(Fieldn(2, line));
  EXPECT_EQ(names, (Lines{"small", "mid", "big", "low"}));
}

TEST_F(PostListTest, EmptyTableGivesEmptyListsUnderThePostsHeaders) {
  MakeList("no\nposts\nhere\n");
  EXPECT_TRUE(PostList().Empty());
  EXPECT_TRUE(logic.OrigList().Empty());
  EXPECT_EQ(Captions(PostList()), kPostsHeaders);
}

TEST_F(PostListTest, NameWithSemicolonShiftsItsFieldsAndKeepsItsRanks) {
  MakeList(testing::PagesText({{"a;b", {5}}, {"c", {1, 1}}}));
  EXPECT_EQ(PostList().Lines(), (Lines{"    2;c;2;66.67;28.57", "    1;a;b;5;33.33;71.43"}));
  EXPECT_EQ(logic.Data().PosterTable[0].PostsRank, 0);  // never found by "a"
  EXPECT_EQ(logic.Data().PosterTable[1].PostsRank, 0);
}

TEST(PostListLines, LayoutsOfOneLine) {
  TPostrecord record;
  record.Name = "bob";
  record.Posts = 3;
  record.Views = 150;
  record.PostPercent = 100.0 * 3 / 18;
  record.ViewPercent = 150.0 / 5600 * 100;
  const std::string posts = MakePostsLine(record);
  EXPECT_EQ(posts, "    3;bob;150;16.67;2.679");
  const std::string views = MakeViewsLine(posts);
  EXPECT_EQ(views, "     150;bob;    3;16.67;2.679");
  EXPECT_EQ(PostsLayoutForm(views, true), posts);
  EXPECT_EQ(PostsLayoutForm(posts, false), posts);
}

}  // namespace
}  // namespace quorvex
