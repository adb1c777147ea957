#pragma once

#include <QAbstractTableModel>

#include "controls/text_grid.h"

namespace quorvex {

// The item model over a TextGrid: the grid's rows below the header are the
// model's rows, served on demand; row 0's cells are the header captions.
class TextGridModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  explicit TextGridModel(TextGrid& grid, QObject* parent = nullptr);

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

 private:
  TextGrid& grid_;
};

}  // namespace quorvex
