// quorvex_screenshot PAGES_FILE MAIN_PNG [ALL_DATA_PNG [REPORTS_PNG [ACTIVITY_PNG [THREADS_PNG
//                    [COLLECT_PNG]]]]]
//
// Draws the main window after Make List on a file of pasted pages, without a
// screen, and saves the picture; with a second file, also the all-data screen
// with its third row selected and its second poster marked; with a third, the
// screen's output pane expanded, after the table and the summary of the
// posters in rows 2 and 3; with a fourth, the activity panel with a line for
// the grid's current poster and the marked ones; with a fifth, the threads
// panel, its threads ordered by views; with a sixth, the Collect Pages panel after
// adding the sample forum's first two index pages (saved as web pages among the
// tests' data), served from the loopback address. Messages go to standard error; no dialog opens,
// and the "Sort Order" dialog is confirmed as it stands.
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QTimer>
#include <QWebEngineView>
#include <QPixmap>
#include <QPushButton>
#include <QSpinBox>
#include <QString>
#include <cstdlib>
#include <iostream>
#include <string>
#include <utility>

#include "controls/null_desktop.h"
#include "ui/collect_panel.h"
#include "ui/figure_table_model.h"
#include "ui/local_page_server.h"
#include "ui/main_form.h"
#include "ui/threads_panel.h"
#include "ui/time_panel.h"
#include "ui/time_panel_hook.h"

namespace {

// Messages go to standard error; every dialog is cancelled.
class SilentDesktop : public quorvex::NullDesktop {
 public:
  void ShowMessage(const std::string& text) override { std::cerr << text << '\n'; }
  bool ExecuteChoiceDialog(quorvex::ChoiceDialog&) override { return true; }
};

bool Save(QWidget& window, const char* file) {
  QCoreApplication::processEvents();
  if (window.grab().save(QString::fromLocal8Bit(file))) return true;
  std::cerr << "could not write " << file << '\n';
  return false;
}

// Serves the sample forum's first two index pages, saved as web pages, on the
// loopback address, opens the first in the Collect Pages panel and adds it
// and the next one.
bool CollectTwoPages(quorvex::TForm1& form, quorvex::LocalPageServer& server) {
  const QDir saved(QStringLiteral(QUORVEX_SAMPLE_HTML_DIR));
  const std::pair<const char*, const char*> pages[] = {{"sample-page1.html", "/index.html"},
                                                       {"sample-page2.html", "/index2.html"}};
  for (const auto& [name, path] : pages) {
    QFile file(saved.filePath(QString::fromLatin1(name)));
    if (!file.open(QIODevice::ReadOnly)) {
      std::cerr << "cannot read " << file.fileName().toStdString() << '\n';
      return false;
    }
    server.Serve(QString::fromLatin1(path), file.readAll());
  }
  // The forum's logo, as its pages show it.
  QFile logo(QStringLiteral(QUORVEX_ICON_64));
  if (logo.open(QIODevice::ReadOnly)) {
    server.Serve(QStringLiteral("/images/cedar-lake.gif"), logo.readAll(), "image/png");
  }
  quorvex::CollectPanel& panel = form.Collect();
  form.Logic().Editor().Clear();
  panel.SetPauseMilliseconds(0);
  // As a user asks for it: the page and the one after it.
  if (auto* following = panel.findChild<QSpinBox*>(QStringLiteral("NextPagesBox"))) {
    following->setValue(1);
  }
  panel.Open();
  QEventLoop loop;
  QTimer::singleShot(60000, &loop, &QEventLoop::quit);
  bool ended = false;
  QObject::connect(&panel, &quorvex::CollectPanel::collectingEnded, &loop, [&loop, &ended] {
    ended = true;
    loop.quit();
  });
  panel.OpenAddress(server.Address(QStringLiteral("/index.html")));
  if (panel.WebView() == nullptr) return false;
  QObject::connect(panel.WebView(), &QWebEngineView::loadFinished, &loop,
                   [&panel](bool ok) {
                     if (ok && !panel.Collecting()) panel.AddThisAndNext(1);
                   });
  loop.exec();
  if (!ended) {
    std::cerr << "the pages were not collected in time\n";
    return false;
  }
  // The page's picture comes a moment after its text.
  QEventLoop settle;
  QTimer::singleShot(1000, &settle, &QEventLoop::quit);
  settle.exec();
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3 || argc > 8) {
    std::cerr << "usage: quorvex_screenshot PAGES_FILE MAIN_PNG [ALL_DATA_PNG [REPORTS_PNG "
                 "[ACTIVITY_PNG [THREADS_PNG [COLLECT_PNG]]]]]\n";
    return 2;
  }
  const std::string pagesFile = argv[1];
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  // A picture-taking tool, not the program: it may run as root on a build
  // machine, where the web engine starts only with its sandbox off.
  setenv("QTWEBENGINE_DISABLE_SANDBOX", "1", 0);
  QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
  QCoreApplication::setAttribute(Qt::AA_Use96Dpi);
  QApplication app(argc, argv);

  SilentDesktop desktop;
  quorvex::TForm1 form(desktop, QDir::tempPath().toStdString() + "/");
  if (!form.Logic().MainWindow().LoadFile(pagesFile)) return 1;
  form.show();
  // Through the button, as a user makes the list: the period row follows it.
  form.findChild<QPushButton*>(QStringLiteral("MakeListButton"))->click();
  if (!Save(form, argv[2])) return 1;
  if (argc >= 4) {
    quorvex::AllDataLogic& allData = form.Logic().AllData();
    allData.SeeAllDataButtonClick();
    quorvex::TextGrid& grid = allData.Controls().StringGrid1;
    grid.SetCurrentRow(2);
    allData.Selection().StringGrid1DblClick();
    grid.SetCurrentRow(3);
    if (!Save(form, argv[3])) return 1;
  }
  if (argc >= 5) {
    quorvex::ReportsLogic& reports = form.Logic().Reports();
    quorvex::AllDataLogic& allData = form.Logic().AllData();
    allData.Selection().StringGrid1DblClick();
    reports.OutputStatsforSelectedPosters1Click();
    reports.SummarizeSelected1Click();
    reports.Expand1Click();
    quorvex::TextPane& pane = allData.Controls().GridMemo;
    pane.SetCaret({pane.BlockCount() - 1, 0});
    if (!Save(form, argv[4])) return 1;
    reports.Expand1Click();
  }
  if (argc >= 6) {
    auto* panel = form.findChild<quorvex::TimePanel*>();
    if (panel == nullptr) return 1;
    panel->Open(quorvex::ChosenPosters(form.Logic(), true));
    if (!Save(form, argv[5])) return 1;
    panel->hide();
  }
  if (argc >= 7) {
    auto* threads = form.findChild<quorvex::ThreadsPanel*>();
    if (threads == nullptr) return 1;
    threads->Open();
    threads->ThreadRows().SortBy(5);
    if (!Save(form, argv[6])) return 1;
    threads->hide();
  }
  if (argc == 8) {
    // Served until the picture is taken, and gone before the application.
    quorvex::LocalPageServer server;
    if (!CollectTwoPages(form, server)) return 1;
    if (!Save(form, argv[7])) return 1;
  }
  return 0;
}
