/*
 * Shows a TextList in a flat tree view and keeps the two selections in step. User selections
 * travel from the selection model into the list's flags, and changes of the flags travel back as
 * row ranges; syncing_ stops one direction from setting off the other. Column widths are worked
 * out afresh from the list's sections after a reset, a section change or a resize. Copying reads
 * the list's flags and lines, not the view's selection.
 */
#include "ui/text_list_view.h"

#include <QClipboard>
#include <QEvent>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QHeaderView>
#include <QHelpEvent>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMouseEvent>
#include <QResizeEvent>
#include <QScopedValueRollback>
#include <QStringList>
#include <QToolTip>
#include <algorithm>
#include <cstddef>
#include <vector>

#include "controls/update_scope.h"

namespace quorvex {
namespace {

// Narrows the widest column so that all of them fit into `room` pixels.
void FitWidths(std::vector<int>& widths, int room) {
  // Without this, max_element would return the end iterator, which must not be dereferenced.
  if (widths.empty()) return;
  int total = 0;
  for (const int width : widths) total += width;
  if (total <= room) return;
  int& widest = *std::max_element(widths.begin(), widths.end());
  // Widths 100, 300 and 50 in a room of 400 are 50 too wide, so 300 becomes 250. The widest column
  // keeps at least half its width: a room of 200 would ask for 50, but it stays at 150.
  widest = std::max(widest - (total - room), widest / 2);
}

}  // namespace

TextListView::TextListView(TextList& list, QWidget* parent)
    : QTreeView(parent), model_(*new TextListModel(list, this)) {
  setModel(&model_);
  setRootIsDecorated(false);
  setItemsExpandable(false);
  // Qt measures one row and takes its height for all, which spares it measuring each line of a
  // long list.
  setUniformRowHeights(true);
  setAllColumnsShowFocus(true);
  setSortingEnabled(false);
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setTextElideMode(Qt::ElideNone);
  // The scroll bar is always there, so the columns' room never changes.
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  header()->setSectionsClickable(true);
  header()->setSectionsMovable(false);
  header()->setSortIndicatorShown(false);
  header()->setStretchLastSection(false);
  header()->setHighlightSections(false);
  header()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  ApplySectionWidths();

  connect(header(), &QHeaderView::sectionClicked, this, [this](int section) {
    model_.List().HeaderClick(section);
    emit headerSectionClicked(section);
  });
  connect(&model_, &TextListModel::sectionsChanged, this, &TextListView::ApplySectionWidths);
  // The view's own reset handling was connected by setModel and so runs first; the selection it
  // drops is then rebuilt here from the list's flags.
  connect(&model_, &QAbstractItemModel::modelReset, this, [this] {
    ApplySectionWidths();
    CopyListSelectionToView();
  });
  connect(&model_, &TextListModel::selectionFlagsChanged, this,
          &TextListView::CopyListSelectionToView);
  // The selection model comes into being with setModel, so this connection has to be made after
  // it.
  connect(selectionModel(), &QItemSelectionModel::selectionChanged, this,
          &TextListView::CopySelectionToList);
  // The focused line is the one the user last clicked or moved to.
  connect(selectionModel(), &QItemSelectionModel::currentChanged, this,
          [this](const QModelIndex& current) {
            if (!syncing_) model_.List().SetItemIndex(current.isValid() ? current.row() : -1);
          });
}

void TextListView::ApplySectionWidths() {
  const TextList& list = model_.List();
  // The list may already have more or fewer sections than the model has columns; the smaller count
  // is valid for both.
  const int count = std::min(list.SectionCount(), model_.columnCount());
  std::vector<int> widths;
  // Starts from the list's own widths, not the present ones, so a column narrowed earlier grows
  // back when the view gets wider.
  for (int k = 0; k < count; ++k) widths.push_back(list.Section(k).width);
  FitWidths(widths, viewport()->width());
  for (int k = 0; k < count; ++k) header()->resizeSection(k, widths[static_cast<std::size_t>(k)]);
}

void TextListView::resizeEvent(QResizeEvent* event) {
  QTreeView::resizeEvent(event);
  ApplySectionWidths();
}

void TextListView::CopySelectionToList(const QItemSelection& selected,
                                       const QItemSelection& deselected) {
  if (syncing_) return;
  const QScopedValueRollback<bool> scope(syncing_, true);
  // Locals are destroyed in reverse order, so the batch ends before syncing_ is restored, and a
  // notice sent at that point is still ignored.
  const UpdateScope<TextList> batch(model_.List());
  SetListRows(deselected, false);
  SetListRows(selected, true);
}

void TextListView::SetListRows(const QItemSelection& ranges, bool selected) {
  TextList& list = model_.List();
  for (const QItemSelectionRange& range : ranges) {
    // A range's bottom row belongs to the range, hence the <=.
    for (int row = range.top(); row <= range.bottom(); ++row) {
      list.SetSelected(static_cast<std::size_t>(row), selected);
    }
  }
}

void TextListView::CopyListSelectionToView() {
  if (syncing_) return;
  const QScopedValueRollback<bool> scope(syncing_, true);
  const TextList& list = model_.List();
  const int rows = model_.rowCount();
  const int lastColumn = model_.columnCount() - 1;
  QItemSelection selection;
  int runStart = -1;
  int firstSelected = -1;
  // Runs one step past the last row, where `on` is false, to close a run that reaches the end.
  // With rows 1, 2 and 4 of 5 selected, the runs are 1 to 2, closed at row 3, and 4 to 4, closed
  // at row 5.
  for (int row = 0; row <= rows; ++row) {
    const bool on = row < rows && list.IsSelected(static_cast<std::size_t>(row));
    if (on && firstSelected < 0) firstSelected = row;
    if (on && runStart < 0) runStart = row;
    if (!on && runStart >= 0) {
      selection.select(model_.index(runStart, 0), model_.index(row - 1, lastColumn));
      runStart = -1;
    }
  }
  // Replaces the whole view selection; when no flag is set, the empty selection simply clears it.
  // The current line is left alone.
  selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
  // A selection the program made (the bottom half, a percentage) is brought into sight.
  if (firstSelected >= 0) scrollTo(model_.index(firstSelected, 0));
}

void TextListView::keyboardSearch(const QString& search) {
  // Keys such as Escape or Backspace bring no printable character and must not enter the typed
  // name.
  if (search.isEmpty() || !search.front().isPrint()) return;
  emit typedAhead(typeAhead_.Add(search));
}

void TextListView::ShowCurrentRow(int row) {
  const QModelIndex index = model_.index(row, 0);
  // A row outside the model, such as -1, is ignored.
  if (!index.isValid()) return;
  // syncing_ is not set here, so currentChanged also passes the row on to the list as its item
  // index.
  selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
  scrollTo(index);
}

// Ctrl+C copies the selected lines as they read, one a line.
void TextListView::keyPressEvent(QKeyEvent* event) {
  if (!event->matches(QKeySequence::Copy)) {
    QTreeView::keyPressEvent(event);
    return;
  }
  const TextList& list = model_.List();
  QStringList lines;
  // Goes through the list from the top, so the copy has the list's order, not the order in which
  // lines were selected.
  for (std::size_t i = 0; i < list.Count(); ++i) {
    if (list.IsSelected(i)) lines.append(QString::fromStdString(list.Line(i)));
  }
  // With nothing selected the clipboard keeps what it held.
  if (!lines.isEmpty()) QGuiApplication::clipboard()->setText(lines.join(QLatin1Char('\n')));
  event->accept();
}

// A right-click opens the pop-up menu over the posters already selected; it
// must not select the line under the mouse instead.
void TextListView::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::RightButton) {
    event->accept();
    return;
  }
  QTreeView::mousePressEvent(event);
}

void TextListView::mouseDoubleClickEvent(QMouseEvent* event) {
  // Qt's handling comes first, so slots of the signal find its effects on the selection already in
  // place.
  QTreeView::mouseDoubleClickEvent(event);
  emit listDoubleClicked();
}

bool TextListView::viewportEvent(QEvent* event) {
  // The base class would ask the model for a tip, and the model answers only the display role; the
  // widget's own text is shown instead.
  if (event->type() == QEvent::ToolTip && !toolTip().isEmpty()) {
    const auto* help = static_cast<QHelpEvent*>(event);
    QToolTip::showText(help->globalPos(), toolTip(), viewport());
    return true;
  }
  return QTreeView::viewportEvent(event);
}

}  // namespace quorvex
