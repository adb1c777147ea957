/*
 * Edits one text buffer and keeps the caret, the selection and the undo and redo lists in step
 * with it. Typing, deleting and appending save what undo needs, change the buffer through Apply,
 * hand the step to Record and end in NotifyText; Undo and Redo move a step from one list to the
 * other in the same way. A step holds byte offsets that fit only the text as it stood at that
 * moment, so steps are taken back strictly in reverse, a new edit empties the redo list and
 * SetText empties both.
 */
#include "controls/page_editor.h"

#include <algorithm>
#include <utility>

#include "core/list_order.h"
#include "core/utf8.h"

namespace quorvex {
namespace {

bool IsLineBreak(char c) {
  return c == '\n' || c == '\r';
}

// Letters, digits and '_' make up words; a no-break space, a dash or a quote
// mark ends one like a blank does.
bool IsWordAt(std::string_view text, std::size_t i) {
  const char32_t cp = DecodeAt(text, i);
  return cp == '_' || IsLetterOrDigit(cp);
}

// True for one lead byte and its continuation bytes, so a two-byte "é" counts and "ab" does not. A
// line break is refused, which makes Enter a step of its own to undo.
bool IsSingleTypedCharacter(std::string_view text) {
  if (text.empty() || IsLineBreak(text.front())) return false;
  std::size_t i = 1;
  while (i < text.size() && IsContinuationByte(text[i])) ++i;
  return i == text.size();
}

}  // namespace

std::string PageEditor::Text() const {
  return NormalizeLineBreaks(lines_.Text());
}

void PageEditor::SetText(std::string_view text) {
  SetText(ByteBuffer(text));
}

void PageEditor::SetText(ByteBuffer text, LineIndex when) {
  // Taken before Assign, as the observer is told how many bytes went.
  const std::size_t oldSize = lines_.Text().size();
  lines_.Assign(std::move(text), when);
  widest_.reset();
  Reset();
  ++replacements_;
  NotifyText({0, oldSize, lines_.Text().size(), {}});
}

void PageEditor::Reset() {
  caret_ = 0;
  anchor_ = 0;
  editsJoin_ = false;
  undo_.clear();
  redo_.clear();
}

void PageEditor::PasteAtEnd(std::string_view text) {
  AppendStep(text, true);
}

void PageEditor::AddPage(std::string_view text) {
  const std::string_view now = lines_.Text();
  AppendStep(text, !now.empty() && !IsLineBreak(now.back()));
}

void PageEditor::AppendStep(std::string_view text, bool lineBreak) {
  // One step to undo, made of the line break and the text, which is not
  // copied into a joined string first: a paste can be big.
  const std::size_t end = lines_.Text().size();
  // With a line break, 5 bytes added to a text of 10 give a step at 10 of length 6, and the text
  // itself goes in at 11.
  const std::size_t breakLength = lineBreak ? 1 : 0;
  Edit edit;
  edit.pos = end;
  edit.insertedLength = breakLength + text.size();
  edit.caretBefore = caret_;
  edit.anchorBefore = anchor_;
  if (lineBreak) Apply(end, 0, "\n");
  Apply(end + breakLength, 0, text);
  caret_ = lines_.Text().size();
  anchor_ = caret_;
  redo_.clear();
  const std::size_t inserted = edit.insertedLength;
  Record(std::move(edit));
  NotifyText({end, 0, inserted, {}});
}

std::size_t PageEditor::DisplayLineCount() const {
  const std::string_view text = lines_.Text();
  // "a\nb" shows its 2 counted lines, "a\n" shows 1 + 1, and an empty text shows 0 + 1.
  const bool openLastLine = text.empty() || IsLineBreak(text.back());
  return lines_.Count() + (openLastLine ? 1 : 0);
}

std::string_view PageEditor::DisplayLine(std::size_t line) const {
  if (line < lines_.Count()) return lines_[line];
  return {};
}

std::string PageEditor::SelectedText() const {
  return NormalizeLineBreaks(
      lines_.Text().substr(SelectionStart(), SelectionEnd() - SelectionStart()));
}

// Moves an offset back, never forward, to a place where the caret may stand: first to the text's
// size, then to the start of a character, then out of a CR LF pair. In "a\r\nb", offset 2 becomes
// 1.
std::size_t PageEditor::Snap(std::size_t offset) const {
  const std::string_view text = lines_.Text();
  offset = std::min(offset, text.size());
  while (offset > 0 && offset < text.size() && IsContinuationByte(text[offset])) --offset;
  if (offset > 0 && offset < text.size() && text[offset - 1] == '\r' && text[offset] == '\n') {
    --offset;
  }
  return offset;
}

void PageEditor::MoveCaret(std::size_t offset, bool extend) {
  const std::size_t caret = Snap(offset);
  Select(extend ? anchor_ : caret, caret);
}

void PageEditor::Select(std::size_t anchor, std::size_t caret) {
  anchor = Snap(anchor);
  caret = Snap(caret);
  // Typing after the caret has been moved is a new step to undo, even where
  // it goes on from the same place.
  editsJoin_ = false;
  // A click where the caret already stands tells the observer nothing, but it has still split the
  // undo step.
  if (caret == caret_ && anchor == anchor_) return;
  caret_ = caret;
  anchor_ = anchor;
  Notify(Change::Caret);
}

void PageEditor::SelectAll() {
  Select(0, lines_.Text().size());
}

std::size_t PageEditor::NextPosition(std::size_t offset) const {
  const std::string_view text = lines_.Text();
  offset = Snap(offset);
  if (offset >= text.size()) return text.size();
  // A CR LF pair is crossed as one: in "a\r\nb" the position after 1 is 3, and PreviousPosition
  // goes from 3 back to 1.
  if (text[offset] == '\r') {
    return offset + 1 < text.size() && text[offset + 1] == '\n' ? offset + 2 : offset + 1;
  }
  ++offset;
  while (offset < text.size() && IsContinuationByte(text[offset])) ++offset;
  return offset;
}

std::size_t PageEditor::PreviousPosition(std::size_t offset) const {
  const std::string_view text = lines_.Text();
  offset = Snap(offset);
  if (offset == 0) return 0;
  if (text[offset - 1] == '\n' && offset >= 2 && text[offset - 2] == '\r') return offset - 2;
  --offset;
  while (offset > 0 && IsContinuationByte(text[offset])) --offset;
  return offset;
}

// Looks at the character before the offset, while WordEnd looks at the one after it. Just past a
// word, this finds the word's start and WordEnd stays put.
std::size_t PageEditor::WordStart(std::size_t offset) const {
  const std::string_view text = lines_.Text();
  offset = Snap(offset);
  while (offset > 0) {
    const std::size_t previous = PrevCharStart(text, offset);
    if (!IsWordAt(text, previous)) break;
    offset = previous;
  }
  return offset;
}

std::size_t PageEditor::WordEnd(std::size_t offset) const {
  const std::string_view text = lines_.Text();
  offset = Snap(offset);
  while (offset < text.size() && IsWordAt(text, offset)) offset = CharEnd(text, offset);
  return offset;
}

// Leaves the current word, takes one step over whatever follows, even a line break, then skips the
// other non-word characters but stops at the next line break. From 0, "ab  cd" gives 4 and "ab
// \n\ncd" gives 3, so empty lines are stops too.
std::size_t PageEditor::NextWordStart(std::size_t offset) const {
  const std::string_view text = lines_.Text();
  offset = WordEnd(offset);
  if (offset < text.size() && !IsWordAt(text, offset)) offset = NextPosition(offset);
  while (offset < text.size() && !IsWordAt(text, offset) && !IsLineBreak(text[offset])) {
    offset = CharEnd(text, offset);
  }
  return Snap(offset);
}

std::size_t PageEditor::PreviousWordStart(std::size_t offset) const {
  const std::string_view text = lines_.Text();
  offset = PreviousPosition(offset);
  // Stops at the start of a line as well as on a word, so leading blanks or marks are not crossed
  // into the line above in the same step.
  while (offset > 0 && !IsWordAt(text, offset) && !IsLineBreak(text[offset - 1])) {
    offset = PrevCharStart(text, offset);
  }
  return WordStart(offset);
}

void PageEditor::InsertText(std::string_view text) {
  const bool typed = !HasSelection() && IsSingleTypedCharacter(text);
  Replace(SelectionStart(), SelectionEnd() - SelectionStart(), text,
          typed ? Edit::Kind::Typing : Edit::Kind::Other);
}

void PageEditor::DeleteBackward() {
  if (HasSelection()) {
    Replace(SelectionStart(), SelectionEnd() - SelectionStart(), {}, Edit::Kind::Other);
    return;
  }
  if (caret_ == 0) return;
  // PreviousPosition makes this a whole character or a whole CR LF pair, so no half of either is
  // left behind.
  const std::size_t from = PreviousPosition(caret_);
  Replace(from, caret_ - from, {}, Edit::Kind::Backspace);
}

void PageEditor::DeleteForward() {
  if (HasSelection()) {
    Replace(SelectionStart(), SelectionEnd() - SelectionStart(), {}, Edit::Kind::Other);
    return;
  }
  if (caret_ >= lines_.Text().size()) return;
  Replace(caret_, NextPosition(caret_) - caret_, {}, Edit::Kind::Other);
}

// The removed bytes, the caret and the anchor are saved before Apply, which changes the text they
// belong to.
void PageEditor::Replace(std::size_t pos, std::size_t count, std::string_view with,
                         Edit::Kind kind) {
  Edit edit;
  edit.pos = pos;
  edit.removed = std::string(lines_.Text().substr(pos, count));
  edit.insertedLength = with.size();
  edit.caretBefore = caret_;
  edit.anchorBefore = anchor_;
  edit.kind = kind;
  Apply(pos, count, with);
  // Snapped because the new text can form a pair with what follows: a "\r" put in front of a "\n"
  // leaves the caret before both.
  caret_ = Snap(pos + with.size());
  anchor_ = caret_;
  redo_.clear();
  // This view points into the undo list, so the observer has to be told before that list changes
  // again.
  const std::string_view removed = Record(std::move(edit));
  NotifyText({pos, count, with.size(), removed});
}

void PageEditor::Apply(std::size_t pos, std::size_t count, std::string_view with) {
  lines_.Replace(pos, count, with);
  Widen(pos, with.size());
}

// The hint only grows here; deleting from the longest line leaves it too large until SetText
// resets it. Widths include the line break. With `length` 0 the line at `pos` is still measured,
// which catches two lines joined by a deletion.
void PageEditor::Widen(std::size_t pos, std::size_t length) {
  // Not found yet: the first question finds it from the whole text.
  if (!widest_) return;
  const std::size_t last = std::min(lines_.LineAt(pos + length), lines_.Count());
  for (std::size_t line = lines_.LineAt(pos); line < last + 1 && line < lines_.Count(); ++line) {
    widest_ = std::max(*widest_, lines_.LineStart(line + 1) - lines_.LineStart(line));
  }
}

std::string_view PageEditor::Record(Edit edit) {
  // Reads the old flag and sets it for the next edit: the first edit after a caret move, undo or
  // redo starts a new step, and the ones after it may join.
  const bool join = std::exchange(editsJoin_, true);
  if (join && !undo_.empty()) {
    Edit& last = undo_.back();
    // Typing one character after another, or backspacing, is one step to undo.
    if (edit.kind == Edit::Kind::Typing && last.kind == Edit::Kind::Typing &&
        edit.removed.empty() && last.pos + last.insertedLength == edit.pos) {
      // A character typed at 5 and the next at 6 meet, as 5 + 1 == 6, and become one step at 5 of
      // length 2. Its `caretBefore` stays that of the first character.
      last.insertedLength += edit.insertedLength;
      return {};
    }
    if (edit.kind == Edit::Kind::Backspace && last.kind == Edit::Kind::Backspace &&
        edit.pos + edit.removed.size() == last.pos) {
      // Backspacing runs leftwards, so newer bytes go in front and the step moves back to them.
      // Only those front bytes are returned, as the observer needs this change and not the whole
      // run.
      last.removed.insert(0, edit.removed);
      last.pos = edit.pos;
      return std::string_view(last.removed).substr(0, edit.removed.size());
    }
  }
  undo_.push_back(std::move(edit));
  return undo_.back().removed;
}

void PageEditor::Undo() {
  if (undo_.empty()) return;
  Edit edit = std::move(undo_.back());
  undo_.pop_back();
  // Redo needs these bytes, and the text is the only place that holds them, so they are copied out
  // before Apply removes them.
  edit.inserted = std::string(lines_.Text().substr(edit.pos, edit.insertedLength));
  Apply(edit.pos, edit.insertedLength, edit.removed);
  editsJoin_ = false;
  caret_ = Snap(edit.caretBefore);
  anchor_ = Snap(edit.anchorBefore);
  redo_.push_back(std::move(edit));
  const Edit& undone = redo_.back();
  // The lengths are swapped against the original edit: what was inserted now goes, and what was
  // removed comes back.
  NotifyText({undone.pos, undone.insertedLength, undone.removed.size(), undone.inserted});
}

void PageEditor::Redo() {
  if (redo_.empty()) return;
  Edit edit = std::move(redo_.back());
  redo_.pop_back();
  Apply(edit.pos, edit.removed.size(), edit.inserted);
  editsJoin_ = false;
  caret_ = Snap(edit.pos + edit.inserted.size());
  anchor_ = caret_;
  const std::size_t inserted = edit.inserted.size();
  // The text holds the inserted bytes again; the record need not.
  edit.inserted = std::string();
  // Keeps later typing or backspacing from joining a redone step.
  edit.kind = Edit::Kind::Other;
  undo_.push_back(std::move(edit));
  const Edit& redone = undo_.back();
  NotifyText({redone.pos, redone.removed.size(), inserted, redone.removed});
}

void PageEditor::Notify(Change change) {
  if (observer_) observer_(change);
}

void PageEditor::NotifyText(TextChange change) {
  // Raised before the observer runs, so a version it reads already belongs to the new text.
  ++textVersion_;
  lastChange_ = change;
  Notify(Change::Text);
  // The removed bytes may not outlive the next change of the undo lists.
  lastChange_ = {};
}

}  // namespace quorvex
