#pragma once

#include <array>

#include "controls/gauge.h"
#include "controls/label.h"
#include "controls/panel.h"
#include "controls/text_grid.h"
#include "controls/text_pane.h"
#include "core/poster_stats.h"

namespace quorvex {

// The six indicator bars, left to right.
enum class Bar { Posts, Views, ViewPercent, PostPercent, ViewsPerPost, PostsViews };
inline constexpr std::size_t kBarCount = 6;

// The all-data screen's controls as the logic drives them. The Qt panel draws
// these models and forwards the user's actions to the logic.
struct AllDataControls {
  static constexpr int kColumns = 8;
  // The grid's rows as laid out, until the first Make List sets them.
  static constexpr int kLaidOutRows = 100;

  Panel AllDataPanel;
  TextGrid StringGrid1{kColumns, kLaidOutRows};
  TextPane GridMemo;

  // LeftIndicator, RightIndicator, ViewPercentIndicator, PostPercentIndicator,
  // ViewPerPostIndicator, PostsViewsIndicator.
  std::array<Gauge, kBarCount> Bars;
  Gauge& BarOf(Bar bar) { return Bars[static_cast<std::size_t>(bar)]; }

  Label PosterNameLabel;
  Label PosterDataLabel;
  Label PosterRanksLabel{"Poster Name"};
  // NumPostsRankLabel2 ... PostsViewsRankLabel2, in category order.
  std::array<Label, kCategoryCount> RankLabels{Label("0000"), Label("0000"), Label("0000"),
                                               Label("0000"), Label("0000"), Label("0000")};
  Label& RankLabelOf(Category category) { return RankLabels[static_cast<std::size_t>(category)]; }
  Label PostersCountLabel{"Ranking out of "};
  Label TotalRankinsLabel{"0000"};
  // Kept hidden by the layout, as is its caption "High Lone post:".
  Label HighLonePostDataLabel;

  // Captions of the grid's pop-up items that change: racking1 and ShowHeadersforPoster2.
  Label TrackingItemCaption{"Tracking ON"};
  Label ShowHeadersItemCaption{"Show Headers for Poster"};
};

// The captions beside the six rank values, in category order.
inline constexpr std::array<const char*, kCategoryCount> kCategoryCaptions = {
    "Number of Posts",  "Number of Views", "Percent of Posts",
    "Percent of Views", "Views per Post",  "Posts/Views Factor"};

// The captions above the six bars, left to right.
inline constexpr std::array<const char*, kBarCount> kBarCaptions = {"Posts",  "Views",   "View %",
                                                                    "Post %", "V per P", "Pvs.V"};

}  // namespace quorvex
