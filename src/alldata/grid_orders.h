#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "controls/desktop.h"
#include "controls/text_grid.h"
#include "controls/text_list.h"
#include "core/poster_data.h"

namespace quorvex {

// The grid's columns and the order each caption click shows.
enum class GridColumn {
  Name,
  Posts,
  Views,
  PostPercent,
  ViewPercent,
  ViewsPerPost,
  PostsViews,
  Rank
};

// The all-data grid's rows and orders: writing a poster's row, the table
// order, the seven caption orders, the rank column, and the two name-order
// lists that Make List prepares for them (AlphaOrder, NumPostsOrder). The
// orders by views and by the percentages are made from OrigList's lines; the
// others from the name-order lists. Names are looked up in the poster
// table's index, never by scanning.
class GridOrders {
 public:
  // `origList` holds the post list lines in posts order; `workList` is the
  // program's scratch list.
  GridOrders(PosterData& data, TextList& origList, TextList& workList, TextGrid& grid,
             Desktop& desktop);

  // Columns 1 to 7 get `width`; the grid becomes column 0 + 7 x width + 30 wide.
  void SetGridColumnWidths(int width);
  void SetArrayDataHeaders();
  void FillGridRow(int row, const TPostrecord& record);
  // Row r from table slot r - 1: the order in which the parser met the posters.
  void ShowArrayDataOrder();

  void ShowAlphaSort();
  void ShowSortedByNumPosts();
  void ShowSortedByNumViews();
  void ShowPostPercentSort();
  void ShowViewPercentSort();
  void ShowViewsPerPostSort();
  void ShowPostsViewsSort();
  // Runs the order of a column; "Rank" has none and says so.
  void ShowOrder(GridColumn column);
  // Rows 1 to PosterCount get their row number in the Rank column.
  void FillInSimpleRankNumbers();

  // The table slot of the poster whose name row `row` shows, or -1.
  int PosterInRow(int row) const;

  // Make List's stages for the orders.
  void MakeAlphabetizedList();
  void SetNumPostsRanking();

  // The cell texts of every poster, made once for the orders of one opening of
  // the screen (each order writes every row again). Made again when the table
  // has changed since.
  void PrepareRowTexts();

 private:
  void ShowPercentSort(int field);
  using RowTexts = std::array<std::string, 7>;
  RowTexts MakeRowTexts(const TPostrecord& record) const;

  // Writes the poster named `name` into `row`; false when no poster has that name.
  bool PlaceName(std::string_view name, int row);
  void WriteRow(int row, const TPostrecord& record);
  void WriteSlot(int row, int slot);
  void NoteRowSlot(int row, int slot);
  void PutRow(int row, const RowTexts& texts);

  // One order's writing: the grid told once, the captions written once.
  class OrderScope {
   public:
    explicit OrderScope(GridOrders& orders);
    ~OrderScope();
    OrderScope(const OrderScope&) = delete;
    OrderScope& operator=(const OrderScope&) = delete;

   private:
    GridOrders& orders_;
  };
  // Fills rows 1, 2, ... with the names found, in turn.
  void FillRowsInTurn(const NameOrderList& names, int count, bool sayMissing);
  // The working list's lines sorted; `makeLine` builds one from an OrigList line.
  template <typename MakeLine>
  const std::vector<std::string>& SortedWorkLines(MakeLine makeLine);

  PosterData& data_;
  TextList& origList_;
  TextList& workList_;
  TextGrid& grid_;
  Desktop& desktop_;
  bool rowWritten_ = false;
  std::vector<RowTexts> rowTexts_;
  std::vector<int> rowSlots_;  // by grid row: the slot last written there
  std::uint64_t rowTextsGeneration_ = 0;
  bool rowTextsMade_ = false;
};

}  // namespace quorvex
