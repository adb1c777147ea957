// The window as a desktop program: the keyboard (Tab's order, the shortcuts,
// Esc), a window larger than its laid-out size, and no caption cut short.
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStandardPaths>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "controls/message_text.h"
#include "main_form_fixture.h"
#include "ui/all_data_panel.h"
#include "ui/covering_panels.h"
#include "ui/text_grid_view.h"

namespace quorvex::testing {
namespace {

// Drives the real form with key events, clicks and resizes, then reads the result back from the
// widgets, from Qt's clipboard, or from the fixture's `desktop` object. Keys go to whichever
// widget has the focus, so a test sets the focus first and the window must be active. Clipboard
// text and dialog answers on `desktop` have to be in place before the action that uses them.
// Layout is checked against fixed rectangles, with pending events processed after a resize. The
// last test stands apart from the fixture and builds its own form for each program folder.
class WindowDesktopTest : public MainFormTest {
 protected:
  // Without an active window Qt reports no focus widget, and every focus check below would fail.
  // The check is an EXPECT because GoogleTest's ASSERT macros cannot be used in a constructor.
  WindowDesktopTest() {
    QApplication::setActiveWindow(&form);
    EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
  }
  // An empty result means either that nothing has the focus or that the focused widget has no
  // object name.
  QString FocusName() {
    QWidget* focus = QApplication::focusWidget();
    return focus == nullptr ? QString() : focus->objectName();
  }
  // Looks up the focus anew at each call, so a run of keys follows the focus as it moves; with no
  // focus the form itself gets the key.
  void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* focus = QApplication::focusWidget();
    QTest::keyClick(focus != nullptr ? focus : &form, static_cast<Qt::Key>(key), modifiers);
  }
};

TEST_F(WindowDesktopTest, TabGoesThroughTheWindowInOrderAndTheKeyboardMakesTheList) {
  Find<QPushButton>("PasteForumPagesButton").setFocus();
  QStringList order{FocusName()};
  // Twelve presses after the starting button give the thirteen names compared below. Getting past
  // Memo1 and Memo2 also shows that Tab leaves the text panes.
  for (int i = 0; i < 12; ++i) {
    Key(Qt::Key_Tab);
    order << FocusName();
  }
  EXPECT_EQ(order, (QStringList{"PasteForumPagesButton", "LoadListButton", "MakeListButton",
                                "SeeAllDataButton", "PeriodCombo", "CollectPagesButton", "Memo1",
                                "Memo2", "PostList",
                                "ActivityButton", "HelpButton", "MakeHtmlButton",
                                "CopyCodeButton"}));

  desktop.clipboard = ThreePostersText();
  Key(Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);  // the pages into the editor
  Key(Qt::Key_Return, Qt::ControlModifier);                 // Make List
  EXPECT_EQ(Column("PostList", 1), (QStringList{"Alice", "Carol", "bob"}));

  // Back to "2. MAKE LIST" with Shift+Tab and pressed with the space bar: the list again.
  Find<QPushButton>("SeeAllDataButton").setFocus();
  // Qt reports Shift+Tab as a key of its own, Key_Backtab, so no Shift modifier is passed.
  Key(Qt::Key_Backtab);
  ASSERT_EQ(FocusName(), "MakeListButton");
  desktop.clipboard = PagesText({{"Dora", {5}}});
  Click("PasteForumPagesButton");
  // The space bar presses whatever has the focus, so the button must hold it first.
  Find<QPushButton>("MakeListButton").setFocus();
  Key(Qt::Key_Space);
  // The three earlier posters are still there: pasting adds to the pages in the editor, it does
  // not replace them. Dora comes after bob, so the order is not alphabetical.
  EXPECT_EQ(Column("PostList", 1), (QStringList{"Alice", "Carol", "bob", "Dora"}));
  EXPECT_TRUE(desktop.messages.empty());
}

TEST_F(WindowDesktopTest, CtrlShiftOOpensTheCollectPanelAndEscBringsTheFocusBack) {
  Find<QWidget>("Memo1").setFocus();
  Key(Qt::Key_O, Qt::ControlModifier | Qt::ShiftModifier);
  ASSERT_TRUE(Find<QWidget>("CollectPanel").isVisible());
  EXPECT_EQ(FocusName(), "CollectAddress");
  Key(Qt::Key_Escape);
  EXPECT_FALSE(Find<QWidget>("CollectPanel").isVisible());
  EXPECT_EQ(FocusName(), "Memo1");
}

TEST_F(WindowDesktopTest, F1ShowsTheHelpWithTheKeysAndEscClosesWhatIsOnTop) {
  Key(Qt::Key_F1);
  QWidget& help = Find<QWidget>("HelpPanel");
  ASSERT_TRUE(help.isVisible());
  const QString text = Find<QPlainTextEdit>("HelpMemo").toPlainText();
  EXPECT_TRUE(text.contains(QStringLiteral("Ctrl+Return: make the list"))) << text.toStdString();
  // The list of keys is part of the help text but must not push its opening words from the top.
  EXPECT_TRUE(text.startsWith(QStringLiteral("This is a simple program")));
  Key(Qt::Key_Escape);
  EXPECT_FALSE(help.isVisible());

  PasteAndMakeList(ThreePostersText());
  Key(Qt::Key_D, Qt::ControlModifier);
  QWidget& allData = Find<QWidget>("AllDataPanel");
  ASSERT_TRUE(allData.isVisible());
  Key(Qt::Key_Escape);
  EXPECT_FALSE(allData.isVisible());
  // The shortcut belongs in the tool tip, and the caption stays free of it.
  EXPECT_EQ(Find<QPushButton>("MakeListButton").toolTip(), QStringLiteral("Ctrl+Return"));
  EXPECT_EQ(Find<QPushButton>("MakeListButton").text(), QStringLiteral("2. MAKE LIST"));
}

TEST_F(WindowDesktopTest, CtrlCInTheListCopiesTheSelectedLines) {
  PasteAndMakeList(ThreePostersText());
  TextListView& list = List("PostList");
  list.setFocus();
  Choose("ShowTop501");
  Key(Qt::Key_C, Qt::ControlModifier);
  // One line from a list of three, since only Alice is selected. Her 12 posts at 66.67 percent
  // mean 18 in all, and her 3400 views at 60.71 percent mean 5600. This copy goes to Qt's
  // clipboard, not to `desktop.clipboard`.
  EXPECT_EQ(QApplication::clipboard()->text().toStdString(), "   12;Alice;3400;66.67;60.71");
}

// A name longer than any screen shows is drawn cut, with "…", in the list and
// in the grid, and copied whole from both.
TEST_F(WindowDesktopTest, ANameTooLongToDrawIsShownCutAndCopiedWhole) {
  // Characters of two and three bytes all along: the cut may split none of them.
  std::string name;
  while (name.size() < 30000) name += "Z\xC3\xBC\xE2\x82\xAC";
  // Each round adds 6 bytes, so 5000 rounds make 30000 bytes but only 15000 QString characters;
  // the sizes compared below are in QString characters.
  const QString whole = QString::fromStdString(name);
  // Two posts against bob's one put the long name in row 0 of both views, where the loop looks for
  // it.
  PasteAndMakeList(PagesText({{name, {5, 5}}, {"bob", {3}}}));
  AllDataPanel& allData = Find<AllDataPanel>("AllDataPanel");
  // `open` is a function so that each view is brought up only at its turn: the all-data screen
  // would otherwise cover the post list during the first case.
  const struct {
    const char* view;
    std::function<QAbstractItemView&()> open;
    int nameColumn;
    std::function<QString()> copied;
  } cases[] = {
      {"post list",
       [this]() -> QAbstractItemView& {
         Choose("ShowTop501");
         return List("PostList");
       },
       1, [] { return QApplication::clipboard()->text(); }},
      // The grid copies its rows through the program's own clipboard.
      {"all-data grid",
       [this, &allData]() -> QAbstractItemView& {
         Click("SeeAllDataButton");
         return allData.Grid();
       },
       0, [this] { return QString::fromStdString(desktop.clipboard); }},
  };
  for (const auto& c : cases) {
    QAbstractItemView& view = c.open();
    const QString shown = view.model()->index(0, c.nameColumn).data().toString();
    EXPECT_LT(shown.size(), whole.size()) << c.view;
    EXPECT_TRUE(shown.endsWith(QString::fromStdString(std::string(kEllipsis)))) << c.view;
    // chopped(1) takes off the ellipsis. What is left must be an exact beginning of the name; a
    // character split in the middle would decode to something else and fail here.
    EXPECT_TRUE(whole.startsWith(shown.chopped(1))) << c.view;

    // Both clipboards are emptied, so a text left by the case before cannot pass for this one's
    // copy.
    QApplication::clipboard()->clear();
    desktop.clipboard.clear();
    view.setFocus();
    Key(Qt::Key_C, Qt::ControlModifier);
    EXPECT_TRUE(c.copied().contains(whole)) << c.view;
  }
  // The grid case leaves its screen open, so it is closed before the main window's command is
  // used. Nothing has been selected anew in the post list since the first case, and one of the two
  // names comes out.
  Click("CloseAlldataPanelButton");
  Choose("Copynamesofselectedposterstoclipboard1");
  EXPECT_EQ(desktop.clipboard, name + "\r\n");
}

TEST_F(WindowDesktopTest, ALargerWindowGrowsTheListsPanesAndGridAndButtonsKeepTheirSize) {
  PasteAndMakeList(ThreePostersText());
  QWidget& list = List("PostList");
  QWidget& editor = Find<QWidget>("Memo1");
  QPushButton& exit = Find<QPushButton>("ExitButton");
  QPushButton& makeList = Find<QPushButton>("MakeListButton");
  EXPECT_EQ(list.geometry(), QRect(568, 48, 441, 601)) << "at the laid-out size";
  EXPECT_EQ(editor.geometry(), QRect(8, 72, 553, 369));
  const QRect exitBefore = exit.geometry();
  const QRect makeListBefore = makeList.geometry();
  // On the all-data screen, everything right of the grid and the pane.
  Click("SeeAllDataButton");
  std::vector<std::pair<QWidget*, QRect>> rightColumn;
  for (QWidget* child : Find<AllDataPanel>("AllDataPanel")
                            .findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
    // Only direct children are taken, because a geometry is relative to the parent: a widget
    // nested deeper would not appear to move along with its container.
    if (child->x() > 8) rightColumn.emplace_back(child, child->geometry());
  }
  // Guards the comparison loop below, which would pass without checking anything if the column
  // came out empty.
  ASSERT_GT(rightColumn.size(), 20u);
  Click("CloseAlldataPanelButton");

  form.resize(form.width() + 400, form.height() + 200);
  // Lets the resize and the layout that follows from it take effect before any geometry is read.
  QApplication::processEvents();
  // The 400 extra pixels of width are shared equally: 200 widen the left column and push the list
  // right, 200 widen the list. The list takes all of the added height.
  EXPECT_EQ(list.geometry(), QRect(568 + 200, 48, 441 + 200, 601 + 200));
  // The left column splits the 200 pixels of height into 120 for the editor and 80 for the pane
  // below, so the gap of 7 between them stays: 72 + 489 = 561, and Memo2 starts at 568.
  EXPECT_EQ(editor.geometry(), QRect(8, 72, 553 + 200, 369 + 120));
  EXPECT_EQ(Find<QWidget>("Memo2").geometry(), QRect(8, 448 + 120, 553 + 200, 249 + 80));
  EXPECT_EQ(exit.geometry(), exitBefore.translated(400, 200));
  EXPECT_EQ(makeList.geometry(), makeListBefore);

  Click("SeeAllDataButton");
  AllDataPanel& allData = Find<AllDataPanel>("AllDataPanel");
  // The panel was closed during the resize and must still fill the window when it opens.
  EXPECT_EQ(allData.size(), form.centralWidget()->size());
  const QRect grid = allData.Grid().geometry();
  EXPECT_GE(grid.width(), 760 + 400);
  // The grid takes half of the added height, 446 to 546.
  EXPECT_EQ(grid.height(), 446 + 100);
  QPushButton& close = Find<QPushButton>("CloseAlldataPanelButton");
  EXPECT_EQ(close.geometry(), QRect(776 + 400, 712 - 8 - 25 + 200, 232, 25));
  for (const auto& [child, before] : rightColumn) {
    // The close button keeps to the bottom edge and so moves down as well; the rest of the column
    // only moves right.
    if (child == &close) continue;
    EXPECT_EQ(child->geometry(), before.translated(400, 0))
        << child->objectName().toStdString() << " " << child->metaObject()->className();
  }

  // Going back must give the first numbers exactly, so a layout that adds up rounding or offsets
  // from one resize to the next would show here.
  form.resize(form.width() - 400, form.height() - 200);
  QApplication::processEvents();
  EXPECT_EQ(list.geometry(), QRect(568, 48, 441, 601)) << "back at the laid-out size";
  EXPECT_EQ(close.geometry(), QRect(776, 712 - 8 - 25, 232, 25));
}

// At a display scale that leaves less room than the laid-out size, the window
// shrinks and scrolls its content, laid out as before; Tab brings each
// control into sight.
TEST_F(WindowDesktopTest, ASmallerWindowScrollsToEveryControl) {
  form.resize(700, 450);
  QApplication::processEvents();
  // A minimum size on the window would hold the resize back, and the scroll bars would then never
  // be put to use.
  EXPECT_EQ(form.size(), QSize(700, 450));
  auto& scroll = Find<QScrollArea>("Form1Scroll");
  EXPECT_TRUE(scroll.horizontalScrollBar()->isVisible());
  EXPECT_TRUE(scroll.verticalScrollBar()->isVisible());
  EXPECT_EQ(List("PostList").geometry(), QRect(568, 48, 441, 601));
  const QRect view = scroll.viewport()->rect();
  // Maps a widget into the viewport's coordinates, so the result changes with the scroll position
  // while `view` stays the same.
  const auto inView = [&scroll](const QWidget& widget) {
    return QRect(widget.mapTo(scroll.viewport(), QPoint(0, 0)), widget.size());
  };
  const std::vector<QWidget*> controls = TabStops(Find<QWidget>("MainPage"));
  ASSERT_GE(controls.size(), 12u);
  // Starting on the first stop, one Tab fewer than there are stops ends on the last one, which is
  // ExitButton.
  controls.front()->setFocus();
  for (std::size_t k = 1; k < controls.size(); ++k) {
    Key(Qt::Key_Tab);
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    const QRect place = inView(*focus);
    // A button shows whole; an editor, a pane or a list at least where its caret is.
    if (qobject_cast<QPushButton*>(focus) != nullptr) {
      EXPECT_TRUE(view.contains(place)) << focus->objectName().toStdString();
    } else {
      // The post list is 601 pixels high and cannot fit whole in a window of 450.
      EXPECT_TRUE(view.intersects(place)) << focus->objectName().toStdString();
    }
  }
  EXPECT_EQ(FocusName(), QStringLiteral("ExitButton"));
  Click("SeeAllDataButton");
  QPushButton& close = Find<QPushButton>("CloseAlldataPanelButton");
  scroll.ensureWidgetVisible(&close);
  EXPECT_TRUE(view.contains(inView(close)));
}

// Every caption and label the window shows at its laid-out size holds its whole text.
TEST_F(WindowDesktopTest, NoCaptionIsCutAtTheLaidOutSize) {
  // The bottom poster's share of 200,000 posts has many digits.
  std::vector<std::pair<std::string, std::vector<int>>> posters;
  // 4999 posters with 40 posts each make 199,960 posts, and Zed's single one brings them to
  // 199,961. His share is 100 / 199,961, about 0.0005 percent.
  for (int i = 0; i < 4999; ++i)
    posters.push_back({"poster" + std::to_string(i), std::vector<int>(40, 97)});
  posters.push_back({"Zed", {1}});
  PasteAndMakeList(PagesText(posters));
  List("PostList").setFocus();
  // Queued first, because the command asks for the percentage while it runs. The answer is below
  // Zed's own share, yet he is still selected.
  desktop.inputAnswers.push_back("0.0001");
  Choose("ShowbottomANYPercent1");
  const QLabel& share = Find<QLabel>("SelectedPercentLabel");
  ASSERT_TRUE(share.text().startsWith(QStringLiteral("1 people posted 0.0005")))
      << share.text().toStdString();
  QFont laidOut = share.font();
  laidOut.setPixelSize(13);
  // Makes sure this label is a hard case: at 13 pixels the text would not fit, whereas checkWhole
  // measures with the font the label really has.
  ASSERT_GT(QFontMetrics(laidOut).horizontalAdvance(share.text()), share.contentsRect().width())
      << "a text too long for the label's own type";

  const auto checkWhole = [](const QWidget& root) {
    for (const QLabel* label : root.findChildren<QLabel*>()) {
      // Wrapped labels are left out because the width of their text on a single line says nothing
      // about whether it fits.
      if (!label->isVisibleTo(&root) || label->text().isEmpty() || label->wordWrap()) continue;
      const int needed = QFontMetrics(label->font()).horizontalAdvance(label->text());
      EXPECT_LE(needed, label->contentsRect().width())
          << label->objectName().toStdString() << ": " << label->text().toStdString();
    }
    for (const QPushButton* button : root.findChildren<QPushButton*>()) {
      if (!button->isVisibleTo(&root)) continue;
      const int needed = QFontMetrics(button->font()).horizontalAdvance(button->text());
      EXPECT_LE(needed, button->contentsRect().width())
          << button->objectName().toStdString() << ": " << button->text().toStdString();
    }
  };
  checkWhole(form);
  Click("SeeAllDataButton");
  // Checked separately after opening, since isVisibleTo leaves out what is hidden while the panel
  // is closed.
  checkWhole(Find<QWidget>("AllDataPanel"));

  // The grid's captions may wrap onto a second line, but every word shows whole.
  const QHeaderView& captions = *Find<TextGridView>("StringGrid1").horizontalHeader();
  const QFontMetrics metrics(captions.font());
  const int margin = captions.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, &captions);
  for (int k = 0; k < captions.count(); ++k) {
    const QString caption = captions.model()->headerData(k, Qt::Horizontal).toString();
    const int room = captions.sectionSize(k) - 2 * margin;
    // The height of 1000 leaves wrapping unrestricted. A single word wider than the room widens
    // the rectangle and fails the width check; too many lines fail the height check.
    const QRect needed = metrics.boundingRect(QRect(0, 0, room, 1000), Qt::TextWordWrap, caption);
    EXPECT_LE(needed.width(), room) << caption.toStdString();
    EXPECT_LE(needed.height(), captions.height()) << caption.toStdString();
  }
}

