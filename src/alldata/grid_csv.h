#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "alldata/grid_orders.h"
#include "core/poster_table.h"

namespace quorvex {

// The header row of the grid's CSV form.
inline constexpr std::string_view kGridCsvHeader =
    "Name,Posts,Views,Post %,View %,Views per Post,Posts/Views Factor,Posts rank,Views rank,"
    "Post % rank,View % rank,Views per Post rank,Posts/Views rank";

// One field as RFC 4180 writes it: in double quotes, its own doubled, when it
// holds a comma, a double quote or a line break; as it is otherwise.
std::string CsvField(std::string_view text);
void AppendCsvField(std::string_view text, std::string& out);

// A name as a CSV field: a name that a spreadsheet would take for a formula
// (one that begins with '=', '+', '-', '@', a tab or a carriage return) gets
// a leading apostrophe, so that it is shown as text and never run.
std::string CsvNameField(std::string_view name);

// A poster's row: its seven grid cells and its six ranks, and a line feed.
void AppendCsvRow(const TPostrecord& record, std::string& out);

// The header row and a row for each poster in `slots`, in that order, with LF
// line ends, handed to `write` a row at a time.
void WritePostersCsv(const TPosterTable& table, const std::vector<int>& slots,
                     const std::function<void(std::string_view)>& write);
std::string PostersCsv(const TPosterTable& table, const std::vector<int>& slots);

// Rows of the grid as tab-separated text, the caption row first and the rest
// in the grid's order (each once), every line ended by a line feed: what
// "Copy" puts on the clipboard. A tab or a line break in a cell becomes a
// blank, and a name gets the apostrophe of CsvNameField where it needs one.
std::string GridRowsText(const TextGrid& grid, const std::vector<int>& rows);

// Every poster the all-data grid shows, in its order.
std::string GridCsv(const GridOrders& orders, const TPosterTable& table);

}  // namespace quorvex
