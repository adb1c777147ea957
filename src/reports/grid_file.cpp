/*
 * Saves the grid to a file, loads it back, and exports the posters as CSV. A load runs in stages:
 * ReadGridFile turns the bytes into UTF-8, checks the shape and splits rows and cells, then
 * GridStatistics builds new poster statistics from those rows. Each stage returns either its
 * result or a GridFileError with a reason, which the load command shows to the user. The finished
 * statistics go to the adopt_ handler only after both stages succeed, so a refused file changes
 * nothing.
 */
#include "reports/grid_file.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <utility>

#include "alldata/grid_csv.h"
#include "core/byte_buffer.h"
#include "core/number_format.h"
#include "core/poster_table.h"
#include "core/text_file.h"
#include "core/utf8.h"

namespace quorvex {
namespace {

std::size_t Count(int value) {
  // Negative limits become 0 before the cast, since -1 cast directly would turn into a huge
  // unsigned limit.
  return static_cast<std::size_t>(std::max(value, 0));
}

std::size_t GridFileSize(const TextGrid& grid) {
  std::size_t size = 0;
  for (int row = 0; row < grid.RowCount(); ++row) {
    for (int column = 0; column < grid.ColumnCount(); ++column) {
      // Counts exactly what GridFileBytes appends, so its reserve suffices for the whole text: 2
      // rows of 3 empty cells need 6 bytes.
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
  // This test has to precede text.back(), which is undefined on an empty text.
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
    // Tested before the cell is added, so a row may hold exactly maxCells. With 3 columns, the end
    // of a fourth cell refuses the file. rows.size() + 1 is the 1-based number of the row still
    // being gathered.
    if (row.size() == maxCells) return TooManyCells(rows.size() + 1, columns);
    row.emplace_back(text.substr(cellStart, i - cellStart));
    cellStart = i + 1;
    // A row end closes both its last cell and the row. std::exchange moves the cells out and
    // leaves a definitely empty vector for the next row.
    if (ch == kGridRowEnd) rows.push_back(std::exchange(row, {}));
  }
  return rows;
}

bool IsBlankRow(const std::vector<std::string>& cells) {
  return std::all_of(cells.begin(), cells.end(),
                     [](const std::string& cell) { return Trim(cell).empty(); });
}

std::string_view CellOf(const std::vector<std::string>& cells, std::size_t column) {
  // A row with fewer cells reads as empty there, so GridStatistics can ask for columns 0 to 2
  // without checking lengths. The view points into the row and must not outlive it.
  return column < cells.size() ? std::string_view(cells[column]) : std::string_view();
}

// The sums a loaded grid's posters go into: the posts of all rows, and their
// views above zero and below it, kept apart. Every total, every poster's sum
// over its rows and every sum of marked posters lies within them, so once
// they fit in 64 bits nothing the screens add up can overflow.
class GridSums {
 public:
  // Adds a row, or says why its numbers cannot be added up.
  std::optional<GridFileError> Add(const std::string& row, std::int64_t posts, std::int64_t views) {
    // On overflow the wrapped sum has already been stored, so the object must not be used after an
    // error; GridStatistics returns at once.
    if (__builtin_add_overflow(posts_, posts, &posts_)) {
      return GridFileError{"its row " + row + " takes the posts past " + Largest() + " in all"};
    }
    // Keeping the signs apart bounds every partial sum. Views of 5, -3 and 2 leave 7 above and -3
    // below, and whichever rows are added together, the result lies between -3 and 7. A single
    // running total of 4 would not show that.
    if (views >= 0 && __builtin_add_overflow(above_, views, &above_)) {
      return GridFileError{"its row " + row + " takes the views above zero past " + Largest() +
                           " in all"};
    }
    if (views < 0 && __builtin_add_overflow(below_, views, &below_)) {
      return GridFileError{"its row " + row + " takes the views below zero past " +
                           std::to_string(std::numeric_limits<std::int64_t>::min()) + " in all"};
    }
    return std::nullopt;
  }

 private:
  static std::string Largest() { return std::to_string(std::numeric_limits<std::int64_t>::max()); }

  std::int64_t posts_ = 0;
  std::int64_t above_ = 0;
  std::int64_t below_ = 0;
};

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
      // The last cell of a row is followed by the row end instead of a cell end, so three cells
      // give two cell ends and one row end, the form SplitRows takes apart.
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
  // Counted after the conversion, on the text that gets split. As the last byte must be a row end,
  // this is also the exact number of rows SplitRows reserves.
  const auto rowEnds = static_cast<std::size_t>(std::count(text.begin(), text.end(), kGridRowEnd));
  if (std::optional<GridFileError> error = CheckRowEnds(text, rowEnds, maxRows)) return *error;
  return SplitRows(text, rowEnds, columns);
}

std::variant<std::shared_ptr<PosterStats>, GridFileError> GridStatistics(const GridRows& rows) {
  auto stats = std::make_shared<PosterStats>();
  GridSums sums;
  // Row 0 is skipped without being read, as it holds no poster. Messages count from 1, so index 1
  // is reported as row 2.
  for (std::size_t r = 1; r < rows.size(); ++r) {
    const std::vector<std::string>& cells = rows[r];
    if (IsBlankRow(cells)) continue;
    const std::string row = std::to_string(r + 1);
    const std::optional<std::int64_t> posts = ParseInt64(CellOf(cells, 1));
    // Zero or negative posts are refused, which also means the running sum of posts only grows.
    // Views may be negative, so they need only be a whole number.
    if (!posts || *posts < 1) {
      return GridFileError{"its row " + row + " holds no number of posts from 1 up"};
    }
    const std::optional<std::int64_t> views = ParseInt64(CellOf(cells, 2));
    if (!views) return GridFileError{"its row " + row + " holds no whole number of views"};
    // Comes before AddPosts, so the table never receives a number that would take the sums past 64
    // bits.
    if (std::optional<GridFileError> error = sums.Add(row, *posts, *views)) return *error;
    stats->PosterTable.AddPosts(CellOf(cells, 0), *posts, *views);
  }
  // Only name, posts and views are taken from the file; the derived values are worked out afresh
  // once all rows are in.
  ComputeStatistics(*stats);
  return stats;
}

GridFile::GridFile(const PosterData& data, TextGrid& grid, Desktop& desktop,
                   const std::string& folder)
    : data_(data), grid_(grid), desktop_(desktop), folder_(folder) {}

void GridFile::SaveCsvButtonClick() {
  const std::optional<std::string> path = desktop_.SaveFileDialog(folder_, ".csv");
  if (!path) return;
  // The CSV comes from the published poster table in its posts order, not from the grid's cells,
  // unlike the saved grid below.
  const std::string csv = PostersCsv(data_.Table(), data_.Orders().NumPosts);
  if (const WriteResult saved = WriteTextFile(*path, csv); !saved) {
    desktop_.ShowMessage(SaveFailedMessage(*path, saved));
  }
}

void GridFile::SaveGridButtonClick() {
  const std::optional<std::string> path = desktop_.SaveFileDialog(folder_, "");
  if (!path) return;
  if (const WriteResult saved = WriteTextFile(*path, GridFileBytes(grid_)); !saved) {
    desktop_.ShowMessage(SaveFailedMessage(*path, saved));
  }
}

void GridFile::LoadGridButtonClick() {
  const std::optional<std::string> path = desktop_.OpenFileDialog(folder_);
  if (!path) return;
  const std::uint64_t limit = DefaultInputLimit();
  // Reads the bytes undecoded, because ReadGridFile does its own check and conversion.
  const ReadResult bytes = ReadFileBytes(*path, limit);
  if (!bytes) {
    desktop_.ShowMessage(LoadFailedMessage(*path, bytes.Failure(), limit));
    return;
  }
  const std::variant<GridRows, GridFileError> read =
      ReadGridFile(bytes->View(), grid_.ColumnCount(), kMaxGridFileRows);
  if (const auto* error = std::get_if<GridFileError>(&read)) {
    desktop_.ShowMessage(NotASavedGridMessage(*path, *error));
    return;
  }
  std::variant<std::shared_ptr<PosterStats>, GridFileError> stats =
      GridStatistics(std::get<GridRows>(read));
  if (const auto* error = std::get_if<GridFileError>(&stats)) {
    desktop_.ShowMessage(NotASavedGridMessage(*path, *error));
    return;
  }
  // Ownership of the statistics passes to the handler. With no handler set, the loaded result is
  // dropped.
  if (adopt_) adopt_(std::move(std::get<std::shared_ptr<PosterStats>>(stats)));
}

}  // namespace quorvex
