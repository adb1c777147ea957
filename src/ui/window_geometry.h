#pragma once

class QWidget;

namespace quorvex {

// The window's size and place between runs, in the user's settings file. A
// saved place that no screen shows any more is brought back onto one by Qt.
void RestoreWindowGeometry(QWidget& window);

// Writes the window's size and place as [Window] Geometry, only when they are
// not what the file holds already, and keeps every other line of the file as
// the user wrote it (see SetIniValue). A file that cannot be read is left alone.
void SaveWindowGeometry(const QWidget& window);

}  // namespace quorvex
