#pragma once

#include <QString>
#include <string_view>

namespace quorvex {

// The text a cell of a list or of the grid draws. A name may be as long as a
// page, and laying out megabytes to draw or measure one cell froze the window
// for seconds; no screen is wide enough to show more of a cell than a few
// thousand characters, so a longer text is cut there with "…". Only the
// drawing is cut: copies, files and records keep the whole text.
QString CellText(std::string_view text);

}  // namespace quorvex
