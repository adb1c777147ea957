/*
 * Serves rows to a Qt view through a permutation: order_ maps each shown row to its given row, and
 * cells are fetched from the columns' functions when the view asks for them. SetRows starts the
 * permutation afresh and empties the sort keys; SortBy rearranges order_ and leaves the columns as
 * they are. Both work inside a model reset, so views must not keep indexes across them.
 */
#include "ui/figure_table_model.h"

#include <algorithm>
#include <numeric>

#include "core/list_order.h"
#include "ui/cell_text.h"

namespace quorvex {

FigureTableModel::FigureTableModel(std::vector<std::string> captions, QObject* parent)
    : QAbstractTableModel(parent), captions_(std::move(captions)) {}

void FigureTableModel::SetRows(std::size_t rows, std::vector<FigureColumn> columns) {
  beginResetModel();
  columns_ = std::move(columns);
  // Columns that do not pair up with the captions show no rows, so that no caption stands over
  // another column's cells.
  if (columns_.size() != captions_.size()) rows = 0;
  order_.resize(rows);
  std::iota(order_.begin(), order_.end(), std::size_t{0});
  keys_.assign(captions_.size(), {});
  sortColumn_ = -1;
  reversed_ = false;
  endResetModel();
}

void FigureTableModel::PrepareSortKeys(int column) {
  if (column < 0 || column >= static_cast<int>(columns_.size())) return;
  const FigureColumn& by = columns_[static_cast<std::size_t>(column)];
  std::vector<std::string>& keys = keys_[static_cast<std::size_t>(column)];
  // Number columns are sorted by value and need no keys. As many keys as rows means they were made
  // already, since SetRows empties them.
  if (by.value || keys.size() == order_.size()) return;
  keys.resize(order_.size());
  for (std::size_t r = 0; r < keys.size(); ++r) keys[r] = ListSortKey(by.text(r));
}

void FigureTableModel::SortBy(int column) {
  if (column < 0 || column >= static_cast<int>(columns_.size())) return;
  // This must read sortColumn_ before the next line changes it: sorting by column 2 twice gives
  // false, then true, and moving to column 0 gives false again.
  reversed_ = column == sortColumn_ && !reversed_;
  sortColumn_ = column;
  const FigureColumn& by = columns_[static_cast<std::size_t>(column)];
  const std::size_t rows = order_.size();
  beginResetModel();
  // Each sort starts from the given order, so ties stand as the rows were given, whatever the sort
  // before. Values 5, 7, 5 show rows 1, 0, 2, and reversed 0, 2, 1.
  std::iota(order_.begin(), order_.end(), std::size_t{0});
  if (by.value) {
    // Numbers the largest first; a second click turns it round.
    std::vector<double> values(rows);
    for (std::size_t r = 0; r < rows; ++r) values[r] = by.value(r);
    std::stable_sort(order_.begin(), order_.end(), [this, &values](std::size_t a, std::size_t b) {
      return reversed_ ? values[a] < values[b] : values[a] > values[b];
    });
  } else {
    // Texts from A, by keys whose byte order is the list text order.
    PrepareSortKeys(column);
    const std::vector<std::string>& keys = keys_[static_cast<std::size_t>(column)];
    std::stable_sort(order_.begin(), order_.end(), [this, &keys](std::size_t a, std::size_t b) {
      return reversed_ ? keys[b] < keys[a] : keys[a] < keys[b];
    });
  }
  endResetModel();
}

int FigureTableModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(order_.size());
}

int FigureTableModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(captions_.size());
}

QVariant FigureTableModel::data(const QModelIndex& index, int role) const {
  // The captions give the column count even before SetRows and after Clear, so the column is
  // checked against columns_ itself.
  if (!index.isValid() || index.row() >= rowCount() ||
      index.column() >= static_cast<int>(columns_.size())) {
    return {};
  }
  const FigureColumn& column = columns_[static_cast<std::size_t>(index.column())];
  const std::size_t row = order_[static_cast<std::size_t>(index.row())];
  if (role == Qt::DisplayRole) return CellText(column.text(row));
  if (role == Qt::TextAlignmentRole && column.value) {
    return QVariant::fromValue(Qt::Alignment(Qt::AlignRight | Qt::AlignVCenter));
  }
  return {};
}

QVariant FigureTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole || orientation != Qt::Horizontal || section < 0 ||
      section >= static_cast<int>(captions_.size())) {
    return QAbstractTableModel::headerData(section, orientation, role);
  }
  return QString::fromStdString(captions_[static_cast<std::size_t>(section)]);
}

}  // namespace quorvex
