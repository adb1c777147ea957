/*
 * Answers questions about the editor's text and carries out edits asked for through Qt's
 * accessibility interfaces, translating between their UTF-16 offsets and the model's byte offsets.
 * Nothing is cached here: each call reads the model and its offset index through the view. Offsets
 * coming in are converted by OffsetAt or PositionAt, those going out by UnitsAt. A question for a
 * word, line or other piece takes the path PositionAt, SpanAt, Reply. Edits select a range in the
 * model and then use its own insert and delete calls.
 */
#include "ui/page_editor_accessible.h"

#include <QPoint>
#include <QRect>
#include <QWidget>
#include <algorithm>
#include <optional>
#include <string_view>

#include "controls/editor_utf16.h"
#include "controls/page_editor.h"
#include "controls/utf16_index.h"
#include "ui/editor_text.h"
#include "ui/page_editor_view.h"

namespace quorvex {
namespace {

// A line longer than this is read in pieces of about this many bytes, so
// that each move of the caret along it reads a bounded part of it.
constexpr std::size_t kLinePiece = std::size_t{64} << 10;

// Qt's answer for an offset that has no piece: both bounds -1 and an empty string.
QString NoSuchPiece(int* startOffset, int* endOffset) {
  *startOffset = -1;
  *endOffset = -1;
  return {};
}

}  // namespace

PageEditorAccessible::PageEditorAccessible(PageEditorView* view)
    : QAccessibleWidget(view, QAccessible::EditableText) {}

void* PageEditorAccessible::interface_cast(QAccessible::InterfaceType type) {
  // With several bases each interface sits at its own address in the object. Qt casts the void
  // pointer straight back to the type asked for, so it must be made from exactly that type.
  if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
  if (type == QAccessible::EditableTextInterface) {
    return static_cast<QAccessibleEditableTextInterface*>(this);
  }
  return QAccessibleWidget::interface_cast(type);
}

QAccessible::State PageEditorAccessible::state() const {
  QAccessible::State state = QAccessibleWidget::state();
  state.editable = true;
  state.multiLine = true;
  state.selectableText = true;
  return state;
}

int PageEditorAccessible::childCount() const {
  return 0;
}

QAccessibleInterface* PageEditorAccessible::child(int /*index*/) const {
  return nullptr;
}

int PageEditorAccessible::indexOfChild(const QAccessibleInterface* /*child*/) const {
  return -1;
}

QAccessibleInterface* PageEditorAccessible::childAt(int /*x*/, int /*y*/) const {
  return nullptr;
}

// --- Selection and caret -----------------------------------------------------

void PageEditorAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const {
  *startOffset = 0;
  *endOffset = 0;
  // Without a selection, or for an index other than 0, the two zeros set above are the answer.
  if (selectionIndex != 0 || !Editor().HasSelection()) return;
  *startOffset = UnitsAt(Editor().SelectionStart());
  *endOffset = UnitsAt(Editor().SelectionEnd());
}

int PageEditorAccessible::selectionCount() const {
  return Editor().HasSelection() ? 1 : 0;
}

// The editor holds one selection: a new one takes its place.
void PageEditorAccessible::addSelection(int startOffset, int endOffset) {
  setSelection(0, startOffset, endOffset);
}

void PageEditorAccessible::removeSelection(int selectionIndex) {
  // Moving the caret to where it already is, without extending, drops the selection and leaves the
  // caret in place.
  if (selectionIndex == 0) Editor().MoveCaret(Editor().Caret(), false);
}

void PageEditorAccessible::setSelection(int selectionIndex, int startOffset, int endOffset) {
  if (selectionIndex == 0) Editor().Select(OffsetAt(startOffset), OffsetAt(endOffset));
}

int PageEditorAccessible::cursorPosition() const {
  return UnitsAt(Editor().Caret());
}

void PageEditorAccessible::setCursorPosition(int position) {
  Editor().MoveCaret(OffsetAt(position), false);
}

// --- Text --------------------------------------------------------------------

// Only a question for the whole text converts the whole text.
QString PageEditorAccessible::text(int startOffset, int endOffset) const {
  const std::size_t from = OffsetAt(std::max(startOffset, 0));
  // A negative end stands for the end of the text, whereas a negative start is taken as 0.
  const std::size_t to = endOffset < 0 ? Editor().Lines().Text().size() : OffsetAt(endOffset);
  // A reversed range gives an empty string, as an empty one does: nothing is swapped.
  if (to <= from) return {};
  return EditorText(Editor().Lines().Text(), from, to);
}

// Finds the piece that holds the offset, then the piece that holds the position just before it. In
// "ab\ncd" the line at offset 3 starts at 3; the position before that is in the first line, so the
// reply is "ab" with its line break, 0 to 3.
QString PageEditorAccessible::textBeforeOffset(int offset,
                                               QAccessible::TextBoundaryType boundaryType,
                                               int* startOffset, int* endOffset) const {
  const std::optional<std::size_t> at = PositionAt(offset);
  if (!at) return NoSuchPiece(startOffset, endOffset);
  const Span span = SpanAt(*at, boundaryType);
  // The first piece has nothing before it, and neither has the whole text: the reply is an empty
  // piece at the start.
  if (span.from == 0 || boundaryType == QAccessible::NoBoundary) {
    return Reply({0, 0}, startOffset, endOffset);
  }
  return Reply(SpanAt(Editor().PreviousPosition(span.from), boundaryType), startOffset, endOffset);
}

QString PageEditorAccessible::textAfterOffset(int offset,
                                              QAccessible::TextBoundaryType boundaryType,
                                              int* startOffset, int* endOffset) const {
  const std::optional<std::size_t> at = PositionAt(offset);
  if (!at) return NoSuchPiece(startOffset, endOffset);
  const std::size_t end = Editor().Lines().Text().size();
  const Span span = SpanAt(*at, boundaryType);
  if (span.to == end || boundaryType == QAccessible::NoBoundary) {
    return Reply({end, end}, startOffset, endOffset);
  }
  // A span's end is the first position past it, so the piece holding that position is the next
  // one.
  return Reply(SpanAt(span.to, boundaryType), startOffset, endOffset);
}

QString PageEditorAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                           int* startOffset, int* endOffset) const {
  const std::optional<std::size_t> at = PositionAt(offset);
  if (!at) return NoSuchPiece(startOffset, endOffset);
  return Reply(SpanAt(*at, boundaryType), startOffset, endOffset);
}

