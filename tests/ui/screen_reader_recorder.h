#pragma once

#include <QAccessible>
#include <QObject>
#include <QString>
#include <QVariant>
#include <vector>

#include "ui/screen_reader.h"

namespace quorvex::testing {

// What a screen reader was told, copied out of the event.
struct ToldEvent {
  QAccessible::Event type = QAccessible::InvalidEvent;
  QObject* object = nullptr;
  int cursor = -1;    // the caret, for text events
  int position = -1;  // where an edit starts
  QString removed;
  QString inserted;
  int selectionStart = -1;
  int selectionEnd = -1;
  QVariant value;
};

// Listens in the place of Qt, which never listens on the offscreen platform,
// and keeps every event it is told, for as long as it lives.
class ScreenReaderRecorder final : public ScreenReaderChannel {
 public:
  ScreenReaderRecorder() { ReplaceScreenReaders(this); }
  ~ScreenReaderRecorder() override { ReplaceScreenReaders(nullptr); }
  ScreenReaderRecorder(const ScreenReaderRecorder&) = delete;
  ScreenReaderRecorder& operator=(const ScreenReaderRecorder&) = delete;

  bool Listening() const override { return listening; }

  void Tell(QAccessibleEvent& event) override {
    ToldEvent told;
    told.type = event.type();
    told.object = event.object();
    switch (event.type()) {
      case QAccessible::TextInserted: {
        const auto& insert = static_cast<const QAccessibleTextInsertEvent&>(event);
        told.position = insert.changePosition();
        told.inserted = insert.textInserted();
        break;
      }
      case QAccessible::TextRemoved: {
        const auto& remove = static_cast<const QAccessibleTextRemoveEvent&>(event);
        told.position = remove.changePosition();
        told.removed = remove.textRemoved();
        break;
      }
      case QAccessible::TextUpdated: {
        const auto& update = static_cast<const QAccessibleTextUpdateEvent&>(event);
        told.position = update.changePosition();
        told.removed = update.textRemoved();
        told.inserted = update.textInserted();
        break;
      }
      case QAccessible::TextSelectionChanged: {
        const auto& selection = static_cast<const QAccessibleTextSelectionEvent&>(event);
        told.selectionStart = selection.selectionStart();
        told.selectionEnd = selection.selectionEnd();
        break;
      }
      case QAccessible::ValueChanged:
        told.value = static_cast<const QAccessibleValueChangeEvent&>(event).value();
        break;
      default:
        break;
    }
    if (const auto* text = dynamic_cast<const QAccessibleTextCursorEvent*>(&event)) {
      told.cursor = text->cursorPosition();
    }
    events.push_back(told);
  }

  // The events of one type, in the order told.
  std::vector<ToldEvent> Of(QAccessible::Event type) const {
    std::vector<ToldEvent> found;
    for (const ToldEvent& told : events) {
      if (told.type == type) found.push_back(told);
    }
    return found;
  }

  bool listening = true;
  std::vector<ToldEvent> events;
};

}  // namespace quorvex::testing
