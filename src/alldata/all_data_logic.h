#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "alldata/all_data_controls.h"
#include "alldata/grid_orders.h"
#include "alldata/grid_selection.h"
#include "alldata/rankings.h"
#include "controls/desktop.h"
#include "core/name_search.h"
#include "core/poster_data.h"

namespace quorvex {

// The most-viewed poster among those with exactly one post.
struct HighLonePost {
  std::int32_t views = 0;
  std::string name = "None";
};

// What the opening of the screen writes beside the grid: the rankings report,
// which the reports room writes from the statistics.
class OpeningReport {
 public:
  virtual ~OpeningReport() = default;
  virtual void WriteReport() = 0;

 protected:
  OpeningReport() = default;
  OpeningReport(const OpeningReport&) = default;
  OpeningReport& operator=(const OpeningReport&) = default;
};

// The all-data screen: its opening sequence, the caption clicks, the high
// lone post, closing, its start-up and its stages of Make List. It owns the
// screen's controls and the grid orders, rankings and selection.
class AllDataLogic {
 public:
  AllDataLogic(PosterData& data, Desktop& desktop);
  AllDataLogic(const AllDataLogic&) = delete;
  AllDataLogic& operator=(const AllDataLogic&) = delete;

  // Start-up: column widths, the bars as laid out, the colours; wires the grid.
  void FormCreate();

  // Make List's stages, in the pipeline's order: one caption row and one row
  // per poster, then the bars' ranges.
  void SetGridRowCount();
  void SetIndicatorRanges();

  // The report that every opening writes; none until it is set.
  void SetReport(OpeningReport* report) { report_ = report; }

  // "3. See ALL Data".
  void SeeAllDataButtonClick();
  // "Close this Data Screen".
  void CloseAlldataPanelButtonClick();
  // Clear All: no poster row, no report, the side panel and the bars as laid
  // out with nothing to show.
  void ClearAll();
  // A loaded grid's statistics, now the program's: the report written again,
  // the rows in the file's order, row 1 highlighted.
  void ShowLoadedStatistics();
  // Highlights the next (or previous) row whose poster's name holds `part`,
  // letters without regard to case, going round at the end; false when no
  // poster's does.
  bool FindPoster(std::string_view part, SearchFrom from);
  // "Copy": the marked rows (or, when none is marked, the highlighted one) as
  // tab-separated text under the caption row, onto the clipboard.
  void CopyRows();

  // A click on the caption of a grid column: its order, the row numbers, tracking.
  void StringGrid1CaptionClick(int column);
  // Over the grid's posters in their order; "None" and 0 when no one-post
  // poster has views.
  HighLonePost GetNumPostsStatistics() const;
  const HighLonePost& HighLone() const { return highLone_; }

  AllDataControls& Controls() { return controls_; }
  GridOrders& Orders() { return orders_; }
  PosterRankings& Rankings() { return rankings_; }
  GridSelection& Selection() { return selection_; }

 private:
  void ShowOpened();

  PosterData& data_;
  Desktop& desktop_;
  AllDataControls controls_;
  GridOrders orders_;
  PosterRankings rankings_;
  GridSelection selection_;
  HighLonePost highLone_;
  OpeningReport* report_ = nullptr;
};

}  // namespace quorvex