// What a screen reader says: buttons by their captions; the editor, panes,
// lists, grid and bars by a name and a description of their own.
TEST_F(WindowDesktopTest, ScreenReadersGetCaptionsNamesAndDescriptions) {
  PasteAndMakeList(ThreePostersText());
  Click("SeeAllDataButton");
  // A widget without an accessible interface gives an empty string, which fails the checks below
  // instead of crashing.
  const auto said = [](QWidget* widget, QAccessible::Text text) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    return accessible == nullptr ? QString() : accessible->text(text);
  };
  // The search covers the whole form, so buttons on closed panels are checked too.
  for (QPushButton* button : form.findChildren<QPushButton*>()) {
    if (button->text().isEmpty()) continue;
    EXPECT_EQ(said(button, QAccessible::Name), button->text())
        << button->objectName().toStdString();
  }
  for (const char* name :
       {"Memo1", "Memo2", "PostList", "MostPopularList", "ViewsPerPostListBox", "StringGrid1",
        "GridMemo", "ProgressBar", "LeftIndicator", "TopTenSpinEdit"}) {
    QWidget* widget = form.findChild<QWidget*>(QString::fromLatin1(name));
    ASSERT_NE(widget, nullptr) << name;
    const QString readable = said(widget, QAccessible::Name);
    EXPECT_FALSE(readable.isEmpty()) << name;
    EXPECT_NE(readable, QString::fromLatin1(name)) << "a name for people, not the control's";
    EXPECT_FALSE(said(widget, QAccessible::Description).isEmpty()) << name;
  }
}

