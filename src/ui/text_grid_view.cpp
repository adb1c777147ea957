#include "ui/text_grid_view.h"

#include <QAccessible>
#include <QEvent>
#include <QHeaderView>
#include <QHelpEvent>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMouseEvent>
#include <QScopedValueRollback>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QStyledItemDelegate>
#include <QToolTip>

#include "ui/screen_reader.h"

namespace quorvex {
namespace {

constexpr int kRowHeight = 20;

// Draws a cell as the model gives it whatever the view's state: the grid's
// colour rule already marks the current cell, and the style's selection, focus
// and hover highlights would hide that colour.
class PlainCellDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

 protected:
  void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
    QStyledItemDelegate::initStyleOption(option, index);
    option->state &= ~(QStyle::State_Selected | QStyle::State_HasFocus | QStyle::State_MouseOver);
  }
};

}  // namespace

TextGridView::TextGridView(TextGrid& grid, QWidget* parent)
    : QTableView(parent), grid_(grid), model_(*new TextGridModel(grid, this)) {
  setModel(&model_);
  setItemDelegate(new PlainCellDelegate(this));
  setSortingEnabled(false);
  // One cell at a time. (Without any selection the table would move the
  // current cell to the top row of a column whose caption is pressed.)
  setSelectionMode(QAbstractItemView::SingleSelection);
  setSelectionBehavior(QAbstractItemView::SelectItems);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setTabKeyNavigation(false);
  setCornerButtonEnabled(false);
  setWordWrap(false);
  setTextElideMode(Qt::ElideNone);
  setToolTip(tr("Double-click to select/deselect"));
  SetUpHeaders();
  ApplyColumnWidths();
  FollowGridCurrent();

  connect(horizontalHeader(), &QHeaderView::sectionClicked, this,
          [this](int section) { grid_.CaptionClick(section); });
  connect(&model_, &TextGridModel::gridLayoutChanged, this, [this] {
    ApplyColumnWidths();
    FollowGridCurrent();
  });
  connect(&model_, &TextGridModel::gridCurrentChanged, this, &TextGridView::FollowGridCurrent);
  connect(selectionModel(), &QItemSelectionModel::currentChanged, this,
          &TextGridView::CopyViewCurrentToGrid);
}

// Fixed sizes throughout: the grid sets the widths, every row is as tall, and
// the table lays out thousands of rows without measuring any.
void TextGridView::SetUpHeaders() {
  QHeaderView* rows = verticalHeader();
  rows->hide();
  rows->setMinimumSectionSize(kRowHeight);
  rows->setDefaultSectionSize(kRowHeight);
  rows->setSectionResizeMode(QHeaderView::Fixed);

  QHeaderView* captions = horizontalHeader();
  captions->setSectionsClickable(true);
  captions->setSectionsMovable(false);
  captions->setSortIndicatorShown(false);
  captions->setHighlightSections(false);
  captions->setStretchLastSection(false);
  captions->setSectionResizeMode(QHeaderView::Fixed);
  captions->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

void TextGridView::ApplyColumnWidths() {
  QHeaderView* captions = horizontalHeader();
  for (int column = 0; column < model_.columnCount(); ++column) {
    captions->resizeSection(column, grid_.ColumnWidth(column));
  }
}

void TextGridView::CopyViewCurrentToGrid(const QModelIndex& current) {
  if (syncing_ || !current.isValid()) return;
  {
    const QScopedValueRollback<bool> guard(syncing_, true);
    grid_.SetCurrent(current.column(), current.row() + 1);
  }
  // The selection handler may have moved the current cell elsewhere.
  FollowGridCurrent();
}

void TextGridView::reset() {
  QTableView::reset();
  FollowGridCurrent();
}

void TextGridView::FollowGridCurrent() {
  if (syncing_) return;
  const QScopedValueRollback<bool> guard(syncing_, true);
  const QModelIndex index = model_.index(grid_.CurrentRow() - 1, grid_.CurrentColumn());
  if (!index.isValid()) {
    selectionModel()->clear();
    return;
  }
  if (index == currentIndex()) return;
  setCurrentIndex(index);
  scrollTo(index);
}

void TextGridView::keyPressEvent(QKeyEvent* event) {
  if (!event->matches(QKeySequence::Copy)) {
    QTableView::keyPressEvent(event);
    return;
  }
  emit copyRequested();
  event->accept();
}

bool TextGridView::Heard() const {
  return hasFocus() && isVisible() && ScreenReaders().Listening();
}

// The cell's number among the table's children as Qt's table interface counts
// them: the header row and column come first, whether they are shown or not.
int TextGridView::AccessibleChild(const QModelIndex& index) const {
  const int columns = model_.columnCount() + 1;
  return (index.row() + 1) * columns + index.column() + 1;
}

void TextGridView::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
  QAbstractItemView::currentChanged(current, previous);
  if (!current.isValid() || !Heard()) return;
  QAccessibleEvent event(this, QAccessible::Focus);
  event.setChild(AccessibleChild(current));
  ScreenReaders().Tell(event);
}

void TextGridView::selectionChanged(const QItemSelection& selected,
                                    const QItemSelection& deselected) {
  QAbstractItemView::selectionChanged(selected, deselected);
  if (!Heard()) return;
  const QModelIndex added = selected.indexes().value(0);
  if (added.isValid()) {
    QAccessibleEvent event(this, QAccessible::SelectionAdd);
    event.setChild(AccessibleChild(added));
    ScreenReaders().Tell(event);
  }
  const QModelIndex removed = deselected.indexes().value(0);
  if (removed.isValid()) {
    QAccessibleEvent event(this, QAccessible::SelectionRemove);
    event.setChild(AccessibleChild(removed));
    ScreenReaders().Tell(event);
  }
}

void TextGridView::keyboardSearch(const QString& search) {
  if (search.isEmpty() || !search.front().isPrint()) return;
  emit typedAhead(typeAhead_.Add(search));
}

// A right-click opens the pop-up menu for the poster on the current row; it
// must not move the current cell to the one under the mouse.
void TextGridView::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::RightButton) {
    event->accept();
    return;
  }
  QTableView::mousePressEvent(event);
}

// The press before the double-click has already made the cell current.
void TextGridView::mouseDoubleClickEvent(QMouseEvent* event) {
  const bool onCell = indexAt(event->position().toPoint()).isValid();
  QTableView::mouseDoubleClickEvent(event);
  if (onCell && event->button() == Qt::LeftButton) grid_.DoubleClick();
}

// The hint shows over every cell, not only where the model has a tool tip.
bool TextGridView::viewportEvent(QEvent* event) {
  if (event->type() == QEvent::ToolTip && !toolTip().isEmpty()) {
    const auto* help = static_cast<QHelpEvent*>(event);
    QToolTip::showText(help->globalPos(), toolTip(), viewport());
    return true;
  }
  return QTableView::viewportEvent(event);
}

}  // namespace quorvex
