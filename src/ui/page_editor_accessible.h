#pragma once

#include <QAccessible>
#include <QAccessibleWidget>
#include <QString>
#include <cstddef>
#include <optional>

class QPoint;
class QRect;

namespace quorvex {

class PageEditor;
class PageEditorView;
class Utf16Index;

// The page editor as screen readers see it: a multi-line editable text they
// can read, follow the caret and the selection in, and edit through the
// model's own undoable operations. Offsets are UTF-16 units with every line
// break one LF (editor_utf16.h), found through the editor's Utf16Index, so a
// question costs a stretch of the index and the part of the text it returns;
// only a question for the whole text converts the whole text.
class PageEditorAccessible : public QAccessibleWidget,
                             public QAccessibleTextInterface,
                             public QAccessibleEditableTextInterface {
 public:
  explicit PageEditorAccessible(PageEditorView* view);

  void* interface_cast(QAccessible::InterfaceType type) override;
  QAccessible::State state() const override;
  // The viewport and the scroll bars' frames are parts of the drawing: the
  // editor is one object, and a point anywhere on it is on its text.
  int childCount() const override;
  QAccessibleInterface* child(int index) const override;
  int indexOfChild(const QAccessibleInterface* child) const override;
  QAccessibleInterface* childAt(int x, int y) const override;

  // QAccessibleTextInterface
  void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
  int selectionCount() const override;
  void addSelection(int startOffset, int endOffset) override;
  void removeSelection(int selectionIndex) override;
  void setSelection(int selectionIndex, int startOffset, int endOffset) override;
  int cursorPosition() const override;
  void setCursorPosition(int position) override;
  QString text(int startOffset, int endOffset) const override;
  QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                           int* endOffset) const override;
  QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                          int* endOffset) const override;
  QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                       int* endOffset) const override;
  int characterCount() const override;
  QRect characterRect(int offset) const override;
  int offsetAtPoint(const QPoint& point) const override;
  void scrollToSubstring(int startIndex, int endIndex) override;
  QString attributes(int offset, int* startOffset, int* endOffset) const override;

  // QAccessibleEditableTextInterface
  void deleteText(int startOffset, int endOffset) override;
  void insertText(int offset, const QString& text) override;
  void replaceText(int startOffset, int endOffset, const QString& text) override;

  using QAccessibleWidget::text;

 private:
  // A stretch of the text in the editor's byte positions.
  struct Span {
    std::size_t from = 0;
    std::size_t to = 0;
  };

  PageEditorView& View() const;
  PageEditor& Editor() const;
  const Utf16Index& Offsets() const;
  std::size_t OffsetAt(int units) const;
  int UnitsAt(std::size_t offset) const;
  // Where a piece is asked for: -1 is the end; none before the start or past the end.
  std::optional<std::size_t> PositionAt(int units) const;
  // The word, line or other piece of the text that holds `offset`.
  Span SpanAt(std::size_t offset, QAccessible::TextBoundaryType type) const;
  Span WordAt(std::size_t offset) const;
  Span LineAt(std::size_t offset) const;
  // The span's text, its bounds in units through the pointers.
  QString Reply(Span span, int* startOffset, int* endOffset) const;
};

}  // namespace quorvex
