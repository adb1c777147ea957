#pragma once

class QWidget;

namespace quorvex {

// The window's size and place between runs, in the user's settings file. A
// saved place that no screen shows any more is brought back onto one by Qt.
void RestoreWindowGeometry(QWidget& window);
void SaveWindowGeometry(const QWidget& window);

}  // namespace quorvex
