#include "ui/figure_table_model.h"

#include <algorithm>
#include <numeric>

#include "core/list_order.h"
#include "ui/cell_text.h"

namespace quorvex {

FigureTableModel::FigureTableModel(std::vector<std::string> captions, QObject* parent)
    : QAbstractTableModel(parent), captions_(std::move(captions)) {}

void FigureTableModel::SetRows(std::vector<std::vector<FigureCell>> rows) {
  beginResetModel();
  rows_ = std::move(rows);
  order_.resize(rows_.size());
  std::iota(order_.begin(), order_.end(), std::size_t{0});
  sortColumn_ = -1;
  reversed_ = false;
  endResetModel();
}

void FigureTableModel::SortBy(int column) {
  if (column < 0 || column >= static_cast<int>(captions_.size())) return;
  reversed_ = column == sortColumn_ && !reversed_;
  sortColumn_ = column;
  const auto k = static_cast<std::size_t>(column);
  beginResetModel();
  std::iota(order_.begin(), order_.end(), std::size_t{0});
  std::stable_sort(order_.begin(), order_.end(), [this, k](std::size_t a, std::size_t b) {
    const FigureCell& x = rows_[a][k];
    const FigureCell& y = rows_[b][k];
    // Numbers the largest first, texts from A; a second click turns it round.
    const bool before = x.number ? x.value > y.value : ListTextLess(x.text, y.text);
    const bool after = x.number ? y.value > x.value : ListTextLess(y.text, x.text);
    return reversed_ ? after : before;
  });
  endResetModel();
}

int FigureTableModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int FigureTableModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(captions_.size());
}

QVariant FigureTableModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= rowCount()) return {};
  const FigureCell& cell = rows_[order_[static_cast<std::size_t>(index.row())]]
                                [static_cast<std::size_t>(index.column())];
  if (role == Qt::DisplayRole) return CellText(cell.text);
  if (role == Qt::TextAlignmentRole && cell.number) {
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
