#pragma once

#include <QAbstractTableModel>
#include <QString>
#include <string>
#include <vector>

namespace quorvex {

// One cell of a table of figures: the text it shows and, for a number, the
// value it is ordered by.
struct FigureCell {
  std::string text;
  double value = 0;
  bool number = false;
};

// A sortable table of figures (threads, posters, pairs): a click on a caption
// orders the rows by that column, numbers by their value, the largest first,
// texts in the list text order; a second click turns the order round. Ties
// keep the order they had.
class FigureTableModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  explicit FigureTableModel(std::vector<std::string> captions, QObject* parent = nullptr);

  void SetRows(std::vector<std::vector<FigureCell>> rows);
  // The row's index among the rows as they were given.
  std::size_t GivenRow(int shown) const { return order_.at(static_cast<std::size_t>(shown)); }
  void SortBy(int column);
  int SortColumn() const { return sortColumn_; }

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

 private:
  std::vector<std::string> captions_;
  std::vector<std::vector<FigureCell>> rows_;
  std::vector<std::size_t> order_;  // the rows as shown
  int sortColumn_ = -1;
  bool reversed_ = false;
};

}  // namespace quorvex
