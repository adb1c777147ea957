// window_bench PAGES_FILE: the window's figures as a user meets them, drawn
// offscreen (or on the display QT_QPA_PLATFORM names). Times loading the file
// into the page editor, the click on "2. MAKE LIST" until the post list shows
// its rows, opening the all-data screen and its slowest caption click, "Make
// HTML Table" (clicked a second after the list, as a user would) until the
// test browser has drawn the table (its page loaded and painted) and until the
// engine gives back its text, and "Clear All".
//
// Before that, each in a window of its own on pages it makes itself: Make
// HTML Table at 5,000 posters in the plain view the window shows where the web
// engine cannot start (as root, without QTWEBENGINE_DISABLE_SANDBOX); Make
// List on pages where one poster's name is 2 MB long; the headers of a poster
// with 100,000 posts, from the post list and from the grid; and Exit on the real
// program's window (run_window.cpp) in a process of its own, from the click
// until the process has ended. `window_bench PAGES_FILE STEP` takes one step
// only: long-name, headers, plain-table, exit, time or pages.
#include <unistd.h>

#include <QAbstractItemModel>
#include <QLabel>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTabWidget>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "app/process_memory.h"
#include "controls/null_desktop.h"
#include "exit_timing.h"
#include "page_generator.h"
#include "ui/activity_chart.h"
#include "ui/figure_table_model.h"
#include "ui/hour_map_view.h"
#include "ui/collect_panel.h"
#include "ui/local_page_server.h"
#include "ui/main_form.h"
#include "ui/test_browser_widget.h"
#include "ui/threads_panel.h"
#include "ui/time_panel.h"

