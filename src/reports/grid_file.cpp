#include "reports/grid_file.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <utility>

#include "controls/update_scope.h"
#include "core/byte_buffer.h"
#include "core/poster_table.h"
#include "core/text_file.h"
#include "core/utf8.h"

namespace quorvex {
namespace {

std::size_t Count(int value) {
  return static_cast<std::size_t>(std::max(value, 0));
}

std::size_t GridFileSize(const TextGrid& grid) {
  std::size_t size = 0;
  for (int row = 0; row < grid.RowCount(); ++row) {
    for (int column = 0; column < grid.ColumnCount(); ++column) {
      size += grid.Cell(column, row).size() + 1;  // the cell and the byte after it
    }
  }
  return size;
}

GridFileError TooManyCells(std::size_t fileRow, int columns) {
  return {"its row " + std::to_string(fileRow) + " has more than " + std::to_string(columns) +
          " cells"};
}

GridFileError TooManyRows(int maxRows) {
  return {"it has more than " + std::to_string(maxRows) + " rows"};
}

// The whole file's shape, checked before any cell is copied.
std::optional<GridFileError> CheckRowEnds(std::string_view text, std::size_t rowEnds, int maxRows) {
  if (text.empty()) return GridFileError{"the file is empty"};
  if (rowEnds == 0) return GridFileError{"no grid row ends in it"};
  if (text.back() != kGridRowEnd) return GridFileError{"its last row is cut off"};
  if (rowEnds > Count(maxRows)) return TooManyRows(maxRows);
  return std::nullopt;
}

// Splits text whose last byte ends a row: one pass, each cell copied once.
std::variant<GridRows, GridFileError> SplitRows(std::string_view text, std::size_t rowEnds,
                                                int columns) {
  const std::size_t maxCells = Count(columns);
  GridRows rows;
  rows.reserve(rowEnds);
  std::vector<std::string> row;
  std::size_t cellStart = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char ch = text[i];
    if (ch != kGridCellEnd && ch != kGridRowEnd) continue;
    if (row.size() == maxCells) return TooManyCells(rows.size() + 1, columns);
    row.emplace_back(text.substr(cellStart, i - cellStart));
    cellStart = i + 1;
    if (ch == kGridRowEnd) rows.push_back(std::exchange(row, {}));
  }
  return rows;
}

// Every row read, its missing cells empty; one notification for the view.
void ShowRows(TextGrid& grid, GridRows rows) {
  const UpdateScope<TextGrid> batch(grid);
  grid.SetRowCount(static_cast<int>(rows.size()));
  for (std::size_t r = 0; r < rows.size(); ++r) {
    std::vector<std::string>& cells = rows[r];
    for (int column = 0; column < grid.ColumnCount(); ++column) {
      const auto c = static_cast<std::size_t>(column);
      grid.SetCell(column, static_cast<int>(r),
                   c < cells.size() ? std::move(cells[c]) : std::string());
    }
  }
}

// What the user reads when a chosen file cannot become the grid.
std::string NotASavedGridMessage(const std::string& path, const GridFileError& error) {
  return "The file " + path + " is not a saved grid (" + error.reason +
         "); the grid was left as it was.";
}

}  // namespace

std::string GridFileBytes(const TextGrid& grid) {
  std::string bytes;
  bytes.reserve(GridFileSize(grid));
  const int lastColumn = grid.ColumnCount() - 1;
  for (int row = 0; row < grid.RowCount(); ++row) {
    for (int column = 0; column <= lastColumn; ++column) {
      bytes += grid.Cell(column, row);
      bytes += column < lastColumn ? kGridCellEnd : kGridRowEnd;
    }
  }
  return bytes;
}

std::variant<GridRows, GridFileError> ReadGridFile(std::string_view bytes, int columns,
                                                   int maxRows) {
  // Older files hold the system's single-byte text. Windows-1252 keeps bytes
  // below 0x80 as they are, so the cell and row ends survive the conversion.
  ByteBuffer converted;
  std::string_view text = bytes;
  if (!IsValidUtf8(bytes)) {
    converted = Windows1252ToUtf8(bytes);
    text = converted.View();
  }
  const auto rowEnds = static_cast<std::size_t>(std::count(text.begin(), text.end(), kGridRowEnd));
  if (std::optional<GridFileError> error = CheckRowEnds(text, rowEnds, maxRows)) return *error;
  return SplitRows(text, rowEnds, columns);
}

GridFile::GridFile(TextGrid& grid, Desktop& desktop, const std::string& folder)
    : grid_(grid), desktop_(desktop), folder_(folder) {}

void GridFile::SaveGridButtonClick() {
  const std::optional<std::string> path = desktop_.SaveFileDialog(folder_);
  if (!path) return;
  if (const WriteResult saved = WriteTextFile(*path, GridFileBytes(grid_)); !saved) {
    desktop_.ShowMessage(SaveFailedMessage(*path, saved));
  }
}

void GridFile::LoadGridButtonClick() {
  const std::optional<std::string> path = desktop_.OpenFileDialog(folder_);
  if (!path) return;
  const std::uint64_t limit = DefaultInputLimit();
  const ReadResult bytes = ReadFileBytes(*path, limit);
  if (!bytes) {
    desktop_.ShowMessage(LoadFailedMessage(*path, bytes.Failure(), limit));
    return;
  }
  std::variant<GridRows, GridFileError> read =
      ReadGridFile(bytes->View(), grid_.ColumnCount(), kMaxGridFileRows);
  if (const auto* error = std::get_if<GridFileError>(&read)) {
    desktop_.ShowMessage(NotASavedGridMessage(*path, *error));
    return;
  }
  ShowRows(grid_, std::move(std::get<GridRows>(read)));
}

}  // namespace quorvex
