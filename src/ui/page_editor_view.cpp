/*
 * Shows the editor model as a grid of equal character cells and turns keys, mouse and input-method
 * events into calls on the model. The model answers a change through its observer, OnEditorChange,
 * which adjusts the scroll bars, repaints, and informs input methods and screen readers; handlers
 * therefore seldom update the display themselves. A position takes three forms: a byte offset in
 * the model, a line and column counted in characters, and a pixel in the viewport. The scroll bars
 * count lines and columns, not pixels. The model must outlive the view, whose destructor still
 * calls it.
 */
#include "ui/page_editor_view.h"

#include <QApplication>
#include <QClipboard>
#include <QFocusEvent>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QInputMethod>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPalette>
#include <QPointF>
#include <QRectF>
#include <QResizeEvent>
#include <QScrollBar>
#include <QStyle>
#include <QStyleHints>
#include <QTimerEvent>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string_view>

#include "core/utf8.h"
#include "ui/accessible.h"
#include "ui/editor_keys.h"
#include "ui/line_painter.h"

namespace quorvex {

namespace {

// Half-periods of blinking after the last input; then the caret stays shown
// and the timer stops, so an idle editor costs nothing.
constexpr int kBlinksBeforeRest = 20;
// A pointer at rest outside the viewport sends no move events, so a timer repeats the scrolling,
// 25 times a second.
constexpr int kDragScrollIntervalMs = 40;
// How much of the caret's line input methods see on each side of the caret.
constexpr std::size_t kSurroundingBytes = 256;

// Scroll bars and rectangles hold an int; a larger count stops at the greatest int instead of
// wrapping to a negative one.
int ClampToInt(std::size_t value) {
  constexpr auto kMax = static_cast<std::size_t>(std::numeric_limits<int>::max());
  return static_cast<int>(std::min(value, kMax));
}

std::size_t NonNegative(int value) {
  return value < 0 ? 0 : static_cast<std::size_t>(value);
}

// A pixel coordinate; anything far off screen is clamped, which keeps it an int.
int ToPixel(qreal value) {
  // The clamp comes before the cast, because converting a floating value that does not fit an int
  // is undefined.
  constexpr qreal kFar = 1e9;
  // Rounding down, not towards zero, keeps places left of or above the origin there: -0.5 becomes
  // -1, not 0.
  return static_cast<int>(std::floor(std::clamp(value, -kFar, kFar)));
}

// Scrolls as little as needed for item `index` to lie among the `page` items
// from the bar's value, and `lead` items further, so that a caret pushing at
// an edge does not scroll at every step.
void BringIntoView(QScrollBar& bar, std::size_t index, std::size_t page, std::size_t lead) {
  const std::size_t value = NonNegative(bar.value());
  if (index < value) {
    bar.setValue(ClampToInt(index > lead ? index - lead : 0));
    return;
  }
  if (index < value + page) return;
  // The index is at least value + page here, so the subtraction cannot go below zero. With a page
  // of 20, a lead of 5 and the bar at 0, index 25 needs at least 6 and the bar goes to 11.
  const int lowest = ClampToInt(index - page + 1);
  // The bar caps its value at its maximum, so a range too short for the item must grow first or
  // the item would stay out of sight.
  if (lowest > bar.maximum()) bar.setMaximum(lowest);
  bar.setValue(std::min(ClampToInt(index - page + 1 + lead), bar.maximum()));
}

void StepBar(QScrollBar& bar, int steps) {
  // The sum is made in 64 bits, so a value near the limit of int cannot overflow before it is
  // clamped.
  const auto value = static_cast<std::int64_t>(bar.value()) + steps;
  bar.setValue(static_cast<int>(std::clamp<std::int64_t>(value, bar.minimum(), bar.maximum())));
}

// Steps to scroll while the mouse drags `at` past the range [low, high]:
// further out, faster.
int Overshoot(int at, int low, int high, qreal step) {
  // The division drops the fraction: with a step of 20, 50 pixels out gives -2, but 5 pixels out
  // gives 0. The bound of -1 makes the view scroll even then.
  if (at < low) return std::min(-1, static_cast<int>((at - low) / step));
  if (at > high) return std::max(1, static_cast<int>((at - high) / step));
  return 0;
}

}  // namespace

PageEditorView::PageEditorView(PageEditor& editor, QWidget* parent)
    : QAbstractScrollArea(parent), editor_(editor), events_(*this, editor) {
  InstallAccessibleFactories();
  QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  fixed.setKerning(false);  // every character keeps its column
  setFont(fixed);
  setFocusPolicy(Qt::StrongFocus);
  setAttribute(Qt::WA_InputMethodEnabled);
  setInputMethodHints(Qt::ImhMultiLine);
  viewport()->setCursor(Qt::IBeamCursor);
  // The observer captures this view, so the destructor has to take it away again.
  editor_.SetObserver([this](PageEditor::Change change) { OnEditorChange(change); });
  // Text that the model already holds raises no change, so its ranges are set here.
  UpdateScrollRanges();
}

PageEditorView::~PageEditorView() {
  // The model lives on after the view; without this its next change would call into a destroyed
  // object.
  editor_.SetObserver({});
}

void PageEditorView::Copy() {
  if (editor_.HasSelection()) {
    QGuiApplication::clipboard()->setText(QString::fromStdString(editor_.SelectedText()));
  }
}

void PageEditorView::Cut() {
  Copy();
  // Without a selection DeleteBackward would remove the character before the caret, so a cut of
  // nothing has to stop here.
  if (editor_.HasSelection()) editor_.DeleteBackward();
}

void PageEditorView::Paste() {
  // toStdString is UTF-8 and changes nothing: a no-break space stays one.
  const QString text = QGuiApplication::clipboard()->text();
  if (!text.isEmpty()) editor_.InsertText(text.toStdString());
}

void PageEditorView::OnEditorChange(PageEditor::Change change) {
  // The cached place belongs to the old caret or the old text, and the steps below read it, so it
  // goes first.
  caretPlace_.reset();
  if (!keepGoalColumn_) goalColumn_.reset();
  // The ranges come before the scrolling: a caret on a newly added last line can be reached only
  // once the bar's maximum allows it.
  if (change == PageEditor::Change::Text) UpdateScrollRanges();
  EnsureCaretVisible();
  ShowCaretNow();
  viewport()->update();
  UpdateInputMethod();
  // Screen readers are told last. A rectangle they ask for in reply then comes from the new caret
  // place and scroll position.
  events_.OnChange(change);
}

// --- Scrolling and the grid ------------------------------------------------

std::size_t PageEditorView::TopLine() const {
  return NonNegative(verticalScrollBar()->value());
}

std::size_t PageEditorView::FirstColumn() const {
  return NonNegative(horizontalScrollBar()->value());
}

std::size_t PageEditorView::VisibleLines() const {
  // Only lines that fit whole count: 105 pixels at 20 a line give 5. At least one is reported, so
  // that a page step still moves in a tiny window.
  return std::max<std::size_t>(1, NonNegative(viewport()->height() / GridOf(font()).lineHeight));
}

std::size_t PageEditorView::VisibleColumns() const {
  // In a very narrow window this is negative; the conversions below turn it into 0 and then into
  // the minimum of one column.
  const qreal room = viewport()->width() - kEditorLeftMargin;
  return std::max<std::size_t>(1, NonNegative(ToPixel(room / GridOf(font()).charWidth)));
}

void PageEditorView::UpdateScrollRanges() {
  const std::size_t lines = editor_.DisplayLineCount();
  const std::size_t pageLines = VisibleLines();
  QScrollBar* vertical = verticalScrollBar();
  // The greatest value puts the last line at the bottom: 100 lines with 30 in sight give 70. The
  // comparison guards the unsigned subtraction when everything fits.
  vertical->setRange(0, ClampToInt(lines > pageLines ? lines - pageLines : 0));
  vertical->setPageStep(ClampToInt(pageLines));
  vertical->setSingleStep(1);

  // The widest line in bytes bounds its columns; one more column is for the
  // caret after its end.
  const std::size_t columns = editor_.WidestLine() + 1;
  const std::size_t pageColumns = VisibleColumns();
  QScrollBar* horizontal = horizontalScrollBar();
  horizontal->setRange(0, ClampToInt(columns > pageColumns ? columns - pageColumns : 0));
  horizontal->setPageStep(ClampToInt(pageColumns));
  horizontal->setSingleStep(1);
}

void PageEditorView::EnsureVisible(const TextPlace& place) {
  const std::size_t columns = VisibleColumns();
  BringIntoView(*verticalScrollBar(), place.line, VisibleLines(), 0);
  // Sideways the view goes a quarter page further than needed. With 80 columns in sight from
  // column 0, a caret reaching column 80 scrolls to 21 rather than 1, if the range allows.
  BringIntoView(*horizontalScrollBar(), place.column, columns, columns / 4);
}

void PageEditorView::EnsureCaretVisible() {
  EnsureVisible(CaretPlace());
}

void PageEditorView::ScrollIntoView(std::size_t from, std::size_t to) {
  EnsureVisible(PlaceOf(to));
  EnsureVisible(PlaceOf(from));  // the start, where the two cannot both be seen
}

// --- Positions ---------------------------------------------------------------

PageEditorView::TextPlace PageEditorView::PlaceOf(std::size_t offset) const {
  const std::size_t line = editor_.DisplayLineOf(offset);
  const std::string_view text = editor_.DisplayLine(line);
  const std::size_t inLine = offset - editor_.DisplayLineStart(line);
  // Columns are characters, so only the bytes that start one are counted: byte 3 of "aéb" is
  // column 2. An offset inside the line break is cut back to the end of the line's text.
  return {line, CountLeadBytes(text.substr(0, std::min(inLine, text.size())))};
}

const PageEditorView::TextPlace& PageEditorView::CaretPlace() const {
  // Finding the column reads the line up to the caret, so the result is kept for scrolling,
  // blinking and painting until OnEditorChange drops it.
  if (!caretPlace_) caretPlace_ = PlaceOf(editor_.Caret());
  return *caretPlace_;
}

std::size_t PageEditorView::OffsetInLine(std::size_t line, std::size_t column) const {
  // The skip stops at the end of the line, so a column beyond a short line gives the line's end,
  // before its break.
  return editor_.DisplayLineStart(line) + SkipChars(editor_.DisplayLine(line), column).offset;
}

std::size_t PageEditorView::LineAt(const QPoint& pos) const {
  const qreal rows = std::floor(static_cast<qreal>(pos.y()) / GridOf(font()).lineHeight);
  const auto last = static_cast<std::int64_t>(editor_.DisplayLineCount()) - 1;
  const std::int64_t line = static_cast<std::int64_t>(TopLine()) + static_cast<std::int64_t>(rows);
  // A point above the text gives the first line and one below it the last. This relies on the
  // model counting at least one line even when empty.
  return static_cast<std::size_t>(std::clamp<std::int64_t>(line, 0, last));
}

std::size_t PageEditorView::OffsetAt(const QPoint& pos, Pick pick) const {
  const qreal cells = (pos.x() - kEditorLeftMargin) / GridOf(font()).charWidth;
  // A caret goes to the nearer edge of a cell, while a character is picked by the cell the point
  // is in: at 2.7 cells, Nearest gives 3 and Under gives 2.
  const qreal picked = pick == Pick::Nearest ? std::round(cells) : std::floor(cells);
  const qreal column = std::max<qreal>(0, static_cast<qreal>(FirstColumn()) + picked);
  return OffsetInLine(LineAt(pos), static_cast<std::size_t>(column));
}

// Far outside the viewport when the place is out of sight.
QRect PageEditorView::CellRect(const TextPlace& place, int width) const {
  const Grid grid = GridOf(font());
  // The difference is taken in floating point, since unsigned numbers would wrap for a line above
  // the top one.
  const qreal row = static_cast<qreal>(place.line) - static_cast<qreal>(TopLine());
  const qreal cells = static_cast<qreal>(place.column) - static_cast<qreal>(FirstColumn());
  return {ToPixel(kEditorLeftMargin + cells * grid.charWidth), ToPixel(row * grid.lineHeight),
          width, grid.lineHeight};
}

QRect PageEditorView::CaretRect() const {
  const int width = std::max(1, style()->pixelMetric(QStyle::PM_TextCursorWidth, nullptr, this));
  return CellRect(CaretPlace(), width);
}

QRect PageEditorView::CharacterRect(std::size_t offset) const {
  return CellRect(PlaceOf(offset), ToPixel(std::ceil(GridOf(font()).charWidth)));
}

std::size_t PageEditorView::OffsetUnder(const QPoint& pos) const {
  return OffsetAt(pos, Pick::Under);
}

QRect PageEditorView::LineRect(std::size_t line) const {
  const int lineHeight = GridOf(font()).lineHeight;
  const qreal row = static_cast<qreal>(line) - static_cast<qreal>(TopLine());
  return {0, ToPixel(row * lineHeight), viewport()->width(), lineHeight};
}

// --- Drawing -----------------------------------------------------------------

void PageEditorView::paintEvent(QPaintEvent* event) {
  QPainter painter(viewport());
  painter.setFont(font());
  const int lineHeight = GridOf(font()).lineHeight;
  const QRect dirty = event->rect();
  const std::size_t top = TopLine();
  const std::size_t count = editor_.DisplayLineCount();
  // QRect's bottom is the last row of pixels inside it, so the line drawn there belongs to the
  // loop.
  const std::size_t lastRow = NonNegative(dirty.bottom()) / NonNegative(lineHeight);
  for (std::size_t row = NonNegative(dirty.top()) / NonNegative(lineHeight);
       row <= lastRow && top + row < count; ++row) {
    PaintLine(painter, top + row, ClampToInt(row) * lineHeight);
  }
  // The composed text covers the line just drawn, and the caret comes last so that neither hides
  // it.
  PaintPreedit(painter);
  PaintCaret(painter);
}

// Only the columns in sight are read: the start of the slice is found by
// counting characters, and just the slice becomes text to draw.
void PageEditorView::PaintLine(QPainter& painter, std::size_t line, int y) const {
  const std::string_view text = editor_.DisplayLine(line);
  const std::size_t first = FirstColumn();
  const CharSkip start = SkipChars(text, first);
  // A line that ends exactly at the first column goes on: it has no characters to draw, but its
  // selected line break may still show.
  if (start.passed < first) return;  // the line ends left of the view
  const std::string_view rest = text.substr(start.offset);
  // One column more than fits whole, for the cell cut by the right edge.
  const std::size_t end = start.offset + SkipChars(rest, VisibleColumns() + 1).offset;

  const std::size_t lineStart = editor_.DisplayLineStart(line);
  const std::size_t selectionStart = editor_.SelectionStart();
  const std::size_t selectionEnd = editor_.SelectionEnd();
  const Grid grid = GridOf(font());
  RunPainter runs(painter, palette(), grid, y);
  std::size_t cell = 0;
  for (std::size_t i = start.offset; i < end; ++cell) {
    const std::size_t next = CharEnd(text, i);
    const std::size_t at = lineStart + i;
    const bool selected = at >= selectionStart && at < selectionEnd;
    runs.Add(cell, Shown(CodePointOf(text.substr(i, next - i))), selected);
    i = next;
  }
  runs.Flush();
  const std::size_t lineEnd = lineStart + text.size();
  // A selection that runs past the line's text includes its line break, shown as one highlighted
  // cell after the last character. If the slice stopped before the line's end, that cell is not in
  // sight.
  if (end == text.size() && selectionStart <= lineEnd && selectionEnd > lineEnd) {
    runs.HighlightCell(cell);
  }
}

void PageEditorView::PaintCaret(QPainter& painter) const {
  if (!caretShown_) return;
  const QRect rect = CaretRect();
  if (rect.intersects(viewport()->rect())) painter.fillRect(rect, palette().color(QPalette::Text));
}

// What an input method is composing shows underlined at the caret.
void PageEditorView::PaintPreedit(QPainter& painter) const {
  if (preedit_.isEmpty()) return;
  const Grid grid = GridOf(font());
  const QRect caret = CaretRect();
  const QRectF box(caret.left(), caret.top(), static_cast<qreal>(preedit_.size()) * grid.charWidth,
                   grid.lineHeight);
  painter.save();
  // The composed text is not in the model yet, so the characters right of the caret have not
  // moved; the fill hides those beneath it.
  painter.fillRect(box, palette().base());
  QFont underlined = font();
  underlined.setUnderline(true);
  painter.setFont(underlined);
  painter.setPen(palette().color(QPalette::Text));
  painter.drawText(QPointF(box.left(), box.top() + grid.ascent), preedit_);
  painter.restore();
}

// --- Caret blinking ----------------------------------------------------------

void PageEditorView::ShowCaretNow() {
  const bool focused = hasFocus();
  caretShown_ = focused;
  blinksLeft_ = kBlinksBeforeRest;
  // Qt gives the time of a whole blink, on and off, so the timer runs at half of it. A time of
  // zero or less means no blinking: the timer stops and the caret stays shown while focused.
  const int halfPeriod = QApplication::cursorFlashTime() / 2;
  if (focused && halfPeriod > 0) {
    blinkTimer_.start(halfPeriod, this);
  } else {
    blinkTimer_.stop();
  }
}

void PageEditorView::Blink() {
  // The last half-period always ends with the caret shown, whichever phase it was in. With a flash
  // time of 1000 ms the blinking rests after 20 steps of 500 ms, or 10 seconds.
  if (--blinksLeft_ <= 0) {
    blinkTimer_.stop();
    caretShown_ = true;
  } else {
    caretShown_ = !caretShown_;
  }
  UpdateCaretLine();
}

void PageEditorView::UpdateCaretLine() {
  viewport()->update(LineRect(CaretPlace().line));
}

void PageEditorView::focusInEvent(QFocusEvent* event) {
  QAbstractScrollArea::focusInEvent(event);
  ShowCaretNow();
  UpdateCaretLine();
}

void PageEditorView::focusOutEvent(QFocusEvent* event) {
  QAbstractScrollArea::focusOutEvent(event);
  blinkTimer_.stop();
  dragTimer_.stop();
  caretShown_ = false;
  UpdateCaretLine();
}

void PageEditorView::timerEvent(QTimerEvent* event) {
  if (event->timerId() == blinkTimer_.timerId()) {
    Blink();
  } else if (event->timerId() == dragTimer_.timerId()) {
    DragScroll();
  } else {
    QAbstractScrollArea::timerEvent(event);
  }
}

// --- Events of the widget ----------------------------------------------------

bool PageEditorView::event(QEvent* event) {
  // The editor's keys are the editor's, even where the window has a shortcut.
  if (event->type() == QEvent::ShortcutOverride && IsEditorKey(*static_cast<QKeyEvent*>(event))) {
    // Accepting this event makes Qt send the key on as an ordinary key press instead of triggering
    // the shortcut.
    event->accept();
    return true;
  }
  return QAbstractScrollArea::event(event);
}

void PageEditorView::resizeEvent(QResizeEvent* event) {
  QAbstractScrollArea::resizeEvent(event);
  UpdateScrollRanges();
}

void PageEditorView::changeEvent(QEvent* event) {
  QAbstractScrollArea::changeEvent(event);
  if (event->type() == QEvent::FontChange) {
    UpdateScrollRanges();
    viewport()->update();
  }
}

void PageEditorView::scrollContentsBy(int /*dx*/, int /*dy*/) {
  // The bars move in lines and columns, so the deltas are not pixels to shift the picture by; the
  // viewport is redrawn instead. Input methods then need the caret's new rectangle.
  viewport()->update();
  UpdateInputMethod();
}

// --- Keys --------------------------------------------------------------------

void PageEditorView::keyPressEvent(QKeyEvent* event) {
  if (const std::optional<EditCommand> command = CommandFor(*event)) {
    Run(*command);
  } else if (const MotionKey* motion = MotionFor(*event)) {
    Move(motion->motion, motion->extend);
  } else if (IsTypedText(*event)) {
    editor_.InsertText(event->text().toStdString());
  } else {
    // Tab and Backtab move the focus on; Escape and the rest belong to the window.
    event->ignore();
    // Leaving before accept() lets the ignored key go on to the parent widget.
    return;
  }
  event->accept();
  // A key may change nothing in the model, as Copy does, and then no observer call brings the
  // caret back into view after the user has scrolled away.
  EnsureCaretVisible();
  ShowCaretNow();
}

void PageEditorView::Run(EditCommand command) {
  switch (command) {
    case EditCommand::SelectAll:
      editor_.SelectAll();
      return;
    case EditCommand::Copy:
      Copy();
      return;
    case EditCommand::Cut:
      Cut();
      return;
    case EditCommand::Paste:
      Paste();
      return;
    case EditCommand::Undo:
      editor_.Undo();
      return;
    case EditCommand::Redo:
      editor_.Redo();
      return;
    case EditCommand::DeleteBackward:
      editor_.DeleteBackward();
      return;
    case EditCommand::DeleteForward:
      editor_.DeleteForward();
      return;
    case EditCommand::DeleteWordBackward:
      // Extending the caret to the word start selects what is to go, and the delete below removes
      // that selection. A selection already there is deleted instead, without growing by a word.
      if (!editor_.HasSelection()) {
        editor_.MoveCaret(editor_.PreviousWordStart(editor_.Caret()), true);
      }
      editor_.DeleteBackward();
      return;
    case EditCommand::DeleteWordForward:
      if (!editor_.HasSelection()) editor_.MoveCaret(editor_.NextWordStart(editor_.Caret()), true);
      editor_.DeleteForward();
      return;
    case EditCommand::NewLine:
      editor_.InsertText("\n");
      return;
  }
}

void PageEditorView::Move(CaretMotion motion, bool extend) {
  const bool sideways = motion == CaretMotion::NextChar || motion == CaretMotion::PreviousChar;
  // Left or Right without Shift first closes a selection at its edge.
  if (sideways && !extend && editor_.HasSelection()) {
    const bool right = motion == CaretMotion::NextChar;
    editor_.MoveCaret(right ? editor_.SelectionEnd() : editor_.SelectionStart(), false);
    return;
  }
  if (IsVertical(motion)) {
    MoveVertically(motion, extend);
    return;
  }
  editor_.MoveCaret(Target(motion), extend);
}

// Up, Down and the page keys aim for the column the caret had before the
// first of them, across lines too short to reach it.
void PageEditorView::MoveVertically(CaretMotion motion, bool extend) {
  const TextPlace place = CaretPlace();
  // Only the first vertical move sets the goal. From column 40, passing a line of 10 characters
  // puts the caret at column 10, and the next long line takes it back to 40.
  if (!goalColumn_) goalColumn_ = place.column;
  const bool page = motion == CaretMotion::NextPage || motion == CaretMotion::PreviousPage;
  const bool down = motion == CaretMotion::NextLine || motion == CaretMotion::NextPage;
  const std::size_t step = page ? VisibleLines() : 1;
  const std::size_t last = editor_.DisplayLineCount() - 1;
  const std::size_t line =
      down ? std::min(place.line + step, last) : place.line - std::min(place.line, step);
  if (page) {
    QScrollBar& bar = *verticalScrollBar();
    // The view scrolls by a page before the caret moves, so the caret keeps its row in the window
    // as far as the bar's range allows.
    StepBar(bar, down ? bar.pageStep() : -bar.pageStep());
  }
  // MoveCaret reports back to OnEditorChange, which forgets the goal column unless this flag is
  // set during the call.
  keepGoalColumn_ = true;
  editor_.MoveCaret(OffsetInLine(line, *goalColumn_), extend);
  keepGoalColumn_ = false;
}

std::size_t PageEditorView::Target(CaretMotion motion) const {
  const std::size_t caret = editor_.Caret();
  const std::size_t line = editor_.DisplayLineOf(caret);
  switch (motion) {
    case CaretMotion::NextChar:
      return editor_.NextPosition(caret);
    case CaretMotion::PreviousChar:
      return editor_.PreviousPosition(caret);
    case CaretMotion::NextWord:
      return editor_.NextWordStart(caret);
    case CaretMotion::PreviousWord:
      return editor_.PreviousWordStart(caret);
    case CaretMotion::LineStart:
      return editor_.DisplayLineStart(line);
    case CaretMotion::LineEnd:
      return editor_.DisplayLineStart(line) + editor_.DisplayLine(line).size();
    case CaretMotion::TextStart:
      return 0;
    case CaretMotion::TextEnd:
      return editor_.Lines().Text().size();
    case CaretMotion::NextLine:
    case CaretMotion::PreviousLine:
    case CaretMotion::NextPage:
    case CaretMotion::PreviousPage:
      break;  // MoveVertically's
  }
  return caret;
}

// --- Mouse -------------------------------------------------------------------

void PageEditorView::mousePressEvent(QMouseEvent* event) {
  const QPoint pos = event->position().toPoint();
  if (event->button() == Qt::LeftButton) {
    PressLeft(pos, event->modifiers().testFlag(Qt::ShiftModifier));
  } else if (event->button() == Qt::RightButton) {
    PressRight(pos);
  } else {
    event->ignore();
    return;
  }
  event->accept();
  ShowCaretNow();
}

void PageEditorView::PressLeft(const QPoint& pos, bool extend) {
  if (IsTripleClick(pos)) {
    // The timing is used up here, so a fourth quick press is an ordinary click. Returning early
    // also starts no drag, which would shrink the selected line on the next mouse move.
    sinceDoubleClick_.invalidate();
    SelectLineAt(pos);
    return;
  }
  editor_.MoveCaret(OffsetAt(pos, Pick::Nearest), extend);
  dragging_ = true;
  dragPos_ = pos;
}

// The pop-up menu acts on the selection: a right-click on it keeps it.
void PageEditorView::PressRight(const QPoint& pos) {
  // The selection test asks for the character under the pointer. The nearest caret position could
  // lie past the selection's end when the click is on the right half of its last character.
  const std::size_t under = OffsetAt(pos, Pick::Under);
  if (editor_.HasSelection() && under >= editor_.SelectionStart() &&
      under < editor_.SelectionEnd()) {
    return;
  }
  editor_.MoveCaret(OffsetAt(pos, Pick::Nearest), false);
}

void PageEditorView::mouseMoveEvent(QMouseEvent* event) {
  if (!dragging_ || !event->buttons().testFlag(Qt::LeftButton)) return;
  dragPos_ = event->position().toPoint();
  if (viewport()->rect().contains(dragPos_)) {
    dragTimer_.stop();
    editor_.MoveCaret(OffsetAt(dragPos_, Pick::Nearest), true);
  } else if (!dragTimer_.isActive()) {
    // Scrolls once at once and leaves the rest to the timer. Further moves outside only update the
    // drag position, which the timer reads, so the speed follows the pointer.
    DragScroll();
    dragTimer_.start(kDragScrollIntervalMs, this);
  }
}

void PageEditorView::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) {
    dragging_ = false;
    dragTimer_.stop();
  }
}

