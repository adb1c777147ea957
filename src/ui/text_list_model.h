#pragma once

#include <QAbstractTableModel>
#include <QVariant>

#include "controls/text_list.h"

namespace quorvex {

// The item model over one of the logic's list boxes. Row r is line r, column k
// is field k + 1 of the line split at ';' (fields beyond the last header
// section are not drawn); the header captions are the list's sections. Rows
// are served on demand from the list itself: nothing is copied.
//
// The model observes the list: a change of lines resets it once, a change of
// the header sections updates the captions (signal sectionsChanged for the
// view's widths), and a change of the selected flags emits selectionFlagsChanged.
class TextListModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  explicit TextListModel(TextList& list, QObject* parent = nullptr);
  ~TextListModel() override;

  TextList& List() { return list_; }

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation,
                      int role = Qt::DisplayRole) const override;

 signals:
  void sectionsChanged();
  void selectionFlagsChanged();

 private:
  void OnListChange(TextList::Change change);
  void Reset();
  void UpdateHeaders();

  TextList& list_;
  // The shape the views last heard of; the list may already hold more or fewer
  // lines until its change notice arrives.
  int rows_ = 0;
  int columns_ = 0;
};

}  // namespace quorvex
