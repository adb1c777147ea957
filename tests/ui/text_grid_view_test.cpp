/*
 * Real mouse, key and help events and direct changes to the grid are played against a view laid
 * over a TextGrid, and both directions of the link are checked. A change of the grid has to show
 * in the model's data, the current index and the scroll position, while a click or key has to move
 * the grid's current cell and raise its select handler once. Row 0 of the grid holds the captions,
 * so model row r stands for grid row r + 1, and the expectations shift by one between the two
 * sides.
 */
#include "ui/text_grid_view.h"

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QColor>
#include <QHeaderView>
#include <QHelpEvent>
#include <QImage>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>
#include <string>
#include <utility>
#include <vector>

namespace quorvex {
namespace {

using Cells = std::vector<std::pair<int, int>>;

// Three distinct colours, so that a role or a pixel tells which branch of the fixture's colour
// rule gave it.
constexpr Rgb kBase{0xFFFBF0};
constexpr Rgb kPink{0xF3A2A2};
constexpr Rgb kOrange{0xF5BC04};

std::string CellText(int column, int row) {
  return "c" + std::to_string(column) + "r" + std::to_string(row);
}

// A grid of `rows` rows below its captions, every cell named after its place.
void Fill(TextGrid& grid) {
  grid.BeginUpdate();
  for (int column = 0; column < grid.ColumnCount(); ++column) {
    grid.SetCell(column, 0, "Caption " + std::to_string(column));
    // Row 0 is the caption row, so cell texts start at row 1 and carry the grid's row number:
    // model row 0 of column 0 reads "c0r1".
    for (int row = 1; row < grid.RowCount(); ++row)
      grid.SetCell(column, row, CellText(column, row));
  }
  grid.EndUpdate();
}

QColor ToQColor(Rgb color) {
  return QColor(color.Red(), color.Green(), color.Blue());
}

class TextGridViewTest : public ::testing::Test {
 protected:
  // Seven rows, captions included, leave six model rows of 20 pixels, 120 in all, which fit the
  // 260-pixel view without scrolling. The Page Down case of the key test relies on that.
  explicit TextGridViewTest(int rows = 7) : grid(4, rows), view(grid) {
    Fill(grid);
    // The current cell is tested first, so orange wins over pink when it lies on the pink row. The
    // rule reads pinkRow at each call, so a test changes its answers by assigning pinkRow and then
    // has to call Repaint().
    grid.SetColorRule([this](int column, int row) {
      if (column == grid.CurrentColumn() && row == grid.CurrentRow()) return kOrange;
      return row == pinkRow ? kPink : kBase;
    });
    // Set after Fill(), so nothing raised while the grid is filled can land in the log.
    grid.SetSelectHandler([this](int column, int row) { selected.emplace_back(column, row); });
    view.resize(420, 260);
    view.show();
  }

  QAbstractItemModel& Model() { return *view.model(); }

  // The column comes first, as in the grid's own calls, while index() takes the row first. The row
  // is the model's, one less than the grid's.
  QRect CellRect(int column, int modelRow) {
    return view.visualRect(Model().index(modelRow, column));
  }

  // Item views take mouse events on their viewport, and visualRect() answers in the viewport's
  // coordinates, so the two fit without mapping.
  void ClickCell(int column, int modelRow, Qt::MouseButton button = Qt::LeftButton) {
    QTest::mouseClick(view.viewport(), button, {}, CellRect(column, modelRow).center());
  }

  // Aims at the middle of the section, away from its edges, where a press could start a resize
  // instead of a click.
  void ClickHeader(int section) {
    QHeaderView* header = view.horizontalHeader();
    const QPoint at(header->sectionViewportPosition(section) + header->sectionSize(section) / 2,
                    header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, at);
  }

  // Wrapped as a list of one, so that it compares directly with the same kind of value as the
  // selection log.
  Cells GridCurrent() const { return {{grid.CurrentColumn(), grid.CurrentRow()}}; }

  // The whole cell has to lie within the viewport; one cut off at an edge counts as out of sight.
  bool IsInSight(const QModelIndex& index) {
    return view.viewport()->rect().contains(view.visualRect(index));
  }

