/*
 * Keeps the side panel, the cell colours, the marks and the tracking in step with the grid's
 * current row. A row is turned into a table slot through GridOrders, and the record in that slot
 * feeds the labels, ranks and bars. Marks are stored in the records themselves, while tracking is
 * a flag and a name held here. Moving the highlight does not in itself fill the panel in this
 * code, so callers follow it with ShowCurrentPoster.
 */
#include "alldata/grid_selection.h"

#include "alldata/indicator_bars.h"

namespace quorvex {

GridSelection::GridSelection(PosterData& data, AllDataControls& controls,
                             const GridOrders& orders, PosterRankings& rankings, Desktop& desktop)
    : data_(data), controls_(controls), orders_(orders), rankings_(rankings), desktop_(desktop) {}

void GridSelection::SetColors(Rgb currentNameCell, Rgb gridBase) {
  currentNameCellColor_ = currentNameCell;
  gridBaseColor_ = gridBase;
}

// Points into the shared table, so a change made through it changes the poster itself, even though
// this method is const.
TPostrecord* GridSelection::PosterInRow(int row) const {
  const int slot = orders_.PosterInRow(row);
  return slot < 0 ? nullptr : &data_.Table()[slot];
}

// Works from the `row` argument, since CurrentRow still gives the row being left. A row without a
// poster leaves the panel as it was, whereas ShowCurrentPoster clears it.
void GridSelection::StringGrid1SelectCell(int /*column*/, int row) {
  TextGrid& grid = controls_.StringGrid1;
  if (row > data_.Table().PosterCount()) return;
  const int slot = orders_.PosterInRow(row);
  if (slot >= 0) ShowPoster(data_.Table()[slot], slot);
  grid.Repaint();
}

void GridSelection::ShowPoster(const TPostrecord& record, int slot) {
  controls_.PosterNameLabel.SetText(record.Name);
  controls_.PosterDataLabel.SetText(std::to_string(record.Posts) + " posts, " +
                                    std::to_string(record.Views) + " views");
  // The slot is passed counted from 1: slot 0 goes over as 1.
  rankings_.ShowPosterRankings(record.Name, slot + 1);
  ShowPosterOnBars(record, controls_);
}

void GridSelection::ShowCurrentPoster() {
  const int slot = orders_.PosterInRow(controls_.StringGrid1.CurrentRow());
  if (slot < 0) {
    ClearPosterPanel();
    return;
  }
  ShowPoster(data_.Table()[slot], slot);
  controls_.StringGrid1.Repaint();
}

void GridSelection::ClearPosterPanel() {
  controls_.PosterNameLabel.SetText("");
  controls_.PosterDataLabel.SetText("");
  controls_.PosterRanksLabel.SetText("Poster Name");
  // The same texts that AllDataControls starts with.
  for (Label& rank : controls_.RankLabels) rank.SetText("0000");
  controls_.TotalRankinsLabel.SetText("0000");
  // Empty bars: each at the bottom of its range.
  for (Gauge& bar : controls_.Bars) bar.SetValue(bar.Minimum());
}

void GridSelection::GoToPoster(int slot) {
  // Without this check, -1 would match the first row that shows no poster.
  if (slot < 0) return;
  TextGrid& grid = controls_.StringGrid1;
  for (int row = 1; row < grid.RowCount(); ++row) {
    if (orders_.PosterInRow(row) == slot) {
      grid.SetCurrentRow(row);
      return;
    }
  }
}

// The first match wins: marked, then tracked, then current cell. A poster both marked and tracked
// is drawn in kSelectedColor. The first two colour the whole row, the last a single cell.
Rgb GridSelection::CellColor(int column, int row) const {
  const TextGrid& grid = controls_.StringGrid1;
  const TPostrecord* poster = PosterInRow(row);
  if (poster != nullptr && poster->Selected) return kSelectedColor;
  if (trackingOn_ && grid.Cell(0, row) == trackedPoster_) return kTrackedColor;
  // `row > 0` keeps the caption row from being drawn as the current cell.
  if (row == grid.CurrentRow() && column == grid.CurrentColumn() && row > 0) {
    return column == 0 ? currentNameCellColor_ : kCurrentCellColor;
  }
  return gridBaseColor_;
}

void GridSelection::StringGrid1DblClick() {
  if (TPostrecord* record = PosterInRow(controls_.StringGrid1.CurrentRow())) {
    // The mark is kept in the record, not the row, so it moves with the poster when the grid is
    // re-sorted.
    record->Selected = !record->Selected;
  } else {
    desktop_.ShowMessage("Can't find record for " + currentposter());
  }
  controls_.StringGrid1.Repaint();
}

void GridSelection::DeselectAll1Click() {
  // Goes through the table rather than the grid, so posters that no row shows lose their marks
  // too.
  for (TPostrecord& record : data_.Table()) record.Selected = false;
  controls_.StringGrid1.Repaint();
}

void GridSelection::racking1Click() {
  trackingOn_ = !trackingOn_;
  if (trackingOn_) {
    // The caption names what the next click will do, so it reads OFF while tracking is on.
    controls_.TrackingItemCaption.SetText("Tracking OFF");
    trackedPoster_ = currentposter();
    desktop_.ShowMessage("Tracking ON, Tracking : " + trackedPoster_);
  } else {
    // trackedPoster_ keeps the old name, but CellColor and the caption click test trackingOn_
    // before using it.
    controls_.TrackingItemCaption.SetText("Tracking ON");
  }
}

void GridSelection::TrackingButtonClick() {
  // Pressing again while tracking is on moves it to the poster now current.
  trackedPoster_ = currentposter();
  trackingOn_ = true;
  controls_.TrackingItemCaption.SetText("Tracking OFF");
  controls_.StringGrid1.Repaint();
}

// Looks for the exact text in column 0 rather than a slot. If no row has it, the highlight stays
// where it is.
void GridSelection::GoToPosterRow(const std::string& name) {
  TextGrid& grid = controls_.StringGrid1;
  for (int row = 1; row < grid.RowCount(); ++row) {
    if (grid.Cell(0, row) == name) {
      grid.SetCurrentRow(row);
      return;
    }
  }
}

std::string GridSelection::currentposter() const {
  const TextGrid& grid = controls_.StringGrid1;
  // Row 0 holds the captions: a grid of no row has no current poster.
  if (grid.CurrentRow() < 1) return {};
  return grid.Cell(0, grid.CurrentRow());
}

void GridSelection::GridPopupPopup() {
  controls_.ShowHeadersItemCaption.SetText("Show headers for " + currentposter());
}

}  // namespace quorvex
