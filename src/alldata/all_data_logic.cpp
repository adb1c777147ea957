/*
 * Runs the all-data screen by passing each user action to the grid orders, the rankings and the
 * selection, which all work on the one grid held in controls_. Opening lays out the rows, makes
 * row 1 current, then fills the side panel and labels from what the grid now shows. A caption
 * click re-sorts, renumbers and puts the highlight back on its poster. FormCreate has to run
 * before the grid's events can reach this code, since it sets the handlers.
 */
#include "alldata/all_data_logic.h"

#include <algorithm>
#include <vector>

#include "alldata/grid_csv.h"
#include "alldata/indicator_bars.h"
#include "controls/update_scope.h"

namespace quorvex {
namespace {

constexpr int kGridColumnWidth = 87;
// The colour of the current cell in the name column, set at start-up (7394805).
constexpr Rgb kCurrentNameCellColor = Rgb::FromBgr(7394805);

}  // namespace

// Members are built in the order the header declares them, not the order written here. controls_
// must stay declared before orders_, rankings_ and selection_, which are handed references into
// it.
AllDataLogic::AllDataLogic(PosterData& data, Desktop& desktop)
    : data_(data),
      desktop_(desktop),
      orders_(data, controls_.StringGrid1, desktop),
      rankings_(data, orders_, controls_.StringGrid1, controls_, desktop),
      selection_(data, controls_, orders_, rankings_, desktop) {}

void AllDataLogic::FormCreate() {
  TextGrid& grid = controls_.StringGrid1;
  orders_.SetGridColumnWidths(kGridColumnWidth);
  InitIndicators(controls_);
  // The screen's output pane writes in a fixed-pitch font.
  controls_.GridMemo.SetFontFamily("Courier");
  // The grid's base colour is copied here, so a later change of it shows in CellColor only after
  // another SetColors.
  selection_.SetColors(kCurrentNameCellColor, grid.BaseColor());
  // The handlers hold a bare `this`. The grid is a member of the same object, and copying is
  // deleted, so the pointer stays right for as long as the grid exists.
  grid.SetSelectHandler(
      [this](int column, int row) { selection_.StringGrid1SelectCell(column, row); });
  grid.SetCaptionClickHandler([this](int column) { StringGrid1CaptionClick(column); });
  grid.SetDoubleClickHandler([this] { selection_.StringGrid1DblClick(); });
  grid.SetColorRule([this](int column, int row) { return selection_.CellColor(column, row); });
}

void AllDataLogic::SetGridRowCount() {
  // Row 0 is the caption row: 25 posters need 26 rows.
  controls_.StringGrid1.SetRowCount(data_.Table().PosterCount() + 1);
}

void AllDataLogic::SetIndicatorRanges() {
  // The qualifier is needed: the member of the same name hides the free function inside the class.
  quorvex::SetIndicatorRanges(data_.Table(), controls_);
}

void AllDataLogic::SeeAllDataButtonClick() {
  if (report_ != nullptr) report_->WriteReport();
  orders_.ShowArrayDataOrder();
  // If there are no posters this changes nothing, and the captions written by the table order
  // above remain.
  orders_.ShowSortedByNumPosts();
  ShowOpened();
}

void AllDataLogic::ShowLoadedStatistics() {
  if (report_ != nullptr) report_->WriteReport();
  orders_.ShowArrayDataOrder();
  ShowOpened();
}

// Row 1 highlighted with the side panel on its poster, the count and the
// high lone post, the screen in front.
void AllDataLogic::ShowOpened() {
  TextGrid& grid = controls_.StringGrid1;
  grid.SetCurrent(0, 1);
  // Reads the current row, so it has to follow SetCurrent.
  selection_.ShowCurrentPoster();
  controls_.PostersCountLabel.SetText("(Average Ranking out of " +
                                      std::to_string(grid.RowCount() - 1) + ")");
  // Walks the rows on display, so the grid must already be filled.
  highLone_ = GetNumPostsStatistics();
  controls_.HighLonePostDataLabel.SetText(highLone_.name + "  " + std::to_string(highLone_.views));
  controls_.AllDataPanel.BringToFrontAndShow();
}

void AllDataLogic::ClearAll() {
  TextGrid& grid = controls_.StringGrid1;
  {
    const UpdateScope<TextGrid> batch(grid);
    grid.ClearCells();
    grid.SetRowCount(1);
    // ClearCells blanks the caption row as well, so the captions are written again afterwards.
    orders_.SetArrayDataHeaders();
  }
  controls_.GridMemo.Clear();
  // Ranges first: ClearPosterPanel then sets each bar to the minimum of its new range.
  SetIndicatorRanges();
  selection_.ClearPosterPanel();
  controls_.PostersCountLabel.SetText("Ranking out of ");
  highLone_ = {};
  controls_.HighLonePostDataLabel.SetText("");
}

void AllDataLogic::CloseAlldataPanelButtonClick() {
  controls_.AllDataPanel.Hide();
}

void AllDataLogic::StringGrid1CaptionClick(int column) {
  if (column < 0 || column >= AllDataControls::kColumns) return;
  TextGrid& grid = controls_.StringGrid1;
  // Taken before the re-sort, because afterwards the same row may show another poster.
  const int selected = orders_.PosterInRow(grid.CurrentRow());
  orders_.ShowOrder(static_cast<GridColumn>(column));
  orders_.FillInSimpleRankNumbers();
  // The highlight follows its poster to its new row (the tracked one, while
  // tracking is on), and the side panel shows the highlighted row's poster.
  if (selection_.TrackingOn()) {
    selection_.GoToPosterRow(selection_.TrackedPoster());
  } else {
    // When the row showed no poster, `selected` is -1 and the highlight stays on its row.
    selection_.GoToPoster(selected);
  }
  selection_.ShowCurrentPoster();
}

bool AllDataLogic::FindPoster(std::string_view part, SearchFrom from) {
  TextGrid& grid = controls_.StringGrid1;
  const int rows = grid.RowCount() - 1;
  if (rows < 1) return false;
  const NameSearch search(part);
  const int step = from == SearchFrom::Previous ? -1 : 1;
  // Zero-based row to try first. With Next, the current row is tried last, so a sole match is
  // found again.
  const int start = std::max(grid.CurrentRow(), 1) - 1 + (from == SearchFrom::Here ? 0 : step);
  for (int k = 0; k < rows; ++k) {
    // The second modulo is for Previous, where the first can be negative. With 5 rows and row 1
    // current, start is -1, which becomes 4 and so row 5; the next step gives row 4.
    const int row = ((start + step * k) % rows + rows) % rows + 1;
    const int slot = orders_.PosterInRow(row);
    if (slot < 0 || !search.Matches(data_.Table()[slot].Name)) continue;
    grid.SetCurrentRow(row);
    selection_.ShowCurrentPoster();
    return true;
  }
  return false;
}

void AllDataLogic::CopyRows() {
  const TextGrid& grid = controls_.StringGrid1;
  std::vector<int> rows;
  for (int row = 1; row < grid.RowCount(); ++row) {
    const int slot = orders_.PosterInRow(row);
    if (slot >= 0 && data_.Table()[slot].Selected) rows.push_back(row);
  }
  // With no marks the current row is copied, provided it shows a poster; otherwise the clipboard
  // is left alone.
  if (rows.empty() && orders_.PosterInRow(grid.CurrentRow()) >= 0) rows.push_back(grid.CurrentRow());
  if (rows.empty()) return;
  desktop_.SetClipboardText(GridRowsText(grid, rows));
}

HighLonePost AllDataLogic::GetNumPostsStatistics() const {
  const TPosterTable& table = data_.Table();
  HighLonePost best;
  int chosen = -1;
  for (const int slot : orders_.PostersShown()) {
    const TPostrecord& record = table[slot];
    // The strict comparison lets the upper row win a tie and, starting from 0, passes over posters
    // without views. Views of 40, 75 and 75 choose the first 75.
    if (record.Posts == 1 && record.Views > best.views) {
      best.views = static_cast<std::int32_t>(record.Views);
      chosen = slot;
    }
  }
  if (chosen < 0) return {};
  best.name = table[chosen].Name;
  return best;
}

}  // namespace quorvex
