#include "alldata/all_data_logic.h"

#include <optional>

#include "alldata/indicator_bars.h"
#include "core/number_format.h"

namespace quorvex {
namespace {

constexpr int kGridColumnWidth = 87;
// The colour of the current cell in the name column, set at start-up (7394805).
constexpr Rgb kCurrentNameCellColor = Rgb::FromBgr(7394805);

// A grid cell read as a whole number; nothing when it is not one.
std::optional<std::int32_t> CellNumber(const TextGrid& grid, int column, int row) {
  return ParseInt32(grid.Cell(column, row), true);
}

}  // namespace

AllDataLogic::AllDataLogic(PosterData& data, TextList& origList, TextList& workList,
                           Desktop& desktop)
    : data_(data),
      orders_(data, origList, workList, controls_.StringGrid1, desktop),
      rankings_(data, orders_, controls_.StringGrid1, controls_, desktop),
      selection_(data, controls_, rankings_, desktop) {}

void AllDataLogic::FormCreate() {
  TextGrid& grid = controls_.StringGrid1;
  orders_.SetGridColumnWidths(kGridColumnWidth);
  InitIndicators(controls_);
  // The screen's output pane writes in a fixed-pitch font.
  controls_.GridMemo.SetFontFamily("Courier");
  selection_.SetColors(kCurrentNameCellColor, grid.BaseColor());
  grid.SetSelectHandler(
      [this](int column, int row) { selection_.StringGrid1SelectCell(column, row); });
  grid.SetCaptionClickHandler([this](int column) { StringGrid1CaptionClick(column); });
  grid.SetDoubleClickHandler([this] { selection_.StringGrid1DblClick(); });
  grid.SetColorRule([this](int column, int row) { return selection_.CellColor(column, row); });
}

void AllDataLogic::SetGridRowCount() {
  controls_.StringGrid1.SetRowCount(data_.PosterTable.PosterCount() + 1);
}

void AllDataLogic::SetIndicatorRanges() {
  quorvex::SetIndicatorRanges(data_.PosterTable, controls_);
}

void AllDataLogic::SeeAllDataButtonClick() {
  TextGrid& grid = controls_.StringGrid1;
  // Row 1, then column 0: each real move shows the row the grid held before.
  grid.SetCurrentRow(1);
  grid.SetCurrentColumn(0);
  orders_.PrepareRowTexts();
  orders_.ShowArrayDataOrder();
  RankAndReport();
  orders_.ShowSortedByNumPosts();

  const std::string& first = grid.Cell(0, 1);
  const IsInArrayResult found = data_.PosterTable.IsInArray(first);
  if (found.found && grid.RowCount() > 1) rankings_.ShowPosterRankings(first, found.record);
  controls_.PostersCountLabel.SetText("(Average Ranking out of " +
                                      std::to_string(grid.RowCount() - 1) + ")");
  highLone_ = GetNumPostsStatistics();
  controls_.HighLonePostDataLabel.SetText(highLone_.name + "  " + std::to_string(highLone_.views));
  controls_.AllDataPanel.BringToFrontAndShow();
}

void AllDataLogic::RankAndReport() {
  // The pane shows the report once, when it is whole.
  const PaneUpdate batch(controls_.GridMemo);
  if (report_ != nullptr) report_->BeginReport();
  for (std::size_t i = 0; i < kCategoryCount; ++i) {
    const auto category = static_cast<Category>(i);
    rankings_.RankCategory(category);
    if (report_ != nullptr) report_->CategoryRanked(category);
  }
}

void AllDataLogic::CloseAlldataPanelButtonClick() {
  controls_.AllDataPanel.Hide();
}

void AllDataLogic::StringGrid1CaptionClick(int column) {
  if (column < 0 || column >= AllDataControls::kColumns) return;
  orders_.ShowOrder(static_cast<GridColumn>(column));
  orders_.FillInSimpleRankNumbers();
  if (selection_.TrackingOn()) selection_.GoToPosterRow(selection_.TrackedPoster());
}

HighLonePost AllDataLogic::GetNumPostsStatistics() const {
  const TextGrid& grid = controls_.StringGrid1;
  std::int32_t best = 0;
  int chosen = 0;
  for (int row = 1; row < grid.RowCount(); ++row) {
    // A row that holds no number (an empty row) has no lone post.
    if (CellNumber(grid, 1, row) != 1) continue;
    const std::optional<std::int32_t> views = CellNumber(grid, 2, row);
    if (views && *views > best) {
      best = *views;
      chosen = row;
    }
  }
  if (chosen == 0) return {};
  return {best, grid.Cell(0, chosen)};
}

}  // namespace quorvex
