// The activity panel of the real window: the chart's series per step, the
// weekday-and-hour map, the new and quiet posters, saving and copying the chart.
#include "ui/time_panel.h"

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QByteArray>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QTreeWidget>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "all_data_panel_fixture.h"
#include "core/post_period.h"
#include "support/tiny_disk.h"
#include "ui/activity_chart.h"
#include "ui/hour_map_view.h"

namespace quorvex::testing {
namespace {

// Six posts from Monday 1 March 2004 to Wednesday 10 March 2004: alice twice
// on the Monday and once on the Wednesday, bob on both Mondays, carol on the
// last Wednesday late at night.
std::string DatedPages() {
  // The dates are written month first: 03/08/2004 is 8 March. Both of bob's posts fall on a Monday
  // between 10 and 11 o'clock, which the hour map tests build on.
  return "Forum index\n"
         "First (views: 12)\nalice - 03/01/2004 10:15\n"
         "Second (views: 5)\nbob - 03/01/2004 10:40\n"
         "Third (views: 2)\nalice - 03/01/2004 18:20\n"
         "Fourth (views: 7)\nalice - 03/03/2004 09:05\n"
         "Fifth (views: 4)\nbob - 03/08/2004 10:50\n"
         "Sixth (views: 3)\ncarol - 03/10/2004 22:05\n";
}

// A failed ASSERT leaves this helper only, not the test that called it. The file is closed as the
// function returns, so the caller finds all the bytes written.
void WriteFile(const std::string& path, const std::string& bytes) {
  QFile file(QString::fromStdString(path));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path;
  file.write(bytes.data(), static_cast<qint64>(bytes.size()));
}

// The hour map numbers the weekdays from Monday as 0, which makes Wednesday 2.
constexpr unsigned kMonday = 0;
constexpr unsigned kWednesday = 2;

class TimePanelTest : public AllDataPanelTest {
 protected:
  TimePanel& Panel() { return Find<TimePanel>("TimePanel"); }
  ActivityChart& Chart() { return Panel().Chart(); }

  // Make List over the pages with a period of 6 to 10 March 2004 chosen.
  void MakeListOfTheLastDays() {
    // The period is chosen before the list is made, so that the list is made with it. Of the six
    // posts only bob's of 8 March and carol's of 10 March lie within it.
    PeriodChoice period;
    period.kind = PeriodKind::FromTo;
    period.from = DaysFromCivil(2004, 3, 6);
    period.to = DaysFromCivil(2004, 3, 10);
    form.Logic().SetPeriod(period);
    PasteAndMakeList(DatedPages());
  }

