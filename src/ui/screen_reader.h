#pragma once

class QAccessibleEvent;

namespace quorvex {

// Where the controls the program draws itself tell screen readers what
// changed. Qt passes events on only while a screen reader listens, and some
// take work to build (the texts of an edit), so a control asks first.
// Tests listen through a channel of their own: the offscreen platform has no
// bridge to a screen reader, so there Qt itself never listens.
class ScreenReaderChannel {
 public:
  virtual ~ScreenReaderChannel() = default;
  virtual bool Listening() const = 0;
  virtual void Tell(QAccessibleEvent& event) = 0;

 protected:
  ScreenReaderChannel() = default;
  ScreenReaderChannel(const ScreenReaderChannel&) = default;
  ScreenReaderChannel& operator=(const ScreenReaderChannel&) = default;
};

// The channel in use: Qt's own, unless another was put in its place.
ScreenReaderChannel& ScreenReaders();
// Puts `channel` in the place of Qt's own; nullptr puts Qt's back.
void ReplaceScreenReaders(ScreenReaderChannel* channel);

}  // namespace quorvex
