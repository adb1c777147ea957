#pragma once

#include <algorithm>
#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

#include "alldata/all_data_logic.h"
#include "alldata/grid_orders.h"
#include "support/logic_fixture.h"

namespace quorvex {

// Colours print as #RRGGBB in failure messages.
inline std::ostream& operator<<(std::ostream& out, Rgb color) {
  const char* digits = "0123456789ABCDEF";
  out << '#';
  for (int shift = 20; shift >= 0; shift -= 4) out << digits[(color.value >> shift) & 0xFU];
  return out;
}

}  // namespace quorvex

namespace quorvex::testing {

using Lines = std::vector<std::string>;

// The captions of the grid's header row, left to right.
inline const Lines kGridCaptions = {"Name",
                                    "Number of Posts",
                                    "Number of Views",
                                    "Percent of Posts",
                                    "Percent of Views",
                                    "Views per Post",
                                    "Posts/Views Factor",
                                    "Rank"};

// The program with the all-data screen at hand: the grid read back as columns
// and rows, captions clicked as the window reports them.
class AllDataTest : public LogicTest {
 protected:
  AllDataLogic& AllData() { return logic.AllData(); }
  AllDataControls& Screen() { return logic.AllData().Controls(); }
  TextGrid& Grid() { return Screen().StringGrid1; }

  // "3. See ALL Data".
  void Open() { AllData().SeeAllDataButtonClick(); }
  void ClickCaption(GridColumn column) { Grid().CaptionClick(static_cast<int>(column)); }
  // The user moves the current cell (the selection event runs first).
  void Select(int row, int column = 0) { Grid().SetCurrent(column, row); }
  void ClearAll() { logic.ClearAllButtonClick(); }

  // Column `column` of the poster rows 1 to the row count - 1.
  Lines Column(int column) {
    Lines cells;
    for (int row = 1; row < Grid().RowCount(); ++row) cells.push_back(Grid().Cell(column, row));
    return cells;
  }
  Lines Names() { return Column(0); }
  Lines Row(int row) {
    Lines cells;
    for (int column = 0; column < Grid().ColumnCount(); ++column) {
      cells.push_back(Grid().Cell(column, row));
    }
    return cells;
  }

  // The poster record of `name`; fails the test when there is none.
  TPostrecord& Poster(const std::string& name) {
    TPosterTable& table = logic.Data().Table();
    const IsInArrayResult found = table.IsInArray(name);
    if (!found.found) {
      ADD_FAILURE() << "no poster named " << name;
      static TPostrecord none;
      return none;
    }
    return table[found.record - 1];
  }
  // The six ranks of a poster, in the rank block's order.
  std::vector<int> Ranks(const std::string& name) {
    const TPostrecord& record = Poster(name);
    return {record.PostsRank,       record.ViewsRank,        record.PostPercentRank,
            record.ViewPercentRank, record.ViewsPerPostRank, record.PostsViewsRank};
  }
  // The six rank value labels, top to bottom.
  Lines RankLabelTexts() {
    Lines texts;
    for (const quorvex::Label& label : Screen().RankLabels) texts.push_back(label.Text());
    return texts;
  }
  // The names of an order's posters, in the order.
  Lines OrderNames(const std::vector<int>& order) {
    Lines names;
    for (const int slot : order) names.push_back(logic.Data().Table()[slot].Name);
    return names;
  }

  // Counts the grid's requests to be drawn again with nothing but colours changed.
  void WatchRepaints() {
    repaints_ = 0;
    Grid().SetObserver([this](TextGrid::Change change) {
      if (change == TextGrid::Change::Repaint) ++repaints_;
    });
  }
  int Repaints() const { return repaints_; }

 private:
  int repaints_ = 0;
};

}  // namespace quorvex::testing
