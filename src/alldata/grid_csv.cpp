#include "alldata/grid_csv.h"

#include "alldata/rankings.h"

namespace quorvex {

std::string CsvField(std::string_view text) {
  if (text.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(text);
  std::string quoted = "\"";
  for (const char c : text) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  quoted += '"';
  return quoted;
}

std::string CsvNameField(std::string_view name) {
  if (name.empty() || std::string_view("=+-@\t\r").find(name.front()) == std::string_view::npos) {
    return CsvField(name);
  }
  return CsvField("'" + std::string(name));
}

std::string GridCsv(const TextGrid& grid, const TPosterTable& table) {
  std::string csv(kGridCsvHeader);
  csv += '\n';
  const int rows = std::min(grid.RowCount() - 1, table.PosterCount());
  for (int row = 1; row <= rows; ++row) {
    for (int column = 0; column < 7; ++column) {
      if (column > 0) csv += ',';
      csv += column == 0 ? CsvNameField(grid.Cell(column, row)) : CsvField(grid.Cell(column, row));
    }
    const IsInArrayResult found = table.IsInArray(grid.Cell(0, row));
    for (std::size_t i = 0; i < kCategoryCount; ++i) {
      csv += ',';
      if (found.found)
        csv += std::to_string(RankField(table[found.record - 1], static_cast<Category>(i)));
    }
    csv += '\n';
  }
  return csv;
}

}  // namespace quorvex
