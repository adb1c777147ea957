#pragma once

#include <QKeySequence>
#include <optional>

class QKeyEvent;

namespace quorvex {

// What the page editor's keys do: caret movements and editing commands, each
// on the desktop's standard keys, so that they follow the user's platform.
enum class CaretMotion {
  NextChar,
  PreviousChar,
  NextWord,
  PreviousWord,
  NextLine,
  PreviousLine,
  NextPage,
  PreviousPage,
  LineStart,
  LineEnd,
  TextStart,
  TextEnd,
};

enum class EditCommand {
  SelectAll,
  Copy,
  Cut,
  Paste,
  Undo,
  Redo,
  DeleteBackward,
  DeleteForward,
  DeleteWordBackward,
  DeleteWordForward,
  NewLine,
};

// A key that moves the caret; with `extend` (Shift) the selection grows.
struct MotionKey {
  QKeySequence::StandardKey key;
  CaretMotion motion;
  bool extend;
};

// The movement a key asks for, or null. The window's keys ask for none.
const MotionKey* MotionFor(const QKeyEvent& event);

// The editing command a key asks for, if any; the window's keys ask for none.
std::optional<EditCommand> CommandFor(const QKeyEvent& event);

// Text that a key types. Ctrl with a letter is a command; Ctrl+Alt is AltGr
// on some systems and does type.
bool IsTypedText(const QKeyEvent& event);

// Keys the editor takes before the window's shortcuts see them.
bool IsEditorKey(const QKeyEvent& event);

// Up, Down, Page Up and Page Down, which keep the column.
bool IsVertical(CaretMotion motion);

}  // namespace quorvex
