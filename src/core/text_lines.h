#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quorvex {

// Splits text into lines ending at CR LF, LF or CR. A final empty line after
// the last line break does not count. The views point into `text`.
std::vector<std::string_view> SplitLines(std::string_view text);

// The text with every CR LF and every lone CR turned into LF, as the editor holds it.
std::string NormalizeLineBreaks(std::string_view text);

// Lines joined with CR LF after each, as the program writes text files.
std::string JoinLinesCrLf(const std::vector<std::string>& lines);

}  // namespace quorvex
