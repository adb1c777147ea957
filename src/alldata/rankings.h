#pragma once

#include <cstdint>
#include <string>

#include "alldata/all_data_controls.h"
#include "alldata/grid_orders.h"
#include "controls/desktop.h"
#include "core/poster_data.h"

namespace quorvex {

// The six rankings, which the statistics hold in every record (a rank is the
// poster's place in its category's order): the rank block shows one poster's
// six ranks and their average; "Get Rankings" finds two positions directly.
class PosterRankings {
 public:
  PosterRankings(PosterData& data, GridOrders& orders, TextGrid& grid, AllDataControls& controls,
                 Desktop& desktop);

  // The rank block for the poster at table position `index` (counted from 1),
  // shown as `name`.
  void ShowPosterRankings(const std::string& name, int index);

  // The position of a poster in the views-per-post / factor order, from 1;
  // PosterCount + 1 for a name that is no poster's.
  std::int32_t GetViewPerPostRanking(const std::string& name) const;
  std::int32_t GetPostsViewsRanking(const std::string& name) const;
  void GetRankingsButtonClick();

 private:
  std::int32_t RankOf(int slot, Category category) const;

  PosterData& data_;
  GridOrders& orders_;
  TextGrid& grid_;
  AllDataControls& controls_;
  Desktop& desktop_;
};

}  // namespace quorvex
