// The threads panel of the real window: its tables, their orders, a thread's
// headers in the report pane, and the all-data screen's poster's pairs.
#include "ui/threads_panel.h"

#include <QAction>
#include <QAbstractItemModel>
#include <QApplication>
#include <QCursor>
#include <QHeaderView>
#include <QLabel>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <string>
#include <vector>

#include "all_data_panel_fixture.h"
#include "ui/figure_table_model.h"

namespace quorvex::testing {
namespace {

// Two threads: ann's with bob's reply and ann's answer to it, cid's with
// dee's and bob's replies; then a page break and a reply whose thread is not
// in the pages.
const std::string kThreads =
    "Forum\n"
    "NEW: Boats (views: 10)\nann - 03/01/2004 09:00\n"
    "    NEW: Re: Boats (views: 4)\nbob - 03/01/2004 10:00\n"
    "        NEW: Re: Boats *NM* (views: 2)\nann - 03/02/2004 10:00\n"
    "NEW: Bait (views: 30)\ncid - 03/03/2004 11:00\n"
    "    NEW: Re: Bait (views: 1)\ndee - 03/03/2004 12:00\n"
    "    NEW: Re: Bait (views: 3)\nbob - 03/04/2004 12:00\n"
    "Page 2 of 2\n"
    "    NEW: Re: Nets (views: 5)\ndee - 03/05/2004 08:00\n";

class ThreadsPanelTest : public AllDataPanelTest {
 protected:
  ThreadsPanel& Panel() { return Find<ThreadsPanel>("ThreadsPanel"); }

  // Each row of a table as it is ordered now, its cells joined by "|".
  static std::vector<std::string> Rows(const FigureTableModel& model) {
    std::vector<std::string> rows;
    for (int r = 0; r < model.rowCount(); ++r) {
      std::string row;
      for (int c = 0; c < model.columnCount(); ++c) {
        if (c > 0) row += "|";
        row += model.index(r, c).data().toString().toStdString();
      }
      rows.push_back(row);
    }
    return rows;
  }

  void ClickCaption(const char* table, int section) {
    QHeaderView* header = Find<QTableView>(table).horizontalHeader();
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(section) + 5, header->height() / 2));
  }
};

TEST_F(ThreadsPanelTest, ShowsEveryThreadAndOrdersThemByACaptionClick) {
  PasteAndMakeList(kThreads);
  QApplication::setActiveWindow(&form);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  QTest::keyClick(&form, Qt::Key_T, Qt::ControlModifier | Qt::ShiftModifier);
  ASSERT_TRUE(Panel().isVisible());
  EXPECT_EQ(Panel().SourceLabel().text(),
            QStringLiteral("Read from the headers' indentation (4 columns a level)"));
  EXPECT_EQ(Rows(Panel().ThreadRows()),
            (std::vector<std::string>{"Boats|ann|3|2|2|16|10|2004-03-01|2004-03-02|2|",
                                      "Bait|cid|3|2|3|34|30|2004-03-03|2004-03-04|1|",
                                      "Re: Nets|dee|1|1|1|5|5|2004-03-05|2004-03-05|0|partial"}));
  // Views, the most first; again, the fewest first; the title, from A.
  ClickCaption("ThreadTable", 5);
  EXPECT_EQ(Panel().ThreadRows().index(0, 0).data().toString(), QStringLiteral("Bait"));
  ClickCaption("ThreadTable", 5);
  EXPECT_EQ(Panel().ThreadRows().index(0, 0).data().toString(), QStringLiteral("Re: Nets"));
  ClickCaption("ThreadTable", 0);
  EXPECT_EQ(Panel().ThreadRows().index(0, 0).data().toString(), QStringLiteral("Bait"));
  EXPECT_EQ(Panel().ThreadRows().index(1, 0).data().toString(), QStringLiteral("Boats"));

  EXPECT_EQ(Rows(Panel().PosterRows()),
            (std::vector<std::string>{"ann|2|1|1|1|1|50", "bob|2|0|2|1|1|100", "cid|1|1|0|2|2|0",
                                      "dee|2|0|2|0|0|100"}));
  ClickCaption("PosterThreadTable", 4);
  EXPECT_EQ(Panel().PosterRows().index(0, 0).data().toString(), QStringLiteral("cid"));
  QTest::keyClick(&form, Qt::Key_Escape);
  EXPECT_FALSE(Panel().isVisible());
}

