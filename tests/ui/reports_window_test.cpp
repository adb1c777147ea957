#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <QWindow>
#include <QTextBlock>
#include <QScrollBar>
#include <QTextCursor>
#include <string>
#include <vector>

#include "all_data_panel_fixture.h"
#include "ui/qt_desktop.h"
#include "reports/selected_stats.h"
#include "ui/choice_dialog_box.h"

namespace quorvex::testing {
namespace {

// The reports of the real window: the report pane, the statistics of marked
// posters, the headers, the panes' commands and the grid file.
class ReportsWindowTest : public AllDataPanelTest {
 protected:
  QPlainTextEdit& GridMemo() { return Find<QPlainTextEdit>("GridMemo"); }
  QPlainTextEdit& Memo2() { return Find<QPlainTextEdit>("Memo2"); }
  // Gives one entry per block of the pane, so a text that ends in a newline yields a final empty
  // entry and an empty pane yields one empty entry. Line counts in the tests below include that
  // last entry.
  QStringList PaneLines(QPlainTextEdit& pane) {
    return pane.toPlainText().split(QLatin1Char('\n'));
  }
  std::string FilePath(const char* name) {
    return folder.filePath(QString::fromLatin1(name)).toStdString();
  }
  // Opens a pop-up menu as the user would, so that its captions are brought up to date.
  void OpenMenu(const char* menu) { emit Find<QMenu>(menu).aboutToShow(); }
  // The row of the model that shows a poster.
  int ModelRowOf(const QString& name) { return static_cast<int>(Column(0).indexOf(name)); }
  // Clicks the middle of a pane's line.
  void ClickPaneLine(QPlainTextEdit& pane, int line, bool twice = false) {
    // The line number counts blocks of the document, not screen lines. Nothing is scrolled here,
    // so the line must already be in view. The caret goes two characters in, and on a line shorter
    // than that it would run on into the next one.
    QTextCursor cursor(pane.document()->findBlockByNumber(line));
    cursor.movePosition(QTextCursor::Right, QTextCursor::MoveAnchor, 2);
    // cursorRect answers in the viewport's coordinates, which is why the clicks go to the viewport
    // and not to the pane itself.
    const QPoint at = pane.cursorRect(cursor).center();
    if (twice) {
      QTest::mouseDClick(pane.viewport(), Qt::LeftButton, {}, at);
    } else {
      QTest::mouseClick(pane.viewport(), Qt::LeftButton, {}, at);
    }
  }
};

TEST_F(ReportsWindowTest, OpeningWritesTheReportAndReportTopWritesItAgainTogglingThePane) {
  Open();
  const QStringList report = PaneLines(GridMemo());
  // Guards the fixed indexes below, since reading a QStringList past its end is undefined.
  ASSERT_GE(report.size(), 16);
  EXPECT_EQ(report[0], QStringLiteral("Report by Quorvex"));
  EXPECT_EQ(report[1], QStringLiteral("Top 10 Rankings in 6 Categories "));
  EXPECT_EQ(report[12], QStringLiteral("***** TOP TEN POSTERS BY NUMBER OF POSTS *****"));
  EXPECT_EQ(report[14], QStringLiteral("          Alice                    12"));
  const QRect normal = GridMemo().geometry();
  EXPECT_EQ(normal.top(), 462);
  EXPECT_TRUE(GridMemo().lineWrapMode() == QPlainTextEdit::WidgetWidth);

  // The spin box alone changes nothing shown.
  Find<QSpinBox>("TopTenSpinEdit").setValue(2);
  EXPECT_EQ(PaneLines(GridMemo()), report);
  Click("ReportButton");
  // The count appears twice in the report, as a figure here and spelled out in the heading of the
  // ranking: 10 gives TEN, 2 gives TWO.
  EXPECT_EQ(PaneLines(GridMemo())[1], QStringLiteral("Top 2 Rankings in 6 Categories "));
  EXPECT_EQ(PaneLines(GridMemo())[12],
            QStringLiteral("***** TOP TWO POSTERS BY NUMBER OF POSTS *****"));
  // The pane grows upwards: its top moves from 462 to 8 while its bottom stays where it was.
  const QRect expanded = GridMemo().geometry();
  EXPECT_EQ(expanded.top(), 8);
  EXPECT_EQ(expanded.bottom(), normal.bottom());
  EXPECT_EQ(expanded.width(), Grid().width());
  OpenMenu("GridMemoPopup");
  EXPECT_TRUE(Action("Expand1").isChecked());
  // The first line is selected, which brings the pane's top into view.
  EXPECT_EQ(GridMemo().textCursor().selectedText(), QStringLiteral("Report by Quorvex"));

  // The button toggles as well as writes, so a second click brings back the normal size.
  Click("ReportButton");
  EXPECT_EQ(GridMemo().geometry(), normal);
  OpenMenu("GridMemoPopup");
  EXPECT_FALSE(Action("Expand1").isChecked());
}

TEST_F(ReportsWindowTest, MarkedPostersGiveTheirTableAndTheirSummary) {
  Open();
  DoubleClickCell(1, ModelRowOf(QStringLiteral("Alice")));
  DoubleClickCell(1, ModelRowOf(QStringLiteral("bob")));
  // Counted before the command runs, as the table's place is worked out from the report's length.
  const qsizetype reportLines = PaneLines(GridMemo()).size();

  // One answer per dialog, holding one item index per group of choices.
  desktop.choiceAnswers.push_back(std::vector<int>{1});  // "Sort by Number of Posts"
  Choose("OutputStatsforSelectedPosters1");
  ASSERT_EQ(desktop.dialogs.size(), 1u);
  EXPECT_EQ(desktop.dialogs[0].caption, "Sort Order");
  // The dialog is recorded as it was offered, with item 5 preset, not with the answer 1 given
  // above.
  EXPECT_EQ(desktop.dialogs[0].groups.at(0).itemIndex, 5);
  QStringList lines = PaneLines(GridMemo());
  // The table goes below the report, which stays.
  ASSERT_EQ(lines.size(), reportLines + 7);
  EXPECT_EQ(lines[0], QStringLiteral("Report by Quorvex"));
  // Seven blocks are added after this one: title, dashes, captions, one line not checked here,
  // bob, Alice, and a new last block. That is where the size of reportLines + 7 comes from.
  const qsizetype at = reportLines - 1;  // the report's final empty block
  EXPECT_EQ(lines[at + 1], QStringLiteral("Sorted by Number of Posts"));
  EXPECT_EQ(lines[at + 2], QString(100, QLatin1Char('-')));
  const QString header = QStringLiteral("Posts     ") + "Name                  " + "Views    " +
                         "Post %   " + "View %    " + "V/P         " + "P/V Factor  ";
  EXPECT_EQ(lines[at + 3], header);
  const QString gap = QStringLiteral("  ");
  // The posters have 18 posts and 5600 views in all. bob's 3 posts are 16.67 percent, shown as
  // 17.0, and his 150 views are 2.68 percent, shown as 2.7. The factor is view % less post %,
  // about -14.0. He comes before Alice because the order by number of posts is ascending.
  EXPECT_EQ(lines[at + 5], QStringLiteral("       3") + gap + "bob" + QString(17, ' ') +
                               "     150" + gap + "  17.0" + gap + "   2.7" + gap + "      50" +
                               gap + "   -14.0");
  // Alice: 12 of 18 posts is 66.7 percent, 3400 of 5600 views is 60.7 percent, the difference is
  // about -6.0, and 3400 / 12 gives 283 views per post.
  EXPECT_EQ(lines[at + 6], QStringLiteral("      12") + gap + "Alice" + QString(15, ' ') +
                               "    3400" + gap + "  67.0" + gap + "  61.0" + gap + "     283" +
                               gap + "    -6.0");

  Choose("SummarizeSelected1");
  lines = PaneLines(GridMemo());
  // The summary takes the last nine lines, the pane's final empty block among them.
  const QStringList summary = lines.mid(lines.size() - 9);
  // The average is the mean of the two posters' own averages, (283 + 50) / 2, cut down to 166.
  // Dividing all views by all posts, 3550 / 15, would give 236. The shares are 15 of 18 posts and
  // 3550 of 5600 views.
  EXPECT_EQ(summary, (QStringList{"", "The 2 posters totaled 15 posts and 3550 views.",
                                  "The average views-per-post of these 2 people was 166",
                                  "Amazing! Alice got BOTH the most posts and highest views per "
                                  "post!",
                                  "", "Together these 2 posted 83.0 percent of all posts",
                                  "and got 63.0 percent of all views.", "", ""}));
}

// The report fills the pane: the marked posters' table and summary went on
// below the view, which scrolled only to their first, empty line.
TEST_F(ReportsWindowTest, TheMarkedPostersTableAndSummaryShowWhole) {
  Open();
  DoubleClickCell(1, ModelRowOf(QStringLiteral("Alice")));
  DoubleClickCell(1, ModelRowOf(QStringLiteral("bob")));
  QPlainTextEdit& pane = GridMemo();
  // Looks at the caret's box at the start of a block, which must lie wholly inside the viewport.
  const auto lineShown = [&pane](int block) {
    QTextCursor at(pane.document()->findBlockByNumber(block));
    const QRect place = pane.cursorRect(at);
    return pane.viewport()->rect().contains(place);
  };
  // The second round starts from the pane as the first left it, with the table already below the
  // report.
  for (const char* item : {"OutputStatsforSelectedPosters1", "SummarizeSelected1"}) {
    SCOPED_TRACE(item);
    // The pane at its top, its end below the view.
    pane.verticalScrollBar()->setValue(0);
    const int before = pane.document()->blockCount();
    // If the old end were in view from the start, the checks below could pass without any
    // scrolling.
    ASSERT_FALSE(lineShown(before - 1));
    desktop.choiceAnswers.push_back(std::vector<int>{1});  // "Sort by Number of Posts"
    Choose(item);
    // From the caret, at the start of what was added, to the pane's end.
    const int first = pane.textCursor().blockNumber();
    const int after = pane.document()->blockCount();
    // The old last block is empty, so the added text may begin in it and not only after it.
    ASSERT_GE(first, before - 1);
    // Keeps the loop from passing on an addition of hardly any lines.
    ASSERT_GT(after - first, 5);
    for (int block = first; block < after; ++block) EXPECT_TRUE(lineShown(block)) << block;
  }
}

TEST_F(ReportsWindowTest, CancellingTheSortOrderWritesNothing) {
  Open();
  const QString before = GridMemo().toPlainText();
  // No answer is queued, so the dialog counts as cancelled.
  Choose("OutputStatsforSelectedPosters1");
  EXPECT_EQ(desktop.dialogs.size(), 1u);
  EXPECT_EQ(GridMemo().toPlainText(), before);
}

TEST_F(ReportsWindowTest, HeadersComeFromThePostListAndFromTheGrid) {
  PasteAndMakeList(ThreePostersText());
  ClickRow("PostList", 1);  // Carol
  Choose("Showheadersforselectedposter1");
  // The list's command writes to Memo2 and numbers the posts; the views 2000 + 25 + 25 make the
  // total of 2050.
  EXPECT_EQ(PaneLines(Memo2()),
            (QStringList{"Posts by Carol", "", "1.  A post (views: 2000)", "2.  A post (views: 25)",
                         "3.  A post (views: 25)", "Carol's total views: 2050", ""}));

  Click("SeeAllDataButton");
  // The clicked cell decides which poster both pop-up menus name. The captions are refreshed as
  // each menu opens, so each is opened before it is read.
  ClickCell(0, ModelRowOf(QStringLiteral("bob")));
  OpenMenu("GridMemoPopup");
  EXPECT_EQ(Action("ShowHeadersforPoster1").text(), QStringLiteral("Show Headers for bob"));
  OpenMenu("GridPopup");
  EXPECT_EQ(Action("ShowHeadersforPoster2").text(), QStringLiteral("Show headers for bob"));
  Choose("ShowHeadersforPoster2");
  // The grid's command writes to GridMemo in a form of its own, without numbers. The whole pane is
  // compared, so the headers must replace the report, unlike the statistics, which go below it.
  EXPECT_EQ(PaneLines(GridMemo()),
            (QStringList{"Posts by bob", "", "A post (views: 50)", "A post (views: 50)",
                         "A post (views: 50)", "", "bob made 3 posts and got 150 views.", ""}));
}

TEST_F(ReportsWindowTest, APaneSavedThenLoadedGivesTheSameLinesWithTheUsersEdits) {
  Open();
  // The user adds a line of their own at the end.
  GridMemo().setFocus();
  // The report ends in an empty block, so the typed text becomes a line of its own. No Enter
  // follows it, which leaves the pane without a final newline.
  GridMemo().moveCursor(QTextCursor::End);
  QTest::keyClicks(&GridMemo(), QStringLiteral("my note"));
  const std::vector<std::string> lines = form.Logic().AllData().Controls().GridMemo.Lines();
  ASSERT_EQ(lines.back(), "my note");

  desktop.saveAnswers.push_back(FilePath("report.txt"));
  Choose("Save1");
  QFile saved(folder.filePath(QStringLiteral("report.txt")));
  ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
  const QByteArray bytes = saved.readAll();
  // Lines are saved with CR LF ends whatever the platform, and the trailing space of the second
  // line is kept.
  EXPECT_TRUE(bytes.startsWith("Report by Quorvex\r\nTop 10 Rankings in 6 Categories \r\n\r\n"));
  // The last line gets a line end too, though the user typed none.
  EXPECT_TRUE(bytes.endsWith("\r\n\r\nmy note\r\n"));

  // Emptied first, so that the lines found after loading can only come from the file.
  Choose("Clear1");
  EXPECT_TRUE(GridMemo().toPlainText().isEmpty());
  desktop.openAnswers.push_back(FilePath("report.txt"));
  Choose("Load1");
  EXPECT_EQ(form.Logic().AllData().Controls().GridMemo.Lines(), lines);
  // The file's last line end gives the pane one more, empty block, which Lines() does not count.
  EXPECT_EQ(PaneLines(GridMemo()).size(), static_cast<qsizetype>(lines.size()) + 1);
  EXPECT_TRUE(desktop.messages.empty());
}

TEST_F(ReportsWindowTest, SelectAllAndCopyTakesTheWholePane) {
  Open();
  Choose("SelectAllandCopy2");
  EXPECT_EQ(QString::fromStdString(desktop.clipboard), GridMemo().toPlainText());
  // Only the sizes are compared: selectedText() has U+2029 where toPlainText() has a newline, one
  // character for one.
  EXPECT_EQ(GridMemo().textCursor().selectedText().size(), GridMemo().toPlainText().size());
}

TEST_F(ReportsWindowTest, AGridSavedThenLoadedGivesTheSameCells) {
  Open();
  const QStringList names = Column(0);
  const QStringList factors = Column(6);
  desktop.saveAnswers.push_back(FilePath("grid.bin"));
  Click("SaveGridButton");
  // The order must really change, or the load below would have nothing to restore.
  ClickCaption(0);  // another order
  ASSERT_NE(Column(0), names);
  desktop.openAnswers.push_back(FilePath("grid.bin"));
  Click("LoadGridButton");
  EXPECT_EQ(Column(0), names);
  EXPECT_EQ(Column(6), factors);
  // The captions are part of the saved grid and come back with the cells.
  EXPECT_EQ(GridModel().headerData(1, Qt::Horizontal).toString(),
            QStringLiteral("Number of Posts"));
  EXPECT_TRUE(desktop.messages.empty());
}

// A small grid loaded after Make List on more posters: the grid, the report,
// the ranks and the CSV saved from the screen all tell of the loaded posters.
TEST_F(ReportsWindowTest, ALoadedGridIsWhatTheReportRanksAndCsvTellOf) {
  Open();
  QFile grid(folder.filePath(QStringLiteral("two.bin")));
  ASSERT_TRUE(grid.open(QIODevice::WriteOnly));
  // Byte 0 stands between cells and byte 1 ends a row, the captions being the first row. The
  // literal is split before each digit because "\0" directly followed by "4" would be read as the
  // single octal escape "\04".
  static const char kTwoRows[] =
      "Name\0Number of Posts\0Number of Views\1Dora\0" "4\0" "100\1Eve\0" "1\0" "300\1";
  // The size comes from the array, as the text holds zero bytes that would stop strlen; the 1
  // taken off is the literal's own closing zero.
  grid.write(kTwoRows, sizeof kTwoRows - 1);
  grid.close();
  desktop.openAnswers.push_back(FilePath("two.bin"));
  Click("LoadGridButton");
  ASSERT_TRUE(desktop.messages.empty());
  EXPECT_EQ(Column(0), (QStringList{"Dora", "Eve"}));
  EXPECT_EQ(Label("PosterNameLabel"), QStringLiteral("Dora"));
  EXPECT_EQ(Label("PostersCountLabel"), QStringLiteral("(Average Ranking out of 2)"));
  EXPECT_TRUE(
      PaneLines(GridMemo()).contains(QStringLiteral("There were 2 different people posting.")));
  // Column first, then row: this is Eve, whose 300 views against Dora's 100 give her rank 1.
  ClickCell(0, 1);
  EXPECT_EQ(Label("PosterRanksLabel"), QStringLiteral("Eve's rankings"));
  EXPECT_EQ(Label("NumViewsRankLabel2"), QStringLiteral("       1"));
  desktop.saveAnswers.push_back(FilePath("two.csv"));
  Click("SaveCsvButton");
  QFile csv(folder.filePath(QStringLiteral("two.csv")));
  ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
  // Worked from 5 posts and 400 views: Dora has 4 / 5 = 80 and 100 / 400 = 25 percent, 100 / 4 =
  // 25 views per post, and a factor of 25 - 80 = -55. Rank 1 goes to the highest value in each
  // column, so Dora leads only in posts and post %.
  EXPECT_EQ(csv.readAll().toStdString(),
            "Name,Posts,Views,Post %,View %,Views per Post,Posts/Views Factor,Posts rank,Views "
            "rank,Post % rank,View % rank,Views per Post rank,Posts/Views rank\n"
            "Dora,4,100,80,25,25,-55,1,2,1,2,2,2\n"
            "Eve,1,300,20,75,300,55,2,1,2,1,1,1\n");
  // The qualified call reads a column of a named list on the main form; the plain Column above
  // reads the grid.
  EXPECT_EQ(MainFormTest::Column("PostList", 1), (QStringList{"Dora", "Eve"}));
}

// Clear All, then the screen again: no row, no figure of the old posters.
TEST_F(ReportsWindowTest, AfterClearAllTheScreenShowsNoOldFigure) {
  Open();
  Click("CloseAlldataPanelButton");
  Click("ClearAllButton");
  EXPECT_EQ(LabelText(), QStringLiteral("Selected % : "));
  Click("SeeAllDataButton");
  EXPECT_EQ(GridModel().rowCount(), 0);
  EXPECT_EQ(Label("PosterNameLabel"), QString());
  EXPECT_EQ(Label("PostersCountLabel"), QStringLiteral("(Average Ranking out of 0)"));
  // Opening the screen writes a report even with no posters, and its totals must read zero instead
  // of keeping the old ones.
  const QStringList report = PaneLines(GridMemo());
  EXPECT_TRUE(report.contains(QStringLiteral("There were a total of 0 posts, and 0 views.")));
  EXPECT_TRUE(report.contains(QStringLiteral("There were 0 different people posting.")));
  EXPECT_EQ(Bar(Bar::Posts).Value(), 0);
}

TEST_F(ReportsWindowTest, AMalformedGridFileLeavesTheGridAsItWas) {
  Open();
  const QStringList names = Column(0);
  QFile text(folder.filePath(QStringLiteral("pages.txt")));
  ASSERT_TRUE(text.open(QIODevice::WriteOnly));
  // Plain text with none of the byte marks a saved grid has. The load must turn it down with one
  // message before it touches a single row.
  text.write("Forum index\r\nA post (views: 3)\r\n");
  text.close();
  desktop.openAnswers.push_back(FilePath("pages.txt"));
  Click("LoadGridButton");
  ASSERT_EQ(desktop.messages.size(), 1u);
  EXPECT_NE(desktop.messages[0].find("is not a saved grid"), std::string::npos);
  EXPECT_EQ(Column(0), names);
  EXPECT_EQ(GridModel().rowCount(), 3);
}

TEST_F(ReportsWindowTest, AClickSelectsTheLineAndADoubleClickExpandsOrRestores) {
  Open();
  const QRect normal = GridMemo().geometry();
  ClickPaneLine(GridMemo(), 4);
  EXPECT_EQ(GridMemo().textCursor().selectedText(),
            QStringLiteral("There were 3 different people posting."));
  ClickPaneLine(GridMemo(), 7, true);
  EXPECT_EQ(GridMemo().geometry().top(), 8);
  // A double click leaves no line selected and puts the caret at the start, unlike the single
  // click above.
  EXPECT_FALSE(GridMemo().textCursor().hasSelection());
  EXPECT_EQ(GridMemo().textCursor().position(), 0);
  ClickPaneLine(GridMemo(), 7, true);
  EXPECT_EQ(GridMemo().geometry(), normal);
}

TEST_F(ReportsWindowTest, AClickOnAWrappedLineSelectsAsMuchAsItsScreenLineHolds) {
  Open();
  TextPane& pane = form.Logic().AllData().Controls().GridMemo;
  // One word without spaces, which the pane still has to break across several screen lines.
  const std::string longLine(600, 'w');
  pane.SetLines({std::string(longLine), "short"});
  QTextCursor cursor(GridMemo().document()->findBlockByNumber(0));
  cursor.setPosition(3);
  // Gives the height of a screen line, so that one height further down falls on the second one.
  const QRect first = GridMemo().cursorRect(cursor);
  // A place on the second screen line of the wrapped line.
  QTest::mouseClick(GridMemo().viewport(), Qt::LeftButton, {},
                    QPoint(first.center().x(), first.center().y() + first.height()));
  const QTextCursor selected = GridMemo().textCursor();
  // The selection runs from the start of the line even though the click fell on its second screen
  // line.
  EXPECT_EQ(selected.selectionStart(), 0);
  const qsizetype held = selected.selectedText().size();
  // How many letters fit depends on the font, so only bounds are checked: more than a few, fewer
  // than the whole line.
  EXPECT_GT(held, 10);
  EXPECT_LT(held, 600);

  // Without word wrap the whole line is one screen line.
  Choose("WordwrapON1");
  EXPECT_EQ(GridMemo().lineWrapMode(), QPlainTextEdit::NoWrap);
  OpenMenu("GridMemoPopup");
  // The caption names the state that choosing the command would bring, so it reads ON while
  // wrapping is off.
  EXPECT_EQ(Action("WordwrapON1").text(), QStringLiteral("Wordwrap ON"));
  ClickPaneLine(GridMemo(), 0);
  EXPECT_EQ(GridMemo().textCursor().selectedText().size(), 600);
  Choose("WordwrapON1");
  EXPECT_EQ(GridMemo().lineWrapMode(), QPlainTextEdit::WidgetWidth);
  // The menu is not opened again before this check, so choosing the command must itself renew the
  // caption.
  EXPECT_EQ(Action("WordwrapON1").text(), QStringLiteral("Wordwrap OFF"));
}

TEST_F(ReportsWindowTest, Memo2ExpandsOverThePageEditorAndBack) {
  EXPECT_EQ(Memo2().geometry(), QRect(8, 448, 553, 249));
  Choose("Expand2");
  // The bottom edge stays put: 448 + 249 and 40 + 657 both make 697.
  EXPECT_EQ(Memo2().geometry(), QRect(8, 40, 553, 657));
  Choose("Expand2");
  EXPECT_EQ(Memo2().geometry(), QRect(8, 448, 553, 249));
}

TEST_F(ReportsWindowTest, ThePictureWindowShowsUntilPauseIsDismissed) {
  Open();
  auto* picture = form.findChild<QWidget*>(QStringLiteral("Form2"));
  ASSERT_NE(picture, nullptr);
  bool shownAtPause = false;
  // The picture window is up only while the "pause" message waits, so its state has to be looked
  // at from inside the message.
  desktop.onMessage = [&](const std::string& text) {
    if (text != "pause") return;
    shownAtPause = picture->isVisible();
    // A window of its own that the desktop keeps in front of the main window.
    EXPECT_TRUE(picture->isWindow());
    // A failed ASSERT here leaves only this lambda, not the test, so shownAtPause is set before
    // it.
    ASSERT_NE(picture->windowHandle(), nullptr);
    EXPECT_EQ(picture->windowHandle()->transientParent(), form.windowHandle());
    // While the picture is up, dialogs must belong to it and not to the main window.
    EXPECT_EQ(DialogParent(), picture);
  };
  Choose("Maketinyimage1");
  EXPECT_EQ(desktop.messages, std::vector<std::string>{"pause"});
  EXPECT_TRUE(shownAtPause);
  EXPECT_FALSE(picture->isVisible());
  EXPECT_EQ(picture->windowTitle(), QStringLiteral("Form2"));
  const auto* image = picture->findChild<QLabel*>(QStringLiteral("MainPicImage"));
  ASSERT_NE(image, nullptr);
  // The picture is wider than the label that holds it, 599 against 361, so the two sizes are
  // checked apart.
  EXPECT_EQ(image->pixmap().size(), QSize(599, 394));
  EXPECT_EQ(image->size(), QSize(361, 441));
}

TEST(ChoiceDialogBoxTest, ShowsTheSortOrdersAndHandsBackTheChoice) {
  ChoiceDialog dialog = MakeSortOrderDialog();
  ChoiceDialogBox box(dialog);
  EXPECT_EQ(box.windowTitle(), QStringLiteral("Sort Order"));
  // The buttons come back in the order they were added, so an index here is also the item's index
  // in the group.
  const QList<QRadioButton*> items = box.findChildren<QRadioButton*>();
  ASSERT_EQ(items.size(), 7);
  EXPECT_EQ(items[0]->text(), QStringLiteral("Sort by Name"));
  EXPECT_TRUE(items[5]->isChecked());
  // The buttons of a group exclude each other, so this also unchecks the preset item 5. The choice
  // reaches the dialog's data through CopyChoicesTo.
  items[6]->setChecked(true);
  box.CopyChoicesTo(dialog);
  EXPECT_EQ(dialog.groups[0].itemIndex, 6);
}

}  // namespace
}  // namespace quorvex::testing
