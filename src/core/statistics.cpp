/*
 * Works out the totals, each poster's percentages and the largest values over the poster table.
 * The percentage maxima and the factor range read fields of the records, so those must be filled
 * first: PercentButtonClick sets the percentages, while the factors are only read here. The other
 * maxima need just posts and views.
 */
#include "statistics.h"

#include <algorithm>

#include "number_format.h"

namespace quorvex {

// Two passes, since a share can be taken only once the totals are complete: 2 posts of 3 in all
// give 66.67 percent.
Totals PercentButtonClick(TPosterTable& table) {
  Totals totals;
  for (const TPostrecord& record : table) {
    totals.TotalPosts += record.Posts;
    totals.TotalViews += record.Views;
  }
  const auto postsSum = static_cast<double>(totals.TotalPosts);
  const auto viewsSum = static_cast<double>(totals.TotalViews);
  for (TPostrecord& record : table) {
    // Divide first, then multiply: the order the shown percentages are rounded from.
    record.PostPercent = postsSum == 0.0 ? 0.0 : static_cast<double>(record.Posts) / postsSum * 100;
    // Every post with 0 views: no share to give, so 0 percent rather than a division by zero.
    record.ViewPercent = viewsSum == 0.0 ? 0.0 : static_cast<double>(record.Views) / viewsSum * 100;
  }
  return totals;
}

std::int64_t GetMaxPostsNumber(const TPosterTable& table) {
  std::int64_t best = 0;
  for (const TPostrecord& record : table) best = std::max(best, record.Posts);
  return best;
}

std::int64_t GetMaxViews(const TPosterTable& table) {
  std::int64_t best = 0;
  for (const TPostrecord& record : table) best = std::max(best, record.Views);
  return best;
}

// The largest quotient is kept unrounded and rounded once at the end: 7 views in 2 posts (3.5)
// against 10 in 3 (3.33) give 4. Posters without posts are left out.
std::int64_t GetMaxViewsPerPost(const TPosterTable& table) {
  double best = 0.0;
  for (const TPostrecord& record : table) {
    if (record.Posts == 0) continue;
    best = std::max(best, static_cast<double>(record.Views) / static_cast<double>(record.Posts));
  }
  return RoundHalfEven(best);
}

double GetViewPercentMax(const TPosterTable& table) {
  double best = 0.0;
  for (const TPostrecord& record : table) best = std::max(best, record.ViewPercent);
  return best;
}

double GetPostPercentMax(const TPosterTable& table) {
  double best = 0.0;
  for (const TPostrecord& record : table) best = std::max(best, record.PostPercent);
  return best;
}

PostViewMinMax GetPostViewMinMax(const TPosterTable& table) {
  // Without this return an empty table would report the starting value of `smallest`.
  if (table.PosterCount() == 0) return {};
  double largest = 0.0;
  double smallest = 1e11;
  for (const TPostrecord& record : table) {
    largest = std::max(largest, record.PostsViewsFactor);
    smallest = std::min(smallest, record.PostsViewsFactor);
  }
  // With factors -5.5 and -2 the result is 0 and -55000, because `largest` starts at 0 and
  // `smallest` takes the lower one.
  return {RoundHalfEven(largest * 10000), RoundHalfEven(smallest * 10000)};
}

}  // namespace quorvex
