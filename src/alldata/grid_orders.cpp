/*
 * Lays out the posters in the grid in a chosen order and tells which poster a row shows. An order
 * is a list of table slots; ShowSlots hands it to the grid together with a cell source that draws
 * each row from its poster's record. The source belongs to one set of statistics, and a row is
 * traced back to a slot only while the grid, the source and the current statistics still agree.
 */
#include "alldata/grid_orders.h"

#include <array>
#include <string>

#include "controls/update_scope.h"
#include "core/poster_texts.h"

namespace quorvex {
namespace {

// Indexed by grid column, so the order must match GridColumn.
constexpr std::array<const char*, 8> kCaptions = {"Name",
                                                  "Number of Posts",
                                                  "Number of Views",
                                                  "Percent of Posts",
                                                  "Percent of Views",
                                                  "Views per Post",
                                                  "Posts/Views Factor",
                                                  "Rank"};

constexpr int kNameColumnWidth = 120;
constexpr int kGridWidthExtra = 30;
// Same position as GridColumn::Rank. This column is filled by NumberRows, not from the posters'
// records.
constexpr int kRankColumn = 7;

// The grid's rows of one Make List's posters: name, posts, views, the two
// percentages, views per post and the factor, as their records give them.
class RecordCells : public PosterCells {
 public:
  // Shares ownership of the statistics, so rows still on display can be drawn after newer
  // statistics have taken their place.
  explicit RecordCells(std::shared_ptr<const PosterStats> stats) : stats_(std::move(stats)) {}
  void AppendCell(int slot, int column, std::string& out) const override {
    // A slot outside the table adds no text, leaving the cell empty.
    if (slot < 0 || slot >= stats_->PosterTable.PosterCount()) return;
    AppendGridCell(stats_->PosterTable[slot], column, out);
  }

 private:
  std::shared_ptr<const PosterStats> stats_;
};

}  // namespace

GridOrders::GridOrders(PosterData& data, TextGrid& grid, Desktop& desktop)
    : data_(data), grid_(grid), desktop_(desktop) {}

void GridOrders::SetGridColumnWidths(int width) {
  const UpdateScope<TextGrid> batch(grid_);
  grid_.SetColumnWidth(0, kNameColumnWidth);
  for (int column = 1; column < grid_.ColumnCount(); ++column) grid_.SetColumnWidth(column, width);
  // With eight columns and the start-up width of 87 this is 120 + 7 x 87 + 30 = 759.
  grid_.SetWidth(grid_.ColumnWidth(0) + (grid_.ColumnCount() - 1) * width + kGridWidthExtra);
}

void GridOrders::SetArrayDataHeaders() {
  for (std::size_t column = 0; column < kCaptions.size(); ++column) {
    grid_.SetCell(static_cast<int>(column), 0, kCaptions[column]);
  }
}

std::shared_ptr<const PosterCells> GridOrders::CurrentSource() {
  const std::shared_ptr<const PosterStats> stats = data_.Shared();
  // Compares identity, not content. Holding sourceStats_ keeps the old object alive, so new
  // statistics cannot turn up at the same address and pass for it. Re-sorting the same statistics
  // reuses the source.
  if (!source_ || sourceStats_ != stats) {
    source_ = std::make_shared<RecordCells>(stats);
    sourceStats_ = stats;
  }
  return source_;
}

// Once the statistics are replaced, every row answers -1 until one of the orders is shown again.
int GridOrders::PosterInRow(int row) const {
  // A row drawn from earlier statistics names no poster of these.
  if (!source_ || grid_.Source() != source_ || sourceStats_ != data_.Shared()) return -1;
  return grid_.SlotOf(row);
}

// Rows without a poster are skipped, so entry i need not belong to row i + 1.
std::vector<int> GridOrders::PostersShown() const {
  std::vector<int> slots;
  for (int row = 1; row < grid_.RowCount(); ++row) {
    const int slot = PosterInRow(row);
    if (slot >= 0) slots.push_back(slot);
  }
  return slots;
}

void GridOrders::ShowSlots(const std::vector<int>& slots) {
  // Nothing to write leaves every row, and the captions, as they are.
  if (slots.empty()) return;
  const UpdateScope<TextGrid> batch(grid_);
  grid_.ShowPosters(CurrentSource(), slots);
  SetArrayDataHeaders();
}

void GridOrders::ShowArrayDataOrder() {
  const UpdateScope<TextGrid> batch(grid_);
  // Written here as well because ShowSlots returns early for an empty table, which would leave the
  // caption row unwritten.
  SetArrayDataHeaders();
  std::vector<int> slots(static_cast<std::size_t>(data_.Table().PosterCount()));
  // Each slot stands at its own index: three posters give 0, 1, 2 for rows 1 to 3.
  for (std::size_t i = 0; i < slots.size(); ++i) slots[i] = static_cast<int>(i);
  ShowSlots(slots);
}

void GridOrders::ShowAlphaSort() {
  // Opened before the clearing, so that blanking and refilling fall within one update.
  const UpdateScope<TextGrid> batch(grid_);
  // Every cell goes first, the captions too; they come back with the first row.
  grid_.ClearCells();
  ShowSlots(data_.Orders().Alpha);
}

// The order lists come ready-made from PosterData. This method and the sorts below compare nothing
// themselves, and an empty list leaves the grid unchanged.
void GridOrders::ShowSortedByNumPosts() {
  ShowSlots(data_.Orders().NumPosts);
}

void GridOrders::ShowSortedByNumViews() {
  ShowSlots(data_.Orders().Views);
}

void GridOrders::ShowPostPercentSort() {
  ShowSlots(data_.Orders().PostPercent);
}

void GridOrders::ShowViewPercentSort() {
  ShowSlots(data_.Orders().ViewPercent);
}

void GridOrders::ShowViewsPerPostSort() {
  ShowSlots(data_.Orders().ViewsPerPost);
}

void GridOrders::ShowPostsViewsSort() {
  ShowSlots(data_.Orders().PostsViews);
}

// There is no default case: a value outside the enum does nothing, and StringGrid1CaptionClick
// checks the range before its cast.
void GridOrders::ShowOrder(GridColumn column) {
  switch (column) {
    case GridColumn::Name:
      ShowAlphaSort();
      break;
    case GridColumn::Posts:
      ShowSortedByNumPosts();
      break;
    case GridColumn::Views:
      ShowSortedByNumViews();
      break;
    case GridColumn::PostPercent:
      ShowPostPercentSort();
      break;
    case GridColumn::ViewPercent:
      ShowViewPercentSort();
      break;
    case GridColumn::ViewsPerPost:
      ShowViewsPerPostSort();
      break;
    case GridColumn::PostsViews:
      ShowPostsViewsSort();
      break;
    case GridColumn::Rank:
      // The rows keep the order they had.
      desktop_.ShowMessage("not implemented yet!");
      break;
  }
}

// Numbers positions, not merit: row 1 shows 1 whichever column the grid is sorted by.
void GridOrders::FillInSimpleRankNumbers() {
  grid_.NumberRows(kRankColumn, data_.Table().PosterCount());
}

}  // namespace quorvex
