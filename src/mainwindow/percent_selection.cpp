/*
 * Adds up the post and view percentages of the selected posters, and can make that selection
 * itself by taking rows from the top or the bottom until their share of the posts passes a
 * threshold. The numbers are read back from the text of the post list, so the field positions
 * there matter. Fixed and typed thresholds both go through SelectCumulative, which ends by
 * refreshing the label with the sums. A field that does not convert ends the command with a
 * message.
 */
#include "mainwindow/percent_selection.h"

#include <charconv>
#include <optional>
#include <stdexcept>

#include "core/number_format.h"
#include "core/text_fields.h"
#include "mainwindow/post_list.h"

namespace quorvex {
namespace {

// A conversion failure that ends the command with its message.
struct ConversionError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

double ReadPercent(std::string_view field) {
  const auto value = ParseReal(field);
  if (!value) {
    throw ConversionError("'" + std::string(field) + "' is not a valid floating point value");
  }
  return *value;
}

// A post count: leading blanks, an optional sign, decimal digits to the end.
std::int64_t ReadPostCount(std::string_view field) {
  std::string_view digits = field;
  while (!digits.empty() && digits.front() == ' ') digits.remove_prefix(1);
  // std::from_chars accepts a minus sign but neither blanks nor a plus sign, so both are removed
  // beforehand.
  if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
  std::int64_t value = 0;
  const char* end = digits.data() + digits.size();
  const auto [ptr, ec] = std::from_chars(digits.data(), end, value);
  // Comparing ptr with the end rejects trailing text such as "12a"; ec reports a missing number or
  // one too large for 64 bits.
  if (digits.empty() || ec != std::errc() || ptr != end) {
    throw ConversionError("'" + std::string(field) + "' is not a valid integer value");
  }
  return value;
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
  try {
    for (std::size_t i = 0; i < list.Count(); ++i) {
      if (!list.IsSelected(i)) continue;
      // The percentages are fields 4 and 5 in both layouts, so the layout need not be checked
      // here.
      postsSum += ReadPercent(Fieldn(4, list.Line(i)));
      viewsSum += ReadPercent(Fieldn(5, list.Line(i)));
      ++people;
    }
  } catch (const ConversionError& error) {
    desktop_.ShowMessage(error.what());
    // Leaving here keeps the label's former text, so a partial sum is not shown.
    return;
  }
  controls_.SelectedPercentLabel.SetText(ShareText(people, postsSum, viewsSum));
}

// The row that crosses the threshold is part of the selection. With counts 40, 30, 20 and 10 and a
// threshold of 50, the shares run 40, 70 and two rows are selected. A share exactly equal to the
// threshold takes one more row.
void PercentSelection::SelectCumulative(double threshold, Direction direction) {
  TextList& list = controls_.PostList;
  // The post count is field 1 in the posts layout and field 3 in the views layout.
  const int postsField = ShowsViewsLayout(list) ? 3 : 1;
  const auto total = static_cast<double>(data_.TotalPosts);
  list.BeginUpdate();
  list.ClearSelection();
  std::int64_t running = 0;
  try {
    const std::size_t n = list.Count();
    for (std::size_t step = 0; step < n; ++step) {
      const std::size_t i = direction == Direction::Top ? step : n - 1 - step;
      running += ReadPostCount(Fieldn(postsField, list.Line(i)));
      // A total of 0 gives a share of 0 in place of a division by zero, so a threshold of 0 or
      // more then selects the whole list.
      const double share = total == 0.0 ? 0.0 : static_cast<double>(running) / total * 100;
      list.SetSelected(i, true);
      if (share > threshold) break;
    }
  } catch (const ConversionError& error) {
    // The update is closed by hand on both ways out. Rows selected before the failure stay
    // selected.
    list.EndUpdate();
    desktop_.ShowMessage(error.what());
    return;
  }
  list.EndUpdate();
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
  // Cancelling ends quietly and unreadable input ends with a message; the selection is unchanged
  // in both cases.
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
    if (!list.IsSelected(i)) continue;
    if (!first) names += ", ";
    // The name is field 2 in both layouts.
    names += Fieldn(2, list.Line(i));
    first = false;
  }
  // The line end is added even when nothing is selected, so the clipboard then gets CR LF alone.
  names += "\r\n";
  desktop_.SetClipboardText(names);
}

}  // namespace quorvex
