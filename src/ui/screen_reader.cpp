/*
 * Hands accessibility events to Qt, or to a substitute channel while one is set; callers get
 * whichever applies from ScreenReaders().
 */
#include "ui/screen_reader.h"

#include <QAccessible>

namespace quorvex {
namespace {

class QtScreenReaders final : public ScreenReaderChannel {
 public:
  bool Listening() const override { return QAccessible::isActive(); }
  void Tell(QAccessibleEvent& event) override { QAccessible::updateAccessibility(&event); }
};

// Not owned: a channel put here must be taken out again before it is destroyed.
ScreenReaderChannel* replacement = nullptr;

}  // namespace

ScreenReaderChannel& ScreenReaders() {
  static QtScreenReaders qt;
  return replacement != nullptr ? *replacement : qt;
}

void ReplaceScreenReaders(ScreenReaderChannel* channel) {
  replacement = channel;
}

}  // namespace quorvex
