// The widgets that draw the logic's gauges, panes and panels.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontMetrics>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QString>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <string>
#include <vector>

#include "ui/gauge_bar.h"
#include "ui/help_panel_widget.h"
#include "ui/output_pane.h"
#include "ui/qt_desktop.h"

namespace quorvex {
namespace {

// Narrow and wide letters take the same room.
bool IsFixedPitch(const QFont& font) {
  // This measures the font that is really used, so a substitute for a missing family passes as
  // long as its pitch is fixed.
  const QFontMetrics metrics(font);
  return metrics.horizontalAdvance(QStringLiteral("iiii")) ==
         metrics.horizontalAdvance(QStringLiteral("WWWW"));
}

TEST(GaugeBarTest, FollowsTheGaugesRangeValueAndVisibility) {
  Gauge gauge;
  GaugeBar bar(gauge);
  EXPECT_FALSE(bar.isVisibleTo(nullptr));
  gauge.SetVisible(true);
  // The three numbers differ from one another, so a value that reached the wrong property of the
  // bar would show.
  gauge.SetMinimum(-20);
  gauge.SetMaximum(400);
  gauge.SetValue(37);
  EXPECT_TRUE(bar.isVisibleTo(nullptr));
  EXPECT_EQ(bar.minimum(), -20);
  EXPECT_EQ(bar.maximum(), 400);
  EXPECT_EQ(bar.value(), 37);
  gauge.SetVisible(false);
  EXPECT_FALSE(bar.isVisibleTo(nullptr));
}

// Each line gets its own line end, the last one too, so an appended line starts on a fresh row and
// the text ends in LF.
TEST(OutputPaneTest, ShowsThePanesLinesEachEndedWithoutUndo) {
  TextPane pane;
  OutputPane view(pane);
  pane.SetLines({"first", "second"});
  pane.Append("third");
  EXPECT_EQ(view.toPlainText(), QStringLiteral("first\nsecond\nthird\n"));
  EXPECT_FALSE(view.isUndoRedoEnabled());
  pane.Clear();
  EXPECT_TRUE(view.toPlainText().isEmpty());
}

// Lines enough for several parts: a pane of them shows its first lines at once.
std::vector<std::string> ManyLines(std::size_t count) {
  // Each line carries its own number, so a part that is lost, doubled or out of order makes the
  // comparison of the whole text fail.
  std::vector<std::string> lines;
  lines.reserve(count);
  for (std::size_t k = 0; k < count; ++k) lines.push_back("header line " + std::to_string(k));
  return lines;
}

QString BlockTextOf(const std::vector<std::string>& lines) {
  QString text;
  for (const std::string& line : lines) text += QString::fromStdString(line) + QLatin1Char('\n');
  return text;
}

// Runs the event loop until the pane has taken in every part.
void WaitUntilFilled(const OutputPane& view) {
  // The view stays read-only until its last part is in, which makes that flag the sign of
  // completion. The count of rounds is bounded, so a fill that never ends fails the checks after
  // it instead of hanging the test.
  for (int k = 0; k < 10000 && view.isReadOnly(); ++k) QApplication::processEvents();
}

TEST(OutputPaneTest, AVeryLongTextShowsAtOnceAndTheRestFollowsFromTheEventLoop) {
  TextPane pane;
  OutputPane view(pane);
  const std::vector<std::string> lines = ManyLines(200000);
  pane.SetLines(lines);
  // No event has been processed since SetLines, so this counts the first part alone. The loose
  // bounds leave the size of a part free to change.
  const int shownAtOnce = view.document()->blockCount();
  EXPECT_GT(shownAtOnce, 1000);
  EXPECT_LT(shownAtOnce, 200000);
  EXPECT_EQ(view.document()->firstBlock().text(), QStringLiteral("header line 0"));
  // Nothing typed meanwhile could land where the user meant it.
  EXPECT_TRUE(view.isReadOnly());
  WaitUntilFilled(view);
  EXPECT_FALSE(view.isReadOnly());
  EXPECT_EQ(view.toPlainText(), BlockTextOf(lines));
}

TEST(OutputPaneTest, ANewTextWhileTheOldIsComingInReplacesItWhole) {
  TextPane pane;
  OutputPane view(pane);
  pane.SetLines(ManyLines(200000));
  // The short text fits in the first part, so the view can be edited again without a turn of the
  // event loop, and the waiting rest of the old text must be dropped.
  pane.SetLines({"short"});
  EXPECT_FALSE(view.isReadOnly());
  pane.SetLines(ManyLines(100000));
  const std::vector<std::string> last = ManyLines(150000);
  // The event loop has not turned since the 100000 lines were set, so their remainder is still
  // waiting here. Any of it added later would spoil the comparison with the last text.
  pane.SetLines(last);
  WaitUntilFilled(view);
  EXPECT_EQ(view.toPlainText(), BlockTextOf(last));
  EXPECT_FALSE(view.isReadOnly());
}

TEST(OutputPaneTest, ACaretPlacedBeyondTheFirstLinesIsShownOnceTheyAreIn) {
  TextPane pane;
  OutputPane view(pane);
  pane.SetLines(ManyLines(200000));
  // Row and column both count from 0. The row does not exist in the view yet, so the position has
  // to be kept until the part holding it arrives.
  pane.SetCaret({199990, 7});
  WaitUntilFilled(view);
  const QTextCursor caret = view.textCursor();
  EXPECT_EQ(caret.blockNumber(), 199990);
  EXPECT_EQ(caret.positionInBlock(), 7);
  // The user's click goes back into the pane.
  QTextCursor moved(view.document()->findBlockByNumber(5));
  // Setting the view's cursor stands for the click; the pane must then report row 5, column 0 in
  // place of the position set before.
  view.setTextCursor(moved);
  EXPECT_EQ(pane.Caret(), (PanePosition{5, 0}));
}

TEST(OutputPaneTest, CourierMeansAFixedPitchFont) {
  TextPane pane;
  OutputPane view(pane);
  pane.SetFontFamily("Courier");
  EXPECT_TRUE(IsFixedPitch(view.font()));
}

TEST(HelpPanelWidgetTest, ShowsTheHelpTextWhileThePanelIsShown) {
  Panel panel;
  HelpPanelWidget widget(panel);
  EXPECT_FALSE(widget.isVisibleTo(nullptr));
  panel.BringToFrontAndShow();
  EXPECT_TRUE(widget.isVisibleTo(nullptr));
  const auto* memo = widget.findChild<QPlainTextEdit*>(QStringLiteral("HelpMemo"));
  ASSERT_NE(memo, nullptr);
  const QStringList lines = memo->toPlainText().split(QLatin1Char('\n'));
  // Lines wrapped to the widget's width add no LF to the plain text, so this count does not depend
  // on the size of the memo.
  ASSERT_EQ(lines.size(), 32);
  EXPECT_EQ(lines[0], QStringLiteral("This is a simple program to list posting forum statistics "
                                     "for forums which use WebBBS 5.12  software."));
  EXPECT_EQ(lines[1], QString());
  EXPECT_EQ(lines[31], QStringLiteral("popularity. "));
  EXPECT_EQ(memo->lineWrapMode(), QPlainTextEdit::WidgetWidth);
  EXPECT_EQ(widget.CloseButton().text(), QStringLiteral("Close"));
  panel.Hide();
  EXPECT_FALSE(widget.isVisibleTo(nullptr));
}

TEST(TestFileLocationTest, TheBuildFolderWhenItCanBeWrittenElseTheDataFolder) {
  // Test mode moves the standard locations away from the user's own folders. It must be on before
  // either the desktop or this test asks for the data folder.
  QStandardPaths::setTestModeEnabled(true);
  const QTemporaryDir build;
  const QTemporaryDir installed;  // writable, as /usr/bin is for root
  ASSERT_TRUE(build.isValid() && installed.isValid());
  // Both temporary folders can be written, so this file alone tells the build folder from the
  // installed one.
  QFile cache(build.filePath(QStringLiteral("CMakeCache.txt")));
  ASSERT_TRUE(cache.open(QIODevice::WriteOnly));
  cache.close();
  const std::string buildDir = build.path().toStdString() + "/";
  QtDesktop desktop;
  EXPECT_EQ(desktop.TestFileLocation(buildDir), buildDir + "testfile.htm");

  const QString dataDir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
  const QString inData = QDir(dataDir).filePath(QStringLiteral("testfile.htm"));
  // Two ways to miss the build folder: one that can be written but has no CMakeCache.txt, and one
  // that does not exist.
  for (const std::string& elsewhere :
       {installed.path().toStdString() + "/", build.path().toStdString() + "/missing/"}) {
    EXPECT_EQ(QString::fromStdString(desktop.TestFileLocation(elsewhere)), inData) << elsewhere;
  }
  // Asking for the writable location only names the folder, so TestFileLocation has to make sure
  // it exists before a file can be written there.
  EXPECT_TRUE(QFileInfo(dataDir).isDir());
}

}  // namespace
}  // namespace quorvex
