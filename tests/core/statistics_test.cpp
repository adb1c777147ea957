/*
 * Checks the figures worked out over a filled poster table. PercentButtonClick comes first: it
 * writes each record's share of posts and views and returns the totals, and the maxima are then
 * read from the records. The factor range reads PostsViewsFactor, which the tests set themselves,
 * and gives its ends as whole numbers, the factors times 10000.
 */
#include "core/statistics.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace quorvex {
namespace {

// A table of posters, each given as name, posts and the views of every post.
TPosterTable MakeTable(const std::vector<std::pair<std::string, std::vector<int>>>& posters) {
  TPosterTable table;
  for (const auto& [name, views] : posters) {
    // One call for each post, so a poster's count of posts is the length of its list.
    for (const int v : views) table.UpdateArray(name, std::to_string(v), nullptr);
  }
  return table;
}

// Call it after PercentButtonClick, whose percentages it subtracts.
void SetFactors(TPosterTable& table) {
  for (TPostrecord& r : table) r.PostsViewsFactor = r.ViewPercent - r.PostPercent;
}

TEST(Statistics, PercentagesTotalsAndMaxima) {
  TPosterTable table = MakeTable({{"alice", {25, 40}}, {"bob", {7}}});
  const Totals totals = PercentButtonClick(table);
  SetFactors(table);
  EXPECT_EQ(totals.TotalPosts, 3);
  EXPECT_EQ(totals.TotalViews, 72);
  EXPECT_DOUBLE_EQ(table[0].PostPercent, 2.0 / 3.0 * 100);
  EXPECT_DOUBLE_EQ(table[0].ViewPercent, 65.0 / 72.0 * 100);
  EXPECT_DOUBLE_EQ(table[1].PostPercent, 1.0 / 3.0 * 100);
  EXPECT_EQ(GetMaxPostsNumber(table), 2);
  EXPECT_EQ(GetMaxViews(table), 65);
  EXPECT_EQ(GetMaxViewsPerPost(table), 32);  // 32.5 goes to the even 32
  EXPECT_DOUBLE_EQ(GetViewPercentMax(table), 65.0 / 72.0 * 100);
  EXPECT_DOUBLE_EQ(GetPostPercentMax(table), 2.0 / 3.0 * 100);
  const PostViewMinMax range = GetPostViewMinMax(table);
  // alice has 90.2778 percent of the views and 66.6667 of the posts, a factor of 23.6111, which
  // times 10000 is 236111; bob's is the same below zero.
  EXPECT_EQ(range.largest, 236111);
  EXPECT_EQ(range.smallest, -236111);
}

TEST(Statistics, EmptyTableGivesZeroes) {
  TPosterTable table;
  const Totals totals = PercentButtonClick(table);
  EXPECT_EQ(totals.TotalPosts, 0);
  EXPECT_EQ(totals.TotalViews, 0);
  EXPECT_EQ(GetMaxPostsNumber(table), 0);
  EXPECT_EQ(GetMaxViews(table), 0);
  EXPECT_EQ(GetMaxViewsPerPost(table), 0);
  EXPECT_EQ(GetViewPercentMax(table), 0.0);
  EXPECT_EQ(GetPostPercentMax(table), 0.0);
  EXPECT_EQ(GetPostViewMinMax(table).largest, 0);
  EXPECT_EQ(GetPostViewMinMax(table).smallest, 0);
}

TEST(Statistics, SinglePosterHasAllOfBoth) {
  TPosterTable table = MakeTable({{"solo", {3, 4}}});
  PercentButtonClick(table);
  EXPECT_EQ(table[0].PostPercent, 100.0);
  EXPECT_EQ(table[0].ViewPercent, 100.0);
}

TEST(Statistics, ViewsAddingUpToZeroGiveZeroPercentNotADivisionByZero) {
  TPosterTable table = MakeTable({{"a", {0, 0}}, {"b", {0}}});
  PercentButtonClick(table);
  EXPECT_EQ(table[0].ViewPercent, 0.0);
  EXPECT_EQ(table[1].ViewPercent, 0.0);
  EXPECT_EQ(GetMaxViews(table), 0);
  // A total of zero can also come from views that cancel out, 5 and -5, so it is the sum that must
  // be tested before dividing, not the single records.
  TPosterTable cancelling = MakeTable({{"a", {5}}, {"b", {-5}}});
  PercentButtonClick(cancelling);
  EXPECT_EQ(cancelling[0].ViewPercent, 0.0);
}

TEST(Statistics, ViewsPerPostMaximumRoundsHalfToEven) {
  struct Case {
    std::vector<int> views;
    std::int64_t expected;
  };
  // The averages are 2.5, 3.5, 1.5 and 0.5, all halfway cases: they go to 2, 4, 2 and 0, where
  // rounding halves up would give 3, 4, 2 and 1.
  for (const Case& c : std::vector<Case>{{{2, 3}, 2}, {{3, 4}, 4}, {{1, 2}, 2}, {{0, 1}, 0}}) {
    TPosterTable table = MakeTable({{"p", c.views}});
    EXPECT_EQ(GetMaxViewsPerPost(table), c.expected);
  }
}

// The two ends behave differently: with only negative factors the largest stays 0, not -2500, but
// with only positive ones the smallest is 5000, not 0.
TEST(Statistics, FactorRangeStartsLargestAtZeroButFindsTheTrueSmallest) {
  TPosterTable negatives = MakeTable({{"a", {1}}, {"b", {1}}});
  negatives[0].PostsViewsFactor = -1.5;
  negatives[1].PostsViewsFactor = -0.25;
  EXPECT_EQ(GetPostViewMinMax(negatives).largest, 0);
  EXPECT_EQ(GetPostViewMinMax(negatives).smallest, -15000);

  TPosterTable positives = MakeTable({{"a", {1}}, {"b", {1}}});
  positives[0].PostsViewsFactor = 0.5;
  positives[1].PostsViewsFactor = 2.0;
  EXPECT_EQ(GetPostViewMinMax(positives).largest, 20000);
  EXPECT_EQ(GetPostViewMinMax(positives).smallest, 5000);
}

}  // namespace
}  // namespace quorvex
