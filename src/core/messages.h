#pragma once

#include <functional>
#include <string>

namespace quorvex {

// Where the poster-data operations send the messages that the window shows in a
// message box (and the command line writes to standard error), one call per box.
using ShowMessageFn = std::function<void(const std::string&)>;

}  // namespace quorvex