void PageEditorView::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) {
    event->ignore();
    return;
  }
  const QPoint pos = event->position().toPoint();
  const std::size_t under = OffsetAt(pos, Pick::Under);
  editor_.Select(editor_.WordStart(under), editor_.WordEnd(under));
  // The drag ends here so that a small movement with the button still down does not replace the
  // selected word.
  dragging_ = false;
  dragTimer_.stop();
  sinceDoubleClick_.start();
  doubleClickPos_ = pos;
  event->accept();
}

bool PageEditorView::IsTripleClick(const QPoint& pos) const {
  // Qt has no event for a triple click, so it is recognised as a press soon after a double click
  // and close to it, by the platform's own limits of time and distance.
  return sinceDoubleClick_.isValid() &&
         sinceDoubleClick_.elapsed() < QGuiApplication::styleHints()->mouseDoubleClickInterval() &&
         (pos - doubleClickPos_).manhattanLength() < QApplication::startDragDistance();
}

// The line with its line break, so that a copy of it pastes as a whole line.
void PageEditorView::SelectLineAt(const QPoint& pos) {
  const std::size_t line = LineAt(pos);
  const std::size_t next = line + 1 < editor_.DisplayLineCount()
                               ? editor_.DisplayLineStart(line + 1)
                               : editor_.Lines().Text().size();
  editor_.Select(editor_.DisplayLineStart(line), next);
}

