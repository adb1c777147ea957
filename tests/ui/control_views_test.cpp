// The widgets that draw the logic's gauges, panes and panels.
#include <gtest/gtest.h>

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
#include <string>

#include "ui/gauge_bar.h"
#include "ui/help_panel_widget.h"
#include "ui/output_pane.h"
#include "ui/qt_desktop.h"

namespace quorvex {
namespace {

// Narrow and wide letters take the same room.
bool IsFixedPitch(const QFont& font) {
  const QFontMetrics metrics(font);
  return metrics.horizontalAdvance(QStringLiteral("iiii")) ==
         metrics.horizontalAdvance(QStringLiteral("WWWW"));
}

TEST(GaugeBarTest, FollowsTheGaugesRangeValueAndVisibility) {
  Gauge gauge;
  GaugeBar bar(gauge);
  EXPECT_FALSE(bar.isVisibleTo(nullptr));
  gauge.SetVisible(true);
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
  QStandardPaths::setTestModeEnabled(true);
  const QTemporaryDir build;
  const QTemporaryDir installed;  // writable, as /usr/bin is for root
  ASSERT_TRUE(build.isValid() && installed.isValid());
  QFile cache(build.filePath(QStringLiteral("CMakeCache.txt")));
  ASSERT_TRUE(cache.open(QIODevice::WriteOnly));
  cache.close();
  const std::string buildDir = build.path().toStdString() + "/";
  QtDesktop desktop;
  EXPECT_EQ(desktop.TestFileLocation(buildDir), buildDir + "testfile.htm");

  const QString dataDir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
  const QString inData = QDir(dataDir).filePath(QStringLiteral("testfile.htm"));
  for (const std::string& elsewhere :
       {installed.path().toStdString() + "/", build.path().toStdString() + "/missing/"}) {
    EXPECT_EQ(QString::fromStdString(desktop.TestFileLocation(elsewhere)), inData) << elsewhere;
  }
  EXPECT_TRUE(QFileInfo(dataDir).isDir());
}

}  // namespace
}  // namespace quorvex
