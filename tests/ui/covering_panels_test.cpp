// Every panel that covers the window, through the one frame they share: while
// it shows, the window's keys do nothing (Ctrl+Q aside), Tab and Shift+Tab go
// round its own controls and only those, Esc closes the top one and focus goes
// back where it was, and what it covers tells screen readers it is not
// showing. An enlarged pane keeps Tab and screen readers off what it covers.
#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QAccessible>
#include <QApplication>
#include <QElapsedTimer>
#include <QKeySequence>
#include <QPushButton>
#include <QRect>
#include <QScrollArea>
#include <QSignalSpy>
#include <QStringList>
#include <QTest>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <QWidget>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "all_data_panel_fixture.h"
#include "screen_reader_recorder.h"
#include "ui/covering_panels.h"
#include "ui/local_page_server.h"
#include "ui/test_browser_widget.h"
#include "ui/window_keys.h"

namespace quorvex::testing {
namespace {

constexpr int kWebTabTimeoutMs = 10000;
// Generous: the first table also starts the browser engine.
constexpr int kTableTimeoutMs = 60000;

QRect WindowRect(const QWidget& widget) {
  return {widget.mapTo(widget.window(), QPoint(0, 0)), widget.size()};
}

bool ShowsToScreenReaders(QWidget& widget) {
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&widget);
  return accessible != nullptr && !accessible->state().invisible;
}

std::string NameOf(const QWidget* widget) {
  if (widget == nullptr) return "(none)";
  const QString name = widget->objectName();
  return name.isEmpty() ? std::string(widget->metaObject()->className()) : name.toStdString();
}

// The keys of the README's "Keyboard and window" table that act on the
// window (Esc and Ctrl+Q have tests of their own), and the keypad's Ctrl+Enter.
std::vector<QKeySequence> WindowKeysButExit() {
  std::vector<QKeySequence> keys;
  for (const WindowKey& key : WindowKeys()) {
    if (key.keys != QKeySequence(QStringLiteral("Ctrl+Q"))) keys.push_back(key.keys);
  }
  keys.push_back(FindKey());
  keys.push_back(ThreadsKey());
  keys.push_back(QKeySequence(Qt::ControlModifier | Qt::KeypadModifier | Qt::Key_Enter));
  return keys;
}

class CoveringPanelsTest;

const QStringList kPanelNames = {
    QStringLiteral("HelpPanel"),    QStringLiteral("AllDataPanel"), QStringLiteral("TimePanel"),
    QStringLiteral("ThreadsPanel"), QStringLiteral("CollectPanel"), QStringLiteral("BrowserPanel"),
    QStringLiteral("Browser2Panel")};

// A panel of the table: how a user opens it, and where Esc leaves the user.
struct PanelCase {
  const char* name;
  const char* panel;
  std::function<void(CoveringPanelsTest&)> open;
  // Shown under it once Esc has closed it; none for the main window.
  const char* under;
  // The control that has the focus once it has closed.
  const char* focusAfter;
  // A window key the panel takes as its own, and the control it leads to.
  const char* ownKey = nullptr;
  const char* ownKeyFocus = nullptr;
};

std::ostream& operator<<(std::ostream& out, const PanelCase& c) {
  return out << c.name;
}

// What the window's keys could change.
struct Seen {
  std::string pages;
  std::string clipboard;
  std::size_t dialogs = 0;
  std::size_t messages = 0;
  std::vector<std::string> shown;
  std::string focus;
  int lists = 0;
  bool operator==(const Seen&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Seen& seen) {
  out << "focus " << seen.focus << ", shown";
  for (const std::string& panel : seen.shown) out << " " << panel;
  return out << ", " << seen.dialogs << " dialogs, " << seen.messages << " messages, "
             << seen.lists << " lists made";
}

class CoveringPanelsTest : public AllDataPanelTest {
 public:
  CoveringPanelsTest() {
    QApplication::setActiveWindow(&form);
    EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
  }

  LocalPageServer searchServer;