int PageEditorAccessible::characterCount() const {
  return QtOffset(Offsets().Total());
}

// --- Geometry ----------------------------------------------------------------

QRect PageEditorAccessible::characterRect(int offset) const {
  const PageEditorView& view = View();
  const QRect cell = view.CharacterRect(OffsetAt(offset));
  // The view answers in viewport coordinates, while accessibility clients expect screen
  // coordinates. A character scrolled out of sight gets a rectangle outside the viewport.
  return cell.translated(view.viewport()->mapToGlobal(QPoint(0, 0)));
}

int PageEditorAccessible::offsetAtPoint(const QPoint& point) const {
  const PageEditorView& view = View();
  const QPoint inViewport = view.viewport()->mapFromGlobal(point);
  // This test must come before the lookup, which clamps to the nearest line and would find a
  // character for a point outside the text area too.
  if (!view.viewport()->rect().contains(inViewport)) return -1;
  return UnitsAt(view.OffsetUnder(inViewport));
}

void PageEditorAccessible::scrollToSubstring(int startIndex, int endIndex) {
  View().ScrollIntoView(OffsetAt(startIndex), OffsetAt(endIndex));
}

// Plain text: no run of the text has attributes of its own.
QString PageEditorAccessible::attributes(int offset, int* startOffset, int* endOffset) const {
  *startOffset = offset;
  *endOffset = offset;
  return {};
}

// --- Editing through the model, so that Undo takes each step back ----------

void PageEditorAccessible::deleteText(int startOffset, int endOffset) {
  PageEditor& editor = Editor();
  editor.Select(OffsetAt(startOffset), OffsetAt(endOffset));
  // With an empty range, as in deleteText(3, 3), nothing is selected and DeleteBackward would take
  // the character before the caret instead.
  if (editor.HasSelection()) editor.DeleteBackward();
}

void PageEditorAccessible::insertText(int offset, const QString& text) {
  // Moving the caret without extending also drops any selection, which the insertion would
  // otherwise replace.
  Editor().MoveCaret(OffsetAt(offset), false);
  Editor().InsertText(text.toStdString());
}

void PageEditorAccessible::replaceText(int startOffset, int endOffset, const QString& text) {
  PageEditor& editor = Editor();
  editor.Select(OffsetAt(startOffset), OffsetAt(endOffset));
  // An empty replacement is a deletion, with the same guard for an empty range as in deleteText.
  if (text.isEmpty()) {
    if (editor.HasSelection()) editor.DeleteBackward();
    return;
  }
  editor.InsertText(text.toStdString());
}

// --- Positions and pieces ------------------------------------------------------

