/*
 * Holds a grid whose rows are of two kinds: text rows, with their non-empty cells in `cells_`, and
 * poster rows, with a slot of 0 or more in `slots_` whose cells are read from `source_` when asked
 * for. ShowPosters turns rows into poster rows, and KeepAsText turns one back by copying what it
 * shows. Changes are reported through Notify, which holds them back between BeginUpdate and
 * EndUpdate.
 */
#include "controls/text_grid.h"

#include <algorithm>
#include <utility>

namespace quorvex {
TextGrid::TextGrid(int columns, int rows)
    : columns_(std::max(columns, 1)),
      rows_(std::max(rows, 1)),
      slots_(static_cast<std::size_t>(rows_), -1),
      widths_(static_cast<std::size_t>(columns_), 64),
      currentRow_(rows_ > 1 ? 1 : 0) {}

// Cells are numbered row by row: with 4 columns, column 2 of row 3 is 3 * 4 + 2 = 14. A changed
// row count therefore moves no key. Callers check the ranges first.
std::size_t TextGrid::Index(int column, int row) const {
  return static_cast<std::size_t>(row) * static_cast<std::size_t>(columns_) +
         static_cast<std::size_t>(column);
}

void TextGrid::SetRowCount(int rows) {
  rows = std::max(rows, 1);
  if (rows == rows_) return;
  rows_ = rows;
  // `rows_` is already the new count, so this drops the keys from the first lost row on: 12 and up
  // for 3 rows of 4 columns.
  std::erase_if(cells_, [this](const auto& cell) { return cell.first >= Index(0, rows_); });
  slots_.resize(static_cast<std::size_t>(rows_), -1);
  // The current cell stays inside the grid: on the last row when its row went.
  if (rows_ == 1) {
    currentRow_ = 0;
  } else if (currentRow_ >= rows_ || currentRow_ == 0) {
    // Row 0 is current only while it is the sole row, so a grid that grows from one row moves on
    // to row 1. The select handler is not called for either move.
    currentRow_ = currentRow_ == 0 ? 1 : rows_ - 1;
  }
  Notify(Change::Layout);
}

bool TextGrid::IsPosterRow(int row) const {
  return row > 0 && row < rows_ && slots_[static_cast<std::size_t>(row)] >= 0 && source_;
}

std::string TextGrid::Cell(int column, int row) const {
  if (column < 0 || column >= columns_ || row < 0 || row >= rows_) return {};
  if (!IsPosterRow(row)) {
    const auto cell = cells_.find(Index(column, row));
    return cell != cells_.end() ? cell->second : std::string();
  }
  std::string text;
  if (column == numberedColumn_) {
    // The number comes from the row's position and never from the source; rows past the numbered
    // ones show an empty cell here.
    if (row <= numberedRows_) text = std::to_string(row);
    return text;
  }
  source_->AppendCell(slots_[static_cast<std::size_t>(row)], column, text);
  return text;
}

int TextGrid::SlotOf(int row) const {
  return IsPosterRow(row) ? slots_[static_cast<std::size_t>(row)] : -1;
}

void TextGrid::KeepAsText(int row) {
  if (!IsPosterRow(row)) return;
  // The slot is cleared only after this loop, as Cell still needs it to read the source.
  for (int column = 0; column < columns_; ++column) KeepText(column, row, Cell(column, row));
  slots_[static_cast<std::size_t>(row)] = -1;
}

void TextGrid::KeepText(int column, int row, std::string text) {
  if (text.empty()) {
    // Erasing matters beyond saving space: a poster row can hide older text in `cells_`, which
    // would show again once the row is text.
    cells_.erase(Index(column, row));
  } else {
    cells_[Index(column, row)] = std::move(text);
  }
}

void TextGrid::SetCell(int column, int row, std::string text) {
  if (column < 0 || column >= columns_ || row < 0 || row >= rows_) return;
  // Writing one cell turns the whole row into text, so its other cells keep their present content
  // and no longer follow the source.
  KeepAsText(row);
  KeepText(column, row, std::move(text));
  Notify(Change::Cells);
}

void TextGrid::ClearCells() {
  cells_.clear();
  std::fill(slots_.begin(), slots_.end(), -1);
  Notify(Change::Cells);
}

void TextGrid::ShowPosters(std::shared_ptr<const PosterCells> source, const std::vector<int>& slots) {
  // Rows of the old source that the new one does not cover keep what they showed.
  if (source != source_) {
    for (int row = 1; row < rows_; ++row) {
      // Row r takes slot r - 1, so with 2 slots and 5 rows, rows 3 and 4 are kept. This has to
      // come before `source_` and `numberedRows_` change, since the copy reads both.
      if (static_cast<std::size_t>(row) > slots.size()) KeepAsText(row);
    }
  }
  source_ = std::move(source);
  // The number column of poster rows stays blank until NumberRows is called again, so call it
  // after this.
  numberedRows_ = 0;
  const std::size_t shown = std::min(slots.size(), static_cast<std::size_t>(rows_ - 1));
  for (std::size_t i = 0; i < shown; ++i) slots_[i + 1] = slots[i];
  Notify(Change::Cells);
}

void TextGrid::NumberRows(int column, int count) {
  if (column < 0 || column >= columns_) return;
  count = std::min(count, rows_ - 1);
  // Poster rows draw their number; text rows hold it.
  for (int row = 1; row <= count; ++row) {
    if (!IsPosterRow(row)) KeepText(column, row, std::to_string(row));
  }
  numberedColumn_ = column;
  numberedRows_ = count;
  Notify(Change::Cells);
}

void TextGrid::SetCurrent(int column, int row) {
  if (column < 0 || column >= columns_ || row < 1 || row >= rows_) return;
  if (column == currentColumn_ && row == currentRow_) return;
  // The handler runs before the current cell changes, so it can still ask the grid for the old
  // one. BeginUpdate does not hold this call back.
  if (select_) select_(column, row);
  currentColumn_ = column;
  currentRow_ = row;
  Notify(Change::Current);
}

int TextGrid::ColumnWidth(int column) const {
  if (column < 0 || column >= columns_) return 0;
  return widths_[static_cast<std::size_t>(column)];
}

void TextGrid::SetColumnWidth(int column, int width) {
  if (column < 0 || column >= columns_) return;
  widths_[static_cast<std::size_t>(column)] = width;
  Notify(Change::Layout);
}

void TextGrid::SetWidth(int width) {
  width_ = width;
  Notify(Change::Layout);
}

Rgb TextGrid::CellColor(int column, int row) const {
  return colorRule_ ? colorRule_(column, row) : baseColor_;
}

void TextGrid::SetCaptionClickHandler(std::function<void(int)> handler) {
  captionClick_ = std::move(handler);
}

void TextGrid::CaptionClick(int column) {
  if (column < 0 || column >= columns_ || !captionClick_) return;
  captionClick_(column);
}

void TextGrid::SetDoubleClickHandler(std::function<void()> handler) {
  doubleClick_ = std::move(handler);
}

void TextGrid::DoubleClick() {
  if (doubleClick_) doubleClick_();
}

void TextGrid::BeginUpdate() {
  ++updateDepth_;
}

void TextGrid::EndUpdate() {
  // An EndUpdate without a BeginUpdate does nothing. After two BeginUpdate calls, the first
  // EndUpdate only lowers the depth to 1 and the second sends what has gathered.
  if (updateDepth_ == 0 || --updateDepth_ > 0) return;
  // The flags are cleared before any observer runs, so an update begun inside one starts with none
  // pending.
  const bool layout = std::exchange(pendingLayout_, false);
  const bool cells = std::exchange(pendingCells_, false);
  const bool current = std::exchange(pendingCurrent_, false);
  const bool repaint = std::exchange(pendingRepaint_, false);
  if (layout) Notify(Change::Layout);
  if (cells) Notify(Change::Cells);
  if (current) Notify(Change::Current);
  // A Cells change that was just sent stands for the repaint too.
  if (repaint && !cells) Notify(Change::Repaint);
}

void TextGrid::Notify(Change change) {
  // Repeated changes of one kind leave a single flag, so filling a hundred cells within an update
  // sends Cells once.
  if (updateDepth_ > 0) {
    switch (change) {
      case Change::Cells:
        pendingCells_ = true;
        break;
      case Change::Current:
        pendingCurrent_ = true;
        break;
      case Change::Layout:
        pendingLayout_ = true;
        break;
      case Change::Repaint:
        pendingRepaint_ = true;
        break;
    }
    return;
  }
  if (observer_) observer_(change);
}

}  // namespace quorvex