// While a drag is outside the viewport, the view scrolls towards it and the
// selection follows to the nearest place in sight.
void PageEditorView::DragScroll() {
  if (!dragging_) {
    dragTimer_.stop();
    return;
  }
  const Grid grid = GridOf(font());
  const QRect area = viewport()->rect();
  StepBar(*verticalScrollBar(),
          Overshoot(dragPos_.y(), area.top(), area.bottom(), grid.lineHeight));
  StepBar(*horizontalScrollBar(),
          Overshoot(dragPos_.x(), area.left(), area.right(), grid.charWidth));
  // The point is brought to the nearest edge, so the selection ends at text now in sight rather
  // than as far out as the pointer is.
  const QPoint inside(std::clamp(dragPos_.x(), area.left(), area.right()),
                      std::clamp(dragPos_.y(), area.top(), area.bottom()));
  editor_.MoveCaret(OffsetAt(inside, Pick::Nearest), true);
}

// --- Input methods -----------------------------------------------------------

void PageEditorView::inputMethodEvent(QInputMethodEvent* event) {
  // Committed text goes in first, because it moves the caret at which the new composition is then
  // shown. An empty preedit string ends the composition.
  if (!event->commitString().isEmpty()) editor_.InsertText(event->commitString().toStdString());
  preedit_ = event->preeditString();
  UpdateCaretLine();
  event->accept();
}