  // A row of the grid, not of the model: the value 2 colours model row 1.
  int pinkRow = 2;
  Cells selected;
  // Declared before the view, which is built on it, and after the members its handlers use.
  // Members are destroyed in reverse order, so the view goes first and the handlers' data last.
  TextGrid grid;
  TextGridView view;
};

class LongTextGridViewTest : public TextGridViewTest {
 protected:
  LongTextGridViewTest() : TextGridViewTest(5001) {}
};

TEST_F(TextGridViewTest, ServesTheGridBelowItsHeaderRowWithTheCaptionsAsHeader) {
  // The tester listens to the model's signals as well, so every later change in this test is
  // checked while it happens, and the Fatal mode aborts at the first breach.
  QAbstractItemModelTester tester(&Model(), QAbstractItemModelTester::FailureReportingMode::Fatal);
  ASSERT_EQ(Model().rowCount(), grid.RowCount() - 1);
  ASSERT_EQ(Model().columnCount(), grid.ColumnCount());
  for (int column = 0; column < grid.ColumnCount(); ++column) {
    EXPECT_EQ(Model().headerData(column, Qt::Horizontal).toString().toStdString(),
              grid.Cell(column, 0));
    for (int row = 0; row < Model().rowCount(); ++row) {
      EXPECT_EQ(Model().index(row, column).data().toString().toStdString(),
                CellText(column, row + 1));
    }
  }
  EXPECT_FALSE(Model().index(0, 0).data(Qt::ToolTipRole).isValid());
  EXPECT_FALSE(Model().index(0, 0).data(Qt::EditRole).isValid());

  // Changes of every kind pass the tester's checks.
  grid.SetRowCount(12);
  // Row 11 is the last of the twelve and shows as model row 10. The last letter takes two bytes in
  // UTF-8, so a bytewise conversion would show here.
  grid.SetCell(3, 11, "Zo\xC3\xAB");
  EXPECT_EQ(Model().index(10, 3).data().toString(), QString::fromUtf8("Zo\xC3\xAB"));
  grid.SetCurrent(3, 11);
  grid.Repaint();
  // Only the caption row is left, so the model has to be empty rather than keep a row for it.
  grid.SetRowCount(1);
  EXPECT_EQ(Model().rowCount(), 0);
  grid.ClearCells();
  grid.SetRowCount(3);
  EXPECT_EQ(Model().rowCount(), 2);
}

TEST_F(TextGridViewTest, AChangedCellAndAClearedHeaderShowWithoutAReset) {
  QSignalSpy resets(&Model(), &QAbstractItemModel::modelReset);
  grid.SetCell(1, 3, "changed");
  EXPECT_EQ(Model().index(2, 1).data().toString(), QStringLiteral("changed"));
  grid.ClearCells();
  for (int column = 0; column < grid.ColumnCount(); ++column) {
    // An invalid variant also turns into an empty string, so this accepts either form of a cleared
    // caption.
    EXPECT_EQ(Model().headerData(column, Qt::Horizontal).toString(), QString()) << column;
  }
  EXPECT_EQ(Model().index(2, 1).data().toString(), QString());
  EXPECT_EQ(resets.count(), 0);
}

TEST_F(TextGridViewTest, BackgroundsFollowTheColourRuleAndARepaintRefreshesThem) {
  const auto background = [this](int column, int modelRow) {
    return Model().index(modelRow, column).data(Qt::BackgroundRole).value<QColor>();
  };
  // Column 1 stays clear of the current cell, which starts in column 0 and would be orange.
  EXPECT_EQ(background(1, pinkRow - 1), ToQColor(kPink));
  EXPECT_EQ(background(1, pinkRow), ToQColor(kBase));

  QSignalSpy changes(&Model(), &QAbstractItemModel::dataChanged);
  // Assigning pinkRow tells the grid nothing; it is Repaint() that makes the model announce the
  // change. Grid row 3 is model row 2, so the pink moves there and model row 1 falls back to the
  // base colour.
  pinkRow = 3;
  grid.Repaint();
  ASSERT_EQ(changes.count(), 1);
  // Argument 2 of dataChanged is the list of roles; naming the background alone spares the views
  // from taking the texts as changed.
  const auto roles = changes.front().at(2).value<QList<int>>();
  EXPECT_EQ(roles, QList<int>{Qt::BackgroundRole});
  EXPECT_EQ(background(1, pinkRow - 1), ToQColor(kPink));
  EXPECT_EQ(background(1, 1), ToQColor(kBase));
}

// The colour rule alone marks the current cell: no selection or focus
// highlight of the style covers it.
TEST_F(TextGridViewTest, CellsAreDrawnInTheirOwnColoursEvenWhenCurrent) {
  ClickCell(2, 3);
  ASSERT_EQ(GridCurrent(), (Cells{{2, 4}}));
  view.setFocus();
  const QImage image = view.viewport()->grab().toImage();
  const auto colourAt = [&](int column, int modelRow) {
    const QRect rect = CellRect(column, modelRow);
    // Sampled just inside the right edge at mid height, because the pixel has to show the
    // background and not a glyph or the grid line.
    return image.pixelColor(rect.right() - 3, rect.center().y());
  };
  // Model row 3 is grid row 4, the current cell. Its neighbour in column 1 has to stay in the base
  // colour, so a highlight of the whole row would fail too.
  EXPECT_EQ(colourAt(2, 3), ToQColor(kOrange));
  EXPECT_EQ(colourAt(1, pinkRow - 1), ToQColor(kPink));
  EXPECT_EQ(colourAt(1, 3), ToQColor(kBase));
}

TEST_F(TextGridViewTest, LaysOutAsTheGridSays) {
  for (int column = 0; column < grid.ColumnCount(); ++column) {
    // The widths come to 40, 70, 100 and 130, all different, so a width given to the wrong column
    // is noticed.
    grid.SetColumnWidth(column, 40 + 30 * column);
  }
  for (int column = 0; column < grid.ColumnCount(); ++column) {
    EXPECT_EQ(view.columnWidth(column), grid.ColumnWidth(column)) << column;
  }
  EXPECT_EQ(view.rowHeight(0), 20);
  EXPECT_EQ(view.rowHeight(Model().rowCount() - 1), 20);
  EXPECT_FALSE(view.isSortingEnabled());
  EXPECT_FALSE(view.verticalHeader()->isVisible());
  // Sections stay clickable although sorting is off, because a header click is passed on to the
  // grid's caption handler.
  EXPECT_TRUE(view.horizontalHeader()->sectionsClickable());
  EXPECT_FALSE(view.horizontalHeader()->sectionsMovable());
  EXPECT_EQ(view.editTriggers(), QAbstractItemView::NoEditTriggers);
  EXPECT_FALSE(view.wordWrap());
  EXPECT_EQ(view.textElideMode(), Qt::ElideNone);
}

TEST_F(TextGridViewTest, TheHintShowsOverTheCells) {
  const QPoint at = CellRect(1, 1).center();
  // The event is sent straight to the viewport, which avoids waiting for the hover delay; it needs
  // the same point in local and in global coordinates.
  QHelpEvent help(QEvent::ToolTip, at, view.viewport()->mapToGlobal(at));
  QApplication::sendEvent(view.viewport(), &help);
  EXPECT_EQ(QToolTip::text(), QStringLiteral("Double-click to select/deselect"));
  // The tool tip belongs to the whole application, so it is hidden before another test can find
  // it.
  QToolTip::hideText();
}

TEST_F(LongTextGridViewTest, TheCurrentIndexFollowsTheGridAndScrollsIntoSight) {
  ASSERT_EQ(Model().rowCount(), 5000);
  grid.SetCurrent(3, 4321);
  const QModelIndex far = Model().index(4320, 3);
  EXPECT_EQ(view.currentIndex(), far);
  EXPECT_TRUE(IsInSight(far));
  EXPECT_EQ(selected, (Cells{{3, 4321}}));  // raised once, not echoed by the view

  grid.SetRowCount(200);  // the grid moves its current cell to its last row
  // With 200 rows the last grid row is 199, which is model row 198; the column stays 3.
  const QModelIndex last = Model().index(198, 3);
  EXPECT_EQ(view.currentIndex(), last);
  EXPECT_TRUE(IsInSight(last));
}

TEST_F(LongTextGridViewTest, NewCellTextKeepsTheCurrentIndexAndTheScrollPosition) {
  grid.SetCurrent(1, 2500);
  const QModelIndex current = view.currentIndex();
  const int scrolled = view.verticalScrollBar()->value();
  // Without a scrolled view the comparison below would hold even if the position were lost to 0.
  ASSERT_GT(scrolled, 0);
  QSignalSpy resets(&Model(), &QAbstractItemModel::modelReset);
  grid.BeginUpdate();
  for (int row = 1; row < grid.RowCount(); ++row) grid.SetCell(1, row, "new");
  grid.EndUpdate();
  EXPECT_EQ(resets.count(), 0);
  EXPECT_EQ(view.currentIndex(), current);
  EXPECT_EQ(view.verticalScrollBar()->value(), scrolled);
  EXPECT_EQ(Model().index(2499, 1).data().toString(), QStringLiteral("new"));
}

TEST_F(TextGridViewTest, AClickMovesTheGridsCurrentCellAndRaisesItsSelectionOnce) {
  ClickCell(2, 3);
  EXPECT_EQ(selected, (Cells{{2, 4}}));
  EXPECT_EQ(GridCurrent(), (Cells{{2, 4}}));
  ClickCell(2, 3);  // the same cell again: no move, no event
  EXPECT_EQ(selected, (Cells{{2, 4}}));
  EXPECT_EQ(view.currentIndex(), Model().index(3, 2));
}

TEST_F(TextGridViewTest, KeysMoveTheGridsCurrentCell) {
  const int lastColumn = grid.ColumnCount() - 1;
  const int lastRow = grid.RowCount() - 1;
  struct Case {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    int column, row;
  };
  // Each case starts where the one before it ended, the first from column 0, row 1, so their order
  // matters. Ctrl+Home goes to row 1, not 0, as the caption row can't be current.
  const std::vector<Case> cases = {
      {Qt::Key_Down, {}, 0, 2},
      {Qt::Key_Right, {}, 1, 2},
      {Qt::Key_Up, {}, 1, 1},
      {Qt::Key_End, Qt::ControlModifier, lastColumn, lastRow},
      {Qt::Key_Left, {}, lastColumn - 1, lastRow},
      {Qt::Key_Home, Qt::ControlModifier, 0, 1},
      {Qt::Key_PageDown, {}, 0, lastRow},  // every row is in sight
  };
  Cells expected;
  for (const Case& c : cases) {
    QTest::keyClick(&view, c.key, c.modifiers);
    EXPECT_EQ(GridCurrent(), (Cells{{c.column, c.row}})) << "key " << c.key;
    expected.emplace_back(c.column, c.row);
  }
  // One entry per key: a move reported twice, or not at all, would make the lists differ.
  EXPECT_EQ(selected, expected);
}

TEST_F(TextGridViewTest, ADoubleClickRunsTheHandlerWithTheClickedRowCurrent) {
  std::vector<int> rowsWhenDoubleClicked;
  // The handler reads the current row at the moment it runs, so the recorded 5 (model row 4)
  // proves that the cell had moved before the handler was called.
  grid.SetDoubleClickHandler(
      [this, &rowsWhenDoubleClicked] { rowsWhenDoubleClicked.push_back(grid.CurrentRow()); });
  QTest::mouseDClick(view.viewport(), Qt::LeftButton, {}, CellRect(1, 4).center());
  EXPECT_EQ(rowsWhenDoubleClicked, std::vector<int>{5});
  EXPECT_EQ(selected, (Cells{{1, 5}}));
}

TEST_F(TextGridViewTest, AHeaderClickGoesToTheCaptionHandlerAndLeavesTheCurrentCell) {
  std::vector<int> captions;
  grid.SetCaptionClickHandler([&captions](int column) { captions.push_back(column); });
  const Cells before = GridCurrent();
  ClickHeader(2);
  ClickHeader(0);
  EXPECT_EQ(captions, (std::vector<int>{2, 0}));
  EXPECT_EQ(GridCurrent(), before);
  EXPECT_TRUE(selected.empty());
}

TEST_F(TextGridViewTest, ARightClickLeavesTheCurrentCellForThePopupMenu) {
  ClickCell(1, 2);
  // The right button goes down on grid cell (3, 5), yet (1, 3) from the left click has to stay
  // current on both sides, with no second event.
  ClickCell(3, 4, Qt::RightButton);
  EXPECT_EQ(GridCurrent(), (Cells{{1, 3}}));
  EXPECT_EQ(view.currentIndex(), Model().index(2, 1));
  EXPECT_EQ(selected, (Cells{{1, 3}}));
}

}  // namespace
}  // namespace quorvex