// "(1. Or Load)" starts in the source tree's examples/ beside the build, and
// in the documents folder for an installed program.
TEST(PagesFolderTest, LoadStartsInTheExamplesBesideTheBuildOrInTheDocuments) {
  const QTemporaryDir tree;
  ASSERT_TRUE(QDir(tree.path()).mkpath(QStringLiteral("build")));
  ASSERT_TRUE(QDir(tree.path()).mkpath(QStringLiteral("examples")));
  ASSERT_TRUE(QDir(tree.path()).mkpath(QStringLiteral("usr/bin")));
  const std::string root = tree.path().toStdString();
  QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  // The folder handed to the dialog ends in a slash, while QStandardPaths normally returns a path
  // without one.
  if (!documents.endsWith(QLatin1Char('/'))) documents += QLatin1Char('/');
  // build/ has examples/ as its neighbour. Nothing of that name lies beside usr/bin/, and the
  // examples/ higher up in the same tree must not be picked instead of the documents folder.
  const struct {
    std::string programDir, folder;
  } cases[] = {{root + "/build/", root + "/examples/"},
               {root + "/usr/bin/", documents.toStdString()}};
  for (const auto& c : cases) {
    // A new desktop for each case keeps the count of dialogs at one. It is declared before the
    // form and so outlives it.
    FakeDesktop desktop;
    TForm1 form(desktop, c.programDir);
    form.findChild<QPushButton*>(QStringLiteral("LoadListButton"))->click();
    ASSERT_EQ(desktop.dialogFolders.size(), 1u);
    EXPECT_EQ(desktop.dialogFolders.back(), c.folder) << c.programDir;
  }
}

}  // namespace
}  // namespace quorvex::testing
