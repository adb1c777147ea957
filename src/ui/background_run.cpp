#include "ui/background_run.h"

#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <exception>
#include <thread>
#include <vector>

namespace quorvex {
namespace {

// How often the progress position is shown while the work runs.
constexpr int kProgressIntervalMs = 30;

bool IsUserInput(QEvent::Type type) {
  switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
      return true;
    default:
      return false;
  }
}

// Holds back the user's input to every window while it exists. A window the
// user asked to close is closed once the command that waited has returned.
class InputBlocker : public QObject {
 public:
  InputBlocker() { qApp->installEventFilter(this); }
  ~InputBlocker() override {
    qApp->removeEventFilter(this);
    for (const QPointer<QWidget>& window : closeLater_) {
      if (window) QMetaObject::invokeMethod(window, &QWidget::close, Qt::QueuedConnection);
    }
  }
  InputBlocker(const InputBlocker&) = delete;
  InputBlocker& operator=(const InputBlocker&) = delete;

 protected:
  bool eventFilter(QObject* target, QEvent* event) override {
    if (IsUserInput(event->type())) return true;
    if (event->type() == QEvent::Close) {
      auto* window = qobject_cast<QWidget*>(target);
      if (window != nullptr && window->isWindow()) {
        closeLater_.push_back(window);
        event->ignore();
        return true;
      }
    }
    return false;
  }

 private:
  std::vector<QPointer<QWidget>> closeLater_;
};

}  // namespace

void RunInBackground(const std::function<void(std::atomic<int>& progress)>& work,
                     const std::function<void(int)>& showProgress) {
  std::atomic<int> progress{0};
  std::exception_ptr failure;
  QEventLoop loop;
  QTimer ticker;
  QObject::connect(&ticker, &QTimer::timeout, [&] { showProgress(progress.load()); });
  ticker.start(kProgressIntervalMs);

  QApplication::setOverrideCursor(Qt::BusyCursor);
  {
    const InputBlocker blocker;
    std::thread worker([&] {
      try {
        work(progress);
      } catch (...) {
        failure = std::current_exception();
      }
      QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
    });
    loop.exec();
    worker.join();
    ticker.stop();
  }
  QApplication::restoreOverrideCursor();
  showProgress(progress.load());
  if (failure) std::rethrow_exception(failure);
}

}  // namespace quorvex
