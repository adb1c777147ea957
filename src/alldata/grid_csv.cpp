#include "alldata/grid_csv.h"

#include <algorithm>

#include "core/poster_stats.h"
#include "core/poster_texts.h"

namespace quorvex {
namespace {

bool StartsLikeAFormula(std::string_view name) {
  return !name.empty() && std::string_view("=+-@\t\r").find(name.front()) != std::string_view::npos;
}

void AppendCsvName(std::string_view name, std::string& out) {
  if (!StartsLikeAFormula(name)) {
    AppendCsvField(name, out);
    return;
  }
  // The apostrophe goes inside the quotes where the name needs them.
  const bool quoted = name.find_first_of(",\"\r\n") != std::string_view::npos;
  if (quoted) out += '"';
  out += '\'';
  for (const char c : name) {
    if (quoted && c == '"') out += '"';
    out += c;
  }
  if (quoted) out += '"';
}

// A cell as it goes into copied rows: a tab or a line break in it would move
// the cells after it into another column or row of the spreadsheet it is
// pasted into, so each becomes a blank.
void AppendCopiedCell(std::string_view cell, std::string& out) {
  for (const char c : cell) out += (c == '\t' || c == '\n' || c == '\r') ? ' ' : c;
}

}  // namespace

void AppendCsvField(std::string_view text, std::string& out) {
  if (text.find_first_of(",\"\r\n") == std::string_view::npos) {
    out += text;
    return;
  }
  out += '"';
  for (const char c : text) {
    if (c == '"') out += '"';
    out += c;
  }
  out += '"';
}

std::string CsvField(std::string_view text) {
  std::string field;
  AppendCsvField(text, field);
  return field;
}

std::string CsvNameField(std::string_view name) {
  std::string field;
  AppendCsvName(name, field);
  return field;
}

void AppendCsvRow(const TPostrecord& record, std::string& out) {
  // Room for the whole row at once, quotes doubled: a name may be as long as a page.
  const std::size_t quotes =
      static_cast<std::size_t>(std::count(record.Name.begin(), record.Name.end(), '"'));
  out.reserve(out.size() + record.Name.size() + quotes + 128);
  AppendCsvName(record.Name, out);
  std::string cell;
  for (int column = 1; column < kGridPosterColumns; ++column) {
    out += ',';
    cell.clear();
    AppendGridCell(record, column, cell);
    AppendCsvField(cell, out);
  }
  for (std::size_t i = 0; i < kCategoryCount; ++i) {
    out += ',';
    out += std::to_string(RankField(record, static_cast<Category>(i)));
  }
  out += '\n';
}

void WritePostersCsv(const TPosterTable& table, const std::vector<int>& slots,
                     const std::function<void(std::string_view)>& write) {
  std::string row(kGridCsvHeader);
  row += '\n';
  write(row);
  for (const int slot : slots) {
    if (slot < 0 || slot >= table.PosterCount()) continue;
    row.clear();
    AppendCsvRow(table[slot], row);
    write(row);
  }
}

std::string PostersCsv(const TPosterTable& table, const std::vector<int>& slots) {
  std::string csv;
  WritePostersCsv(table, slots, [&csv](std::string_view row) { csv += row; });
  return csv;
}

std::string GridRowsText(const TextGrid& grid, const std::vector<int>& rows) {
  std::string text;
  const auto appendRow = [&grid, &text](int row) {
    for (int column = 0; column < grid.ColumnCount(); ++column) {
      if (column > 0) text += '\t';
      const std::string cell = grid.Cell(column, row);
      // A name is guarded as in the CSV, so that pasting never runs a formula.
      const bool name = row > 0 && column == static_cast<int>(GridColumn::Name);
      if (name && StartsLikeAFormula(cell)) text += '\'';
      AppendCopiedCell(cell, text);
    }
    text += '\n';
  };
  std::vector<int> shown;
  for (const int row : rows) {
    if (row > 0 && row < grid.RowCount()) shown.push_back(row);
  }
  std::sort(shown.begin(), shown.end());
  shown.erase(std::unique(shown.begin(), shown.end()), shown.end());
  appendRow(0);
  for (const int row : shown) appendRow(row);
  return text;
}

std::string GridCsv(const GridOrders& orders, const TPosterTable& table) {
  return PostersCsv(table, orders.PostersShown());
}

}  // namespace quorvex
