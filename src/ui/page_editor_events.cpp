#include "ui/page_editor_events.h"

#include <QAccessible>
#include <QObject>
#include <algorithm>
#include <string_view>

#include "controls/editor_utf16.h"
#include "ui/editor_text.h"
#include "ui/screen_reader.h"

namespace quorvex {
namespace {

// How much of an edit an event carries: all that a person types or pastes,
// the first megabyte of a file loaded or of a big text cleared. A screen
// reader speaks no more than that, and reads on through the text interface;
// a string of hundreds of megabytes per event would only stall the window.
constexpr std::size_t kToldBytes = std::size_t{1} << 20;

// The end of the part of text[from, to) an event carries, where a character starts.
std::size_t ToldEnd(std::string_view text, std::size_t from, std::size_t to) {
  return to - from <= kToldBytes ? to : PositionFrom(text, from + kToldBytes);
}

void Tell(QAccessibleTextCursorEvent& event, int caret) {
  event.setCursorPosition(caret);
  ScreenReaders().Tell(event);
}

}  // namespace

PageEditorEvents::PageEditorEvents(QObject& view, const PageEditor& editor)
    : view_(view), editor_(editor), offsets_(editor.Lines()) {}

void PageEditorEvents::OnChange(PageEditor::Change change) {
  const bool textChanged = change == PageEditor::Change::Text;
  std::optional<std::size_t> replacedUnits;
  if (textChanged) replacedUnits = FollowTextChange(editor_.LastTextChange());
  if (!ScreenReaders().Listening()) {
    told_.reset();
    return;
  }
  if (textChanged) {
    TellTextChange(editor_.LastTextChange(), replacedUnits.value_or(0));
    // A screen reader asks for the count often, and a text replaced whole
    // can tell how much went only if it was counted: after an edit this
    // counts a stretch at most, after a text set anew all of it, once.
    offsets_.Total();
  }
  TellCaretAndSelection();
}

std::optional<std::size_t> PageEditorEvents::FollowTextChange(
    const PageEditor::TextChange& change) {
  if (change.removed.size() == change.removedLength) {
    offsets_.Edited(change.pos, change.removedLength, change.insertedLength);
    return std::nullopt;
  }
  // The text was replaced whole; where it was never counted, its bytes are
  // as many as its units at most.
  const std::size_t units = offsets_.KnownTotal().value_or(change.removedLength);
  offsets_.Reset();
  return units;
}

void PageEditorEvents::TellTextChange(const PageEditor::TextChange& change,
                                      std::size_t replacedUnits) {
  const std::string_view text = editor_.Lines().Text();
  const std::size_t insertedEnd = change.pos + change.insertedLength;
  const QString inserted = EditorText(text, change.pos, ToldEnd(text, change.pos, insertedEnd));
  const QString removed = RemovedText(change, replacedUnits);
  const int position = UnitsAt(change.pos);
  const int caret = UnitsAt(editor_.Caret());
  if (removed.isEmpty() && inserted.isEmpty()) return;
  if (removed.isEmpty()) {
    QAccessibleTextInsertEvent event(&view_, position, inserted);
    Tell(event, caret);
  } else if (inserted.isEmpty()) {
    QAccessibleTextRemoveEvent event(&view_, position, removed);
    Tell(event, caret);
  } else {
    QAccessibleTextUpdateEvent event(&view_, position, removed, inserted);
    Tell(event, caret);
  }
}

// An edit's removed bytes are at hand while the model tells of it. Those of
// a text replaced whole are gone by then, so blanks stand for them, one a
// unit, as Qt's own text editors do.
QString PageEditorEvents::RemovedText(const PageEditor::TextChange& change,
                                      std::size_t replacedUnits) const {
  const std::string_view removed = change.removed;
  if (removed.size() == change.removedLength) {
    return EditorText(removed, 0, ToldEnd(removed, 0, removed.size()));
  }
  return QString(QtOffset(std::min(replacedUnits, kToldBytes)), u' ');
}

void PageEditorEvents::TellCaretAndSelection() {
  Told now;
  now.caret = UnitsAt(editor_.Caret());
  if (editor_.HasSelection()) {
    now.selectionStart = UnitsAt(editor_.SelectionStart());
    now.selectionEnd = UnitsAt(editor_.SelectionEnd());
  }
  if (!told_ || told_->caret != now.caret) {
    QAccessibleTextCursorEvent event(&view_, now.caret);
    Tell(event, now.caret);
  }
  const bool selectionMoved =
      told_ ? told_->selectionStart != now.selectionStart || told_->selectionEnd != now.selectionEnd
            : editor_.HasSelection();
  if (selectionMoved) {
    QAccessibleTextSelectionEvent event(&view_, now.selectionStart, now.selectionEnd);
    Tell(event, now.caret);
  }
  told_ = now;
}

int PageEditorEvents::UnitsAt(std::size_t offset) const {
  return QtOffset(offsets_.UnitsAt(offset));
}

}  // namespace quorvex
