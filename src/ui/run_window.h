#pragma once

#include <string>

namespace quorvex {

// Runs the program as a window until the user closes it; returns the exit code.
// A non-empty `fileToLoad` is loaded into the page editor before the window shows.
int RunWindow(int argc, char** argv, const std::string& fileToLoad);

}  // namespace quorvex
