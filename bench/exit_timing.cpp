#include "exit_timing.h"

#include <QApplication>
#include <QByteArray>
#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "ui/main_form.h"
#include "ui/run_window.h"

namespace quorvex::bench {
namespace {

// Long enough for the list to be drawn and the browser engine to start.
constexpr int kPauseAfterListMs = 1500;
// Long enough for the table to be shown, in the web view or the plain view.
constexpr int kPauseAfterTableMs = 3000;
constexpr int kTimeoutMs = 300000;
// How often the window is looked for until it is shown.
constexpr int kPollMs = 50;

long long SteadyNanos() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

void PrintTime(const char* what) {
  std::printf("%s %lld\n", what, SteadyNanos());
  std::fflush(stdout);
}

TForm1* FindWindow() {
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (auto* form = qobject_cast<TForm1*>(widget)) return form;
  }
  return nullptr;
}

void Click(QWidget& form, const char* button) {
  QTest::mouseClick(form.findChild<QPushButton*>(QString::fromLatin1(button)), Qt::LeftButton);
}

// Runs as the application starts; the window's own event loop then takes the
// steps, once the window is shown (the pages load before it is, and the load
// runs the event loop too).
void TakeTheStepsToExit() {
  QTimer::singleShot(kPollMs, [] {
    TForm1* form = FindWindow();
    if (form == nullptr || !form->isVisible()) {
      TakeTheStepsToExit();
      return;
    }
    Click(*form, "MakeListButton");
    QTest::qWait(kPauseAfterListMs);
    Click(*form, "MakeHtmlButton");
    QTest::qWait(kPauseAfterTableMs);
    PrintTime("click");
    Click(*form, "ExitButton");
  });
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

// The time a line "WHAT NANOSECONDS" of the output gives; 0 without one.
long long TimeIn(const QByteArray& output, const char* what) {
  for (const QByteArray& line : output.split('\n')) {
    const QList<QByteArray> words = line.split(' ');
    if (words.size() == 2 && words[0] == what) return words[1].toLongLong();
  }
  return 0;
}

}  // namespace

int RunWindowUntilExit(const char* program, const char* pagesFile) {
  const QTemporaryDir programDir;
  qAddPreRoutine(TakeTheStepsToExit);
  std::string name(program);
  char* argv[] = {name.data(), nullptr};
  const int status = RunWindow(1, argv, programDir.path().toStdString() + "/", pagesFile);
  PrintTime("loop-ended");
  return status;
}

void TimeExit(const char* program, const char* pagesFile, std::size_t runs) {
  // The window's settings and the test browser's file go to a scratch folder,
  // never to the user's own.
  const QTemporaryDir home;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
  environment.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
  std::vector<double> toLoopEnd;
  std::vector<double> toProcessEnd;
  for (std::size_t run = 0; run < runs; ++run) {
    QProcess window;
    window.setProcessEnvironment(environment);
    window.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    window.start(QString::fromLocal8Bit(program),
                 {QString::fromLatin1(kExitChildOption), QString::fromLocal8Bit(pagesFile)});
    const bool finished = window.waitForFinished(kTimeoutMs);
    const long long ended = SteadyNanos();
    const QByteArray output = window.readAllStandardOutput();
    const long long click = TimeIn(output, "click");
    const long long loopEnded = TimeIn(output, "loop-ended");
    if (!finished || window.exitCode() != 0 || click == 0 || loopEnded == 0) {
      std::printf("%-46s %13s\n", "Exit until the process has ended", "FAILED");
      return;
    }
    toLoopEnd.push_back(static_cast<double>(loopEnded - click) / 1e6);
    toProcessEnd.push_back(static_cast<double>(ended - click) / 1e6);
  }
  std::printf("%-46s %10.1f ms\n", "Exit until the process has ended (median)",
              Median(toProcessEnd));
  std::printf("%-46s %10.1f ms\n", "  until the window's event loop ended", Median(toLoopEnd));
}

}  // namespace quorvex::bench