namespace {

constexpr int kPauseBeforeTableMs = 1000;
// How many times the figures of the made-up pages are taken; the median is shown.
constexpr std::size_t kRuns = 5;

// Counts the messages instead of showing them; every dialog is cancelled.
class CountingDesktop : public quorvex::NullDesktop {
 public:
  void ShowMessage(const std::string&) override { ++messages; }
  int messages = 0;
};

// Lets the window handle what is pending and paint itself.
void Settle(QWidget& window) {
  QCoreApplication::processEvents();
  window.repaint();
  QCoreApplication::processEvents();
}

double Millis(const QElapsedTimer& timer) {
  return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

void Report(const char* step, double ms) {
  std::printf("%-46s %10.1f ms\n", step, ms);
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

int RowsOf(QWidget& form, const char* list) {
  auto* view = form.findChild<QAbstractItemView*>(QString::fromLatin1(list));
  return view == nullptr ? -1 : view->model()->rowCount();
}

void Trigger(QWidget& form, const char* item) {
  form.findChild<QAction*>(QString::fromLatin1(item))->trigger();
}

void Click(QWidget& form, const char* button) {
  QTest::mouseClick(form.findChild<QPushButton*>(QString::fromLatin1(button)), Qt::LeftButton);
}

// Times one step from its start until the window has painted what it changed.
template <class Step>
double TimeStep(QWidget& form, Step step) {
  QElapsedTimer timer;
  timer.start();
  step();
  Settle(form);
  return Millis(timer);
}

// When the test browser's table was in sight, counted from the click.
struct TableTimes {
  double clicked = 0;   // the click's handler has returned: the panel shows
  double loaded = 0;    // the page has loaded: the table is drawn
  double rendered = 0;  // its text has come back from the engine
  bool shown = false;
};

// Clicks "Make HTML Table" and waits until the test browser has loaded and
// rendered its page; `shown` is false on a timeout.
TableTimes TimeTable(quorvex::TForm1& form) {
  constexpr int kTimeoutMs = 120000;
  TableTimes times;
  QElapsedTimer timer;
  timer.start();
  Click(form, "MakeHtmlButton");
  times.clicked = Millis(timer);
  while (form.TestBrowser().WebView() == nullptr && timer.elapsed() < kTimeoutMs) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  }
  QWebEngineView* view = form.TestBrowser().WebView();
  if (view == nullptr) return times;
  QSignalSpy loaded(view, &QWebEngineView::loadFinished);
  if (!loaded.wait(kTimeoutMs)) return times;
  Settle(form);
  times.loaded = Millis(timer);
  bool rendered = false;
  QEventLoop loop;
  view->page()->toPlainText([&](const QString& text) {
    rendered = text.contains(QStringLiteral("Total Posts"));
    loop.quit();
  });
  QTimer::singleShot(kTimeoutMs, &loop, &QEventLoop::quit);
  loop.exec();
  times.rendered = Millis(timer);
  times.shown = rendered;
  return times;
}

void ReportTable(const char* step, const TableTimes& times) {
  if (!times.shown) {
    Report((std::string(step) + " FAILED after").c_str(), times.rendered);
    return;
  }
  Report(step, times.loaded);
  Report("  the click until the panel shows", times.clicked);
  Report("  until its text came back from the engine", times.rendered);
}

std::string WriteFile(const QTemporaryDir& folder, const char* name, const std::string& text) {
  const std::string path = QDir(folder.path()).filePath(QString::fromLatin1(name)).toStdString();
  std::ofstream(path, std::ios::binary) << text;
  return path;
}

// A window of its own in a folder of its own, its pages loaded and listed.
class ListedWindow {
 public:
  explicit ListedWindow(const std::string& pagesFile)
      : form_(desktop_, folder_.path().toStdString() + "/") {
    form_.show();
    Settle(form_);
    loaded_ = form_.Logic().MainWindow().LoadFile(pagesFile);
    Settle(form_);
  }

  bool Loaded() const { return loaded_; }
  quorvex::TForm1& Form() { return form_; }
  double MakeList() {
    return TimeStep(form_, [this] { Click(form_, "MakeListButton"); });
  }
  // A user looks at the list for a moment, as the engine starts, before the next step.
  void Pause() { QTest::qWait(kPauseBeforeTableMs); }

 private:
  QTemporaryDir folder_;
  CountingDesktop desktop_;
  quorvex::TForm1 form_;
  bool loaded_ = false;
};

// The figures of the pages file, one run each, in the order a user takes the steps.
bool TimeThePagesFile(const char* pagesFile) {
  QTemporaryDir folder;
  CountingDesktop desktop;
  quorvex::TForm1 form(desktop, folder.path().toStdString() + "/");
  form.show();
  Settle(form);

  QElapsedTimer timer;
  timer.start();
  if (!form.Logic().MainWindow().LoadFile(pagesFile)) return false;
  Settle(form);
  Report("Load the file into the editor", Millis(timer));

  Report("Make List until the post list shows",
         TimeStep(form, [&form] { Click(form, "MakeListButton"); }));
  std::printf("%-46s %10d\n", "  post list rows", RowsOf(form, "PostList"));

  Report("Open the all-data screen", TimeStep(form, [&form] { Click(form, "SeeAllDataButton"); }));
  double slowest = 0;
  for (int column = 0; column < 7; ++column) {
    slowest = std::max(slowest, TimeStep(form, [&form, column] {
                         form.Logic().AllData().Controls().StringGrid1.CaptionClick(column);
                       }));
  }
  Report("  slowest caption click (7 orders)", slowest);
  // The most active poster heads the posts order.
  form.Logic().AllData().Controls().StringGrid1.CaptionClick(1);
  Settle(form);
  Report("Headers of the most active poster (grid)",
         TimeStep(form, [&form] { Trigger(form, "ShowHeadersforPoster2"); }));
  std::printf("%-46s %10zu\n", "  pane lines",
              form.Logic().AllData().Controls().GridMemo.Lines().size());
  Report("Report top: (report written again)",
         TimeStep(form, [&form] { Click(form, "ReportButton"); }));
  Click(form, "CloseAlldataPanelButton");
  Settle(form);

  // The post list's first line, the most active poster, is its focused line.
  Report("Headers of the most active poster (list)",
         TimeStep(form, [&form] { Trigger(form, "Showheadersforselectedposter1"); }));
  std::printf("%-46s %10zu\n", "  pane lines", form.Logic().Controls().Memo2.Lines().size());

  QTest::qWait(kPauseBeforeTableMs);
  const TableTimes first = TimeTable(form);
  ReportTable("Make HTML Table until the table is drawn", first);
  const TableTimes again = TimeTable(form);
  ReportTable("The same again", again);

  Report("Clear All", TimeStep(form, [&form] { Click(form, "ClearAllButton"); }));
  std::printf("%-46s %10d\n", "  messages shown", desktop.messages);
  return first.shown && again.shown;
}

// Ordinary pages with one more post whose poster's name is 2 MB long.
void TimeLongName(const QTemporaryDir& folder) {
  constexpr std::size_t kNameBytes = std::size_t{2} << 20;
  std::string pages = quorvex::bench::GeneratePages(1000, 50, 42);
  pages += "A post (views: 12)\n" + std::string(kNameBytes, 'n') + " - 03/12/2004 10:15\n";
  const std::string file = WriteFile(folder, "long-name.txt", pages);
  std::vector<double> times;
  for (std::size_t run = 0; run < kRuns; ++run) {
    ListedWindow window(file);
    if (!window.Loaded()) return;
    times.push_back(window.MakeList());
  }
  Report("Make List, one name of 2 MB (median)", Median(times));
}

// Runs the event loop until the pane has taken in its last line.
void WaitUntilFilled(QWidget& form, const char* pane) {
  const auto* view = form.findChild<QPlainTextEdit*>(QString::fromLatin1(pane));
  while (view != nullptr && view->isReadOnly()) QCoreApplication::processEvents();
}

// The headers from one pop-up item: until the pane shows them, and until it
// holds every line.
void TimeHeaders(QWidget& form, const char* item, const char* pane, std::vector<double>& shown,
                 std::vector<double>& whole) {
  QElapsedTimer timer;
  timer.start();
  Trigger(form, item);
  Settle(form);
  shown.push_back(Millis(timer));
  WaitUntilFilled(form, pane);
  whole.push_back(Millis(timer));
}

// One poster's 100,000 posts: the pane shows a line for each.
void TimeBusyPosterHeaders(const QTemporaryDir& folder) {
  const std::string file =
      WriteFile(folder, "busy-poster.txt", quorvex::bench::GeneratePages(100000, 1, 42));
  std::vector<double> list;
  std::vector<double> listWhole;
  std::vector<double> grid;
  std::vector<double> gridWhole;
  for (std::size_t run = 0; run < kRuns; ++run) {
    ListedWindow window(file);
    if (!window.Loaded()) return;
    window.MakeList();
    window.Pause();
    quorvex::TForm1& form = window.Form();
    TimeHeaders(form, "Showheadersforselectedposter1", "Memo2", list, listWhole);
    Click(form, "SeeAllDataButton");
    form.Logic().AllData().Controls().StringGrid1.CaptionClick(1);
    Settle(form);
    TimeHeaders(form, "ShowHeadersforPoster2", "GridMemo", grid, gridWhole);
  }
  Report("Headers of 100,000 posts, list (median)", Median(list));
  Report("  until the pane holds every line", Median(listWhole));
  Report("Headers of 100,000 posts, grid (median)", Median(grid));
  Report("  until the pane holds every line", Median(gridWhole));
}

// The plain view is what a window run as root shows: the engine's sandbox cannot start there.
void TimePlainTable(const QTemporaryDir& folder) {
  if (::geteuid() != 0) {
    std::printf("%-46s %13s\n", "Make HTML Table, plain view", "(root only)");
    return;
  }
  const std::string file =
      WriteFile(folder, "5000-posters.txt", quorvex::bench::GeneratePages(200000, 5000, 42));
  const QByteArray sandbox = qgetenv("QTWEBENGINE_DISABLE_SANDBOX");
  unsetenv("QTWEBENGINE_DISABLE_SANDBOX");
  std::vector<double> times;
  int rows = 0;
  for (std::size_t run = 0; run < kRuns; ++run) {
    ListedWindow window(file);
    if (!window.Loaded()) break;
    window.MakeList();
    window.Pause();
    quorvex::TForm1& form = window.Form();
    rows = RowsOf(form, "PostList");
    const double ms = TimeStep(form, [&form] { Click(form, "MakeHtmlButton"); });
    if (form.TestBrowser().PlainView() == nullptr) break;
    times.push_back(ms);
  }
  if (!sandbox.isNull()) setenv("QTWEBENGINE_DISABLE_SANDBOX", sandbox.constData(), 1);
  if (times.size() != kRuns) {
    std::printf("%-46s %13s\n", "Make HTML Table, plain view", "FAILED");
    return;
  }
  Report("Make HTML Table, plain view (median)", Median(times));
  std::printf("%-46s %10d\n", "  posters", rows);
}

// The period and the activity panel on the pages file: each period choice
// until the list made again shows, the panel opened, the chart drawn at
// each step, a hover over it and the weekday-and-hour map drawn.
void TimeThePeriodAndActivity(const char* pagesFile) {
  ListedWindow window(pagesFile);
  if (!window.Loaded()) return;
  Report("Make List, every post's date kept", window.MakeList());
  quorvex::TForm1& form = window.Form();
  auto& combo = *form.findChild<QComboBox*>(QStringLiteral("PeriodCombo"));
  double slowest = 0;
  for (const char* caption : {"Last 30 days", "Last 365 days", "Last 7 days", "All dates"}) {
    const double ms = TimeStep(form, [&combo, caption] {
      combo.setCurrentIndex(combo.findText(QString::fromLatin1(caption)));
    });
    std::printf("  %-44s %10.1f ms\n", caption, ms);
    slowest = std::max(slowest, ms);
  }
  // The first month of the pages: a period of few posts.
  const double month = TimeStep(form, [&combo] { combo.setCurrentIndex(4); });
  std::printf("  %-44s %10.1f ms\n", combo.currentText().toLocal8Bit().constData(), month);
  Report("Period chosen until the list shows (slowest)", std::max(slowest, month));
  combo.setCurrentIndex(0);
  Settle(form);

  Report("Activity panel opened", TimeStep(form, [&form] { Click(form, "ActivityButton"); }));
  auto& panel = *form.findChild<quorvex::TimePanel*>();
  quorvex::ActivityChart& chart = panel.Chart();
  for (const auto step :
       {quorvex::ActivityStep::Day, quorvex::ActivityStep::Week, quorvex::ActivityStep::Month}) {
    panel.SetStep(step);
    Settle(form);
    // Drawn once after the step's change has settled, then timed.
    chart.repaint();
    QElapsedTimer timer;
    timer.start();
    chart.repaint();
    const char* name = step == quorvex::ActivityStep::Day    ? "  chart drawn, a bar a day"
                       : step == quorvex::ActivityStep::Week ? "  chart drawn, a bar a week"
                                                             : "  chart drawn, a bar a month";
    std::printf("%-46s %10.1f ms (%zu bars)\n", name, Millis(timer), chart.Rows().size());
  }
  std::vector<double> hovers;
  for (std::size_t k = 0; k < chart.Rows().size();
       k += std::max<std::size_t>(1, chart.Rows().size() / 50)) {
    QElapsedTimer timer;
    timer.start();
    QTest::mouseMove(&chart, chart.StepCentre(k));
    chart.repaint();
    hovers.push_back(Millis(timer));
  }
  if (!hovers.empty()) Report("  hover answered and drawn (median)", Median(hovers));
  QElapsedTimer timer;
  timer.start();
  panel.HourMap().repaint();
  Report("  weekday-and-hour map drawn", Millis(timer));
  panel.hide();
  Settle(form);

  auto& threads = *form.findChild<quorvex::ThreadsPanel*>();
  Report("Threads panel opened", TimeStep(form, [&threads] { threads.Open(); }));
  std::printf("%-46s %10d\n", "  threads", threads.ThreadRows().rowCount());
  Report("  its Posters tab shown",
         TimeStep(form, [&threads] { threads.Tabs().setCurrentIndex(1); }));
  Report("  its Who answers whom tab shown",
         TimeStep(form, [&threads] { threads.Tabs().setCurrentIndex(2); }));
  threads.Tabs().setCurrentIndex(0);
  Settle(form);
  double slowestSort = 0;
  for (int column = 0; column < threads.ThreadRows().columnCount(); ++column) {
    slowestSort = std::max(
        slowestSort, TimeStep(form, [&threads, column] { threads.ThreadRows().SortBy(column); }));
  }
  Report("  slowest sort of the threads (11 columns)", slowestSort);
}

// Collecting from the web: the generator's pages of 16,000 posts (100 index
// pages) served on the loopback address, all added by one run of "Add This
// and the Next N Pages" without a pause, then after a pasted big file.
void TimeCollecting(const char* pagesFile) {
  constexpr std::size_t kPosts = 16000;
  quorvex::LocalPageServer server;
  const std::vector<std::string> pages =
      quorvex::bench::GeneratePagesHtml(kPosts, 5000, 42, "page");
  for (std::size_t i = 0; i < pages.size(); ++i) {
    server.Serve(QStringLiteral("/page%1.html").arg(i + 1), QByteArray::fromStdString(pages[i]));
  }
  std::printf("Collecting %zu pages of %zu posts from the loopback address:\n", pages.size(),
              kPosts);
  for (const bool afterFile : {false, true}) {
    CountingDesktop desktop;
    QTemporaryDir folder;
    quorvex::TForm1 form(desktop, folder.path().toStdString() + "/");
    form.show();
    if (afterFile && !form.Logic().MainWindow().LoadFile(pagesFile)) return;
    quorvex::CollectPanel& panel = form.Collect();
    panel.SetPauseMilliseconds(0);
    panel.Open();
    QEventLoop loop;
    QObject::connect(&panel, &quorvex::CollectPanel::collectingEnded, &loop, &QEventLoop::quit);
    panel.OpenAddress(server.Address(QStringLiteral("/page1.html")));
    if (panel.WebView() == nullptr) {
      std::printf("  the web engine cannot start here\n");
      return;
    }
    // A page that never loads or a run that never ends stops the bench, not hangs it.
    constexpr int kTimeoutMs = 300000;
    QObject::connect(panel.WebView(), &QWebEngineView::loadFinished, &loop, &QEventLoop::quit);
    QTimer::singleShot(kTimeoutMs, &loop, &QEventLoop::quit);
    loop.exec();  // the first page has loaded
    QObject::disconnect(panel.WebView(), &QWebEngineView::loadFinished, &loop, nullptr);
    QElapsedTimer timer;
    timer.start();
    panel.AddThisAndNext(static_cast<int>(pages.size()));
    QTimer::singleShot(kTimeoutMs, &loop, &QEventLoop::quit);
    loop.exec();
    if (panel.Collecting()) {
      std::printf("  the run did not end in %d s\n", kTimeoutMs / 1000);
      return;
    }
    const double ms = Millis(timer);
    Report(afterFile ? "  every page, after the pages file in the editor" : "  every page, into an empty editor", ms);
    Report("  a page on average", ms / static_cast<double>(pages.size()));
    std::printf("  %s\n", panel.Status().text().toStdString().c_str());
  }
}

// The steps a run may be limited to, as `window_bench PAGES_FILE STEP`.
bool Wanted(int argc, char** argv, const char* step) {
  return argc == 2 || std::strcmp(argv[2], step) == 0;
}

}  // namespace

int main(int argc, char** argv) {
  quorvex::PrepareHeapForBigLists(quorvex::HeapUse::Window);
  if (argc == 3 && std::strcmp(argv[1], quorvex::bench::kExitChildOption) == 0) {
    return quorvex::bench::RunWindowUntilExit(argv[0], argv[2]);
  }
  if (argc != 2 && argc != 3) {
    std::fputs("usage: window_bench PAGES_FILE [long-name|headers|plain-table|exit|time|collect|pages]\n",
               stderr);
    return 2;
  }
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  // The benchmark may run as root, where the browser engine's sandbox cannot start.
  setenv("QTWEBENGINE_DISABLE_SANDBOX", "1", 0);
  QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
  QCoreApplication::setAttribute(Qt::AA_Use96Dpi);
  QApplication app(argc, argv);

  QTemporaryDir folder;
  // First, before any window of these runs has started the browser engine,
  // whose processes would share the two cores with it.
  if (Wanted(argc, argv, "plain-table")) TimePlainTable(folder);
  if (Wanted(argc, argv, "long-name")) TimeLongName(folder);
  if (Wanted(argc, argv, "headers")) TimeBusyPosterHeaders(folder);
  if (Wanted(argc, argv, "exit")) quorvex::bench::TimeExit(argv[0], argv[1], kRuns);
  if (Wanted(argc, argv, "time")) TimeThePeriodAndActivity(argv[1]);
  if (Wanted(argc, argv, "collect")) TimeCollecting(argv[1]);
  return !Wanted(argc, argv, "pages") || TimeThePagesFile(argv[1]) ? 0 : 1;
}
