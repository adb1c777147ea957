#pragma once

#include <QAbstractTableModel>
#include <QVariant>

#include "controls/text_grid.h"

namespace quorvex {

// The item model over a TextGrid: the grid's rows below the header are the
// model's rows, served on demand; row 0's cells are the header captions. Each
// cell gives its text and its background from the grid's colour rule, nothing
// is copied.
//
// The model observes the grid: a new row count resets it once; new cell text
// refreshes every cell and caption in place, so the view keeps its current
// index and scroll position; a repaint refreshes the backgrounds. A moved
// current cell and a new layout are passed on as signals for the view.
class TextGridModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  explicit TextGridModel(TextGrid& grid, QObject* parent = nullptr);
  ~TextGridModel() override;

  TextGrid& Grid() { return grid_; }

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation,
                      int role = Qt::DisplayRole) const override;

 signals:
  // The grid moved its current cell by itself (or was told to by the view).
  void gridCurrentChanged();
  // The grid's column widths or row count changed; any reset has been done.
  void gridLayoutChanged();

 private:
  void OnGridChange(TextGrid::Change change);
  bool RowCountChanged() const;
  void Reset();
  void RefreshCells();
  void RefreshColors();

  TextGrid& grid_;
  // The row count the views last heard of; the grid may already hold more or
  // fewer rows until its change notice arrives.
  int rows_ = 0;
};

}  // namespace quorvex
