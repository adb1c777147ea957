#pragma once

#include <string>

namespace quorvex {

// The file name of the window program, which lives beside `quorvex`.
inline constexpr const char* kWindowProgram = "quorvex-window";

// Replaces this process by the window program in `programDir`, handing it the
// file to open (empty for none). Returns only when that program cannot be
// started, with the reason.
std::string StartWindowProgram(const std::string& programDir, const std::string& fileToLoad);

}  // namespace quorvex
