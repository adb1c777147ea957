/*
 * Checks that RunInBackground keeps the window's event loop turning while work runs on another
 * thread, and returns only when that work has ended. Since the call blocks, a test sets up a
 * single-shot timer first, and its lambda plays the user in the middle of the run. HeldWork keeps
 * the run open until it is released, so those actions cannot come too late. Mouse clicks made
 * meanwhile are dropped, while typed keys and a window's closing are kept for afterwards.
 */
#include "ui/background_run.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeySequence>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>
#include <vector>

namespace quorvex {
namespace {

// Work that runs until the window side lets it finish, so that what happens
// meanwhile happens for certain while it runs.
struct HeldWork {
  // Set on the window's side and read on the work's thread, hence atomic. If nothing sets it, the
  // work never ends and the test hangs.
  std::atomic<bool> released{false};
  void operator()(std::atomic<int>& progress) {
    progress.store(40);
    while (!released.load()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    progress.store(100);
  }
};

TEST(RunInBackgroundTest, TheWindowPaintsAndShowsProgressButTakesNoInputMeanwhile) {
  QWidget window;
  auto* button = new QPushButton(QStringLiteral("Clear All"), &window);
  window.show();
  QSignalSpy clicked(button, &QPushButton::clicked);
  HeldWork work;
  std::vector<int> shown;
  bool busyCursor = false;
  bool inputTried = false;
  QTimer::singleShot(0, [&] {
    // The event loop runs: this fires while the work is held.
    QTest::mouseClick(button, Qt::LeftButton);
    QTest::keyClick(&window, Qt::Key_Space);
    busyCursor = QApplication::overrideCursor() != nullptr &&
                 QApplication::overrideCursor()->shape() == Qt::BusyCursor;
    inputTried = true;
  });
  // The work is wrapped in a lambda that refers to it, because an atomic member makes HeldWork
  // impossible to copy. Its release waits for both the shown 40 and the tried input; otherwise the
  // run could end with one of them unseen.
  RunInBackground([&](std::atomic<int>& progress) { work(progress); },
                  [&](int position) {
                    shown.push_back(position);
                    // Let the work finish once its progress has been shown.
                    if (position == 40 && inputTried) work.released.store(true);
                  });
  EXPECT_EQ(clicked.count(), 0);
  EXPECT_TRUE(busyCursor);
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  EXPECT_NE(std::find(shown.begin(), shown.end(), 40), shown.end());
  ASSERT_FALSE(shown.empty());
  EXPECT_EQ(shown.back(), 100);

  // Input works again afterwards.
  QTest::mouseClick(button, Qt::LeftButton);
  // One click and not two: the click made during the run has not been delivered late.
  EXPECT_EQ(clicked.count(), 1);
}

TEST(RunInBackgroundTest, KeysTypedMeanwhileReachTheirWidgetsAfterwardsInOrder) {
  QWidget window;
  auto* edit = new QLineEdit(&window);
  QShortcut shortcut(QKeySequence(Qt::CTRL | Qt::Key_Return), &window);
  QString textWhenShortcutRan;
  int shortcutRuns = 0;
  QObject::connect(&shortcut, &QShortcut::activated, [&] {
    ++shortcutRuns;
    // The text at this moment proves the order: "ab" was typed before the shortcut and "c" after
    // it.
    textWhenShortcutRan = edit->text();
  });
  window.show();
  QApplication::setActiveWindow(&window);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  edit->setFocus();
  HeldWork work;
  QString textMeanwhile;
  // Starts at -1 so that a timer that never fired fails the check for 0.
  int shortcutRunsMeanwhile = -1;
  QTimer::singleShot(0, [&] {
    QTest::keyClicks(edit, QStringLiteral("ab"));
    QTest::keyClick(edit, Qt::Key_Return, Qt::ControlModifier);
    QTest::keyClicks(edit, QStringLiteral("c"));
    textMeanwhile = edit->text();
    shortcutRunsMeanwhile = shortcutRuns;
    work.released.store(true);
  });
  RunInBackground([&](std::atomic<int>& progress) { work(progress); }, [](int) {});
  EXPECT_EQ(textMeanwhile, QString());
  EXPECT_EQ(shortcutRunsMeanwhile, 0);
  // The kept keys arrive through the event loop, so they need this pass after the call has
  // returned.
  QApplication::processEvents();
  EXPECT_EQ(edit->text(), QStringLiteral("abc"));
  EXPECT_EQ(shortcutRuns, 1);
  EXPECT_EQ(textWhenShortcutRan, QStringLiteral("ab"));
}

TEST(RunInBackgroundTest, AWindowClosedMeanwhileClosesAfterwards) {
  QWidget window;
  window.show();
  HeldWork work;
  bool stillOpen = false;
  QTimer::singleShot(20, [&] {
    window.close();
    // The close is put off, so the window must still be visible right after close().
    stillOpen = window.isVisible();
    work.released.store(true);
  });
  RunInBackground([&](std::atomic<int>& progress) { work(progress); }, [](int) {});
  EXPECT_TRUE(stillOpen);
  EXPECT_TRUE(window.isVisible());
  QApplication::processEvents();
  EXPECT_FALSE(window.isVisible());
}

TEST(RunInBackgroundTest, WhatTheWorkThrowsReachesTheCaller) {
  EXPECT_THROW(
      RunInBackground([](std::atomic<int>&) { throw std::runtime_error("disk gone"); }, [](int) {}),
      std::runtime_error);
  // The busy cursor has to be taken away on the way out by exception too.
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

}  // namespace
}  // namespace quorvex
