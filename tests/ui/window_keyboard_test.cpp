// The keyboard in the real window: focus stays among what is shown while a
// panel covers the window, the window's keys work from every control (the page
// editor included) without editing the pages, and Ctrl+F finds a poster.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QTest>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "all_data_panel_fixture.h"
#include "ui/covering_panels.h"
#include "ui/page_editor_view.h"

namespace quorvex::testing {
namespace {

class WindowKeyboardTest : public AllDataPanelTest {
 protected:
  WindowKeyboardTest() {
    QApplication::setActiveWindow(&form);
    EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
  }
  static QWidget* Focus() { return QApplication::focusWidget(); }
  static QString FocusName() { return Focus() == nullptr ? QString() : Focus()->objectName(); }
  void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* focus = Focus();
    QTest::keyClick(focus != nullptr ? focus : &form, static_cast<Qt::Key>(key), modifiers);
  }
  bool Shown(const char* name) { return Find<QWidget>(name).isVisible(); }

  // Presses Tab (or Shift+Tab) once more than `panel` has stops and checks that
  // focus never left it and, with `everyStop`, came round to every one of its
  // stops. (A web page takes Tab for its own links, so a browser is only held
  // to the first.)
  void ExpectTabGoesRoundOnly(const char* panelName, int key, bool everyStop) {
    SCOPED_TRACE(std::string(panelName) + (key == Qt::Key_Tab ? " Tab" : " Shift+Tab"));
    QWidget& panel = Find<QWidget>(panelName);
    const std::vector<QWidget*> stops = TabStops(panel);
    ASSERT_FALSE(stops.empty());
    QSet<QWidget*> visited;
    for (std::size_t k = 0; k <= stops.size(); ++k) {
      Key(key);
      QWidget* focus = Focus();
      ASSERT_NE(focus, nullptr);
      EXPECT_TRUE(panel.isAncestorOf(focus))
          << "focus left for " << focus->objectName().toStdString();
      visited.insert(focus);
    }
    if (everyStop) {
      EXPECT_EQ(static_cast<std::size_t>(visited.size()), stops.size());
    }
  }
};

// Shift+Tab from the grid once reached the hidden "Exit", and Space quit.
TEST_F(WindowKeyboardTest, TheAllDataScreenKeepsTheKeyboardAndHidesWhatItCovers) {
  Find<QWidget>("SeeAllDataButton").setFocus();
  Open();
  EXPECT_EQ(FocusName(), QStringLiteral("StringGrid1")) << "focus goes onto the screen";
  ExpectTabGoesRoundOnly("AllDataPanel", Qt::Key_Tab, true);
  ExpectTabGoesRoundOnly("AllDataPanel", Qt::Key_Backtab, true);

  // Nothing under the screen shows itself to a screen reader, nor takes a key.
  QPushButton& exit = Find<QPushButton>("ExitButton");
  EXPECT_FALSE(exit.isVisible());
  EXPECT_TRUE(QAccessible::queryAccessibleInterface(&exit)->state().invisible);
  EXPECT_TRUE(
      QAccessible::queryAccessibleInterface(&Find<QWidget>("Memo1"))->state().invisible);
  Key(Qt::Key_T, Qt::ControlModifier);  // "Make HTML Table" lies under the screen
  EXPECT_FALSE(Shown("BrowserPanel"));

  // Shift+Tab from the grid: the screen's own last control, which closes it.
  ClickCell(1, 0);
  Key(Qt::Key_Backtab);
  EXPECT_EQ(FocusName(), QStringLiteral("CloseAlldataPanelButton"));
  Key(Qt::Key_Space);
  EXPECT_TRUE(form.isVisible());
  EXPECT_FALSE(Shown("AllDataPanel"));
  EXPECT_TRUE(exit.isVisible());
  EXPECT_EQ(FocusName(), QStringLiteral("SeeAllDataButton")) << "back where it was";
  EXPECT_TRUE(desktop.messages.empty());
}

TEST_F(WindowKeyboardTest, TheHelpKeepsTheKeyboardUntilItCloses) {
  Find<QWidget>("Memo1").setFocus();
  Key(Qt::Key_F1);
  ASSERT_TRUE(Shown("HelpPanel"));
  EXPECT_EQ(FocusName(), QStringLiteral("HelpMemo"));
  ExpectTabGoesRoundOnly("HelpPanel", Qt::Key_Tab, true);
  ExpectTabGoesRoundOnly("HelpPanel", Qt::Key_Backtab, true);
  Key(Qt::Key_Escape);
  EXPECT_FALSE(Shown("HelpPanel"));
  EXPECT_EQ(FocusName(), QStringLiteral("Memo1"));
}

TEST_F(WindowKeyboardTest, TheTestBrowserKeepsTheKeyboardAndKeysOfButtonsBesideItDoNothing) {
  PasteAndMakeList(ThreePostersText());
  Find<QWidget>("PostList").setFocus();
  Key(Qt::Key_T, Qt::ControlModifier);
  ASSERT_TRUE(Shown("BrowserPanel"));
  ExpectTabGoesRoundOnly("BrowserPanel", Qt::Key_Tab, false);
  ExpectTabGoesRoundOnly("BrowserPanel", Qt::Key_Backtab, false);
  // "Copy HTML Code to Clipboard" stands beside the panel, in sight, but the
  // panel holds the keyboard: its key waits until the panel closes.
  desktop.clipboard.clear();
  Key(Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(desktop.clipboard, "");
  Key(Qt::Key_Escape);
  EXPECT_FALSE(Shown("BrowserPanel"));
  EXPECT_EQ(FocusName(), QStringLiteral("PostList"));
}

TEST_F(WindowKeyboardTest, TheSearchBrowserKeepsTheKeyboardWithinItself) {
  Open();
  TextPane& pane = form.Logic().AllData().Controls().GridMemo;
  pane.SetLines({"Posts by Carol", "", "A title (views: 3)"});
  pane.SetCaret({2, 0});
  desktop.choiceAnswers.push_back(std::vector<int>{0, 0});
  Choose("SearchGoogle1");
  ASSERT_TRUE(Shown("Browser2Panel"));
  ExpectTabGoesRoundOnly("Browser2Panel", Qt::Key_Tab, false);
  ExpectTabGoesRoundOnly("Browser2Panel", Qt::Key_Backtab, false);
  Key(Qt::Key_Escape);
  EXPECT_FALSE(Shown("Browser2Panel"));
  EXPECT_TRUE(Shown("AllDataPanel"));
  EXPECT_TRUE(Find<QWidget>("AllDataPanel").isAncestorOf(Focus()));
}

// Each key the README lists, pressed in the page editor: it does what it says
// and the pages stay as they were (Ctrl+D once deleted a character).
TEST_F(WindowKeyboardTest, EveryWindowKeyWorksFromTheEditorAndLeavesThePagesAlone) {
  const std::string pages = ThreePostersText();
  PageEditor& editor = form.Logic().Editor();
  editor.SetText(pages);
  auto& view = Find<PageEditorView>("Memo1");
  struct Case {
    const char* keys;
    int key;
    Qt::KeyboardModifiers modifiers;
    std::function<bool()> done;
  };
  const std::vector<Case> cases = {
      {"Ctrl+Return", Qt::Key_Return, Qt::ControlModifier,
       [this] { return List("PostList").model()->rowCount() == 3; }},
      {"Ctrl+D", Qt::Key_D, Qt::ControlModifier, [this] { return Shown("AllDataPanel"); }},
      {"Ctrl+T", Qt::Key_T, Qt::ControlModifier, [this] { return Shown("BrowserPanel"); }},
      {"Ctrl+Shift+C", Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier,
       [this] { return desktop.clipboard.find("<table") != std::string::npos; }},
      {"Ctrl+O", Qt::Key_O, Qt::ControlModifier,
       [this, asked = std::size_t{0}]() mutable { return desktop.dialogFolders.size() == ++asked; }},
      {"F1", Qt::Key_F1, Qt::NoModifier, [this] { return Shown("HelpPanel"); }},
      {"Ctrl+F", Qt::Key_F, Qt::ControlModifier,
       [this] { return Shown("PostListFindBar") && FocusName() == "PostListFind"; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    view.setFocus();
    editor.MoveCaret(0, false);
    for (int press = 0; press < 3; ++press) {
      QTest::keyClick(&view, static_cast<Qt::Key>(c.key), c.modifiers);
      EXPECT_TRUE(c.done());
      EXPECT_EQ(editor.Text(), pages);
      Key(Qt::Key_Escape);  // closes what the key opened
      if (c.key == Qt::Key_F) Key(Qt::Key_Escape);
    }
  }
  desktop.clipboard = "Extra - page\n";
  view.setFocus();
  QTest::keyClick(&view, Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(editor.Text(), pages + "\nExtra - page\n");
  QTest::keyClick(&view, Qt::Key_Q, Qt::ControlModifier);
  EXPECT_FALSE(form.isVisible());
}

// Ctrl+D from every control of the main window that Tab reaches.
TEST_F(WindowKeyboardTest, SeeAllDataOpensFromEveryControl) {
  PasteAndMakeList(ThreePostersText());
  for (QWidget* control : TabStops(Find<QWidget>("MainPage"))) {
    SCOPED_TRACE(control->objectName().toStdString());
    control->setFocus();
    Key(Qt::Key_D, Qt::ControlModifier);
    EXPECT_TRUE(Shown("AllDataPanel"));
    Key(Qt::Key_Escape);
    EXPECT_EQ(Focus(), control);
  }
  EXPECT_TRUE(desktop.messages.empty());
}

TEST_F(WindowKeyboardTest, CtrlFOnTheAllDataScreenFindsAPosterAsTheNameIsTyped) {
  Open();  // Alice, Carol, bob
  Key(Qt::Key_F, Qt::ControlModifier);
  ASSERT_EQ(FocusName(), QStringLiteral("FindPosterEdit"));
  QTest::keyClicks(Focus(), QStringLiteral("O"));
  EXPECT_EQ(Label("PosterNameLabel"), QStringLiteral("Carol"));
  Key(Qt::Key_Return);
  EXPECT_EQ(Label("PosterNameLabel"), QStringLiteral("bob"));
  EXPECT_EQ(CurrentModelRow(), 2);
  Key(Qt::Key_Return, Qt::ShiftModifier);
  EXPECT_EQ(Label("PosterNameLabel"), QStringLiteral("Carol"));
  const QColor found = Find<QLineEdit>("FindPosterEdit").palette().color(QPalette::Base);
  QTest::keyClicks(Focus(), QStringLiteral("zz"));
  EXPECT_NE(Find<QLineEdit>("FindPosterEdit").palette().color(QPalette::Base), found);
  EXPECT_EQ(Label("PosterNameLabel"), QStringLiteral("Carol")) << "nothing found: stays";
  Key(Qt::Key_Escape);  // empties the field; the screen stays
  EXPECT_TRUE(Find<QLineEdit>("FindPosterEdit").text().isEmpty());
  EXPECT_TRUE(Shown("AllDataPanel"));

  // Typed straight into the grid.
  ClickCell(1, 0);
  QTest::keyClicks(&Grid(), QStringLiteral("bo"));
  EXPECT_EQ(Label("PosterNameLabel"), QStringLiteral("bob"));
  EXPECT_EQ(Find<QLineEdit>("FindPosterEdit").text(), QStringLiteral("bo"));
  EXPECT_EQ(FocusName(), QStringLiteral("StringGrid1"));
  EXPECT_TRUE(desktop.messages.empty());
}

TEST_F(WindowKeyboardTest, CtrlFOnTheMainWindowFindsInThePostList) {
  PasteAndMakeList(ThreePostersText());  // Alice, Carol, bob
  Find<QWidget>("Memo1").setFocus();
  Key(Qt::Key_F, Qt::ControlModifier);
  ASSERT_EQ(FocusName(), QStringLiteral("PostListFind"));
  const QRect list = List("PostList").geometry();
  const QRect bar = Find<QWidget>("PostListFindBar").geometry();
  EXPECT_FALSE(list.intersects(bar));
  EXPECT_EQ(bar.bottom(), 48 + 601 - 1) << "in the list's own place";
  QTest::keyClicks(Focus(), QStringLiteral("O"));
  EXPECT_EQ(SelectedRows("PostList"), std::vector<int>{1});
  Key(Qt::Key_Return);
  EXPECT_EQ(SelectedRows("PostList"), std::vector<int>{2});
  Key(Qt::Key_Escape);  // empties and closes
  EXPECT_FALSE(Shown("PostListFindBar"));
  EXPECT_TRUE(Find<QLineEdit>("PostListFind").text().isEmpty());
  EXPECT_EQ(List("PostList").geometry(), QRect(568, 48, 441, 601));
  EXPECT_EQ(FocusName(), QStringLiteral("PostList"));
  QTest::keyClicks(&List("PostList"), QStringLiteral("al"));
  EXPECT_EQ(SelectedRows("PostList"), std::vector<int>{0});
}

TEST_F(WindowKeyboardTest, CtrlCInTheGridCopiesTheMarkedRowsUnderTheCaptions) {
  Open();
  DoubleClickCell(0, 2);  // marks bob
  Grid().setFocus();
  Key(Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(desktop.clipboard,
            "Name\tNumber of Posts\tNumber of Views\tPercent of Posts\tPercent of Views\t"
            "Views per Post\tPosts/Views Factor\tRank\n"
            "bob\t3\t150\t16.7\t2.68\t50\t-14\t\n");
}

}  // namespace
}  // namespace quorvex::testing
