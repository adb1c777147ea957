#pragma once

#include <string>

namespace quorvex {

// Runs the program as a window until the user closes it; returns the exit code.
// A non-empty `fileToLoad` is loaded into the page editor before the window shows.
// `programDir` ends with a path separator; `fileToLoad` empty means none.
int RunWindow(int argc, char** argv, const std::string& programDir, const std::string& fileToLoad);

}  // namespace quorvex
