#pragma once

#include <QApplication>
#include <QElapsedTimer>
#include <QString>

namespace quorvex {

// What the user has typed into a list or grid to find a poster: keys typed
// within the desktop's keyboard input interval of each other add up; after a
// pause the next key starts afresh.
class TypeAhead {
 public:
  // The typed text after `typed` arrives.
  QString Add(const QString& typed) {
    const bool paused =
        !clock_.isValid() || clock_.elapsed() > QApplication::keyboardInputInterval();
    text_ = paused ? typed : text_ + typed;
    clock_.start();
    return text_;
  }

 private:
  QString text_;
  QElapsedTimer clock_;
};

}  // namespace quorvex
