#include "alldata/rankings.h"

#include "core/text_fields.h"

namespace quorvex {
namespace {

// Rank values stand right-aligned in eight columns.
std::string RankText(std::int64_t rank) {
  return leftSpacepad(std::to_string(rank), 8);
}

}  // namespace

PosterRankings::PosterRankings(PosterData& data, GridOrders& orders, TextGrid& grid,
                               AllDataControls& controls, Desktop& desktop)
    : data_(data), orders_(orders), grid_(grid), controls_(controls), desktop_(desktop) {}

void PosterRankings::ShowPosterRankings(const std::string& name, int index) {
  if (index < 1 || index > data_.Table().PosterCount()) return;
  const TPostrecord& record = data_.Table()[index - 1];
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

// A poster's place in a category's order is its rank there.
std::int32_t PosterRankings::RankOf(int slot, Category category) const {
  const TPosterTable& table = data_.Table();
  if (slot < 0 || slot >= table.PosterCount()) return table.PosterCount() + 1;
  return RankField(table[slot], category);
}

std::int32_t PosterRankings::GetViewPerPostRanking(const std::string& name) const {
  return RankOf(data_.Table().IsInArray(name).record - 1, Category::ViewsPerPost);
}

std::int32_t PosterRankings::GetPostsViewsRanking(const std::string& name) const {
  return RankOf(data_.Table().IsInArray(name).record - 1, Category::PostsViews);
}

void PosterRankings::GetRankingsButtonClick() {
  const int row = grid_.CurrentRow();
  const int slot = orders_.PosterInRow(row);
  // Row 0 holds the captions: with no poster row there is no name.
  const std::string name = row > 0 ? grid_.Cell(0, row) : std::string();
  desktop_.ShowMessage("(Not yet implemented!)  " + name +
                       "  VPP: " + std::to_string(RankOf(slot, Category::ViewsPerPost)) +
                       "   Posts/Views: " + std::to_string(RankOf(slot, Category::PostsViews)));
}

}  // namespace quorvex