TEST_F(ThreadsPanelTest, ADoubleClickedThreadShowsItsHeadersAsATreeInTheReportPane) {
  PasteAndMakeList(kThreads);
  Panel().Open();
  ClickCaption("ThreadTable", 5);  // Bait first: the row of the thread, whatever the order
  Panel().ShowThread(1);
  EXPECT_FALSE(Panel().isVisible());
  EXPECT_TRUE(Find<QWidget>("AllDataPanel").isVisible());
  EXPECT_EQ(form.Logic().AllData().Controls().GridMemo.Lines(),
            (std::vector<std::string>{"Thread: Boats", "", "Boats (views: 10)",
                                      "    Re: Boats (views: 4)",
                                      // As the headers pane cleans a marker away.
                                      "        Re: Boats  (views: 2)"}));
  EXPECT_EQ(form.Logic().AllData().Controls().GridMemo.Caret(), (PanePosition{2, 0}));
}

TEST_F(ThreadsPanelTest, TheAllDataScreensPosterShowsWhomTheyAnswerAndWhoAnswersThem) {
  PasteAndMakeList(kThreads);
  Click("SeeAllDataButton");
  // The grid in its opening order: ann, bob, dee (2 posts each), then cid.
  int bobRow = -1;
  for (int row = 0; row < GridModel().rowCount(); ++row) {
    if (Text(0, row).trimmed() == QStringLiteral("bob")) bobRow = row;
  }
  ASSERT_GE(bobRow, 0);
  Grid().setCurrentIndex(GridModel().index(bobRow, 0));
  Find<QAction>("Threads1").trigger();
  ASSERT_TRUE(Panel().isVisible());
  EXPECT_EQ(Panel().PosterLabel().text(), QStringLiteral("bob"));
  EXPECT_EQ(Rows(Panel().AnswersRows()), (std::vector<std::string>{"ann|1", "cid|1"}));
  EXPECT_EQ(Rows(Panel().AnsweredByRows()), (std::vector<std::string>{"ann|1"}));
  EXPECT_EQ(Rows(Panel().PairRows()),
            (std::vector<std::string>{"ann|bob|1", "bob|ann|1", "bob|cid|1", "dee|cid|1"}));
}

// On a year of a busy forum the panel takes a few tenths of a second to read
// the threads, and a sort about as long: each shows the wait cursor while the
// window is held up, and none is left once it is done. The posters' and the
// pairs' tables are read as their tab first shows.
TEST_F(ThreadsPanelTest, ItsSlowStepsShowTheWaitCursor) {
  PasteAndMakeList(kThreads);
  std::vector<std::string> seen;
  const QObject watching;  // ends the watch before `seen` goes
  const auto watch = [&watching, &seen](FigureTableModel& model, const char* name) {
    QObject::connect(&model, &QAbstractItemModel::modelAboutToBeReset, &watching, [&seen, name] {
      const QCursor* cursor = QApplication::overrideCursor();
      seen.push_back(std::string(name) + (cursor != nullptr && cursor->shape() == Qt::WaitCursor
                                              ? " wait"
                                              : " none"));
    });
  };
  Panel().Open();
  watch(Panel().ThreadRows(), "threads");
  watch(Panel().PosterRows(), "posters");
  Panel().hide();
  seen.clear();
  Panel().Open();
  ClickCaption("ThreadTable", 5);
  Panel().Tabs().setCurrentIndex(1);
  EXPECT_EQ(seen, (std::vector<std::string>{"threads wait", "threads wait", "posters wait"}));
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(ThreadsPanelTest, PagesChangedSinceTheListAreNotReadThroughOldPlaces) {
  PasteAndMakeList(kThreads);
  desktop.clipboard = "NEW: More (views: 1)\neve - 03/06/2004 08:00\n";
  Click("PasteForumPagesButton");
  Panel().Open();
  EXPECT_EQ(Panel().SourceLabel().text(),
            QStringLiteral("The pages have changed since the list was made: make it again."));
  EXPECT_EQ(Panel().ThreadRows().rowCount(), 0);
}

}  // namespace
}  // namespace quorvex::testing
