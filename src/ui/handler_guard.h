#pragma once

#include <functional>

#include "controls/desktop.h"

namespace quorvex {

// Runs one user command from a widget's signal. Whatever the command throws is
// shown to the user as a message, so no exception leaves a Qt slot.
void RunHandler(Desktop& desktop, const std::function<void()>& handler);

}  // namespace quorvex
