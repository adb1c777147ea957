#include "controls/text_grid.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace quorvex {
namespace {

using Moves = std::vector<std::pair<int, int>>;

TEST(TextGridTest, TheSelectionEventComesBeforeTheMoveAndOnlyForARealMove) {
  TextGrid grid(8, 4);
  grid.SetCell(0, 2, "bob");
  Moves seen;
  std::vector<std::pair<int, int>> currentWhenSeen;
  grid.SetSelectHandler([&](int column, int row) {
    seen.emplace_back(column, row);
    currentWhenSeen.emplace_back(grid.CurrentColumn(), grid.CurrentRow());
  });
  EXPECT_EQ(grid.CurrentRow(), 1);
  grid.SetCurrentRow(1);  // already there: no event
  grid.SetCurrentRow(2);
  grid.SetCurrentColumn(3);
  grid.SetCurrent(3, 2);
  grid.SetCurrent(0, 0);  // the header row is never current
  grid.SetCurrent(0, 4);  // past the last row
  grid.SetCurrent(8, 1);  // past the last column
  EXPECT_EQ(seen, (Moves{{0, 2}, {3, 2}}));
  EXPECT_EQ(currentWhenSeen, (Moves{{0, 1}, {0, 2}}));  // raised before the move
  EXPECT_EQ(grid.CurrentColumn(), 3);
  EXPECT_EQ(grid.CurrentRow(), 2);
}

TEST(TextGridTest, TheCurrentCellStaysInsideTheGridWhenRowsGo) {
  TextGrid grid(2, 10);
  grid.SetCurrentRow(9);
  grid.SetRowCount(5);
  EXPECT_EQ(grid.CurrentRow(), 4);
  grid.SetRowCount(1);  // the header row alone: no current poster row
  EXPECT_EQ(grid.CurrentRow(), 0);
  grid.SetCurrentRow(1);
  EXPECT_EQ(grid.CurrentRow(), 0);
  grid.SetRowCount(3);
  EXPECT_EQ(grid.CurrentRow(), 1);
}

TEST(TextGridTest, CellsKeepTheirTextAcrossRowCountsAndClearEmptiesAll) {
  TextGrid grid(2, 3);
  grid.SetCell(0, 0, "Name");
  grid.SetCell(1, 2, "12");
  grid.SetCell(5, 5, "outside");  // ignored
  EXPECT_EQ(grid.Cell(5, 5), "");
  grid.SetRowCount(5);
  EXPECT_EQ(grid.Cell(1, 2), "12");
  EXPECT_EQ(grid.Cell(1, 4), "");
  grid.SetRowCount(2);
  EXPECT_EQ(grid.Cell(1, 2), "");
  EXPECT_EQ(grid.Cell(0, 0), "Name");
  grid.SetRowCount(4);  // a row that went comes back empty
  EXPECT_EQ(grid.Cell(1, 2), "");
  grid.SetCell(0, 0, "");
  EXPECT_EQ(grid.Cell(0, 0), "");
  grid.SetCell(0, 0, "Name");
  grid.SetRowCount(2);
  grid.ClearCells();
  EXPECT_EQ(grid.Cell(0, 0), "");
  EXPECT_EQ(grid.RowCount(), 2);
}

// Cells drawn from a slot: "name<slot>" in column 0, "<slot>:<column>" elsewhere.
class SlotCells : public PosterCells {
 public:
  void AppendCell(int slot, int column, std::string& out) const override {
    out += column == 0 ? "name" + std::to_string(slot)
                       : std::to_string(slot) + ":" + std::to_string(column);
  }
};

TEST(TextGridTest, PosterRowsAreDrawnFromTheirSlotsAndNumberedOnRequest) {
  TextGrid grid(4, 5);
  grid.SetCell(0, 4, "left over");
  auto cells = std::make_shared<SlotCells>();
  grid.ShowPosters(cells, {7, 2, 9});
  EXPECT_EQ(grid.Cell(0, 1), "name7");
  EXPECT_EQ(grid.Cell(2, 3), "9:2");
  EXPECT_EQ(grid.SlotOf(2), 2);
  EXPECT_EQ(grid.SlotOf(4), -1);
  EXPECT_EQ(grid.Cell(0, 4), "left over");  // rows past the posters keep theirs

  grid.NumberRows(3, 4);
  EXPECT_EQ(grid.Cell(3, 1), "1");
  EXPECT_EQ(grid.Cell(3, 3), "3");
  EXPECT_EQ(grid.Cell(3, 4), "4");  // a text row holds its number
  grid.ShowPosters(cells, {2, 7});  // posters shown again: the numbered column empty
  EXPECT_EQ(grid.Cell(3, 1), "");
  EXPECT_EQ(grid.Cell(2, 1), "2:2");
  EXPECT_EQ(grid.Cell(0, 3), "name9");  // the rest keep their posters

  // Writing a cell keeps the row's other cells as text.
  grid.SetCell(1, 1, "edited");
  EXPECT_EQ(grid.SlotOf(1), -1);
  EXPECT_EQ(grid.Cell(0, 1), "name2");
  EXPECT_EQ(grid.Cell(1, 1), "edited");

  // Another source's posters: the rows it does not cover keep what they showed.
  grid.ShowPosters(std::make_shared<SlotCells>(), {5});
  EXPECT_EQ(grid.Cell(0, 1), "name5");
  EXPECT_EQ(grid.Cell(0, 2), "name7");
  EXPECT_EQ(grid.SlotOf(2), -1);

  grid.ClearCells();
  EXPECT_EQ(grid.Cell(0, 1), "");
  EXPECT_EQ(grid.SlotOf(1), -1);
}

TEST(TextGridTest, ColoursComeFromTheRuleElseTheBaseColour) {
  TextGrid grid(2, 3);
  EXPECT_EQ(grid.CellColor(1, 1), Rgb(0xFFFBF0));
  grid.SetColorRule([](int column, int row) { return Rgb(column == 0 && row == 2 ? 0xF3A2A2 : 0xFFFBF0); });
  EXPECT_EQ(grid.CellColor(0, 2), Rgb(0xF3A2A2));
  EXPECT_EQ(grid.CellColor(1, 2), Rgb(0xFFFBF0));
  EXPECT_EQ(Rgb::FromBgr(0x0070D5F5), Rgb(0xF5D570));
}

TEST(TextGridTest, ClicksReachTheirHandlersAndABatchNotifiesOnce) {
  TextGrid grid(8, 3);
  std::vector<int> captions;
  int doubleClicks = 0;
  grid.SetCaptionClickHandler([&](int column) { captions.push_back(column); });
  grid.SetDoubleClickHandler([&] { ++doubleClicks; });
  grid.CaptionClick(7);
  grid.CaptionClick(8);  // no such column
  grid.DoubleClick();
  EXPECT_EQ(captions, std::vector<int>{7});
  EXPECT_EQ(doubleClicks, 1);

  std::vector<TextGrid::Change> changes;
  grid.SetObserver([&](TextGrid::Change change) { changes.push_back(change); });
  grid.BeginUpdate();
  for (int row = 0; row < 3; ++row) grid.SetCell(0, row, "x");
  grid.SetCurrentRow(2);
  grid.Repaint();
  grid.EndUpdate();
  EXPECT_EQ(changes, (std::vector<TextGrid::Change>{TextGrid::Change::Cells, TextGrid::Change::Current}));
}

}  // namespace
}  // namespace quorvex