  // What the table's rows use to open their panels.
  void OpenByKey(const char* from, const QKeySequence& keys) {
    FocusOn(from);
    Press(keys);
  }
  void ChooseItem(const char* item) { Choose(item); }
  void FocusOn(const char* name) { Find<QWidget>(name).setFocus(Qt::OtherFocusReason); }
  TextPane& ReportPane() { return form.Logic().AllData().Controls().GridMemo; }
  // The search goes to a page of the test's own, without a link, and has
  // loaded it: a page still loading, or the engine's page for an address it
  // cannot reach, may keep a Tab for itself or for its own links.
  void SearchOnALocalPage() {
    WebSettings settings = form.Logic().Web().Settings();
    settings.SearchEngineAddress = searchServer.Address(QString()).toStdString();
    form.Logic().Web().SetSettings(settings);
  }
  void WaitForTheSearchPage() {
    auto& view = Find<QWebEngineView>("WebBrowser2");
    QElapsedTimer waited;
    waited.start();
    while ((view.url().isEmpty() || view.page()->isLoading()) &&
           waited.elapsed() < kTableTimeoutMs) {
      QTest::qWait(10);
    }
  }
  // The test browser has drawn the table: its web page is one of its controls.
  void WaitForTheTable() {
    QElapsedTimer waited;
    waited.start();
    const auto shown = [this] {
      QWebEngineView* view = form.TestBrowser().WebView();
      return view == nullptr || view->isVisible();
    };
    while (!shown() && waited.elapsed() < kTableTimeoutMs) QTest::qWait(10);
    ASSERT_TRUE(shown());
  }
  void AnswerNextChoice(std::vector<int> answer) { desktop.choiceAnswers.push_back(answer); }

 protected:
  static QWidget* Focus() { return QApplication::focusWidget(); }
  void Press(const QKeySequence& keys, QWidget* to = nullptr) {
    const QKeyCombination combination = keys[0];
    QWidget* target = to != nullptr ? to : Focus() != nullptr ? Focus() : &form;
    QTest::keyClick(target, combination.key(), combination.keyboardModifiers());
  }
  void Press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    Press(QKeySequence(QKeyCombination(modifiers, static_cast<Qt::Key>(key))));
  }
  bool Shown(const char* name) { return Find<QWidget>(name).isVisible(); }

  // The window made, the list made once (each Make List after it is counted).
  void MakeTheList() {
    PasteAndMakeList(ThreePostersText());
    listsMade_ = std::make_unique<QSignalSpy>(List("PostList").model(),
                                              &QAbstractItemModel::modelReset);
  }

  Seen Now() {
    Seen seen;
    seen.pages = form.Logic().Editor().Text();
    seen.clipboard = desktop.clipboard;
    seen.dialogs = desktop.dialogFolders.size();
    seen.messages = desktop.messages.size();
    for (const QString& panel : kPanelNames + QStringList{QStringLiteral("PostListFindBar")}) {
      if (Find<QWidget>(panel.toLatin1().constData()).isVisible()) {
        seen.shown.push_back(panel.toStdString());
      }
    }
    seen.focus = NameOf(Focus());
    seen.lists = listsMade_ != nullptr ? static_cast<int>(listsMade_->count()) : 0;
    return seen;
  }

  static bool InWebView(const QWidget* widget) {
    for (; widget != nullptr; widget = widget->parentWidget()) {
      if (qobject_cast<const QWebEngineView*>(widget) != nullptr) return true;
    }
    return false;
  }

  // A web page takes Tab for its own links and hands the focus back a moment
  // after the key, once past them.
  static void WaitForFocusOn(const QWidget* expected) {
    QElapsedTimer waited;
    waited.start();
    while (Focus() != expected && InWebView(Focus()) && waited.elapsed() < kWebTabTimeoutMs) {
      QTest::qWait(10);
    }
  }

  // Presses Tab (or Shift+Tab) once more than the panel has stops, from its
  // first: focus goes to each stop in turn and comes round. A web page takes
  // Tab for its own links and hands it back once past them, a moment later.
  void ExpectTabGoesRound(QWidget& panel, bool forward) {
    SCOPED_TRACE(forward ? "Tab" : "Shift+Tab");
    const std::vector<QWidget*> stops = TabStops(panel);
    ASSERT_FALSE(stops.empty());
    stops.front()->setFocus(Qt::OtherFocusReason);
    const auto count = static_cast<long>(stops.size());
    for (long k = 1; k <= count; ++k) {
      const long next = forward ? k % count : ((count - k) % count + count) % count;
      QWidget* expected = stops[static_cast<std::size_t>(next)];
      // Shift+Tab as a keyboard sends it: the web engine reads the Shift.
      Press(forward ? Qt::Key_Tab : Qt::Key_Backtab,
            forward ? Qt::NoModifier : Qt::ShiftModifier);
      WaitForFocusOn(expected);
      ASSERT_EQ(Focus(), expected) << "from stop " << k - 1 << " to " << NameOf(expected)
                                   << ", not " << NameOf(Focus());
    }
  }

