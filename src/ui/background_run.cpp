#include "ui/background_run.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <exception>
#include <memory>
#include <thread>
#include <vector>

namespace quorvex {
namespace {

// How often the progress position is shown while the work runs.
constexpr int kProgressIntervalMs = 30;

// What the user types: kept while a command runs and delivered after it.
bool IsTyping(QEvent::Type type) {
  return type == QEvent::KeyPress || type == QEvent::KeyRelease || type == QEvent::InputMethod;
}

// The rest of the user's input, dropped while a command runs: what was under
// the mouse when it was pressed may have changed by the time the command ends.
bool IsOtherInput(QEvent::Type type) {
  switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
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

// Holds back the user's input to every window while it exists. Keys and typed
// text are kept and sent on, in the order typed, when it ends, so nothing typed
// meanwhile is lost; a shortcut among them runs then too. A window the user
// asked to close is closed once the command that waited has returned.
class InputBlocker : public QObject {
 public:
  InputBlocker() { qApp->installEventFilter(this); }
  ~InputBlocker() override {
    qApp->removeEventFilter(this);
    // Posted rather than sent, a key press goes through the shortcuts first,
    // as a key typed now would.
    for (Typed& typed : typed_) {
      if (typed.target) QCoreApplication::postEvent(typed.target, typed.event.release());
    }
    for (const QPointer<QWidget>& window : closeLater_) {
      if (window) QMetaObject::invokeMethod(window, &QWidget::close, Qt::QueuedConnection);
    }
  }
  InputBlocker(const InputBlocker&) = delete;
  InputBlocker& operator=(const InputBlocker&) = delete;

 protected:
  bool eventFilter(QObject* target, QEvent* event) override {
    const QEvent::Type type = event->type();
    if (type == QEvent::ShortcutOverride) {
      // Taken as a key for the focused widget, so that no shortcut runs now
      // and the key press itself follows, to be kept.
      event->accept();
      return true;
    }
    if (IsTyping(type)) {
      typed_.push_back({target, std::unique_ptr<QEvent>(event->clone())});
      return true;
    }
    if (IsOtherInput(type)) return true;
    if (type == QEvent::Close) {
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
  struct Typed {
    QPointer<QObject> target;
    std::unique_ptr<QEvent> event;
  };
  std::vector<Typed> typed_;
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
