#pragma once

#include <cstdint>

#include "poster_table.h"

namespace quorvex {

struct Totals {
  std::int64_t TotalPosts = 0;
  std::int64_t TotalViews = 0;
};

// Sets every used record's PostPercent and ViewPercent and returns the totals.
// A table whose views add up to 0 gives every poster 0 percent of views.
Totals PercentButtonClick(TPosterTable& table);

std::int64_t GetMaxPostsNumber(const TPosterTable& table);
std::int64_t GetMaxViews(const TPosterTable& table);
std::int64_t GetMaxViewsPerPost(const TPosterTable& table);
double GetViewPercentMax(const TPosterTable& table);
double GetPostPercentMax(const TPosterTable& table);

struct PostViewMinMax {
  std::int64_t largest = 0;   // largest factor x 10000, never below 0
  std::int64_t smallest = 0;  // smallest factor x 10000; 0 for an empty table
};
PostViewMinMax GetPostViewMinMax(const TPosterTable& table);

}  // namespace quorvex
