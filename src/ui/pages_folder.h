#pragma once

#include <string>

namespace quorvex {

// Where loading and saving pasted pages start: beside the build, in the
// source tree's examples/ (so a first run finds the sample pages at once);
// for an installed program, the user's documents folder. Ends with '/'.
std::string PagesFolder(const std::string& programDir);

}  // namespace quorvex
