#pragma once

#include <string>

namespace quorvex {

// Where "Make HTML Table" saves the table for the test browser: the program's
// folder when it can be written, else the user's application data folder
// (created when missing). `programDir` ends with a path separator.
std::string TestFileLocation(const std::string& programDir);

}  // namespace quorvex
