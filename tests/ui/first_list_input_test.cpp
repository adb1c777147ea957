// Keys and clicks given while the first Make List readies the web engine all
// arrive. The engine's first web view once made Qt replace the window's
// native window with one drawn through OpenGL, and what the X server held for
// the old window was thrown away: letters typed, a button clicked. Only a real
// window system shows it, so the test runs itself again on a virtual X
// display where one can be started, and sends its keys and clicks through the
// X server as a keyboard and a mouse would.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>
#include <QWebEngineView>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <string>
#include <thread>

#include "main_form_fixture.h"
#include "ui/page_editor_view.h"
#include "ui/test_browser_widget.h"
#include "ui/web_view.h"
#include "x_input.h"

namespace quorvex::testing {
namespace {

constexpr int kRunTimeoutMs = 120000;
const std::string kLetters = "abcdefghijklmnopqrstuvwxyz";

bool OnX() {
  return QGuiApplication::platformName() == QStringLiteral("xcb");
}

QString ThisTest() {
  const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
  return QString::fromLatin1(test->test_suite_name()) + QLatin1Char('.') +
         QString::fromLatin1(test->name());
}

using FirstListInputTest = MainFormTest;

// The same test in a process of its own on a virtual X display.
void RunOnVirtualDisplay() {
  if (!BrowserEngineCanStart()) GTEST_SKIP() << "the web engine cannot start here";
  const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("xvfb-run"));
  if (xvfb.isEmpty()) GTEST_SKIP() << "no xvfb-run to start a virtual X display with";
  QProcess child;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
  child.setProcessEnvironment(environment);
  child.setProcessChannelMode(QProcess::MergedChannels);
  child.start(xvfb, {QStringLiteral("-a"), QCoreApplication::applicationFilePath(),
                     QStringLiteral("--gtest_filter=") + ThisTest()});
  ASSERT_TRUE(child.waitForFinished(kRunTimeoutMs));
  const std::string output = child.readAll().toStdString();
  EXPECT_EQ(child.exitCode(), 0) << output;
  EXPECT_NE(output.find("[  PASSED  ] 1 test"), std::string::npos) << output;
}

TEST_F(FirstListInputTest, KeysAndClicksGivenAsTheWebEngineStartsArrive) {
  if (!OnX()) return RunOnVirtualDisplay();
  XInput input;
  ASSERT_TRUE(input.Connected());
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  // No window manager hands the focus out: the window takes it.
  form.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  ASSERT_EQ(form.TestBrowser().WebView(), nullptr);
  PasteAndMakeList(ThreePostersText());
  auto& editor = Find<PageEditorView>("Memo1");
  editor.setFocus();
  form.Logic().Editor().MoveCaret(0, false);
  auto& makeHtml = Find<QPushButton>("MakeHtmlButton");
  const QPoint button = makeHtml.mapTo(&form, makeHtml.rect().center());
  const auto window = static_cast<std::uint32_t>(form.winId());

  // A user types the alphabet and presses "Make HTML Table" while the window
  // readies the engine, a moment after the list shows.
  std::atomic<bool> typed{false};
  std::thread user([&] {
    using std::chrono::milliseconds;
    std::this_thread::sleep_for(milliseconds(350));
    for (const char letter : kLetters) {
      input.Type(window, letter);
      std::this_thread::sleep_for(milliseconds(20));
    }
    input.Click(window, button.x(), button.y());
    typed = true;
  });
  QElapsedTimer waited;
  waited.start();
  while (!typed && waited.elapsed() < kRunTimeoutMs) QTest::qWait(10);
  user.join();
  QTest::qWait(1000);

  EXPECT_NE(form.TestBrowser().WebView(), nullptr) << "the engine started meanwhile";
  EXPECT_EQ(form.Logic().Editor().Text().substr(0, kLetters.size()), kLetters);
  EXPECT_TRUE(Find<QWidget>("BrowserPanel").isVisible()) << "the click made the table";
}

}  // namespace
}  // namespace quorvex::testing
