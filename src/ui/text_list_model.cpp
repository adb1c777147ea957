/*
 * Presents a TextList as a Qt table model with one row for a line and one column for a header
 * section. Field text and captions are read from the list when a view asks, but the row and column
 * counts are cached and change only inside a reset. The list's notices arrive through one
 * observer, which ends with the destructor, so the list must outlive the model.
 */
#include "ui/text_list_model.h"

#include <QString>
#include <cstddef>
#include <string_view>

#include "ui/cell_text.h"

namespace quorvex {
namespace {

int ToInt(std::size_t n) {
  return static_cast<int>(n);
}

}  // namespace

TextListModel::TextListModel(TextList& list, QObject* parent)
    : QAbstractTableModel(parent),
      list_(list),
      rows_(ToInt(list.Count())),
      columns_(list.SectionCount()) {
  list_.SetObserver([this](TextList::Change change) { OnListChange(change); });
}

TextListModel::~TextListModel() {
  list_.SetObserver({});
}

int TextListModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : rows_;
}

int TextListModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : columns_;
}

QVariant TextListModel::data(const QModelIndex& index, int role) const {
  if (role != Qt::DisplayRole || !index.isValid()) return {};
  const auto row = static_cast<std::size_t>(index.row());
  // Both limits matter: the list can be shorter than the cached row count, and the column is held
  // to the cached one.
  if (row >= list_.Count() || index.column() >= columns_) return {};
  return CellText(list_.Field(row, index.column()));
}

QVariant TextListModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole || orientation != Qt::Horizontal) return {};
  if (section < 0 || section >= columns_ || section >= list_.SectionCount()) return {};
  return QString::fromStdString(list_.Section(section).caption);
}

void TextListModel::OnListChange(TextList::Change change) {
  switch (change) {
    case TextList::Change::Lines:
      Reset();
      break;
    case TextList::Change::Headers:
      UpdateHeaders();
      break;
    case TextList::Change::Selection:
      emit selectionFlagsChanged();
      break;
  }
}

void TextListModel::Reset() {
  beginResetModel();
  rows_ = ToInt(list_.Count());
  columns_ = list_.SectionCount();
  endResetModel();
}

void TextListModel::UpdateHeaders() {
  if (columns_ != list_.SectionCount()) {
    // A new section count changes the model's shape, which Qt accepts only through a reset; that
    // also renews the captions.
    Reset();
  } else if (columns_ > 0) {
    emit headerDataChanged(Qt::Horizontal, 0, columns_ - 1);
  }
  // Sent last, so that a view setting its widths already sees the new column count.
  emit sectionsChanged();
}

}  // namespace quorvex