  // Every row of a list of posters, its cells joined by "|".
  static std::vector<std::string> Rows(const QTreeWidget& list) {
    std::vector<std::string> rows;
    for (int r = 0; r < list.topLevelItemCount(); ++r) {
      QStringList cells;
      for (int c = 0; c < list.columnCount(); ++c) cells << list.topLevelItem(r)->text(c);
      rows.push_back(cells.join(QLatin1Char('|')).toStdString());
    }
    return rows;
  }
};

using Values = std::vector<std::int64_t>;

TEST_F(TimePanelTest, TheChartCountsPostsAndPostersPerDayAndPerWeekOrMonth) {
  PasteAndMakeList(DatedPages());
  Click("ActivityButton");
  ASSERT_TRUE(Panel().isVisible());
  EXPECT_EQ(Panel().geometry(), Find<QWidget>("Form1Client").rect()) << "it covers the window";

  // Ten days: the default step for so short a paste.
  EXPECT_EQ(Panel().StepBox().currentText(), "Day");
  // From 1 to 10 March, both included, there are ten steps: days without a post keep their row,
  // with a count of 0.
  ASSERT_EQ(Chart().Rows().size(), 10u);
  EXPECT_EQ(Chart().Rows().front().start, DaysFromCivil(2004, 3, 1));
  EXPECT_EQ(Chart().SeriesCount(), 2u) << "no poster is marked";
  // Series 0 counts posts and series 1 different posters. On 1 March alice posts twice and bob
  // once, which gives 3 and 2.
  EXPECT_EQ(Chart().SeriesValues(0), (Values{3, 0, 1, 0, 0, 0, 0, 1, 0, 1}));
  EXPECT_EQ(Chart().SeriesValues(1), (Values{2, 0, 1, 0, 0, 0, 0, 1, 0, 1}));

  struct Case {
    const char* step;
    std::vector<DayNumber> starts;
    Values posts, posters;
  };
  // Weeks start on Monday: the one of 1 March has 3 + 1 posts by alice and bob, the one of 8 March
  // 2 by bob and carol. Posters don't add up over steps, as bob is in both weeks: 2 and 2 become 3
  // for the month.
  const std::vector<Case> cases = {
      {"Week", {DaysFromCivil(2004, 3, 1), DaysFromCivil(2004, 3, 8)}, {4, 2}, {2, 2}},
      {"Month", {DaysFromCivil(2004, 3, 1)}, {6}, {3}},
  };
  for (const Case& c : cases) {
    Panel().StepBox().setCurrentText(QString::fromLatin1(c.step));
    std::vector<DayNumber> starts;
    for (const ActivityRow& row : Chart().Rows()) starts.push_back(row.start);
    EXPECT_EQ(starts, c.starts) << c.step;
    EXPECT_EQ(Chart().SeriesValues(0), c.posts) << c.step;
    EXPECT_EQ(Chart().SeriesValues(1), c.posters) << c.step;
  }
  EXPECT_TRUE(desktop.messages.empty());
}

TEST_F(TimePanelTest, TheGridsPosterGetsALineTheHoverTextAndTheHourMap) {
  Open(DatedPages());
  // indexOf() gives -1 for a name that is not there, so the row is checked before it is clicked.
  const int aliceRow = static_cast<int>(Column(0).indexOf(QStringLiteral("alice")));
  ASSERT_GE(aliceRow, 0);
  // The click makes alice's row current, and the action then opens the panel for that poster; the
  // order can't be turned round.
  ClickCell(0, aliceRow);
  Find<QAction>("ActivityOverTime1").trigger();
  ASSERT_TRUE(Panel().isVisible());

  ASSERT_EQ(Chart().SeriesCount(), 3u);
  EXPECT_EQ(Chart().Series().series[2].name, "alice");
  // Alice's line keeps all ten steps of the chart, zeros included, so that its points stand over
  // the same days as the other two series.
  EXPECT_EQ(Chart().SeriesValues(2), (Values{2, 0, 1, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(Chart().HoverText(Chart().StepCentre(0)),
            "Mar 1, 2004\nPosts: 3\nPosters: 2\nalice: 2");
  EXPECT_EQ(Chart().HoverText(Chart().StepCentre(9)),
            "Mar 10, 2004\nPosts: 1\nPosters: 1\nalice: 0");
  EXPECT_EQ(Chart().HoverText(QPoint(0, 0)), "") << "outside the plot";
  // The steps are numbered anew after this: step 1 is no longer 2 March but the week of 8 March,
  // with bob's and carol's posts and none of alice's.
  Panel().SetStep(ActivityStep::Week);
  EXPECT_EQ(Chart().HoverText(Chart().StepCentre(1)),
            "Week of Mar 8, 2004\nPosts: 2\nPosters: 2\nalice: 0");

  // The hour map shows alice's posts alone.
  HourMapView& hours = Panel().HourMap();
  EXPECT_TRUE(Panel().HourMapLabel().text().contains(QStringLiteral("alice")));
  // A post counts for the hour it falls in: 10:15 goes to hour 10 and 18:20 to hour 18.
  EXPECT_EQ(hours.Count(kMonday, 10), 1);
  EXPECT_EQ(hours.Count(kMonday, 18), 1);
  EXPECT_EQ(hours.Count(kWednesday, 9), 1);
  EXPECT_EQ(hours.Count(kWednesday, 22), 0) << "carol's";
  EXPECT_EQ(hours.CellText(hours.CellRect(kMonday, 18).center()), "Monday 18:00-18:59: 1 post");
  EXPECT_EQ(hours.CellText(QPoint(0, 0)), "") << "off the cells";
}

TEST_F(TimePanelTest, TheHourMapCountsEveryPostersPostsByWeekdayAndHour) {
  PasteAndMakeList(DatedPages());
  Click("ActivityButton");
  HourMapView& hours = Panel().HourMap();
  // Alice at 10:15 and bob at 10:40 on 1 March, and bob at 10:50 on 8 March: the map adds up the
  // same weekday and hour of different weeks.
  EXPECT_EQ(hours.Count(kMonday, 10), 3);
  EXPECT_EQ(hours.CellText(hours.CellRect(kMonday, 10).center()), "Monday 10:00-10:59: 3 posts");
  // CellColor() takes a count, not a place. The counts 3, 1 and 0 all occur in this map, and
  // neighbours in that order have to be told apart.
  EXPECT_NE(hours.CellColor(3), hours.CellColor(1)) << "busier is stronger";
  EXPECT_NE(hours.CellColor(1), hours.CellColor(0));
  Click("CloseTimePanelButton");
  EXPECT_FALSE(Panel().isVisible());
}

TEST_F(TimePanelTest, TheHourMapOfAPeriodCountsItsPostsAloneAndTheChartShadesIt) {
  MakeListOfTheLastDays();
  Click("ActivityButton");
  HourMapView& hours = Panel().HourMap();
  // Summed over all the cells, so that a post from outside the period is found wherever it was
  // counted.
  std::int64_t total = 0;
  for (const auto& day : hours.Hours()) {
    for (const std::int64_t count : day) total += count;
  }
  EXPECT_EQ(total, 2) << "bob's and carol's, in the period";
  EXPECT_EQ(hours.Count(kMonday, 10), 1);
  EXPECT_EQ(hours.Count(kWednesday, 22), 1);
  // The chart still shows the whole paste, the period shaded.
  EXPECT_EQ(Chart().SeriesValues(0).size(), 10u);
  // The shaded range is optional, and reading it below without one would be undefined, hence the
  // assertion that stops the test.
  ASSERT_TRUE(Chart().Series().shaded.has_value());
  EXPECT_EQ(Chart().Series().shaded->from, DaysFromCivil(2004, 3, 6));
}

TEST_F(TimePanelTest, NewAndQuietPostersCompareThePeriodWithTheDaysBeforeIt) {
  MakeListOfTheLastDays();
  Click("ActivityButton");
  // The cells are name, posts in the period, posts before it, first and last date. Carol has 1 and
  // 0, so she is new; alice has 0 and 3, so she is quiet; bob has posts on both sides, 1 March and
  // 8 March, and is in neither list.
  EXPECT_EQ(Rows(Panel().NewPosters()),
            (std::vector<std::string>{"carol|1|0|2004-03-10|2004-03-10"}));
  EXPECT_EQ(Rows(Panel().QuietPosters()),
            (std::vector<std::string>{"alice|0|3|2004-03-01|2004-03-03"}));
  EXPECT_TRUE(
      Panel().ComparisonLabel().text().contains(QStringLiteral("2004-03-06 to 2004-03-10")));
}

TEST_F(TimePanelTest, WithAllDatesTheLastThirtyDaysAreComparedAndTheLabelSaysSo) {
  PasteAndMakeList(DatedPages());
  Click("ActivityButton");
  // Every poster's posts lie in the last 30 days, none in the 30 before.
  EXPECT_EQ(
      Rows(Panel().NewPosters()),
      (std::vector<std::string>{"alice|3|0|2004-03-01|2004-03-03", "bob|2|0|2004-03-01|2004-03-08",
                                "carol|1|0|2004-03-10|2004-03-10"}));
  // A poster is quiet only after posting in the earlier stretch, and nobody has a post there.
  EXPECT_TRUE(Rows(Panel().QuietPosters()).empty());
  const QString label = Panel().ComparisonLabel().text();
  EXPECT_TRUE(label.contains(QStringLiteral("All dates"))) << label.toStdString();
  // The 30 days end on the date of the last post, not today: 10 to 29 February 2004 are 20 days,
  // and 1 to 10 March are 10 more.
  EXPECT_TRUE(label.contains(QStringLiteral("last 30 days (2004-02-10 to 2004-03-10)")))
      << label.toStdString();
}

TEST_F(TimePanelTest, SaveWritesAPngOfTheChartsSizeAndCopyPutsThePictureOnTheClipboard) {
  PasteAndMakeList(DatedPages());
  Click("ActivityButton");
  const QString path = folder.filePath(QStringLiteral("activity"));
  // The answer to the save dialog has to be waiting before the click that asks for it.
  desktop.saveAnswers.push_back(path.toStdString());
  Click("SaveChartButton");
  const QImage saved(path + QStringLiteral(".png"), "PNG");
  ASSERT_FALSE(saved.isNull()) << "saved with the ending added";
  EXPECT_EQ(saved.size(), Chart().size());
  // Guards the comparison above: a chart that was never laid out could agree with its picture at a
  // meaningless size.
  EXPECT_GT(Chart().width(), 400);

  desktop.saveAnswers.push_back(std::nullopt);  // cancelled: nothing is written
  Click("SaveChartButton");
  EXPECT_TRUE(desktop.messages.empty());

  // Emptied first, so that an image left there earlier can't pass for the copied one.
  QApplication::clipboard()->clear();
  Click("CopyChartButton");
  EXPECT_EQ(QApplication::clipboard()->image().size(), Chart().size());
}

// The chart's picture is written as every file is: a link at the path is
// replaced and its target kept, a full disk keeps the picture already there
// and says why, and a name typed without ".png" gets it before the dialog
// would ask about replacing a file of that name.
TEST_F(TimePanelTest, SaveAsPngWritesAllOrNothingUnderTheNameTheDialogAskedAbout) {
  PasteAndMakeList(DatedPages());
  Click("ActivityButton");
  const std::string old = "an older picture";
  const std::string folderPath = folder.path().toStdString();
  // Gives an empty string for a file that can't be opened, which differs from the old picture's
  // bytes, so a lost file fails the check.
  const auto fileBytes = [](const std::string& path) {
    QFile file(QString::fromStdString(path));
    return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string();
  };
  // Bytes that are no PNG decode to a null image of size 0 by 0. That differs from the chart's
  // size only while the chart has one, so the case that shrinks it to nothing compares bytes
  // instead.
  const auto isChart = [this, &fileBytes](const std::string& path) {
    const QByteArray bytes = QByteArray::fromStdString(fileBytes(path));
    return QImage::fromData(bytes, "PNG").size() == Chart().size();
  };
  constexpr std::size_t kDiskBytes = 4096;
  // The picture is encoded in memory first to prove that it is larger than the small disk;
  // otherwise the full-disk case could save it without an error.
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  ASSERT_TRUE(Chart().Picture().save(&buffer, "PNG"));
  ASSERT_GT(static_cast<std::size_t>(png.size()), kDiskBytes) << "too big for the small disk";

  // typed is what the dialog answers and written the path a message would name. An empty failure
  // means that the save has to succeed without any message.
  struct Case {
    const char* what;
    std::string typed, written;
    std::function<void()> prepare;
    std::function<std::string()> failure;  // the reason the message gives, if any
    std::function<void()> check;
  };
  // Made by one case's prepare step but still needed by its failure and check steps, so it is held
  // out here, where it lasts to the end of the test.
  std::unique_ptr<TinyDisk> disk;
  const std::string typed = folderPath + "/chart";
  const std::string link = folderPath + "/link.png";
  const std::string target = folderPath + "/target.png";
  const std::string full = folderPath + "/disk/chart.png";
  // The cases run in this order on the same chart and folder. The one that resizes the chart to
  // nothing has to stay last, as the others need a picture that can be saved.
  const Case cases[] = {
      {"a name typed without .png, a picture of that name there", typed, typed + ".png",
       [&] { WriteFile(typed + ".png", old); }, {},
       [&] {
         EXPECT_TRUE(isChart(typed + ".png"));
         // The name without the ending must not appear as a second file beside the one written.
         EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(typed)));
       }},
      {"a symbolic link at the path", link, link,
       [&] {
         WriteFile(target, old);
         ASSERT_TRUE(QFile::link(QString::fromStdString(target), QString::fromStdString(link)));
       },
       {},
       [&] {
         // Compared inside EXPECT_TRUE, so that a failure does not print the bytes of a whole
         // picture.
         EXPECT_TRUE(fileBytes(target) == old) << "the link's target is kept";
         EXPECT_FALSE(QFileInfo(QString::fromStdString(link)).isSymLink());
         EXPECT_TRUE(isChart(link));
       }},
      {"a full disk", full, full,
       [&] {
         // The disk has to exist before the old picture is put on it; those few bytes fit in its
         // 4096, the new picture does not.
         disk = std::make_unique<TinyDisk>(folderPath + "/disk", kDiskBytes);
         WriteFile(full, old);
       },
       [&] { return disk->FullReason(); },
       [&] {
         EXPECT_TRUE(fileBytes(full) == old) << "the picture already there, byte for byte";
         // Hidden files are listed too, so a partly written temporary file left behind after the
         // failure would be found.
         EXPECT_EQ(QDir(QString::fromStdString(folderPath + "/disk"))
                       .entryList(QDir::Files | QDir::Hidden),
                   QStringList{QStringLiteral("chart.png")});
       }},
      {"a chart of no size, which makes no picture", typed + ".png", typed + ".png",
       [&] {
         WriteFile(typed + ".png", old);
         Chart().resize(0, 0);
       },
       [] { return std::string("The chart could not be made into a PNG picture"); },
       [&] { EXPECT_TRUE(fileBytes(typed + ".png") == old); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Runs before the messages are cleared, so that only what the save itself reports is compared.
    c.prepare();
    desktop.messages.clear();
    desktop.saveSuffixes.clear();
    desktop.saveAnswers.push_back(c.typed);
    Click("SaveChartButton");
    // The ending is handed to the dialog once per save, also when the typed name has it already.
    EXPECT_EQ(desktop.saveSuffixes, std::vector<std::string>{".png"});
    std::vector<std::string> messages;
    // The reason is asked for only after the click, and only in cases that expect one; calling an
    // empty std::function would throw.
    if (c.failure) messages = {"Could not save file as: " + c.written + ": " + c.failure()};
    EXPECT_EQ(desktop.messages, messages);
    c.check();
  }
}

TEST_F(TimePanelTest, EscClosesThePanelAndTheKeysOfTheWindowUnderItWaitTillThen) {
  // Focus and key events depend on the window being active, so the test waits for that before it
  // goes on.
  QApplication::setActiveWindow(&form);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  PasteAndMakeList(DatedPages());
  Click("ActivityButton");
  ASSERT_TRUE(Panel().isVisible());
  // The keys below are sent to the widget in focus, so a null one has to stop the test here.
  ASSERT_NE(QApplication::focusWidget(), nullptr);
  EXPECT_TRUE(Panel().isAncestorOf(QApplication::focusWidget())) << "focus moves into the panel";
  // Make List's key does nothing while the panel covers its button.
  desktop.clipboard = DatedPages();
  Click("PasteForumPagesButton");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return, Qt::ControlModifier);
  // The count is still that of the list made before the panel opened, although the pages were
  // pasted once more.
  EXPECT_EQ(form.Logic().Posts().posts.size(), 6u);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
  EXPECT_FALSE(Panel().isVisible());
}

// Two posts eight thousand years apart: a row a day or a week would make
// millions of empty steps, so the chart counts months, as `quorvex activity`
// does, and says so.
TEST_F(TimePanelTest, AStepTooFineForThePastesDatesIsMadeCoarserAndSaysWhy) {
  PasteAndMakeList(
      "Forum index\nOld (views: 3)\nann - 03/04/0001\n"
      "New (views: 4)\nbob - 03/04/9999\n");
  Click("ActivityButton");
  EXPECT_EQ(Panel().StepBox().currentText(), "Month");
  // From March of year 1 to March of year 9999 are 9998 × 12 = 119976 months, and one more for
  // counting both ends: 119977, just under the limit of 120000.
  EXPECT_EQ(Chart().Rows().size(), 119977u);
  EXPECT_TRUE(desktop.messages.empty()) << "the default step fits";
  struct Case {
    const char* asked;
    const char* message;
  };
  const Case cases[] = {
      {"Day",
       "From 0001-03-04 to 9999-03-04 a row a day makes 3651695 rows, more than 120000: "
       "the activity is counted per month instead."},
      {"Week",
       "From 0001-03-04 to 9999-03-04 a row a week makes 521672 rows, more than 120000: "
       "the activity is counted per month instead."},
  };
  for (const Case& c : cases) {
    // Cleared for each case, so that exactly one message has to come from each step asked for.
    desktop.messages.clear();
    Panel().StepBox().setCurrentText(QString::fromLatin1(c.asked));
    // The box has to go back to the step really counted. That also lets the second case start from
    // "Month" again, so that choosing "Week" is a change.
    EXPECT_EQ(Panel().StepBox().currentText(), "Month") << c.asked;
    EXPECT_EQ(Chart().Rows().size(), 119977u) << c.asked;
    // Rows start on the first of their month, so the post of 4 March 9999 falls in the row of 1
    // March.
    EXPECT_EQ(Chart().Rows().back().start, DaysFromCivil(9999, 3, 1)) << c.asked;
    EXPECT_EQ(desktop.messages, std::vector<std::string>{c.message}) << c.asked;
  }
}

TEST_F(TimePanelTest, APasteWithoutDatesShowsNothingToCompare) {
  // The word "yesterday" is not read as a date, so the only post of this paste has none.
  PasteAndMakeList("Forum index\nA post (views: 5)\ndora - yesterday\n");
  Click("ActivityButton");
  // Without a first and a last date there is no range to step through, so the chart has no rows at
  // all rather than rows of zeros.
  EXPECT_TRUE(Chart().Rows().empty());
  EXPECT_EQ(Panel().NewPosters().topLevelItemCount(), 0);
  EXPECT_TRUE(Panel().ComparisonLabel().text().contains(QStringLiteral("no dated post")));
}

}  // namespace
}  // namespace quorvex::testing
