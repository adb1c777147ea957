#include "ui/busy_cursor.h"

#include <QApplication>
#include <QCursor>

namespace quorvex {

BusyCursor::BusyCursor(Qt::CursorShape shape) {
  // The window system takes the new cursor at once, while the step runs.
  QApplication::setOverrideCursor(QCursor(shape));
}

BusyCursor::~BusyCursor() {
  QApplication::restoreOverrideCursor();
}

}  // namespace quorvex
