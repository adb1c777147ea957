/*
 * Selects posters in PostList by their share of the posts and sums up what is selected. The top
 * and bottom commands pass a threshold to SelectCumulative, which replaces the selection and then
 * runs the share command, so the label describes the rows just selected. The list's own selection
 * is what links these steps, and copying names reads it too.
 */
#include "lists/percent_selection.h"

#include "controls/update_scope.h"
#include "core/number_format.h"
#include "core/poster_table.h"

namespace quorvex {
namespace {

// The post list shows its percentages with 4 significant digits; a share adds
// them up as shown.
double ShownPercent(double percent) {
  // Rounding comes before the adding: three posters of 33.3333 count as 33.33 each and sum to
  // 99.99, not 100.
  return RoundToSignificant(percent, 4);
}

}  // namespace

std::string ShareText(std::size_t people, double postsPercent, double viewsPercent) {
  return std::to_string(people) + " people posted " + FormatGeneral(postsPercent, 4, 4) +
         "% of posts, " + FormatGeneral(viewsPercent, 4, 4) + "% of views";
}

PercentSelection::PercentSelection(PosterData& data, MainControls& controls, Desktop& desktop)
    : data_(data), controls_(controls), desktop_(desktop) {}

void PercentSelection::Findpercentageforselectedposters1Click() {
  const TextList& list = controls_.PostList;
  std::size_t people = 0;
  double postsSum = 0.0;
  double viewsSum = 0.0;
  for (std::size_t i = 0; i < list.Count(); ++i) {
    const TPostrecord* poster = list.Poster(i);
    // A row without a poster adds nothing and is not counted among the people, even when selected.
    if (!list.IsSelected(i) || poster == nullptr) continue;
    postsSum += ShownPercent(poster->PostPercent);
    viewsSum += ShownPercent(poster->ViewPercent);
    ++people;
  }
  controls_.SelectedPercentLabel.SetText(ShareText(people, postsSum, viewsSum));
}

void PercentSelection::SelectCumulative(double threshold, Direction direction) {
  TextList& list = controls_.PostList;
  const auto total = static_cast<double>(data_.TotalPosts());
  {
    // The batch spans the clearing and every SetSelected call, and it ends before the share is
    // computed.
    const UpdateScope<TextList> batch(list);
    list.ClearSelection();
    std::int64_t running = 0;
    const std::size_t n = list.Count();
    for (std::size_t step = 0; step < n; ++step) {
      // From the bottom, 5 rows are visited as 4, 3, 2 and so on.
      const std::size_t i = direction == Direction::Top ? step : n - 1 - step;
      const TPostrecord* poster = list.Poster(i);
      if (poster != nullptr) running += poster->Posts;
      // With no posts at all the share stays 0 instead of dividing by zero, so a threshold of 0 or
      // more selects every row.
      const double share = total == 0.0 ? 0.0 : static_cast<double>(running) / total * 100;
      list.SetSelected(i, true);
      // Tested after selecting, so the row that passes the threshold is included. Reaching it
      // exactly is not enough: with posts of 50, 30 and 20 and a threshold of 50, the first row
      // gives 50 and the second is taken too.
      if (share > threshold) break;
    }
  }
  Findpercentageforselectedposters1Click();
}

void PercentSelection::ShowTop501Click() {
  SelectCumulative(50, Direction::Top);
}

void PercentSelection::Showbottom501Click() {
  SelectCumulative(50, Direction::Bottom);
}

void PercentSelection::ShowTopANYPercent1Click() {
  AskThresholdAndSelect(Direction::Top);
}

void PercentSelection::ShowbottomANYPercent1Click() {
  AskThresholdAndSelect(Direction::Bottom);
}

void PercentSelection::AskThresholdAndSelect(Direction direction) {
  const auto text = desktop_.InputQuery("Enter Percentage", "Enter the percentage to show: ", "");
  // Without an answer the selection and the label stay as they were.
  if (!text) return;
  const auto threshold = ParseReal(*text);
  if (!threshold) {
    desktop_.ShowMessage("Error in number, try again!");
    return;
  }
  SelectCumulative(*threshold, direction);
}

void PercentSelection::Copynamesofselectedposterstoclipboard1Click() {
  const TextList& list = controls_.PostList;
  std::string names;
  bool first = true;
  for (std::size_t i = 0; i < list.Count(); ++i) {
    const TPostrecord* poster = list.Poster(i);
    if (!list.IsSelected(i) || poster == nullptr) continue;
    // A flag marks the first name, since `names` would still be empty after a blank one.
    if (!first) names += ", ";
    names += poster->Name;
    first = false;
  }
  names += "\r\n";
  desktop_.SetClipboardText(names);
}

}  // namespace quorvex
