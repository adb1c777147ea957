#include "ui/covering_panels.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QEvent>
#include <QPlainTextEdit>
#include <QPoint>
#include <QRect>
#include <QTextEdit>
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

// Where the widget stands in its window, shown or not.
QRect WindowRect(const QWidget& widget) {
  return {widget.mapTo(widget.window(), QPoint(0, 0)), widget.size()};
}

// Tab leaves a table or a text pane of a panel for the next control, as it
// leaves the all-data grid: a table would take it from cell to cell, round
// and round, and never reach the panel's buttons.
void PassTabOn(QWidget& panel) {
  for (auto* view : panel.findChildren<QAbstractItemView*>()) view->setTabKeyNavigation(false);
  for (auto* text : panel.findChildren<QPlainTextEdit*>()) text->setTabChangesFocus(true);
  for (auto* text : panel.findChildren<QTextEdit*>()) text->setTabChangesFocus(true);
}

void FocusFirstStop(const QWidget& panel) {
  const std::vector<QWidget*> stops = TabStops(panel);
  if (!stops.empty()) stops.front()->setFocus(Qt::OtherFocusReason);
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

void CoveringPanels::Add(QWidget& panel, PanelOptions options) {
  covers_.push_back({&panel, false, std::move(options), nullptr});
  PassTabOn(panel);
  panel.installEventFilter(this);
}

void CoveringPanels::AddPane(QWidget& pane) {
  covers_.push_back({&pane, true, {}, nullptr});
  pane.installEventFilter(this);
}

CoveringPanels::Cover* CoveringPanels::Find(const QObject* widget) {
  const auto found = std::find_if(covers_.begin(), covers_.end(),
                                  [widget](const Cover& cover) { return cover.widget == widget; });
  return found == covers_.end() ? nullptr : &*found;
}

QWidget* CoveringPanels::Top() const {
  for (auto it = shown_.rbegin(); it != shown_.rend(); ++it) {
    if (*it != nullptr && (*it)->isVisible()) return *it;
  }
  return nullptr;
}

bool CoveringPanels::TopTakes(const QKeySequence& keys) const {
  const QWidget* top = Top();
  const auto cover = std::find_if(covers_.begin(), covers_.end(),
                                  [top](const Cover& c) { return top != nullptr && c.widget == top; });
  if (cover == covers_.end()) return false;
  const std::vector<QKeySequence>& own = cover->options.ownKeys;
  return std::find(own.begin(), own.end(), keys) != own.end();
}

bool CoveringPanels::CloseTop() {
  QWidget* top = Top();
  if (top == nullptr) return false;
  const Cover* cover = Find(top);
  if (cover != nullptr && cover->options.close) {
    cover->options.close();
  } else {
    top->hide();
  }
  return true;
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

bool CoveringPanels::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  const bool shown = type == QEvent::ShowToParent;
  const bool hidden = type == QEvent::HideToParent;
  const bool moved = type == QEvent::Move || type == QEvent::Resize;
  if (changing_ || !(shown || hidden || moved)) return QObject::eventFilter(watched, event);
  Cover* cover = Find(watched);
  if (cover != nullptr && !cover->pane && (shown || hidden)) {
    if (shown) {
      Opened(*cover);
    } else {
      Closed(*cover);
    }
  } else if (cover != nullptr || shown) {
    // A pane that grew or shrank, a panel that moved, or a control the
    // program showed while a panel covers it.
    Recompute();
  }
  return QObject::eventFilter(watched, event);
}

void CoveringPanels::Opened(Cover& cover) {
  QWidget& panel = *cover.widget;
  shown_.erase(std::remove(shown_.begin(), shown_.end(), cover.widget), shown_.end());
  // Where focus was is taken before hiding what the panel covers moves it.
  QWidget* focus = QApplication::focusWidget();
  // The main window's own panels give way; focus that was in one goes back,
  // once this panel closes, to where it was before that one opened.
  for (const QPointer<QWidget>& other : std::vector<QPointer<QWidget>>(shown_)) {
    Cover* below = Find(other);
    if (other == nullptr || below == nullptr || !below->options.closesUnderOthers ||
        other->isAncestorOf(&panel) || !other->isVisible()) {
      continue;
    }
    if (Inside(*other, focus)) focus = below->focusBefore;
    if (below->options.close) {
      below->options.close();
    } else {
      other->hide();
    }
  }
  const bool outside = !Inside(panel, focus);
  if (outside) cover.focusBefore = focus;
  shown_.push_back(cover.widget);
  PassTabOn(panel);
  Recompute();
  if (outside) FocusFirstStop(panel);
}

void CoveringPanels::Closed(Cover& cover) {
  shown_.erase(std::remove(shown_.begin(), shown_.end(), cover.widget), shown_.end());
  Recompute();
  QWidget* back = cover.focusBefore;
  cover.focusBefore = nullptr;
  QWidget* top = Top();
  if (back != nullptr && back->isVisible() && back->isEnabled() &&
      (top == nullptr || Inside(*top, back))) {
    back->setFocus(Qt::OtherFocusReason);
  } else if (top != nullptr) {
    FocusFirstStop(*top);
  }
}

bool CoveringPanels::ShownByOwner(const QWidget& widget) const {
  const bool hiddenHere = std::find(hidden_.begin(), hidden_.end(), &widget) != hidden_.end();
  return hiddenHere || !widget.isHidden();
}

std::vector<QWidget*> CoveringPanels::CoveredBy(const Cover& cover, std::size_t stackIndex) const {
  const QWidget& over = *cover.widget;
  const QRect area = WindowRect(over);
  // What lies under it: a pane's neighbours; under a panel, the main page and
  // the panels that opened before it.
  std::vector<QWidget*> layers;
  if (cover.pane) {
    layers.push_back(over.parentWidget());
  } else {
    layers.push_back(page_);
    for (std::size_t k = 0; k < stackIndex && k < shown_.size(); ++k) layers.push_back(shown_[k]);
  }
  std::vector<QWidget*> covered;
  for (QWidget* layer : layers) {
    if (layer == nullptr || layer == &over) continue;
    // The main page may be hidden by the frame itself, under another panel.
    const bool hiddenHere = std::find(hidden_.begin(), hidden_.end(), layer) != hidden_.end();
    if (!layer->isVisible() && !hiddenHere) continue;
    const bool under = !layer->isAncestorOf(&over);
    const bool whole = under && area.contains(WindowRect(*layer));
    if (whole && layer == page_) {
      covered.push_back(layer);
      continue;
    }
    for (QWidget* child : layer->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
      if (child->isWindow() || child == &over || child->isAncestorOf(&over)) continue;
      // A panel is a layer of its own, covered while it is shown.
      const auto isPanel = [child](const Cover& c) { return !c.pane && c.widget == child; };
      if (std::any_of(covers_.begin(), covers_.end(), isPanel)) continue;
      if (!ShownByOwner(*child)) continue;
      if (whole || area.contains(WindowRect(*child))) covered.push_back(child);
    }
  }
  return covered;
}

void CoveringPanels::Recompute() {
  if (changing_) return;
  std::vector<QWidget*> wanted;
  for (std::size_t k = 0; k < shown_.size(); ++k) {
    const Cover* cover = Find(shown_[k]);
    if (cover == nullptr || !cover->widget->isVisible()) continue;
    const std::vector<QWidget*> covered = CoveredBy(*cover, k);
    wanted.insert(wanted.end(), covered.begin(), covered.end());
  }
  for (const Cover& cover : covers_) {
    if (!cover.pane || cover.widget == nullptr || !ShownByOwner(*cover.widget)) continue;
    const std::vector<QWidget*> covered = CoveredBy(cover, 0);
    wanted.insert(wanted.end(), covered.begin(), covered.end());
  }
  changing_ = true;
  // What no longer lies under anything shows again first, so that focus
  // moved off a control hidden next can land on it.
  std::vector<QPointer<QWidget>> still;
  for (const QPointer<QWidget>& widget : hidden_) {
    if (widget == nullptr) continue;
    if (std::find(wanted.begin(), wanted.end(), widget) == wanted.end()) {
      SetHidden(*widget, false);
    } else {
      still.push_back(widget);
    }
  }
  hidden_ = std::move(still);
  for (QWidget* widget : wanted) {
    if (std::find(hidden_.begin(), hidden_.end(), widget) == hidden_.end()) {
      hidden_.push_back(widget);
    }
    SetHidden(*widget, true);
  }
  changing_ = false;
}

void CoveringPanels::SetHidden(QWidget& widget, bool hidden) {
  if (hidden) {
    widget.installEventFilter(this);
    if (!widget.isHidden()) widget.hide();
    return;
  }
  if (Find(&widget) == nullptr) widget.removeEventFilter(this);
  widget.show();
}

}  // namespace quorvex
