#pragma once

class QScrollArea;
class QWidget;

namespace quorvex {

// Scrolls `area` so that a control that takes the focus within it shows
// whole (as much of it as the area's view holds), whatever moved the focus
// there: Tab, a key such as Ctrl+F, a panel opening or closing. The scroll
// area's own scrolling brings only a field's caret into sight.
void KeepFocusInSight(QScrollArea& area);

// Scrolls `area` so that `control`, inside its content, shows whole.
void ScrollIntoSight(QScrollArea& area, const QWidget& control);

}  // namespace quorvex
