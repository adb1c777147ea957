// The window on a real window system, its keys and clicks sent through the X
// server as a keyboard and a mouse give them: what the offscreen platform
// cannot show. Each test runs itself again on a virtual X display where one
// can be started.
//
// Keys and clicks given while the first Make List readies the web engine all
// arrive. The engine's first web view once made Qt replace the window's
// native window with one drawn through OpenGL, and what the X server held for
// the old window was thrown away: letters typed, a button clicked.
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
// Long enough for the X server and the window to take in a key.
constexpr int kKeyMs = 200;
// X key symbols and the Shift modifier's mask.
constexpr std::uint32_t kTab = 0xff09;
constexpr std::uint32_t kEscape = 0xff1b;
constexpr std::uint32_t kF1 = 0xffbe;
constexpr std::uint16_t kShiftMask = 1;
const std::string kLetters = "abcdefghijklmnopqrstuvwxyz";

bool OnX() {
  return QGuiApplication::platformName() == QStringLiteral("xcb");
}

QString ThisTest() {
  const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
  return QString::fromLatin1(test->test_suite_name()) + QLatin1Char('.') +
         QString::fromLatin1(test->name());
}

using RealDisplayTest = MainFormTest;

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

TEST_F(RealDisplayTest, KeysAndClicksGivenAsTheWebEngineStartsArrive) {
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

// The help holds the keys the X server gives: F1 opens it from the editor,
// Tab and Shift+Tab go round its text and Close, Esc closes it and the focus
// goes back to the editor. (A screen reader's user once found Tab never
// reached Close.)
TEST_F(RealDisplayTest, TabGoesRoundTheHelpAndEscClosesIt) {
  if (!OnX()) return RunOnVirtualDisplay();
  XInput input;
  ASSERT_TRUE(input.Connected());
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  form.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  Find<QWidget>("Memo1").setFocus();
  const auto window = static_cast<std::uint32_t>(form.winId());
  const auto focusAfter = [&input, window](std::uint32_t symbol, std::uint16_t modifiers) {
    input.Press(window, symbol, modifiers);
    QTest::qWait(kKeyMs);
    const QWidget* focus = QApplication::focusWidget();
    return focus == nullptr ? std::string() : focus->objectName().toStdString();
  };
  EXPECT_EQ(focusAfter(kF1, 0), "HelpMemo");
  ASSERT_TRUE(Find<QWidget>("HelpPanel").isVisible());
  EXPECT_EQ(focusAfter(kTab, 0), "CloseHelpButton");
  EXPECT_EQ(focusAfter(kTab, 0), "HelpMemo");
  EXPECT_EQ(focusAfter(kTab, 0), "CloseHelpButton");
  EXPECT_EQ(focusAfter(kTab, kShiftMask), "HelpMemo");
  EXPECT_EQ(focusAfter(kTab, kShiftMask), "CloseHelpButton");
  EXPECT_EQ(focusAfter(kEscape, 0), "Memo1");
  EXPECT_FALSE(Find<QWidget>("HelpPanel").isVisible());
}

}  // namespace
}  // namespace quorvex::testing
