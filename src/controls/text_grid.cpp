#include "controls/text_grid.h"

#include <algorithm>
#include <utility>

namespace quorvex {
namespace {

const std::string kEmpty;

}  // namespace

TextGrid::TextGrid(int columns, int rows)
    : columns_(std::max(columns, 1)),
      rows_(std::max(rows, 1)),
      cells_(static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_)),
      widths_(static_cast<std::size_t>(columns_), 64),
      currentRow_(rows_ > 1 ? 1 : 0) {}

std::size_t TextGrid::Index(int column, int row) const {
  return static_cast<std::size_t>(row) * static_cast<std::size_t>(columns_) +
         static_cast<std::size_t>(column);
}

void TextGrid::SetRowCount(int rows) {
  rows = std::max(rows, 1);
  if (rows == rows_) return;
  rows_ = rows;
  cells_.resize(static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_));
  // The current cell stays inside the grid: on the last row when its row went.
  if (rows_ == 1) {
    currentRow_ = 0;
  } else if (currentRow_ >= rows_ || currentRow_ == 0) {
    currentRow_ = currentRow_ == 0 ? 1 : rows_ - 1;
  }
  Notify(Change::Layout);
}

const std::string& TextGrid::Cell(int column, int row) const {
  if (column < 0 || column >= columns_ || row < 0 || row >= rows_) return kEmpty;
  return cells_[Index(column, row)];
}

void TextGrid::SetCell(int column, int row, std::string text) {
  if (column < 0 || column >= columns_ || row < 0 || row >= rows_) return;
  cells_[Index(column, row)] = std::move(text);
  Notify(Change::Cells);
}

void TextGrid::SetRowTexts(int row, std::initializer_list<std::string_view> texts) {
  if (row < 0 || row >= rows_) return;
  int column = 0;
  for (const std::string_view text : texts) {
    if (column >= columns_) break;
    cells_[Index(column++, row)].assign(text);
  }
  Notify(Change::Cells);
}

void TextGrid::ClearCells() {
  for (std::string& cell : cells_) cell.clear();
  Notify(Change::Cells);
}

void TextGrid::SetCurrent(int column, int row) {
  if (column < 0 || column >= columns_ || row < 1 || row >= rows_) return;
  if (column == currentColumn_ && row == currentRow_) return;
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
  if (updateDepth_ == 0 || --updateDepth_ > 0) return;
  const bool layout = std::exchange(pendingLayout_, false);
  const bool cells = std::exchange(pendingCells_, false);
  const bool current = std::exchange(pendingCurrent_, false);
  const bool repaint = std::exchange(pendingRepaint_, false);
  if (layout) Notify(Change::Layout);
  if (cells) Notify(Change::Cells);
  if (current) Notify(Change::Current);
  if (repaint && !cells) Notify(Change::Repaint);
}

void TextGrid::Notify(Change change) {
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
