#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "parse_results.h"
#include "poster_table.h"

namespace quorvex {

// The six ranking categories, in the order of the rank block and the report.
enum class Category { Posts, Views, PostPercent, ViewPercent, ViewsPerPost, PostsViews };
inline constexpr std::size_t kCategoryCount = 6;

// A poster's rank field for a category.
std::int32_t& RankField(TPostrecord& record, Category category);
std::int32_t RankField(const TPostrecord& record, Category category);

// Every order of the posters, each a vector of table slots, first shown first.
// Each order compares the number its texts show as a number, the largest
// first (the name order has none); posters whose numbers show the same text
// follow the text order of the rest of their line as the list shows it,
// letters without regard to case, and then its plain characters.
struct PosterOrders {
  // The post list: most posts first, equal counts in descending order of
  // "name;views;post %;view %".
  std::vector<int> Posts;
  // The post list after a click on "Views", and the grid's views order: most
  // views first, then descending "name;posts;post %;view %".
  std::vector<int> Views;
  // The grid's name order: ascending names, letters without regard to case.
  std::vector<int> Alpha;
  // The grid's number-of-posts order: most posts first, equal counts in
  // descending name order.
  std::vector<int> NumPosts;
  // The grid's percentage orders: the largest percentage as the lists show
  // it (4 significant digits) first, then descending names.
  std::vector<int> PostPercent;
  std::vector<int> ViewPercent;
  // The views-per-post list and grid order: the highest rounded views per
  // post first, then descending names.
  std::vector<int> ViewsPerPost;
  // The factor list and grid order: the factors of 0 and above first,
  // largest first with equal factors in descending name order, then the
  // negative ones from the one nearest 0 down, equal factors in ascending
  // order of their line.
  std::vector<int> PostsViews;
  std::size_t PositiveFactors = 0;  // how many of PostsViews are 0 or above

  // The order that ranks a category.
  const std::vector<int>& OfCategory(Category category) const;
};

// What one Make List leaves: the records with every derived value, the
// totals, the most-viewed post and every order. Made once, then only read
// (but for the posters' marks); a list or the grid that shows it keeps it.
struct PosterStats {
  TPosterTable PosterTable;
  std::int64_t TotalPosts = 0;
  std::int64_t TotalViews = 0;
  HighestPost Highest;
  PosterOrders Orders;
  // The days counted, "YYYY-MM-DD to YYYY-MM-DD"; empty when every post counts.
  std::string Period;

  // The name of the most-viewed post's poster; empty when there is none.
  const std::string& HighestPostPoster() const;
};

// The statistics step of Make List, after the parse: every poster's shares,
// factor and views per post, the totals, every order and the six ranks (the
// inverse of the category orders).
void ComputeStatistics(PosterStats& stats);

// Only the orders, from records whose derived values are set.
PosterOrders ComputeOrders(const TPosterTable& table);

}  // namespace quorvex
