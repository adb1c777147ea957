#pragma once

#include <string>
#include <string_view>

#include "controls/text_grid.h"
#include "core/poster_table.h"

namespace quorvex {

// The header row of the grid's CSV form.
inline constexpr std::string_view kGridCsvHeader =
    "Name,Posts,Views,Post %,View %,Views per Post,Posts/Views Factor,Posts rank,Views rank,"
    "Post % rank,View % rank,Views per Post rank,Posts/Views rank";

// One field as RFC 4180 writes it: in double quotes, its own doubled, when it
// holds a comma, a double quote or a line break; as it is otherwise.
std::string CsvField(std::string_view text);

// A name as a CSV field: a name that a spreadsheet would take for a formula
// (one that begins with '=', '+', '-', '@', a tab or a carriage return) gets
// a leading apostrophe, so that it is shown as text and never run.
std::string CsvNameField(std::string_view name);

// The grid's poster rows in their order as CSV with LF line ends, under the
// header row: the first seven cells as the grid shows them, then the poster's
// six stored ranks.
std::string GridCsv(const TextGrid& grid, const TPosterTable& table);

}  // namespace quorvex
