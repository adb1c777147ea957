// Arbitrary bytes as a file chosen in "Load a Grid". A file that is not a
// saved grid leaves the grid exactly as it was; one that is becomes the grid,
// whose cells are UTF-8 and which "Save this Grid" writes back so that it
// reads as the same rows.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <variant>

#include "controls/text_grid.h"
#include "core/poster_table.h"
#include "core/text_file.h"
#include "core/utf8.h"
#include "fuzz_support.h"
#include "reports/grid_file.h"

namespace {

using quorvex::fuzz::Require;

constexpr int kColumns = 8;
// Fewer rows than the program takes, so that the fuzzer spends its time on shapes.
constexpr int kMaxRows = 5001;

const std::string& Folder() {
  static const std::string folder = quorvex::fuzz::ScratchFolder("grid");
  return folder;
}

quorvex::TextGrid StartingGrid() {
  quorvex::TextGrid grid(kColumns, 3);
  for (int row = 0; row < grid.RowCount(); ++row) {
    for (int column = 0; column < kColumns; ++column) {
      grid.SetCell(column, row, "cell " + std::to_string(column) + "," + std::to_string(row));
    }
  }
  return grid;
}

bool GridHoldsRows(const quorvex::TextGrid& grid, const quorvex::GridRows& rows) {
  if (static_cast<std::size_t>(grid.RowCount()) != rows.size()) return false;
  for (std::size_t r = 0; r < rows.size(); ++r) {
    for (int column = 0; column < kColumns; ++column) {
      const auto c = static_cast<std::size_t>(column);
      const std::string expected = c < rows[r].size() ? rows[r][c] : std::string();
      if (grid.Cell(column, static_cast<int>(r)) != expected) return false;
    }
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::string loadPath = Folder() + "load.grid";
  const std::string savePath = Folder() + "save.grid";
  quorvex::fuzz::WriteBytes(loadPath, bytes);

  quorvex::TextGrid grid = StartingGrid();
  const std::string before = quorvex::GridFileBytes(grid);
  quorvex::fuzz::FuzzDesktop desktop;
  desktop.openAnswer = loadPath;
  desktop.saveAnswer = savePath;
  quorvex::GridFile file(grid, desktop, Folder());
  file.LoadGridButtonClick();

  const auto read = quorvex::ReadGridFile(bytes, kColumns, kMaxRows);
  if (std::holds_alternative<quorvex::GridFileError>(read)) {
    Require(quorvex::GridFileBytes(grid) == before);
    return 0;
  }
  Require(GridHoldsRows(grid, std::get<quorvex::GridRows>(read)));
  for (int row = 0; row < grid.RowCount(); ++row) {
    for (int column = 0; column < kColumns; ++column) {
      Require(quorvex::IsValidUtf8(grid.Cell(column, row)));
    }
  }
  file.SaveGridButtonClick();
  const auto saved = quorvex::ReadFileBytes(savePath);
  Require(static_cast<bool>(saved));
  const auto again = quorvex::ReadGridFile(saved->View(), kColumns, kMaxRows);
  Require(std::holds_alternative<quorvex::GridRows>(again));
  Require(GridHoldsRows(grid, std::get<quorvex::GridRows>(again)));
  return 0;
}
