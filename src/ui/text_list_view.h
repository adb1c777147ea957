#pragma once

#include <QItemSelection>
#include <QTreeView>

#include "ui/text_list_model.h"
#include "ui/type_ahead.h"

class QEvent;
class QKeyEvent;
class QMouseEvent;
class QResizeEvent;

namespace quorvex {

// A multi-column list box over a TextListModel. The list itself decides the
// order of its lines: the view never sorts, and a click on a header section
// goes to the list (HeaderClick), which reorders itself. The view's selection
// and the list's selected flags follow each other both ways. Column widths come
// from the list's header sections; when they are wider than the list, the
// widest section gives up the difference, so every column stays in sight
// without sideways scrolling. The tool tip shows anywhere over the list,
// not only over a line.
class TextListView : public QTreeView {
  Q_OBJECT

 public:
  // The view creates its model over the list and owns it.
  TextListView(TextList& list, QWidget* parent = nullptr);

  TextListModel& ListModel() { return model_; }

  // Letters typed into the list find a poster by name rather than a line by
  // its first characters.
  void keyboardSearch(const QString& search) override;
  // Makes `row` the current line without changing the selection, and shows it.
  void ShowCurrentRow(int row);

 signals:
  // A double-click anywhere on the list, on a line or below the last one.
  void listDoubleClicked();
  // A header section was clicked; the list has already been told.
  void headerSectionClicked(int section);
  // What the user has typed so far into the list.
  void typedAhead(const QString& text);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  bool viewportEvent(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void ApplySectionWidths();
  void CopySelectionToList(const QItemSelection& selected, const QItemSelection& deselected);
  void CopyListSelectionToView();
  void SetListRows(const QItemSelection& ranges, bool selected);

  TextListModel& model_;
  bool syncing_ = false;  // a selection is being copied; ignore the echo
  TypeAhead typeAhead_;
};

}  // namespace quorvex
