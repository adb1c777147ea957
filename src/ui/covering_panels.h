#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <vector>

class QEvent;

namespace quorvex {

// The panels that cover part or all of the window: the help, the browsers and
// the all-data screen. While one is shown, the keyboard stays among what is
// shown: focus moves into the panel as it opens, Tab and Shift+Tab go round
// its own controls only, and when it closes focus goes back to where it was.
// A panel may hide what it covers whole, so that nothing under it can be
// reached, pressed by a key or read out by a screen reader.
class CoveringPanels : public QObject {
  Q_OBJECT

 public:
  explicit CoveringPanels(QObject* parent = nullptr) : QObject(parent) {}

  // Panels added later stand over those added earlier. `covered`, when given,
  // is hidden while the panel shows.
  void Add(QWidget& panel, QWidget* covered = nullptr);

  // The panel shown last that is still in sight, or null.
  QWidget* Top() const;

  // Tab (next) or Shift+Tab within the top panel; false when none is shown.
  bool MoveFocus(bool next);

  // Whether a shown panel lies over any part of `widget` (which is not its own).
  bool Covers(const QWidget& widget) const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct Cover {
    QPointer<QWidget> panel;
    QPointer<QWidget> covered;
    QPointer<QWidget> focusBefore;
  };

  void Opened(Cover& cover);
  void Closed(Cover& cover);

  std::vector<Cover> covers_;
  std::vector<QPointer<QWidget>> shown_;  // in the order they opened
};

// The controls of `panel` that Tab reaches, in Tab's order.
std::vector<QWidget*> TabStops(const QWidget& panel);

}  // namespace quorvex
