// window_bench PAGES_FILE: the window's figures as a user meets them, drawn
// offscreen (or on the display QT_QPA_PLATFORM names). Times loading the file
// into the page editor, the click on "2. MAKE LIST" until the post list shows
// its rows, opening the all-data screen and its slowest caption click, "Make
// HTML Table" (clicked a second after the list, as a user would) until the
// test browser has rendered the table, and "Clear All".
#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QAction>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "controls/null_desktop.h"
#include "ui/main_form.h"
#include "ui/test_browser_widget.h"

namespace {

constexpr int kPauseBeforeTableMs = 1000;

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
  std::printf("%-40s %10.1f ms\n", step, ms);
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

// Waits until the test browser has loaded and rendered its page; false on a timeout.
bool WaitForTable(quorvex::TForm1& form) {
  constexpr int kTimeoutMs = 120000;
  QElapsedTimer waited;
  waited.start();
  while (form.TestBrowser().WebView() == nullptr && waited.elapsed() < kTimeoutMs) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  }
  QWebEngineView* view = form.TestBrowser().WebView();
  if (view == nullptr) return false;
  QSignalSpy loaded(view, &QWebEngineView::loadFinished);
  if (!loaded.wait(kTimeoutMs)) return false;
  bool rendered = false;
  QEventLoop loop;
  view->page()->toPlainText([&](const QString& text) {
    rendered = text.contains(QStringLiteral("Total Posts"));
    loop.quit();
  });
  QTimer::singleShot(kTimeoutMs, &loop, &QEventLoop::quit);
  loop.exec();
  return rendered;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: window_bench PAGES_FILE\n", stderr);
    return 2;
  }
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  // The benchmark may run as root, where the browser engine's sandbox cannot start.
  setenv("QTWEBENGINE_DISABLE_SANDBOX", "1", 0);
  QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
  QCoreApplication::setAttribute(Qt::AA_Use96Dpi);
  QApplication app(argc, argv);

  QTemporaryDir folder;
  CountingDesktop desktop;
  quorvex::TForm1 form(desktop, folder.path().toStdString() + "/");
  form.show();
  Settle(form);

  QElapsedTimer timer;
  timer.start();
  if (!form.Logic().MainWindow().LoadFile(argv[1])) return 1;
  Settle(form);
  Report("Load the file into the editor", Millis(timer));

  timer.restart();
  Click(form, "MakeListButton");
  Settle(form);
  const double makeList = Millis(timer);
  Report("Make List until the post list shows", makeList);
  std::printf("%-40s %10d\n", "  post list rows", RowsOf(form, "PostList"));

  timer.restart();
  Click(form, "SeeAllDataButton");
  Settle(form);
  Report("Open the all-data screen", Millis(timer));
  double slowest = 0;
  for (int column = 0; column < 7; ++column) {
    timer.restart();
    form.Logic().AllData().Controls().StringGrid1.CaptionClick(column);
    Settle(form);
    slowest = std::max(slowest, Millis(timer));
  }
  Report("  slowest caption click (7 orders)", slowest);
  // The most active poster heads the posts order.
  form.Logic().AllData().Controls().StringGrid1.CaptionClick(1);
  Settle(form);
  timer.restart();
  Trigger(form, "ShowHeadersforPoster2");
  Settle(form);
  Report("Headers of the most active poster (grid)", Millis(timer));
  std::printf("%-40s %10zu\n", "  pane lines",
              form.Logic().AllData().Controls().GridMemo.Lines().size());
  timer.restart();
  Click(form, "ReportButton");
  Settle(form);
  Report("Report top: (report written again)", Millis(timer));
  Click(form, "CloseAlldataPanelButton");
  Settle(form);

  // The post list's first line, the most active poster, is its focused line.
  timer.restart();
  Trigger(form, "Showheadersforselectedposter1");
  Settle(form);
  Report("Headers of the most active poster (list)", Millis(timer));
  std::printf("%-40s %10zu\n", "  pane lines", form.Logic().Controls().Memo2.Lines().size());

  // A user looks at the list for a moment before asking for the table.
  QTest::qWait(kPauseBeforeTableMs);
  timer.restart();
  Click(form, "MakeHtmlButton");
  const bool shown = WaitForTable(form);
  Report(shown ? "Make HTML Table until it is rendered" : "Make HTML Table FAILED after",
         Millis(timer));
  timer.restart();
  Click(form, "MakeHtmlButton");
  const bool again = WaitForTable(form);
  Report(again ? "  the same again" : "  the same again FAILED after", Millis(timer));

  timer.restart();
  Click(form, "ClearAllButton");
  Settle(form);
  Report("Clear All", Millis(timer));
  std::printf("%-40s %10d\n", "  messages shown", desktop.messages);
  return shown && again ? 0 : 1;
}
