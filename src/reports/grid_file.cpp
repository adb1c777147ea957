#include "reports/grid_file.h"

namespace quorvex {

std::string GridFileBytes(const TextGrid&) {
  return {};
}

std::variant<GridRows, GridFileError> ReadGridFile(std::string_view, int, int) {
  return GridFileError{};
}

GridFile::GridFile(TextGrid& grid, Desktop& desktop, const std::string& folder)
    : grid_(grid), desktop_(desktop), folder_(folder) {}

void GridFile::SaveGridButtonClick() {}

void GridFile::LoadGridButtonClick() {}

}  // namespace quorvex