QVariant PageEditorView::inputMethodQuery(Qt::InputMethodQuery query) const {
  switch (query) {
    case Qt::ImEnabled:
      return true;
    case Qt::ImCursorRectangle:
      // Input methods ask in the widget's coordinates, while the caret rectangle is in the
      // viewport's.
      return CaretRect().translated(viewport()->geometry().topLeft());
    case Qt::ImFont:
      return QVariant::fromValue(font());
    case Qt::ImSurroundingText:
      return SurroundingText().text;
    // Text, cursor and anchor are asked for one by one but must describe the same stretch, so each
    // answer comes from the same computation.
    case Qt::ImCursorPosition:
      return SurroundingText().cursor;
    case Qt::ImAnchorPosition:
      return SurroundingText().anchor;
    case Qt::ImCurrentSelection:
      // A selection over 512 bytes is answered with an invalid value, so that selecting a huge
      // text does not convert it at each query.
      if (editor_.SelectionEnd() - editor_.SelectionStart() > 2 * kSurroundingBytes) return {};
      return QString::fromStdString(editor_.SelectedText());
    default:
      return QAbstractScrollArea::inputMethodQuery(query);
  }
}

// A bounded piece of the caret's line around the caret: a long line is
// never converted whole.
PageEditorView::Surrounding PageEditorView::SurroundingText() const {
  const std::size_t caret = editor_.Caret();
  const std::size_t line = editor_.DisplayLineOf(caret);
  const std::size_t lineStart = editor_.DisplayLineStart(line);
  const std::string_view text = editor_.DisplayLine(line);
  const std::size_t at = std::min(caret - lineStart, text.size());
  // With the caret at byte 1000 of a line of 2000, the stretch runs from 744 to 1256. Each end
  // then moves outwards past continuation bytes, so that no character is cut in half.
  std::size_t from = at > kSurroundingBytes ? at - kSurroundingBytes : 0;
  while (from > 0 && IsContinuationByte(text[from])) --from;
  std::size_t to = std::min(text.size(), at + kSurroundingBytes);
  while (to < text.size() && IsContinuationByte(text[to])) ++to;

  Surrounding surrounding;
  // The part before the caret is converted by itself because its length in UTF-16 units is the
  // cursor position to report.
  const QString before = FromUtf8(text.substr(from, at - from));
  surrounding.text = before + FromUtf8(text.substr(at, to - at));
  surrounding.cursor = static_cast<int>(before.size());
  surrounding.anchor = surrounding.cursor;
  const std::size_t anchor = editor_.Anchor();
  // An anchor outside the stretch has no position in the text given, so it stays equal to the
  // cursor, which reads as no selection.
  if (anchor >= lineStart + from && anchor <= lineStart + to) {
    const std::size_t anchorAt = anchor - lineStart;
    surrounding.anchor = static_cast<int>(FromUtf8(text.substr(from, anchorAt - from)).size());
  }
  return surrounding;
}

void PageEditorView::UpdateInputMethod() {
  // The application's input method serves the widget with the focus, so an editor without it has
  // nothing to report.
  if (hasFocus()) QGuiApplication::inputMethod()->update(Qt::ImQueryInput);
}

}  // namespace quorvex
