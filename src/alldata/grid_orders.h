#pragma once

#include <memory>
#include <vector>

#include "controls/desktop.h"
#include "controls/text_grid.h"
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

// The all-data grid's rows and orders: the table order, the seven caption
// orders and the rank column. Every order is one of the statistics' orders;
// the grid draws each row from its poster's record.
class GridOrders {
 public:
  GridOrders(PosterData& data, TextGrid& grid, Desktop& desktop);

  // Columns 1 to 7 get `width`; the grid becomes column 0 + 7 x width + 30 wide.
  void SetGridColumnWidths(int width);
  void SetArrayDataHeaders();
  // Row r shows table slot r - 1: the order in which the parser met the posters.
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
  // Rows 1 to PosterCount show their row number in the Rank column.
  void FillInSimpleRankNumbers();

  // The table slot of the poster a row shows, or -1: a row of no poster, or
  // one left from the statistics of an earlier Make List.
  int PosterInRow(int row) const;
  // The posters of the grid's rows, top to bottom.
  std::vector<int> PostersShown() const;

 private:
  // Rows 1, 2, ... show the posters of `slots`; the captions come back with
  // the first row written.
  void ShowSlots(const std::vector<int>& slots);
  // The grid's drawing of the current statistics, made once for them.
  std::shared_ptr<const PosterCells> CurrentSource();

  PosterData& data_;
  TextGrid& grid_;
  Desktop& desktop_;
  std::shared_ptr<const PosterCells> source_;
  std::shared_ptr<const PosterStats> sourceStats_;
};

}  // namespace quorvex
