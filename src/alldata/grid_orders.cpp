#include "alldata/grid_orders.h"

#include <array>
#include <vector>

#include "core/number_format.h"
#include "core/text_fields.h"

namespace quorvex {
namespace {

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

// The grid writes its real values with three significant digits.
std::string GridNumber(double value) {
  return FormatGeneral(value, 3, 7);
}

// Reads a post count as the grid's orders do: leading blanks, then a whole number.
std::optional<std::int32_t> ReadCount(std::string_view field) {
  return ParseInt32(field, true);
}

// Keeps the grid's notifications for one order until it is written.
class GridBatch {
 public:
  explicit GridBatch(TextGrid& grid) : grid_(grid) { grid_.BeginUpdate(); }
  ~GridBatch() { grid_.EndUpdate(); }
  GridBatch(const GridBatch&) = delete;
  GridBatch& operator=(const GridBatch&) = delete;

 private:
  TextGrid& grid_;
};

}  // namespace

GridOrders::GridOrders(PosterData& data, TextList& origList, TextList& workList, TextGrid& grid,
                       Desktop& desktop)
    : data_(data), origList_(origList), workList_(workList), grid_(grid), desktop_(desktop) {}

void GridOrders::SetGridColumnWidths(int width) {
  const GridBatch batch(grid_);
  grid_.SetColumnWidth(0, kNameColumnWidth);
  for (int column = 1; column < grid_.ColumnCount(); ++column) grid_.SetColumnWidth(column, width);
  grid_.SetWidth(grid_.ColumnWidth(0) + (grid_.ColumnCount() - 1) * width + kGridWidthExtra);
}

void GridOrders::SetArrayDataHeaders() {
  for (std::size_t column = 0; column < kCaptions.size(); ++column) {
    grid_.SetCell(static_cast<int>(column), 0, kCaptions[column]);
  }
}

void GridOrders::FillGridRow(int row, const TPostrecord& record) {
  const GridBatch batch(grid_);
  WriteRow(row, record);
  NoteRowSlot(row, -1);  // a copy: its slot is the name's to tell
  SetArrayDataHeaders();
}

GridOrders::RowTexts GridOrders::MakeRowTexts(const TPostrecord& record) const {
  return {record.Name,
          std::to_string(record.Posts),
          std::to_string(record.Views),
          GridNumber(record.PostPercent),
          GridNumber(record.ViewPercent),
          std::to_string(record.ViewsPerPost),
          GridNumber(record.PostsViewsFactor)};
}

void GridOrders::WriteRow(int row, const TPostrecord& record) {
  PutRow(row, MakeRowTexts(record));
}

// The seven cells of a poster and an empty rank.
void GridOrders::PutRow(int row, const RowTexts& t) {
  grid_.SetRowTexts(row, {t[0], t[1], t[2], t[3], t[4], t[5], t[6], std::string_view()});
  rowWritten_ = true;
}

void GridOrders::NoteRowSlot(int row, int slot) {
  const auto at = static_cast<std::size_t>(row);
  if (rowSlots_.size() <= at) rowSlots_.resize(at + 1, -1);
  rowSlots_[at] = slot;
}

int GridOrders::PosterInRow(int row) const {
  const std::string& name = grid_.Cell(0, row);
  const TPosterTable& table = data_.PosterTable;
  // The slot last written into the row, when the row still shows that poster;
  // else the name is looked up (the row may have been written otherwise).
  const auto at = static_cast<std::size_t>(row);
  if (at < rowSlots_.size()) {
    const int slot = rowSlots_[at];
    if (slot >= 0 && slot < table.PosterCount() && table[slot].Name == name) return slot;
  }
  const IsInArrayResult found = table.IsInArray(name);
  return found.found ? found.record - 1 : -1;
}

void GridOrders::PrepareRowTexts() {
  const TPosterTable& table = data_.PosterTable;
  rowTexts_.clear();
  rowTexts_.reserve(static_cast<std::size_t>(table.PosterCount()));
  for (const TPostrecord& record : table) rowTexts_.push_back(MakeRowTexts(record));
  rowTextsGeneration_ = table.Generation();
  rowTextsMade_ = true;
}

void GridOrders::WriteSlot(int row, int slot) {
  const TPosterTable& table = data_.PosterTable;
  const bool made = rowTextsMade_ && rowTextsGeneration_ == table.Generation() &&
                    static_cast<std::size_t>(slot) < rowTexts_.size();
  if (!made) {
    WriteRow(row, table[slot]);
    NoteRowSlot(row, slot);
    return;
  }
  PutRow(row, rowTexts_[static_cast<std::size_t>(slot)]);
  NoteRowSlot(row, slot);
  rowWritten_ = true;
}

bool GridOrders::PlaceName(std::string_view name, int row) {
  const IsInArrayResult found = data_.PosterTable.IsInArray(name);
  if (!found.found) return false;
  WriteSlot(row, found.record - 1);
  return true;
}

// Every row written puts the captions back (the name order clears them); they
// are written once when the order is done, which leaves the same grid.
GridOrders::OrderScope::OrderScope(GridOrders& orders) : orders_(orders) {
  orders_.grid_.BeginUpdate();
  orders_.rowWritten_ = false;
}

GridOrders::OrderScope::~OrderScope() {
  if (orders_.rowWritten_) orders_.SetArrayDataHeaders();
  orders_.grid_.EndUpdate();
}

void GridOrders::ShowArrayDataOrder() {
  const OrderScope scope(*this);
  SetArrayDataHeaders();
  const int count = data_.PosterTable.PosterCount();
  for (int row = 1; row <= count; ++row) WriteSlot(row, row - 1);
}

void GridOrders::ShowAlphaSort() {
  const OrderScope scope(*this);
  // The captions come back with the first row written.
  grid_.ClearCells();
  const int count = data_.PosterTable.PosterCount();
  for (int i = 0; i < count && static_cast<std::size_t>(i) < data_.AlphaOrder.size(); ++i) {
    PlaceName(data_.AlphaOrder[static_cast<std::size_t>(i)], i + 1);
  }
}

void GridOrders::ShowSortedByNumPosts() {
  const OrderScope scope(*this);
  const int count = data_.PosterTable.PosterCount();
  for (int i = 0; i < count && static_cast<std::size_t>(i) < data_.NumPostsOrder.size(); ++i) {
    PlaceName(data_.NumPostsOrder[static_cast<std::size_t>(i)], i + 1);
  }
}

template <typename MakeLine>
const std::vector<std::string>& GridOrders::SortedWorkLines(MakeLine makeLine) {
  workList_.SetSorted(false);
  std::vector<std::string> lines;
  lines.reserve(origList_.Count());
  for (const std::string& line : origList_.Lines()) lines.push_back(makeLine(line));
  workList_.SetLines(std::move(lines));
  workList_.SetSorted(true);
  return workList_.Lines();
}

void GridOrders::ShowSortedByNumViews() {
  const OrderScope scope(*this);
  const std::vector<std::string>& sorted = SortedWorkLines([](std::string_view line) {
    std::string key = leftSpacepad(Fieldn(3, line), 15);
    for (const int field : {2, 1, 4, 5}) {
      key += kFieldDelimiter;
      key += Fieldn(field, line);
    }
    return key;
  });
  // Largest first: read from the last line up, the j-th line read into row j.
  int row = 1;
  for (auto it = sorted.rbegin(); it != sorted.rend(); ++it, ++row) PlaceName(Fieldn(2, *it), row);
}

void GridOrders::ShowPostPercentSort() {
  ShowPercentSort(4);
}

void GridOrders::ShowViewPercentSort() {
  ShowPercentSort(5);
}

// Largest percentage (field 4 of posts, 5 of views) first; a name that is not
// found takes no row, and the rows after the last one filled keep their content.
void GridOrders::ShowPercentSort(int field) {
  const OrderScope scope(*this);
  const std::vector<std::string>& sorted = SortedWorkLines([field](std::string_view line) {
    return LeftDecimalPad(Fieldn(field, line), 9) + kFieldDelimiter + std::string(Fieldn(2, line));
  });
  int row = 1;
  for (auto it = sorted.rbegin(); it != sorted.rend(); ++it) {
    if (PlaceName(Fieldn(2, *it), row)) ++row;
  }
}

void GridOrders::FillRowsInTurn(const NameOrderList& names, int count, bool sayMissing) {
  int row = 1;
  for (int i = 0; i < count && static_cast<std::size_t>(i) < names.size(); ++i) {
    const std::string& name = names[static_cast<std::size_t>(i)];
    if (PlaceName(name, row)) {
      ++row;
    } else if (sayMissing) {
      desktop_.ShowMessage("error: \"" + name + "\" (from ViewPerPostRanking) is not in array");
    }
  }
}

void GridOrders::ShowViewsPerPostSort() {
  const OrderScope scope(*this);
  FillRowsInTurn(data_.ViewsPerPostOrder, data_.PosterTable.PosterCount(), true);
}

void GridOrders::ShowPostsViewsSort() {
  const OrderScope scope(*this);
  FillRowsInTurn(data_.PostsViewsOrder, data_.PosterTable.PosterCount(), false);
}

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
      desktop_.ShowMessage("not implemented yet!");
      break;
  }
}

