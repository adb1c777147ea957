#pragma once

#include <string>

#include "alldata/all_data_controls.h"
#include "alldata/grid_orders.h"
#include "alldata/rankings.h"
#include "controls/color.h"
#include "controls/desktop.h"
#include "core/poster_data.h"

namespace quorvex {

// The grid's cell colours.
inline constexpr Rgb kSelectedColor{0xF3A2A2};
inline constexpr Rgb kTrackedColor{0xFFFFB3};
inline constexpr Rgb kCurrentCellColor{0xF5BC04};

// The current row of the grid names the current poster: selecting a row shows
// it in the labels, the bars and the rank block. Double-clicks mark posters;
// tracking keeps one poster's row current after every re-sort. Marks belong
// to posters and tracking to a name, so both follow their poster through
// every order.
class GridSelection {
 public:
  GridSelection(PosterData& data, AllDataControls& controls, const GridOrders& orders,
                PosterRankings& rankings, Desktop& desktop);

  // The colours that start-up sets: the current name cell's and the grid's own.
  void SetColors(Rgb currentNameCell, Rgb gridBase);

  // The grid's selection event, before the current cell moves to (column, row).
  void StringGrid1SelectCell(int column, int row);
  // The side panel (name, counts, ranks, bars) shows the poster of the current
  // row, or nothing when the row shows none.
  void ShowCurrentPoster();
  // The side panel as laid out, showing no poster.
  void ClearPosterPanel();
  // Makes the row that shows the poster in `slot` current; nothing when no row does.
  void GoToPoster(int slot);
  // The background of a cell.
  Rgb CellColor(int column, int row) const;

  void StringGrid1DblClick();
  void DeselectAll1Click();
  // The pop-up item that offers to switch tracking on or off.
  void racking1Click();
  // The "Tracking" button: tracks the current row's poster, always on.
  void TrackingButtonClick();
  // Makes the first row holding `name` current; nothing when none does.
  void GoToPosterRow(const std::string& name);
  // The name in column 0 of the current row.
  std::string currentposter() const;
  // Before the grid's pop-up opens: the headers item names the current poster.
  void GridPopupPopup();

  bool TrackingOn() const { return trackingOn_; }
  const std::string& TrackedPoster() const { return trackedPoster_; }

 private:
  // The record of the poster a row shows, or none.
  TPostrecord* PosterInRow(int row) const;
  void ShowPoster(const TPostrecord& record, int slot);

  PosterData& data_;
  AllDataControls& controls_;
  const GridOrders& orders_;
  PosterRankings& rankings_;
  Desktop& desktop_;
  bool trackingOn_ = false;
  std::string trackedPoster_;
  Rgb currentNameCellColor_{0xF5D570};
  Rgb gridBaseColor_{0xFFFBF0};
};

}  // namespace quorvex
