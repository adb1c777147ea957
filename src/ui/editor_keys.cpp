/*
 * Translates key presses into caret movements and editing commands by walking two constant tables
 * with QKeyEvent::matches, so the bindings are those of the user's platform. MotionFor and
 * CommandFor both turn the window's keys away before they look at a table, and IsEditorKey joins
 * their answers with a test for plain typing. No state is kept between calls: an answer depends on
 * the event alone.
 */
#include "ui/editor_keys.h"

#include <QKeyEvent>
#include <QString>
#include <algorithm>

#include "ui/window_keys.h"

namespace quorvex {
namespace {

// Each movement stands here twice, first plain and then with extend set, because the platform
// binds moving and selecting as separate standard keys. MotionFor hands out pointers into this
// table, which stay valid because it has static storage.
constexpr MotionKey kMotionKeys[] = {
    {QKeySequence::MoveToNextChar, CaretMotion::NextChar, false},
    {QKeySequence::MoveToPreviousChar, CaretMotion::PreviousChar, false},
    {QKeySequence::MoveToNextWord, CaretMotion::NextWord, false},
    {QKeySequence::MoveToPreviousWord, CaretMotion::PreviousWord, false},
    {QKeySequence::MoveToNextLine, CaretMotion::NextLine, false},
    {QKeySequence::MoveToPreviousLine, CaretMotion::PreviousLine, false},
    {QKeySequence::MoveToNextPage, CaretMotion::NextPage, false},
    {QKeySequence::MoveToPreviousPage, CaretMotion::PreviousPage, false},
    {QKeySequence::MoveToStartOfLine, CaretMotion::LineStart, false},
    {QKeySequence::MoveToEndOfLine, CaretMotion::LineEnd, false},
    {QKeySequence::MoveToStartOfDocument, CaretMotion::TextStart, false},
    {QKeySequence::MoveToEndOfDocument, CaretMotion::TextEnd, false},
    {QKeySequence::SelectNextChar, CaretMotion::NextChar, true},
    {QKeySequence::SelectPreviousChar, CaretMotion::PreviousChar, true},
    {QKeySequence::SelectNextWord, CaretMotion::NextWord, true},
    {QKeySequence::SelectPreviousWord, CaretMotion::PreviousWord, true},
    {QKeySequence::SelectNextLine, CaretMotion::NextLine, true},
    {QKeySequence::SelectPreviousLine, CaretMotion::PreviousLine, true},
    {QKeySequence::SelectNextPage, CaretMotion::NextPage, true},
    {QKeySequence::SelectPreviousPage, CaretMotion::PreviousPage, true},
    {QKeySequence::SelectStartOfLine, CaretMotion::LineStart, true},
    {QKeySequence::SelectEndOfLine, CaretMotion::LineEnd, true},
    {QKeySequence::SelectStartOfDocument, CaretMotion::TextStart, true},
    {QKeySequence::SelectEndOfDocument, CaretMotion::TextEnd, true},
};

struct CommandKey {
  QKeySequence::StandardKey key;
  EditCommand command;
};

// The two separator keys, Enter and Shift+Enter on common platforms, both give NewLine, so the
// editor knows one kind of line break.
constexpr CommandKey kCommandKeys[] = {
    {QKeySequence::SelectAll, EditCommand::SelectAll},
    {QKeySequence::Copy, EditCommand::Copy},
    {QKeySequence::Cut, EditCommand::Cut},
    {QKeySequence::Paste, EditCommand::Paste},
    {QKeySequence::Undo, EditCommand::Undo},
    {QKeySequence::Redo, EditCommand::Redo},
    {QKeySequence::Backspace, EditCommand::DeleteBackward},
    {QKeySequence::Delete, EditCommand::DeleteForward},
    {QKeySequence::DeleteStartOfWord, EditCommand::DeleteWordBackward},
    {QKeySequence::DeleteEndOfWord, EditCommand::DeleteWordForward},
    {QKeySequence::InsertParagraphSeparator, EditCommand::NewLine},
    {QKeySequence::InsertLineSeparator, EditCommand::NewLine},
};

}  // namespace

const MotionKey* MotionFor(const QKeyEvent& event) {
  if (IsWindowKey(event)) return nullptr;
  for (const MotionKey& entry : kMotionKeys) {
    if (event.matches(entry.key)) return &entry;
  }
  return nullptr;
}

std::optional<EditCommand> CommandFor(const QKeyEvent& event) {
  // The window's keys win over whatever the desktop binds to them (Ctrl+D
  // deletes a character on some): they never change the pages.
  if (IsWindowKey(event)) return std::nullopt;
  // The table goes first, so the platform's own bindings decide; the fixed keys below only fill in
  // what it leaves unbound.
  for (const CommandKey& entry : kCommandKeys) {
    if (event.matches(entry.key)) return entry.command;
  }
  // Both redo keys work whatever the desktop's own choice, and Shift does not
  // stop Backspace.
  const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
  const Qt::KeyboardModifiers ctrlShift = Qt::ControlModifier | Qt::ShiftModifier;
  if (event.key() == Qt::Key_Y && modifiers == Qt::ControlModifier) return EditCommand::Redo;
  if (event.key() == Qt::Key_Z && modifiers == ctrlShift) return EditCommand::Redo;
  // With Shift masked out, Shift+Backspace compares equal to no modifier and deletes one
  // character. Ctrl+Shift+Backspace still has Ctrl left over, fails the test and falls through to
  // no command.
  if (event.key() == Qt::Key_Backspace && (modifiers & ~Qt::ShiftModifier) == Qt::NoModifier) {
    return EditCommand::DeleteBackward;
  }
  return std::nullopt;
}

bool IsTypedText(const QKeyEvent& event) {
  const QString text = event.text();
  if (text.isEmpty()) return false;
  const Qt::KeyboardModifiers modifiers = event.modifiers();
  // Ctrl+C stops here, while an AltGr character that arrives as Ctrl+Alt goes on to the check of
  // its text.
  if (modifiers.testFlag(Qt::ControlModifier) && !modifiers.testFlag(Qt::AltModifier)) return false;
  // Keys such as Enter, Tab and Esc can carry a control character as their text; one such
  // character is enough to reject the whole text.
  return std::none_of(text.begin(), text.end(),
                      [](QChar c) { return c.category() == QChar::Other_Control; });
}

bool IsEditorKey(const QKeyEvent& event) {
  const Qt::KeyboardModifiers chords = Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
  // This is stricter than IsTypedText: a character typed with Ctrl+Alt is text there but not plain
  // typing here. Shift is not among the chords, so capitals count.
  const bool plainTyping = IsTypedText(event) && (event.modifiers() & chords) == Qt::NoModifier;
  return CommandFor(event).has_value() || MotionFor(event) != nullptr || plainTyping;
}

bool IsVertical(CaretMotion motion) {
  return motion == CaretMotion::NextLine || motion == CaretMotion::PreviousLine ||
         motion == CaretMotion::NextPage || motion == CaretMotion::PreviousPage;
}

}  // namespace quorvex