void GridOrders::FillInSimpleRankNumbers() {
  const GridBatch batch(grid_);
  const int count = data_.PosterTable.PosterCount();
  for (int row = 1; row <= count; ++row) grid_.SetCell(7, row, std::to_string(row));
}

void GridOrders::MakeAlphabetizedList() {
  workList_.Clear();
  workList_.SetSorted(false);
  std::vector<std::string> names;
  names.reserve(origList_.Count());
  for (const std::string& line : origList_.Lines()) names.emplace_back(Fieldn(2, line));
  workList_.SetLines(std::move(names));
  workList_.SetSorted(true);
  // Whole names: a long name is found again by it.
  data_.AlphaOrder = workList_.Lines();
}

void GridOrders::SetNumPostsRanking() {
  workList_.Clear();
  workList_.SetSorted(false);
  std::vector<std::string> lines;
  lines.reserve(origList_.Count());
  for (const std::string& line : origList_.Lines()) {
    const std::string_view posts = Fieldn(1, line);
    const std::optional<std::int32_t> count = ReadCount(posts);
    if (!count) {
      desktop_.ShowMessage("value err in SetNumPostsRanking: " + std::string(posts));
      continue;
    }
    std::string key = leftZeropad(std::to_string(*count), 8);
    key += kFieldDelimiter;
    key += Fieldn(2, line);
    lines.push_back(std::move(key));
  }
  workList_.SetLines(std::move(lines));
  workList_.SetSorted(true);
  // Most posts first: the sorted lines from the last up.
  const std::vector<std::string>& sorted = workList_.Lines();
  data_.NumPostsOrder.clear();
  data_.NumPostsOrder.reserve(sorted.size());
  for (auto it = sorted.rbegin(); it != sorted.rend(); ++it) {
    data_.NumPostsOrder.emplace_back(Fieldn(2, *it));
  }
}

}  // namespace quorvex
