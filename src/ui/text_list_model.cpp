#include "ui/text_list_model.h"

#include <QString>
#include <cstddef>
#include <string_view>

namespace quorvex {
namespace {

// Field k (from 0) of a ';'-separated line; empty past the last field.
std::string_view FieldAt(std::string_view line, int k) {
  std::size_t start = 0;
  for (int i = 0; i < k; ++i) {
    const std::size_t next = line.find(';', start);
    if (next == std::string_view::npos) return {};
    start = next + 1;
  }
  const std::size_t end = line.find(';', start);
  return line.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
}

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
  if (row >= list_.Count() || index.column() >= columns_) return {};
  const std::string_view field = FieldAt(list_.Line(row), index.column());
  return QString::fromUtf8(field.data(), static_cast<qsizetype>(field.size()));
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
    Reset();
  } else if (columns_ > 0) {
    emit headerDataChanged(Qt::Horizontal, 0, columns_ - 1);
  }
  emit sectionsChanged();
}

}  // namespace quorvex
