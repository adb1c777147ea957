#pragma once

#include <QAbstractScrollArea>
#include <QBasicTimer>
#include <QElapsedTimer>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QVariant>
#include <cstddef>
#include <optional>

#include "controls/page_editor.h"
#include "ui/page_editor_events.h"

class QEvent;
class QFocusEvent;
class QInputMethodEvent;
class QKeyEvent;
class QMouseEvent;
class QPaintEvent;
class QPainter;
class QResizeEvent;
class QTimerEvent;

namespace quorvex {

// The caret movements and editing commands of the keyboard (defined with their keys).
enum class CaretMotion;
enum class EditCommand;

// The page editor Memo1 on screen: draws a PageEditor and turns keys, mouse,
// input methods and the clipboard into its calls. It keeps no copy of the
// text: only the lines in sight are read and drawn, so a paste of millions of
// lines, or one line of many megabytes, opens and scrolls at once.
//
// Text is laid out on a grid of the fixed-pitch font: one column per
// character, no wrapping. The scroll bars count lines and columns, so the part
// of a long line in sight is found by stepping over characters from its start
// (a fast byte loop), and only that part is turned into a QString.
class PageEditorView : public QAbstractScrollArea {
  Q_OBJECT

 public:
  explicit PageEditorView(PageEditor& editor, QWidget* parent = nullptr);
  ~PageEditorView() override;

  PageEditor& Editor() { return editor_; }

  // The standard commands, also on their usual keys.
  void Copy();
  void Cut();
  void Paste();

  QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

  // For screen readers (PageEditorAccessible): the editor's positions in
  // UTF-16 units, the cell of the character at a position and the position
  // under a point, both in the viewport's coordinates, and scrolling a
  // stretch into sight.
  const Utf16Index& Utf16Offsets() const { return events_.Offsets(); }
  QRect CharacterRect(std::size_t offset) const;
  std::size_t OffsetUnder(const QPoint& pos) const;
  void ScrollIntoView(std::size_t from, std::size_t to);

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;
  void scrollContentsBy(int dx, int dy) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void timerEvent(QTimerEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;

 private:
  // A place on the grid: the display line and the column in it.
  struct TextPlace {
    std::size_t line = 0;
    std::size_t column = 0;
  };
  // A bounded piece of the caret's line for input methods, positions in UTF-16 units.
  struct Surrounding {
    QString text;
    int cursor = 0;
    int anchor = 0;
  };
  // Whether a point picks the nearest boundary between characters (placing
  // the caret) or the start of the character under it (words, the selection).
  enum class Pick { Nearest, Under };

  void OnEditorChange(PageEditor::Change change);

  // Scrolling and the grid.
  std::size_t TopLine() const;
  std::size_t FirstColumn() const;
  std::size_t VisibleLines() const;
  std::size_t VisibleColumns() const;
  void UpdateScrollRanges();
  void EnsureVisible(const TextPlace& place);
  void EnsureCaretVisible();

  // Positions.
  TextPlace PlaceOf(std::size_t offset) const;
  const TextPlace& CaretPlace() const;
  std::size_t OffsetInLine(std::size_t line, std::size_t column) const;
  std::size_t LineAt(const QPoint& pos) const;
  std::size_t OffsetAt(const QPoint& pos, Pick pick) const;
  QRect CaretRect() const;
  // A cell `width` pixels wide at a place, in the viewport's coordinates.
  QRect CellRect(const TextPlace& place, int width) const;
  QRect LineRect(std::size_t line) const;

  // Drawing.
  void PaintLine(QPainter& painter, std::size_t line, int y) const;
  void PaintCaret(QPainter& painter) const;
  void PaintPreedit(QPainter& painter) const;

  // The caret's blinking, which rests after a while without input.
  void ShowCaretNow();
  void Blink();
  void UpdateCaretLine();

  // Keys.
  void Run(EditCommand command);
  void Move(CaretMotion motion, bool extend);
  void MoveVertically(CaretMotion motion, bool extend);
  std::size_t Target(CaretMotion motion) const;

  // Mouse.
  void PressLeft(const QPoint& pos, bool extend);
  void PressRight(const QPoint& pos);
  bool IsTripleClick(const QPoint& pos) const;
  void SelectLineAt(const QPoint& pos);
  void DragScroll();

  Surrounding SurroundingText() const;
  void UpdateInputMethod();

  PageEditor& editor_;
  // Computed when first needed after each change of the model.
  mutable std::optional<TextPlace> caretPlace_;
  // The column Up and Down aim for across shorter lines.
  std::optional<std::size_t> goalColumn_;
  bool keepGoalColumn_ = false;

  QBasicTimer blinkTimer_;
  bool caretShown_ = false;
  int blinksLeft_ = 0;

  QBasicTimer dragTimer_;
  bool dragging_ = false;
  QPoint dragPos_;
  QElapsedTimer sinceDoubleClick_;
  QPoint doubleClickPos_;

  QString preedit_;  // what an input method is composing, not yet in the text

  PageEditorEvents events_;
};

}  // namespace quorvex
