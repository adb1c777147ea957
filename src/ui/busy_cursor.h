#pragma once

#include <Qt>

namespace quorvex {

// The busy cursor over the program's windows for as long as it lives: the
// wait cursor for a step that holds the window up (it shows at once, before
// the step keeps the event loop from changing it), the busy arrow for work
// the window goes on beside. Scopes nest.
class BusyCursor {
 public:
  explicit BusyCursor(Qt::CursorShape shape = Qt::WaitCursor);
  ~BusyCursor();
  BusyCursor(const BusyCursor&) = delete;
  BusyCursor& operator=(const BusyCursor&) = delete;
};

}  // namespace quorvex
