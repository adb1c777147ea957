#pragma once

#include <QKeySequence>
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <vector>

class QEvent;

namespace quorvex {

// How a panel takes part in the frame.
struct PanelOptions {
  // What Esc does to close the panel; hide() when empty.
  std::function<void()> close;
  // The panel is the main window's own and closes when another panel opens.
  bool closesUnderOthers = false;
  // The window's keys the panel takes as its own (the all-data screen's Ctrl+F).
  std::vector<QKeySequence> ownKeys;
};

// The one frame of everything that covers part or all of the window: the
// panels (the help, the test browser, the all-data screen and its browser,
// the activity, threads and Collect Pages panels) and the panes that can be
// enlarged over their neighbours.
//
// While a panel shows, it holds the keyboard: focus moves into it as it
// opens, Tab and Shift+Tab go round its own controls only (a table or a text
// pane in it passes Tab on rather than taking it), the window's keys do
// nothing but Exit (the window asks Holding()), Esc closes the top panel,
// and when it closes focus goes back to where it was. Panels opened over a
// panel stand on it and close in turn, the top one first, except that the
// help and the test browser, which are the main window's own, close when
// another panel opens.
//
// What a panel or an enlarged pane covers wholly is hidden while it covers,
// so that Tab cannot reach it, no key can change it unseen and screen
// readers are told it is not showing. The main page under a panel that
// covers it all is hidden whole; of a panel under another, its controls are
// hidden and the panel itself stays, so that its own opening and closing
// still reach the frame.
class CoveringPanels : public QObject {
  Q_OBJECT

 public:
  explicit CoveringPanels(QObject* parent = nullptr) : QObject(parent) {}

  // The main window's page of controls, under every panel.
  void SetPage(QWidget& page) { page_ = &page; }
  // A panel: it covers while it shows.
  void Add(QWidget& panel, PanelOptions options = {});
  // A pane that may be enlarged over its neighbours: it holds no key, but
  // hides what it covers wholly.
  void AddPane(QWidget& pane);

  // The panel shown last that is still showing, or null.
  QWidget* Top() const;
  // Whether a panel holds the keyboard.
  bool Holding() const { return Top() != nullptr; }
  // Whether the top panel takes `keys` as its own.
  bool TopTakes(const QKeySequence& keys) const;
  // Esc: closes the top panel; false when none shows.
  bool CloseTop();

  // Tab (next) or Shift+Tab within the top panel; false when none is shown.
  bool MoveFocus(bool next);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct Cover {
    QPointer<QWidget> widget;
    bool pane = false;
    PanelOptions options;
    QPointer<QWidget> focusBefore;
  };

  Cover* Find(const QObject* widget);
  void Opened(Cover& cover);
  void Closed(Cover& cover);
  // Hides what the shown panels and panes cover wholly and shows again what
  // they no longer cover.
  void Recompute();
  std::vector<QWidget*> CoveredBy(const Cover& cover, std::size_t stackIndex) const;
  bool ShownByOwner(const QWidget& widget) const;
  void SetHidden(QWidget& widget, bool hidden);

  QPointer<QWidget> page_;
  std::vector<Cover> covers_;
  std::vector<QPointer<QWidget>> shown_;  // the panels, in the order they opened
  std::vector<QPointer<QWidget>> hidden_;  // what the frame has hidden
  bool changing_ = false;  // the frame itself shows or hides widgets
};

// The controls of `panel` that Tab reaches, in Tab's order.
std::vector<QWidget*> TabStops(const QWidget& panel);

}  // namespace quorvex
