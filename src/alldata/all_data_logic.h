#pragma once

#include <cstdint>
#include <string>

#include "alldata/all_data_controls.h"
#include "alldata/grid_orders.h"
#include "alldata/grid_selection.h"
#include "alldata/rankings.h"
#include "controls/desktop.h"
#include "controls/text_list.h"
#include "core/poster_data.h"

namespace quorvex {

// The most-viewed poster among those with exactly one post.
struct HighLonePost {
  std::int32_t views = 0;
  std::string name = "None";
};

// What the opening of the screen writes beside the grid (the rankings report):
// told when the writing begins, and after each category's ranking step, while
// the grid shows that category's order.
class OpeningReport {
 public:
  virtual ~OpeningReport() = default;
  virtual void BeginReport() = 0;
  virtual void CategoryRanked(Category category) = 0;
};

// The all-data screen: its opening sequence, the caption clicks, the high
// lone post, closing, its start-up and its stages of Make List. It owns the
// screen's controls and the grid orders, rankings and selection.
class AllDataLogic {
 public:
  // `origList` holds the post list lines in posts order; `workList` is the
  // program's scratch list.
  AllDataLogic(PosterData& data, TextList& origList, TextList& workList, Desktop& desktop);
  AllDataLogic(const AllDataLogic&) = delete;
  AllDataLogic& operator=(const AllDataLogic&) = delete;

  // Start-up: column widths, the bars as laid out, the colours; wires the grid.
  void FormCreate();

  // Make List's stages, in the pipeline's order.
  void PrepareNumPostsOrder() { orders_.SetNumPostsRanking(); }
  void PrepareAlphaOrder() { orders_.MakeAlphabetizedList(); }
  // One caption row and one row per poster.
  void SetGridRowCount();
  void SetIndicatorRanges();

  // The report that every opening writes; none until it is set.
  void SetReport(OpeningReport* report) { report_ = report; }

  // "3. See ALL Data".
  void SeeAllDataButtonClick();
  // "Close this Data Screen".
  void CloseAlldataPanelButtonClick();
  // A click on the caption of a grid column: its order, the row numbers, tracking.
  void StringGrid1CaptionClick(int column);
  // Over the grid's rows in their order; "None" and 0 when no one-post poster has views.
  HighLonePost GetNumPostsStatistics() const;
  const HighLonePost& HighLone() const { return highLone_; }

  AllDataControls& Controls() { return controls_; }
  GridOrders& Orders() { return orders_; }
  PosterRankings& Rankings() { return rankings_; }
  GridSelection& Selection() { return selection_; }

 private:
  // The six ranking steps, each followed by its block of the report.
  void RankAndReport();

  PosterData& data_;
  AllDataControls controls_;
  GridOrders orders_;
  PosterRankings rankings_;
  GridSelection selection_;
  HighLonePost highLone_;
  OpeningReport* report_ = nullptr;
};

}  // namespace quorvex
