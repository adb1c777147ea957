#include "ui/covering_panels.h"

#include <QApplication>
#include <QEvent>
#include <QPoint>
#include <QRect>
#include <algorithm>

namespace quorvex {
namespace {

bool TakesTab(const QWidget& widget) {
  return widget.isVisible() && widget.isEnabled() && widget.focusProxy() == nullptr &&
         (widget.focusPolicy() & Qt::TabFocus) != 0;
}

bool Inside(const QWidget& panel, const QWidget* widget) {
  return widget != nullptr && (widget == &panel || panel.isAncestorOf(widget));
}

}  // namespace

std::vector<QWidget*> TabStops(const QWidget& panel) {
  std::vector<QWidget*> stops;
  // The focus chain runs round the whole window, in Tab's order.
  QWidget* widget = panel.nextInFocusChain();
  for (int guard = 0; widget != nullptr && widget != &panel && guard < 100000; ++guard) {
    if (panel.isAncestorOf(widget) && TakesTab(*widget)) stops.push_back(widget);
    widget = widget->nextInFocusChain();
  }
  return stops;
}

void CoveringPanels::Add(QWidget& panel, QWidget* covered) {
  covers_.push_back({&panel, covered, nullptr});
  panel.installEventFilter(this);
}

QWidget* CoveringPanels::Top() const {
  for (auto it = shown_.rbegin(); it != shown_.rend(); ++it) {
    if (*it != nullptr && (*it)->isVisible()) return *it;
  }
  return nullptr;
}

bool CoveringPanels::MoveFocus(bool next) {
  QWidget* top = Top();
  if (top == nullptr) return false;
  const std::vector<QWidget*> stops = TabStops(*top);
  if (stops.empty()) return true;
  const auto count = static_cast<long>(stops.size());
  const auto found = std::find(stops.begin(), stops.end(), QApplication::focusWidget());
  long index = found == stops.end() ? (next ? -1 : 0) : found - stops.begin();
  index = ((index + (next ? 1 : -1)) % count + count) % count;
  stops[static_cast<std::size_t>(index)]->setFocus(next ? Qt::TabFocusReason
                                                        : Qt::BacktabFocusReason);
  return true;
}

bool CoveringPanels::Covers(const QWidget& widget) const {
  const auto inWindow = [](const QWidget& w) {
    return QRect(w.mapTo(w.window(), QPoint(0, 0)), w.size());
  };
  for (const QPointer<QWidget>& panel : shown_) {
    if (panel == nullptr || !panel->isVisible() || Inside(*panel, &widget)) continue;
    if (inWindow(*panel).intersects(inWindow(widget))) return true;
  }
  return false;
}

bool CoveringPanels::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type == QEvent::ShowToParent || type == QEvent::HideToParent) {
    for (Cover& cover : covers_) {
      if (cover.panel != watched) continue;
      if (type == QEvent::ShowToParent) {
        Opened(cover);
      } else {
        Closed(cover);
      }
    }
  }
  return QObject::eventFilter(watched, event);
}

void CoveringPanels::Opened(Cover& cover) {
  QWidget& panel = *cover.panel;
  shown_.erase(std::remove(shown_.begin(), shown_.end(), cover.panel), shown_.end());
  shown_.push_back(cover.panel);
  // Where focus was is taken before hiding what the panel covers moves it.
  QWidget* focus = QApplication::focusWidget();
  const bool outside = !Inside(panel, focus);
  if (outside) cover.focusBefore = focus;
  if (cover.covered != nullptr) cover.covered->hide();
  if (!outside) return;
  const std::vector<QWidget*> stops = TabStops(panel);
  if (!stops.empty()) stops.front()->setFocus(Qt::OtherFocusReason);
}

void CoveringPanels::Closed(Cover& cover) {
  shown_.erase(std::remove(shown_.begin(), shown_.end(), cover.panel), shown_.end());
  if (cover.covered != nullptr) cover.covered->show();
  QWidget* back = cover.focusBefore;
  cover.focusBefore = nullptr;
  if (back != nullptr && back->isVisible() && back->isEnabled()) {
    back->setFocus(Qt::OtherFocusReason);
  } else if (QWidget* top = Top()) {
    const std::vector<QWidget*> stops = TabStops(*top);
    if (!stops.empty()) stops.front()->setFocus(Qt::OtherFocusReason);
  }
}

}  // namespace quorvex
