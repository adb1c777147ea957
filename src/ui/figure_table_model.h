#pragma once

#include <QAbstractTableModel>
#include <QString>
#include <functional>
#include <string>
#include <vector>

namespace quorvex {

// A column of a table of figures: its caption, the text a row shows in it
// and, for a column of numbers, the value a row is ordered by.
struct FigureColumn {
  std::string caption;
  std::function<std::string(std::size_t row)> text;
  std::function<double(std::size_t row)> value;  // empty for a column of texts
};

// A sortable table of figures (threads, posters, pairs) drawn on demand from
// its rows: a click on a caption orders the rows by that column, numbers by
// their value, the largest first, texts in the list text order; a second
// click turns the order round. Ties keep the order they had.
class FigureTableModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  explicit FigureTableModel(std::vector<std::string> captions, QObject* parent = nullptr);

  // `rows` rows whose cells the columns give (one per caption, in order).
  void SetRows(std::size_t rows, std::vector<FigureColumn> columns);
  void Clear() { SetRows(0, {}); }
  // The row's index among the rows as they were given.
  std::size_t GivenRow(int shown) const { return order_.at(static_cast<std::size_t>(shown)); }
  void SortBy(int column);
  // Whether a column holds numbers (once rows are set).
  bool NumberColumn(int column) const {
    return column >= 0 && column < static_cast<int>(columns_.size()) &&
           static_cast<bool>(columns_[static_cast<std::size_t>(column)].value);
  }
  // Makes a text column's sort keys now, so that its first sort is as quick as the next.
  void PrepareSortKeys(int column);
  int SortColumn() const { return sortColumn_; }

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

 private:
  std::vector<std::string> captions_;
  std::vector<FigureColumn> columns_;
  std::vector<std::size_t> order_;  // the rows as shown
  // Each text column's sort keys, made at its first sort.
  std::vector<std::vector<std::string>> keys_;
  int sortColumn_ = -1;
  bool reversed_ = false;
};

}  // namespace quorvex
