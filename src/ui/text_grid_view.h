#pragma once

#include <QItemSelection>
#include <QModelIndex>
#include <QTableView>

#include "controls/text_grid.h"
#include "ui/text_grid_model.h"
#include "ui/type_ahead.h"

class QEvent;
class QKeyEvent;
class QMouseEvent;

namespace quorvex {

// The all-data screen's grid on screen: a table view over a TextGrid. Row 0 of
// the grid is the header; the grid decides the order of its rows (the view
// never sorts) and the colour of every cell.
//
// The grid's current cell is the only selection there is, and the view's
// current index follows it both ways: the user's clicks and keys move the
// grid's current cell (raising its selection event), and a move by the program
// moves the view's current index and scrolls it into sight. The view never
// paints a highlight of its own: the colour rule shows the current cell.
// Column widths come from the grid; caption clicks and double-clicks on a cell
// go to the grid.
class TextGridView : public QTableView {
  Q_OBJECT

 public:
  // The view creates its model over the grid and owns it.
  explicit TextGridView(TextGrid& grid, QWidget* parent = nullptr);

  TextGrid& Grid() { return grid_; }
  TextGridModel& GridModel() { return model_; }

  // Letters typed into the grid find a poster by name rather than a cell by
  // its first letters.
  void keyboardSearch(const QString& search) override;

 signals:
  // Ctrl+C.
  void copyRequested();
  // What the user has typed so far into the grid.
  void typedAhead(const QString& text);

 protected:
  // After the model's reset has cleared it, the current cell is the grid's again.
  void reset() override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  bool viewportEvent(QEvent* event) override;
  // Ctrl+C asks for a copy of the rows.
  void keyPressEvent(QKeyEvent* event) override;
  // Screen readers hear of a new current cell, or a selected one, only while
  // the grid has the focus: a table would tell them even of a hidden grid's
  // cell, as Make List fills the grid of the all-data screen not yet open.
  void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
  void selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) override;

 private:
  // Whether a screen reader hears of the grid's changes: while it has the focus.
  bool Heard() const;
  int AccessibleChild(const QModelIndex& index) const;
  void SetUpHeaders();
  void ApplyColumnWidths();
  void CopyViewCurrentToGrid(const QModelIndex& current);
  void FollowGridCurrent();

  TextGrid& grid_;
  TextGridModel& model_;
  bool syncing_ = false;  // a current cell is being copied; ignore the echo
  TypeAhead typeAhead_;
};

}  // namespace quorvex
