#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "controls/desktop.h"
#include "controls/text_grid.h"
#include "core/poster_data.h"
#include "core/poster_stats.h"

namespace quorvex {

// The grid file: for every row from the caption row on, every cell's bytes
// with a byte 0 after each cell but the row's last and a byte 1 ending the row.
inline constexpr char kGridCellEnd = '\0';
inline constexpr char kGridRowEnd = '\1';

std::string GridFileBytes(const TextGrid& grid);

// A grid file read back: its rows of cells, the caption row first.
using GridRows = std::vector<std::vector<std::string>>;
// Why a file is not a grid file the grid can take, as the user reads it.
struct GridFileError {
  std::string reason;
};
// The most rows "Load a Grid" takes: the caption row and a million posters,
// more than any forum has; each row of the grid costs some 300 bytes.
inline constexpr int kMaxGridFileRows = 1'000'001;

// Reads a grid file for a grid of `columns` columns and at most `maxRows` rows.
std::variant<GridRows, GridFileError> ReadGridFile(std::string_view bytes, int columns,
                                                   int maxRows);

// The statistics a grid file's rows give: a poster for every row below the
// captions (name, posts, views; the other cells are worked out again), in
// the file's order; rows with no cell written are passed over. A row whose
// posts are no whole number from 1 up, or whose views are no whole number,
// is refused.
std::variant<std::shared_ptr<PosterStats>, GridFileError> GridStatistics(const GridRows& rows);

// Takes the statistics of a loaded grid as the program's own.
using AdoptStatisticsFn = std::function<void(std::shared_ptr<PosterStats>)>;

// "Save this Grid" and "Load a Grid".
class GridFile {
 public:
  // The file dialogs open in `folder`.
  GridFile(const PosterData& data, TextGrid& grid, Desktop& desktop, const std::string& folder);

  // Where a loaded grid's statistics go.
  void SetAdopt(AdoptStatisticsFn adopt) { adopt_ = std::move(adopt); }

  void SaveGridButtonClick();
  // "Save as CSV...": every poster, most posts first, as `quorvex csv` prints them.
  void SaveCsvButtonClick();
  // The file's posters become the program's statistics; a malformed file is
  // reported and leaves everything as it was.
  void LoadGridButtonClick();

 private:
  const PosterData& data_;
  TextGrid& grid_;
  Desktop& desktop_;
  const std::string& folder_;
  AdoptStatisticsFn adopt_;
};

}  // namespace quorvex