PageEditorView& PageEditorAccessible::View() const {
  // The constructor takes only a PageEditorView, so the cast holds. The view must be alive, as the
  // pointer is dereferenced.
  return *static_cast<PageEditorView*>(widget());
}

PageEditor& PageEditorAccessible::Editor() const {
  return View().Editor();
}

const Utf16Index& PageEditorAccessible::Offsets() const {
  return View().Utf16Offsets();
}

std::size_t PageEditorAccessible::OffsetAt(int units) const {
  // A negative count becomes 0 before the cast, which would turn it into a huge one. Callers for
  // whom -1 means the end must deal with it before they come here.
  return Offsets().OffsetAt(static_cast<std::size_t>(std::max(units, 0)));
}

int PageEditorAccessible::UnitsAt(std::size_t offset) const {
  return QtOffset(Offsets().UnitsAt(offset));
}

std::optional<std::size_t> PageEditorAccessible::PositionAt(int units) const {
  const std::size_t end = Editor().Lines().Text().size();
  if (units == -1) return end;
  if (units < 0) return std::nullopt;
  const std::size_t at = OffsetAt(units);
  // A count past the text can come back as the end too, so the end is checked against the total.
  // In a text of 5 units, 5 gives the end and 6 gives nothing.
  if (at == end && static_cast<std::size_t>(units) > Offsets().UnitsAt(end)) return std::nullopt;
  return at;
}

PageEditorAccessible::Span PageEditorAccessible::SpanAt(std::size_t offset,
                                                        QAccessible::TextBoundaryType type) const {
  switch (type) {
    case QAccessible::CharBoundary:
      return {offset, Editor().NextPosition(offset)};
    case QAccessible::WordBoundary:
      return WordAt(offset);
    case QAccessible::SentenceBoundary:  // a plain editor knows lines, not sentences
    case QAccessible::ParagraphBoundary:
    case QAccessible::LineBoundary:
      return LineAt(offset);
    case QAccessible::NoBoundary:
      break;
  }
  // The whole text, converted whole only because it was asked for so.
  return {0, Editor().Lines().Text().size()};
}

// A word with the blanks after it, as far as the next word start the caret
// goes to (Ctrl+Right), within its line; the blanks that open a line are a
// piece of their own.
PageEditorAccessible::Span PageEditorAccessible::WordAt(std::size_t offset) const {
  const PageEditor& editor = Editor();
  // In a very long line this is only a piece of it, so a word that crosses the edge of a piece is
  // cut there.
  const Span line = LineAt(offset);
  const bool wordStart = editor.WordStart(offset) == offset && editor.WordEnd(offset) > offset;
  Span word;
  // The previous word may start on an earlier line, so the search stops at this line's start.
  word.from = wordStart ? offset : std::max(editor.PreviousWordStart(offset), line.from);
  word.to = std::min(editor.NextWordStart(word.from), line.to);
  // The start found may lie more than one piece back, so this steps from word start to word start
  // until the piece reaches past the offset. An offset at the very end of the line stays in its
  // last piece.
  while (word.to <= offset && word.to < line.to) {
    word.from = word.to;
    word.to = std::min(editor.NextWordStart(word.from), line.to);
  }
  return word;
}

// The line with its line break, from the editor's line index.
PageEditorAccessible::Span PageEditorAccessible::LineAt(std::size_t offset) const {
  const PageEditor& editor = Editor();
  const std::size_t line = editor.DisplayLineOf(offset);
  const Span whole{editor.DisplayLineStart(line), editor.DisplayLineStart(line + 1)};
  if (whole.to - whole.from <= kLinePiece) return whole;
  const std::string_view text = editor.Lines().Text();
  // Pieces are counted from the line's start, so each offset in a piece gives the same bounds. In
  // a line of 150000 bytes, offset 70000 falls in piece 1, from 65536 to 131072; the last piece
  // ends with the line.
  const std::size_t piece = (offset - whole.from) / kLinePiece;
  const std::size_t from = whole.from + piece * kLinePiece;
  // Both bounds are moved to a character start by the same function, so neighbouring pieces meet
  // without a gap or an overlap.
  return {PositionFrom(text, from), PositionFrom(text, std::min(whole.to, from + kLinePiece))};
}

// The bounds go out in units while the text is cut by bytes. An empty span gives two equal
// offsets, which sets "no further piece" apart from the -1 of an offset outside the text.
QString PageEditorAccessible::Reply(Span span, int* startOffset, int* endOffset) const {
  *startOffset = UnitsAt(span.from);
  *endOffset = UnitsAt(span.to);
  return EditorText(Editor().Lines().Text(), span.from, span.to);
}

}  // namespace quorvex
