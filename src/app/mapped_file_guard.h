#pragma once

#include <string>

namespace quorvex {

// A file the command line maps can be cut short by another program while it
// is read; touching the lost part raises SIGBUS. From this call on, that ends
// the process with the message "quorvex: FILE was cut short while it was
// read" and exit status 1, instead of a crash.
void ExitCleanlyIfCutShort(const std::string& file);

}  // namespace quorvex
