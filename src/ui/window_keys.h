#pragma once

#include <QKeySequence>
#include <vector>

class QKeyEvent;

namespace quorvex {

// A key of the main window: the button it presses and what it does, for the
// help. Each works from every control, the page editor included.
struct WindowKey {
  QKeySequence keys;
  const char* button;
  const char* what;
};

// The main window's keys, in the order the help lists them.
const std::vector<WindowKey>& WindowKeys();

// Ctrl+F: the find field of what is shown (the all-data grid or the post list).
QKeySequence FindKey();
// Opens the threads panel, from the main window and over every screen.
QKeySequence ThreadsKey();

// Whether the event is one of the window's keys (the keypad's Enter counts as
// Return): such a key is never an editing key, whatever the desktop binds to it.
bool IsWindowKey(const QKeyEvent& event);

}  // namespace quorvex
