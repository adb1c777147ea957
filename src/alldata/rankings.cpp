#include "alldata/rankings.h"

#include <array>

#include "core/text_fields.h"

namespace quorvex {
namespace {

// The rank field of each category, in category order.
constexpr std::array<std::int32_t TPostrecord::*, kCategoryCount> kRankFields = {
    &TPostrecord::PostsRank,       &TPostrecord::ViewsRank,        &TPostrecord::PostPercentRank,
    &TPostrecord::ViewPercentRank, &TPostrecord::ViewsPerPostRank, &TPostrecord::PostsViewsRank};

// Rank values stand right-aligned in eight columns.
std::string RankText(std::int64_t rank) {
  return leftSpacepad(std::to_string(rank), 8);
}

}  // namespace

std::int32_t& RankField(TPostrecord& record, Category category) {
  return record.*kRankFields[static_cast<std::size_t>(category)];
}

std::int32_t RankField(const TPostrecord& record, Category category) {
  return record.*kRankFields[static_cast<std::size_t>(category)];
}

PosterRankings::PosterRankings(PosterData& data, GridOrders& orders, TextGrid& grid,
                               AllDataControls& controls, Desktop& desktop)
    : data_(data), orders_(orders), grid_(grid), controls_(controls), desktop_(desktop) {}

void PosterRankings::RankCategory(Category category) {
  switch (category) {
    case Category::Posts:
      orders_.ShowSortedByNumPosts();
      break;
    case Category::Views:
      orders_.ShowSortedByNumViews();
      break;
    case Category::PostPercent:
      orders_.ShowPostPercentSort();
      break;
    case Category::ViewPercent:
      orders_.ShowViewPercentSort();
      break;
    case Category::ViewsPerPost:
      orders_.ShowViewsPerPostSort();
      break;
    case Category::PostsViews:
      orders_.ShowPostsViewsSort();
      break;
  }
  // Rows top to bottom: a poster's rank is the row it stands in.
  TPosterTable& table = data_.PosterTable;
  for (int row = 1; row < grid_.RowCount(); ++row) {
    const int slot = orders_.PosterInRow(row);
    if (slot >= 0) RankField(table[slot], category) = row;
  }
}

void PosterRankings::ShowPosterRankings(const std::string& name, int index) {
  if (index < 1 || index > data_.PosterTable.PosterCount()) return;
  const TPostrecord& record = data_.PosterTable[index - 1];
  controls_.PosterRanksLabel.SetText(name + "'s rankings");
  std::int64_t sum = 0;
  for (std::size_t i = 0; i < kCategoryCount; ++i) {
    const std::int32_t rank = RankField(record, static_cast<Category>(i));
    controls_.RankLabels[i].SetText(RankText(rank));
    sum += rank;
  }
  // The average with its fraction cut off (toward zero).
  controls_.TotalRankinsLabel.SetText(RankText(sum / static_cast<std::int64_t>(kCategoryCount)));
}

std::int32_t PosterRankings::PositionIn(const NameOrderList& list, const std::string& name) const {
  const auto count = static_cast<std::size_t>(data_.PosterTable.PosterCount());
  for (std::size_t i = 0; i < count && i < list.size(); ++i) {
    if (list[i] == name) return static_cast<std::int32_t>(i + 1);
  }
  return static_cast<std::int32_t>(count + 1);
}

std::int32_t PosterRankings::GetViewPerPostRanking(const std::string& name) const {
  return PositionIn(data_.ViewsPerPostOrder, name);
}

std::int32_t PosterRankings::GetPostsViewsRanking(const std::string& name) const {
  return PositionIn(data_.PostsViewsOrder, name);
}

void PosterRankings::GetRankingsButtonClick() {
  const std::string& name = grid_.Cell(0, grid_.CurrentRow());
  desktop_.ShowMessage("(Not yet implemented!)  " + name +
                       "  VPP: " + std::to_string(GetViewPerPostRanking(name)) +
                       "   Posts/Views: " + std::to_string(GetPostsViewsRanking(name)));
}

}  // namespace quorvex
