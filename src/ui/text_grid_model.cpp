/*
 * Presents a TextGrid as a Qt table model, shifted by one row so that the grid's header row
 * becomes the captions. Reads of text and colour go straight to the grid, while the row count is a
 * cached number that changes only inside a model reset, as Qt's views need. One observer receives
 * the grid's change notices and turns them into resets, refreshes or signals. The grid must
 * outlive the model, whose destructor still calls it.
 */
#include "ui/text_grid_model.h"

#include <QColor>
#include <QList>
#include <QString>
#include <string>

#include "ui/cell_text.h"

namespace quorvex {
namespace {

// Model rows leave out the grid's header row.
int ModelRows(const TextGrid& grid) {
  // A grid of 5 rows, header included, gives 4 model rows.
  return grid.RowCount() - 1;
}

QColor ToQColor(Rgb color) {
  return QColor(color.Red(), color.Green(), color.Blue());
}

QString ToQString(const std::string& text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

TextGridModel::TextGridModel(TextGrid& grid, QObject* parent)
    : QAbstractTableModel(parent), grid_(grid), rows_(ModelRows(grid)) {
  // The callback holds a bare this pointer, which is why the destructor replaces it with an empty
  // one.
  grid_.SetObserver([this](TextGrid::Change change) { OnGridChange(change); });
}

TextGridModel::~TextGridModel() {
  grid_.SetObserver({});
}

int TextGridModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : rows_;
}

int TextGridModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : grid_.ColumnCount();
}

QVariant TextGridModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= rows_) return {};
  // Model row 0 is grid row 1; with 4 model rows the last one reads grid row 4.
  const int row = index.row() + 1;
  // The grid may have lost rows whose notice is still to come.
  if (row >= grid_.RowCount()) return {};
  switch (role) {
    case Qt::DisplayRole:
      return CellText(grid_.Cell(index.column(), row));
    case Qt::BackgroundRole:
      return ToQColor(grid_.CellColor(index.column(), row));
    default:
      return {};
  }
}

QVariant TextGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole || orientation != Qt::Horizontal) return {};
  if (section < 0 || section >= grid_.ColumnCount()) return {};
  return ToQString(grid_.Cell(section, 0));
}

void TextGridModel::OnGridChange(TextGrid::Change change) {
  switch (change) {
    case TextGrid::Change::Layout:
      // The reset goes first, so that slots of the signal already find the new row count in the
      // model.
      if (RowCountChanged()) Reset();
      emit gridLayoutChanged();
      break;
    case TextGrid::Change::Cells:
      RefreshCells();
      break;
    case TextGrid::Change::Current:
      emit gridCurrentChanged();
      break;
    case TextGrid::Change::Repaint:
      RefreshColors();
      break;
  }
}

bool TextGridModel::RowCountChanged() const {
  return rows_ != ModelRows(grid_);
}

void TextGridModel::Reset() {
  beginResetModel();
  rows_ = ModelRows(grid_);
  endResetModel();
}

// In place rather than a reset: a reset would cost the view its current index
// and its scroll position.
void TextGridModel::RefreshCells() {
  // With a different row count the range below would not match the grid; a reset makes the views
  // read everything again, captions included.
  if (RowCountChanged()) {
    Reset();
    return;
  }
  const int lastColumn = grid_.ColumnCount() - 1;
  if (rows_ > 0) {
    emit dataChanged(index(0, 0), index(rows_ - 1, lastColumn),
                     {Qt::DisplayRole, Qt::BackgroundRole});
  }
  emit headerDataChanged(Qt::Horizontal, 0, lastColumn);
}

void TextGridModel::RefreshColors() {
  if (RowCountChanged()) {
    Reset();
    return;
  }
  if (rows_ > 0) {
    emit dataChanged(index(0, 0), index(rows_ - 1, grid_.ColumnCount() - 1), {Qt::BackgroundRole});
  }
}

}  // namespace quorvex
