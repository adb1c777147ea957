#pragma once

#include <string>
#include <vector>

#include "page_parser.h"
#include "poster_table.h"
#include "statistics.h"

namespace quorvex {

// A name-order list: poster names in the order of one of the all-data grid's
// orders, entries 0 to PosterCount - 1 valid. Names are kept whole, so a poster
// with a long name is still found by it.
using NameOrderList = std::vector<std::string>;

// The program-wide stores that live for the whole run: the poster table, the
// totals, the most-viewed post of the last parse and the name-order lists.
struct PosterData {
  TPosterTable PosterTable;
  std::int64_t TotalPosts = 0;
  std::int64_t TotalViews = 0;
  HighestPost Highest;
  NameOrderList AlphaOrder;
  NameOrderList NumPostsOrder;
  NameOrderList PostsViewsOrder;
  NameOrderList ViewsPerPostOrder;
};

}  // namespace quorvex