  // Every control lying wholly under the panel tells screen readers it is not
  // showing; the panel's own controls tell them they are. (A panel under
  // another is no control: its controls are, and they are hidden.)
  void ExpectCoveredHidden(QWidget& panel) {
    const QRect area = WindowRect(panel);
    for (QWidget* widget : form.findChildren<QWidget*>()) {
      if (widget->isWindow() || widget == &panel || panel.isAncestorOf(widget) ||
          widget->isAncestorOf(&panel) || !area.contains(WindowRect(*widget)) ||
          kPanelNames.contains(widget->objectName())) {
        continue;
      }
      EXPECT_FALSE(ShowsToScreenReaders(*widget)) << NameOf(widget) << " under " << NameOf(&panel);
    }
    for (QWidget* stop : TabStops(panel)) {
      EXPECT_TRUE(ShowsToScreenReaders(*stop)) << NameOf(stop);
    }
  }

 private:
  std::unique_ptr<QSignalSpy> listsMade_;
};

class EveryPanelTest : public CoveringPanelsTest, public ::testing::WithParamInterface<PanelCase> {
 protected:
  void OpenThePanel() {
    MakeTheList();
    GetParam().open(*this);
    ASSERT_TRUE(Shown(GetParam().panel));
  }
  QWidget& Panel() { return Find<QWidget>(GetParam().panel); }
};

TEST_P(EveryPanelTest, TheWindowsKeysDoNothingWhileItCovers) {
  OpenThePanel();
  for (QWidget* stop : TabStops(Panel())) {
    for (const QKeySequence& keys : WindowKeysButExit()) {
      SCOPED_TRACE(NameOf(stop) + ": " + keys.toString().toStdString());
      stop->setFocus(Qt::OtherFocusReason);
      const Seen before = Now();
      Press(keys);
      if (GetParam().ownKey != nullptr && keys == QKeySequence(QString::fromLatin1(GetParam().ownKey))) {
        EXPECT_EQ(NameOf(Focus()), GetParam().ownKeyFocus);
        continue;
      }
      EXPECT_EQ(Now(), before);
    }
  }
  EXPECT_TRUE(Shown(GetParam().panel));
  // Ctrl+Q exits from everywhere.
  Press(Qt::Key_Q, Qt::ControlModifier);
  EXPECT_FALSE(form.isVisible());
}

TEST_P(EveryPanelTest, TabAndShiftTabGoRoundItsControlsOnly) {
  OpenThePanel();
  EXPECT_TRUE(Panel().isAncestorOf(Focus())) << "focus went onto it: " << NameOf(Focus());
  ExpectTabGoesRound(Panel(), true);
  ExpectTabGoesRound(Panel(), false);
}

TEST_P(EveryPanelTest, EscClosesItAndFocusGoesBack) {
  OpenThePanel();
  Press(Qt::Key_Escape);
  EXPECT_FALSE(Shown(GetParam().panel));
  if (GetParam().under != nullptr) {
    EXPECT_TRUE(Shown(GetParam().under));
  }
  EXPECT_EQ(NameOf(Focus()), GetParam().focusAfter);
  EXPECT_TRUE(desktop.messages.empty());
}

TEST_P(EveryPanelTest, WhatItCoversIsNotShowingToScreenReaders) {
  OpenThePanel();
  ExpectCoveredHidden(Panel());
  Press(Qt::Key_Escape);
  // Uncovered, it shows again.
  QWidget& back = GetParam().under != nullptr ? Find<QWidget>(GetParam().under)
                                              : Find<QWidget>("MainPage");
  for (QWidget* stop : TabStops(back)) {
    EXPECT_TRUE(ShowsToScreenReaders(*stop)) << NameOf(stop);
  }
}

const PanelCase kPanels[] = {
    {"Help", "HelpPanel",
     [](CoveringPanelsTest& t) { t.OpenByKey("Memo1", QKeySequence(Qt::Key_F1)); }, nullptr,
     "Memo1"},
    {"AllData", "AllDataPanel",
     [](CoveringPanelsTest& t) { t.OpenByKey("Memo1", QKeySequence(QStringLiteral("Ctrl+D"))); },
     nullptr, "Memo1", "Ctrl+F", "FindPosterEdit"},
    {"Activity", "TimePanel",
     [](CoveringPanelsTest& t) { t.OpenByKey("ActivityButton", QKeySequence(Qt::Key_Space)); },
     nullptr, "ActivityButton"},
    {"Threads", "ThreadsPanel", [](CoveringPanelsTest& t) { t.OpenByKey("PostList", ThreadsKey()); },
     nullptr, "PostList"},
    {"CollectPages", "CollectPanel",
     [](CoveringPanelsTest& t) {
       t.OpenByKey("Memo1", QKeySequence(QStringLiteral("Ctrl+Shift+O")));
     },
     nullptr, "Memo1"},
    {"TestBrowser", "BrowserPanel",
     [](CoveringPanelsTest& t) {
       t.OpenByKey("PostList", QKeySequence(QStringLiteral("Ctrl+T")));
       t.WaitForTheTable();
     },
     nullptr, "PostList"},
    {"SearchBrowser", "Browser2Panel",
     [](CoveringPanelsTest& t) {
       t.OpenByKey("Memo1", QKeySequence(QStringLiteral("Ctrl+D")));
       t.ReportPane().SetLines({"Posts by Carol", "", "A title (views: 3)"});
       t.ReportPane().SetCaret({2, 0});
       t.FocusOn("GridMemo");
       t.SearchOnALocalPage();
       t.AnswerNextChoice({0, 0});
       t.ChooseItem("SearchGoogle1");
       t.WaitForTheSearchPage();
     },
     "AllDataPanel", "GridMemo"},
    {"ThreadsOverAllData", "ThreadsPanel",
     [](CoveringPanelsTest& t) {
       t.OpenByKey("Memo1", QKeySequence(QStringLiteral("Ctrl+D")));
       t.ChooseItem("Threads1");
     },
     "AllDataPanel", "StringGrid1"},
    {"ActivityOverAllData", "TimePanel",
     [](CoveringPanelsTest& t) {
       t.OpenByKey("Memo1", QKeySequence(QStringLiteral("Ctrl+D")));
       t.ChooseItem("ActivityOverTime1");
     },
     "AllDataPanel", "StringGrid1"},
    {"ThreadsOverActivity", "ThreadsPanel",
     [](CoveringPanelsTest& t) {
       t.OpenByKey("ActivityButton", QKeySequence(Qt::Key_Space));
       t.OpenByKey("ThreadsButton", QKeySequence(Qt::Key_Space));
     },
     "TimePanel", "ThreadsButton"},
};

INSTANTIATE_TEST_SUITE_P(EveryCoveringPanel, EveryPanelTest, ::testing::ValuesIn(kPanels),
                         [](const ::testing::TestParamInfo<PanelCase>& row) {
                           return std::string(row.param.name);
                         });

// A pane enlarged over its neighbours: what it covers leaves Tab's round and
// tells screen readers it is not showing, and comes back as it shrinks.
struct PaneCase {
  const char* name;
  const char* pane;
  const char* expand;  // the pop-up item that enlarges and restores it
  const char* round;   // where Tab goes round
  std::vector<const char*> covered;
  bool allData;
};

std::ostream& operator<<(std::ostream& out, const PaneCase& c) {
  return out << c.name;
}

class EnlargedPaneTest : public CoveringPanelsTest, public ::testing::WithParamInterface<PaneCase> {};

TEST_P(EnlargedPaneTest, KeepsTabAndScreenReadersOffWhatItCovers) {
  const PaneCase& c = GetParam();
  MakeTheList();
  if (c.allData) Click("SeeAllDataButton");
  Choose(c.expand);
  FocusOn(c.pane);
  QWidget& round = Find<QWidget>(c.round);
  const std::size_t stops = TabStops(round).size() + 2;
  for (const bool forward : {true, false}) {
    for (std::size_t k = 0; k < stops; ++k) {
      Press(forward ? Qt::Key_Tab : Qt::Key_Backtab);
      for (const char* covered : c.covered) {
        ASSERT_NE(NameOf(Focus()), covered) << (forward ? "Tab" : "Shift+Tab");
      }
    }
  }
  for (const char* covered : c.covered) {
    EXPECT_FALSE(ShowsToScreenReaders(Find<QWidget>(covered))) << covered;
  }
  Choose(c.expand);
  for (const char* covered : c.covered) {
    EXPECT_TRUE(ShowsToScreenReaders(Find<QWidget>(covered))) << covered;
  }
}

INSTANTIATE_TEST_SUITE_P(
    EveryPane, EnlargedPaneTest,
    ::testing::Values(
        PaneCase{"OutputPane", "Memo2", "Expand2", "MainPage",
                 {"Memo1", "PeriodBar", "CollectPagesButton"}, false},
        PaneCase{"ReportPane", "GridMemo", "Expand1", "AllDataPanel", {"StringGrid1"}, true}),
    [](const ::testing::TestParamInfo<PaneCase>& row) { return std::string(row.param.name); });

// F1, then a click on "3. See ALL Data" beside the help: the all-data screen
// opens and the help, the main window's own, closes; Esc then closes the
// screen, not a hidden help.
TEST_F(CoveringPanelsTest, APanelOpenedBesideTheHelpClosesIt) {
  MakeTheList();
  FocusOn("Memo1");
  Press(Qt::Key_F1);
  ASSERT_TRUE(Shown("HelpPanel"));
  Click("SeeAllDataButton");
  EXPECT_TRUE(Shown("AllDataPanel"));
  EXPECT_FALSE(Shown("HelpPanel"));
  EXPECT_FALSE(ShowsToScreenReaders(Find<QWidget>("CloseHelpButton")));
  Press(Qt::Key_Escape);
  EXPECT_FALSE(Shown("AllDataPanel"));
  EXPECT_FALSE(Shown("HelpPanel"));
  EXPECT_EQ(NameOf(Focus()), "SeeAllDataButton");
}

// Make List fills the grid of the all-data screen, not yet open: screen
// readers heard of its first, empty cell as focused. They hear of the
// grid's cells only while it has the focus.
TEST_F(CoveringPanelsTest, ScreenReadersHearOfTheGridsCellsOnlyWhileItHasTheFocus) {
  ScreenReaderRecorder recorder;
  MakeTheList();
  QWidget& grid = Grid();
  const auto toldOfGrid = [&recorder, &grid] {
    int told = 0;
    for (const ToldEvent& event : recorder.Of(QAccessible::Focus)) told += event.object == &grid;
    return told;
  };
  EXPECT_EQ(toldOfGrid(), 0);
  Click("SeeAllDataButton");
  ASSERT_EQ(Focus(), &grid);
  recorder.events.clear();
  Press(Qt::Key_Down);
  ASSERT_EQ(toldOfGrid(), 1);
  const QModelIndex current = Grid().currentIndex();
  const int columns = Grid().model()->columnCount() + 1;
  QAccessibleInterface* table = QAccessible::queryAccessibleInterface(&grid);
  const int child = (current.row() + 1) * columns + current.column() + 1;
  ASSERT_LT(child, table->childCount());
  // The child told of is the cell that is current, as the table reads it.
  EXPECT_EQ(table->child(child)->text(QAccessible::Name), current.data().toString());
}

// At 800 by 600 the window scrolls its content: a control the focus goes to
// shows whole, not only its caret.
TEST_F(CoveringPanelsTest, AControlThatTakesTheFocusShowsWhole) {
  MakeTheList();
  form.resize(800, 600);
  QTest::qWait(0);
  auto& scroll = Find<QScrollArea>("Form1Scroll");
  const auto wholeInSight = [&scroll](const char* name, QWidget& control) {
    const QRect place(control.mapTo(scroll.viewport(), QPoint(0, 0)), control.size());
    EXPECT_TRUE(scroll.viewport()->rect().contains(place))
        << name << " at " << place.x() << "," << place.y() << " " << place.width() << "x"
        << place.height();
  };
  FocusOn("Memo1");
  Press(Qt::Key_D, Qt::ControlModifier);
  Press(Qt::Key_F, Qt::ControlModifier);
  ASSERT_EQ(NameOf(Focus()), "FindPosterEdit");
  wholeInSight("Ctrl+F", *Focus());
  FocusOn("StringGrid1");
  Press(Qt::Key_Tab);
  ASSERT_EQ(NameOf(Focus()), "FindPosterEdit");
  wholeInSight("Tab", *Focus());
  Press(Qt::Key_Escape);
  FocusOn("Memo1");
  for (int k = 0; k < 40 && NameOf(Focus()) != "ExitButton"; ++k) Press(Qt::Key_Tab);
  ASSERT_EQ(NameOf(Focus()), "ExitButton");
  wholeInSight("Exit", *Focus());
}

}  // namespace
}  // namespace quorvex::testing
