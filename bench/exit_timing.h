#pragma once

#include <cstddef>

namespace quorvex::bench {

// The option that makes window_bench the program's window for one exit.
inline constexpr const char* kExitChildOption = "--exit-window";

// Runs the program's own window (RunWindow, as quorvex-window does) on the
// pages file: Make List, Make HTML Table, a pause as a user would take, then
// a click on Exit. Prints on standard output the steady clock, in
// nanoseconds, at the click and when the window's event loop has ended.
int RunWindowUntilExit(const char* program, const char* pagesFile);

// Runs RunWindowUntilExit `runs` times, each in a process of its own started
// from `program`, with the settings and data folders in a scratch folder,
// and reports the medians from the click on Exit until the event loop ended
// and until the process had ended.
void TimeExit(const char* program, const char* pagesFile, std::size_t runs);

}  // namespace quorvex::bench
