#pragma once

#include <cstdint>
#include <string>

#include "alldata/all_data_controls.h"
#include "alldata/grid_orders.h"
#include "controls/desktop.h"
#include "core/poster_data.h"

namespace quorvex {

// A poster's rank field for a category.
std::int32_t& RankField(TPostrecord& record, Category category);
std::int32_t RankField(const TPostrecord& record, Category category);

// The six rankings: each sorts the grid in its category's order and stores
// every poster's row as its rank; the rank block shows one poster's six ranks
// and their average; "Get Rankings" finds two positions directly.
class PosterRankings {
 public:
  PosterRankings(PosterData& data, GridOrders& orders, TextGrid& grid, AllDataControls& controls,
                 Desktop& desktop);

  // GetNumPostsRanking, GetNumViewsRanking, GetPercentPostsRanking,
  // GetPercentViewsRanking, GetViewsPerPostRanking and GetPostViewRanking.
  void RankCategory(Category category);

  // The rank block for the poster at table position `index` (counted from 1).
  void ShowPosterRankings(const std::string& name, int index);

  // The position of a name in ViewsPerPostOrder / PostsViewsOrder, from 1;
  // PosterCount + 1 when it is not there.
  std::int32_t GetViewPerPostRanking(const std::string& name) const;
  std::int32_t GetPostsViewsRanking(const std::string& name) const;
  void GetRankingsButtonClick();

 private:
  std::int32_t PositionIn(const NameOrderList& list, const std::string& name) const;

  PosterData& data_;
  GridOrders& orders_;
  TextGrid& grid_;
  AllDataControls& controls_;
  Desktop& desktop_;
};

}  // namespace quorvex
