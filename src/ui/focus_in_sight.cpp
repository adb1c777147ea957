#include "ui/focus_in_sight.h"

#include <QApplication>
#include <QPoint>
#include <QRect>
#include <QScrollArea>
#include <QScrollBar>
#include <QWidget>

namespace quorvex {
namespace {

// The bar's value that shows [start, end) in a view `length` long: the end in
// sight first, then the start, which wins where the two cannot both show.
int ValueShowing(const QScrollBar& bar, int start, int end, int length) {
  int value = bar.value();
  if (end > value + length) value = end - length;
  if (start < value) value = start;
  return value;
}

}  // namespace

void ScrollIntoSight(QScrollArea& area, const QWidget& control) {
  const QWidget* content = area.widget();
  if (content == nullptr || !content->isAncestorOf(&control)) return;
  const QRect place(control.mapTo(content, QPoint(0, 0)), control.size());
  const QSize view = area.viewport()->size();
  QScrollBar& across = *area.horizontalScrollBar();
  QScrollBar& down = *area.verticalScrollBar();
  across.setValue(ValueShowing(across, place.left(), place.left() + place.width(), view.width()));
  down.setValue(ValueShowing(down, place.top(), place.top() + place.height(), view.height()));
}

void KeepFocusInSight(QScrollArea& area) {
  QObject::connect(qApp, &QApplication::focusChanged, &area,
                   [&area](QWidget* /*before*/, QWidget* now) {
                     if (now != nullptr) ScrollIntoSight(area, *now);
                   });
}

}  // namespace quorvex
