#include "reports/selected_stats.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <system_error>
#include <tuple>
#include <utility>
#include <vector>

#include "core/list_order.h"
#include "core/number_format.h"
#include "core/text_fields.h"
#include "core/utf8.h"

namespace quorvex {
namespace {

// What "Summarize Selected" writes when no poster is marked: there is nothing
// to total, and an average over no posters has no value.
constexpr std::string_view kNoPostersMarked =
    "No posters are marked: double-click a name in the grid to mark a poster.";

constexpr int kNameWidth = 20;
constexpr int kCountWidth = 8;  // posts, views and views per post
constexpr int kPercentWidth = 6;
constexpr int kFactorWidth = 8;
constexpr int kPercentDecimals = 6;
constexpr int kFactorDecimals = 8;
constexpr int kSummaryDecimals = 6;
// More decimals than a double carries would only add zeros.
constexpr int kMaxDecimals = 20;
constexpr std::size_t kRuleWidth = 100;
constexpr std::string_view kFieldGap = "  ";

// The seven fields a statistics line is made of.
enum class StatField { Name, Posts, Views, PostPercent, ViewPercent, ViewsPerPost, Factor };

// A field of a line and whether the two-space gap stands before it; without
// it the field follows the one before directly.
struct LayoutField {
  StatField field;
  bool gapBefore;
};

// A caption of a header row, padded on the right to its width.
struct HeaderCaption {
  std::string_view caption;
  int width;
};

struct OrderLayout {
  std::string_view title;
  std::array<LayoutField, 7> line;
  std::array<HeaderCaption, 7> header;
};

using F = StatField;

// Indexed by StatOrder. The header widths are the table's own and do not line
// up with the fields below them.
constexpr std::array<OrderLayout, kStatOrderCount> kLayouts = {{
    {"Sorted by Name",
     {{{F::Name, false},
       {F::Posts, false},
       {F::Views, true},
       {F::PostPercent, true},
       {F::ViewPercent, true},
       {F::ViewsPerPost, true},
       {F::Factor, true}}},
     {{{"Name", 24},
       {"Posts", 10},
       {"Views", 10},
       {"Post %", 9},
       {"View %", 9},
       {"V/P", 10},
       {"P/V Factor", 12}}}},
    {"Sorted by Number of Posts",
     {{{F::Posts, false},
       {F::Name, true},
       {F::Views, false},
       {F::PostPercent, true},
       {F::ViewPercent, true},
       {F::ViewsPerPost, true},
       {F::Factor, true}}},
     {{{"Posts", 10},
       {"Name", 22},
       {"Views", 9},
       {"Post %", 9},
       {"View %", 10},
       {"V/P", 12},
       {"P/V Factor", 12}}}},
    {"Sorted by Number of Views",
     {{{F::Views, false},
       {F::Name, true},
       {F::Posts, false},
       {F::PostPercent, true},
       {F::ViewPercent, true},
       {F::ViewsPerPost, true},
       {F::Factor, true}}},
     {{{"Views", 10},
       {"Name", 24},
       {"Posts", 9},
       {"Post %", 9},
       {"View %", 12},
       {"V/P", 12},
       {"P/V Factor", 12}}}},
    {"Sorted by Percent of Posts",
     {{{F::PostPercent, false},
       {F::Name, true},
       {F::Posts, false},
       {F::Views, false},
       {F::ViewPercent, false},
       {F::ViewsPerPost, true},
       {F::Factor, true}}},
     {{{"Post %", 15},
       {"Name", 24},
       {"Posts", 11},
       {"Views", 12},
       {"View %", 14},
       {"V/P", 14},
       {"P/V Factor", 14}}}},
    {"Sorted by Percent of Views",
     {{{F::ViewPercent, false},
       {F::Name, true},
       {F::Posts, false},
       {F::Views, false},
       {F::PostPercent, true},
       {F::ViewsPerPost, true},
       {F::Factor, true}}},
     {{{"View %", 13},
       {"Name", 20},
       {"Posts", 11},
       {"Views", 11},
       {"Post %", 14},
       {"V/P", 14},
       {"P/V Factor", 14}}}},
    {"Sorted by Views per Post",
     {{{F::ViewsPerPost, false},
       {F::Name, true},
       {F::Posts, false},
       {F::Views, false},
       {F::PostPercent, true},
       {F::ViewPercent, true},
       {F::Factor, true}}},
     {{{"V/P", 11},
       {"Name", 19},
       {"Posts", 11},
       {"Views", 11},
       {"Post %", 15},
       {"View %", 15},
       {"P/V Factor", 15}}}},
    {"Sorted by Post/Views Factor",
     {{{F::Factor, false},
       {F::Name, true},
       {F::Posts, false},
       {F::Views, true},
       {F::PostPercent, true},
       {F::ViewPercent, true},
       {F::ViewsPerPost, true}}},
     {{{"P/V Factor", 17},
       {"Name", 19},
       {"Posts", 12},
       {"Views", 11},
       {"Post %", 14},
       {"View %", 14},
       {"V/P", 14}}}},
}};

constexpr std::array<std::string_view, kStatOrderCount> kDialogItems = {
    "Sort by Name",
    "Sort by Number of Posts",
    "Sort by Number of Views",
    "Sort by Percent of all Posts",
    "Sort by Percent of all Views",
    "Sort by Views per Post",
    "Sort by Posts/Views Factor"};

constexpr int kDialogStartChoice = static_cast<int>(StatOrder::ViewsPerPost);

bool IsStatOrder(int index) {
  return index >= 0 && index < kStatOrderCount;
}

// The layout of an order; none for a value outside the seven.
const OrderLayout* LayoutOf(StatOrder order) {
  const int index = static_cast<int>(order);
  return IsStatOrder(index) ? &kLayouts[static_cast<std::size_t>(index)] : nullptr;
}

// ---- Numbers ----

// The first two significant digits of a finite non-zero value after rounding,
// and the decimal exponent of the first: 1.25e-5 gives 1, 2 and -5; 9.96
// rounds to 1, 0 and 1.
struct TwoDigits {
  char first = '0';
  char second = '0';
  int exponent = 0;
};

// to_chars rounds the double's exact value, an exact half to the even digit,
// as the general number format does.
TwoDigits RoundToTwoDigits(double value) {
  std::array<char, 32> buffer{};
  const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(),
                                          std::fabs(value), std::chars_format::scientific, 1);
  TwoDigits digits;
  if (error != std::errc()) return digits;
  // The text reads "d.de+xx".
  const std::string_view text(buffer.data(), static_cast<std::size_t>(end - buffer.data()));
  const std::size_t e = text.find('e');
  if (e == std::string_view::npos || e < 3) return digits;
  digits.first = text[0];
  digits.second = text[2];
  std::string_view exponent = text.substr(e + 1);
  if (!exponent.empty() && exponent.front() == '+') exponent.remove_prefix(1);
  std::from_chars(exponent.data(), exponent.data() + exponent.size(), digits.exponent);
  return digits;
}

// Fixed-point text of the value rounded to `decimals` decimals (exact value,
// half to even).
std::string FixedText(double value, int decimals) {
  std::array<char, 64> buffer{};
  const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                          std::chars_format::fixed, decimals);
  if (error != std::errc()) return "0";
  return {buffer.data(), static_cast<std::size_t>(end - buffer.data())};
}

void PadDecimals(std::string& text, int decimals) {
  if (decimals <= 0) return;
  std::size_t have = 0;
  const std::size_t point = text.find('.');
  if (point == std::string::npos) {
    text += '.';
  } else {
    have = text.size() - point - 1;
  }
  const auto wanted = static_cast<std::size_t>(decimals);
  if (have < wanted) text.append(wanted - have, '0');
}

// A value that rounds to zero is written without its sign, so that it reads
// and orders as the zero it shows.
void DropSignOfZero(std::string& text) {
  if (!text.empty() && text.front() == '-' && text.find_first_not_of("-0.") == std::string::npos) {
    text.erase(0, 1);
  }
}

// The value rounded to two significant digits and, where that reaches further,
// to `decimals` decimals, then written with exactly `decimals` decimals.
std::string TwoDigitFixed(double value, int decimals) {
  decimals = std::clamp(decimals, 0, kMaxDecimals);
  std::string text;
  if (value == 0) {
    text = "0";
  } else {
    const TwoDigits lead = RoundToTwoDigits(value);
    // How many decimals the second significant digit stands at.
    const int reach = 1 - lead.exponent;
    if (reach >= 0) {
      text = FixedText(value, std::min(reach, decimals));
    } else {
      // Both digits lie left of the point: the rest of the whole part is zeros.
      if (value < 0) text += '-';
      text += lead.first;
      text += lead.second;
      text.append(static_cast<std::size_t>(-reach), '0');
    }
  }
  PadDecimals(text, decimals);
  DropSignOfZero(text);
  return text;
}

// ---- Lines ----

std::string FieldText(const TPostrecord& record, StatField field) {
  switch (field) {
    case StatField::Name:
      return RightSpacepad(CutToChars(record.Name, static_cast<std::size_t>(kNameWidth)),
                           kNameWidth);
    case StatField::Posts:
      return leftSpacepad(std::to_string(record.Posts), kCountWidth);
    case StatField::Views:
      return leftSpacepad(std::to_string(record.Views), kCountWidth);
    case StatField::PostPercent:
      return leftSpacepad(ShortDecimal(record.PostPercent, kPercentDecimals), kPercentWidth);
    case StatField::ViewPercent:
      return leftSpacepad(ShortDecimal(record.ViewPercent, kPercentDecimals), kPercentWidth);
    case StatField::ViewsPerPost:
      return leftSpacepad(std::to_string(record.ViewsPerPost), kCountWidth);
    case StatField::Factor:
      return leftSpacepad(ShortDecimal(record.PostsViewsFactor, kFactorDecimals), kFactorWidth);
  }
  return {};
}

// ---- Ordering ----

// The value a percentage or factor field shows, as a number.
double ShownShortDecimal(double value, int maxDecimals) {
  if (!std::isfinite(value)) return -std::numeric_limits<double>::infinity();
  return ParseReal(TwoDigitFixed(value, maxDecimals)).value_or(0);
}

// What a line orders by: its first field (the name's text for the name order,
// otherwise the number it shows), then the rest of the line without regard to
// case, then the line itself so that the order is the same every time.
struct LineOrderKey {
  std::string nameKey;
  std::int64_t whole = 0;
  double real = 0;
  std::string restKey;
  std::string line;

  friend bool operator<(const LineOrderKey& a, const LineOrderKey& b) {
    return std::tie(a.nameKey, a.whole, a.real, a.restKey, a.line) <
           std::tie(b.nameKey, b.whole, b.real, b.restKey, b.line);
  }
};

// The order confirmed in the dialog; none when it holds no valid choice.
std::optional<StatOrder> ChosenOrder(const ChoiceDialog& dialog) {
  if (dialog.groups.empty()) return std::nullopt;
  const int index = dialog.groups.front().itemIndex;
  if (!IsStatOrder(index)) return std::nullopt;
  return static_cast<StatOrder>(index);
}

// ---- Summary ----

// The marked posters added up, with the first holder of the most posts and of
// the most views per post (a later equal does not take over).
struct MarkedTotals {
  std::int64_t count = 0;
  std::int64_t posts = 0;
  std::int64_t views = 0;
  std::int64_t viewsPerPost = 0;
  double postPercent = 0;
  double viewPercent = 0;
  std::string mostPostsName;
  std::int64_t mostPosts = 0;
  std::string mostViewsPerPostName;
  std::int64_t mostViewsPerPost = 0;
};

MarkedTotals TotalMarked(const TPosterTable& table) {
  MarkedTotals totals;
  for (const TPostrecord& record : table) {
    if (!record.Selected) continue;
    ++totals.count;
    totals.posts += record.Posts;
    totals.views += record.Views;
    totals.viewsPerPost += record.ViewsPerPost;
    totals.postPercent += record.PostPercent;
    totals.viewPercent += record.ViewPercent;
    if (record.Posts > totals.mostPosts) {
      totals.mostPosts = record.Posts;
      totals.mostPostsName = record.Name;
    }
    if (record.ViewsPerPost > totals.mostViewsPerPost) {
      totals.mostViewsPerPost = record.ViewsPerPost;
      totals.mostViewsPerPostName = record.Name;
    }
  }
  return totals;
}

// The mean of the posters' own views per post, not total views over total posts.
std::int64_t AverageViewsPerPost(const MarkedTotals& totals) {
  return RoundHalfEven(static_cast<double>(totals.viewsPerPost) /
                       static_cast<double>(totals.count));
}

std::string LeaderSentence(const MarkedTotals& totals) {
  if (totals.mostPostsName == totals.mostViewsPerPostName) {
    return "Amazing! " + totals.mostPostsName +
           " got BOTH the most posts and highest views per post!";
  }
  return "Although " + totals.mostPostsName + " had the most posts, " +
         std::to_string(totals.mostPosts) + ", " + totals.mostViewsPerPostName +
         " got the most views per post, " + std::to_string(totals.mostViewsPerPost);
}

}  // namespace

ChoiceDialog MakeSortOrderDialog() {
  ChoiceDialog dialog;
  dialog.caption = "Sort Order";
  dialog.left = 399;
  dialog.top = 173;
  dialog.width = 243;
  dialog.height = 364;
  dialog.heading = "Select Sort Order";
  RadioGroup group;
  group.caption = "SortOrderRadioGroup";
  group.items.assign(kDialogItems.begin(), kDialogItems.end());
  group.itemIndex = kDialogStartChoice;
  dialog.groups.push_back(std::move(group));
  return dialog;
}

std::string ShortDecimal(double value, int maxDecimals) {
  if (!std::isfinite(value)) {
    const std::string text = FormatGeneral(value, 2, 2);
    return text.front() == '-' ? text : " " + text;
  }
  return MakeRealSortstring(TwoDigitFixed(value, maxDecimals));
}

std::string SummaryPercent(double value) {
  if (!std::isfinite(value)) return FormatGeneral(value, 2, 2);
  return DeZero(TwoDigitFixed(value, kSummaryDecimals));
}

std::string StatLine(const TPostrecord& record, StatOrder order) {
  const OrderLayout* layout = LayoutOf(order);
  if (layout == nullptr) return {};
  std::string line;
  for (const LayoutField& part : layout->line) {
    if (part.gapBefore) line += kFieldGap;
    line += FieldText(record, part.field);
  }
  return line;
}

std::vector<std::string> OrderedStatLines(const TPosterTable& table, const std::vector<int>& slots,
                                          StatOrder order) {
  const OrderLayout* layout = LayoutOf(order);
  if (layout == nullptr) return {};
  std::vector<LineOrderKey> keys;
  keys.reserve(slots.size());
  for (const int slot : slots) {
    const TPostrecord& record = table[slot];
    LineOrderKey key;
    const std::string first = FieldText(record, layout->line.front().field);
    std::string rest;
    for (std::size_t k = 1; k < layout->line.size(); ++k) {
      if (layout->line[k].gapBefore) rest += kFieldGap;
      rest += FieldText(record, layout->line[k].field);
    }
    switch (order) {
      case StatOrder::Name:
        key.nameKey = ListSortKey(first);
        break;
      case StatOrder::Posts:
        key.whole = record.Posts;
        break;
      case StatOrder::Views:
        key.whole = record.Views;
        break;
      case StatOrder::ViewsPerPost:
        key.whole = record.ViewsPerPost;
        break;
      case StatOrder::PostPercent:
        key.real = ShownShortDecimal(record.PostPercent, kPercentDecimals);
        break;
      case StatOrder::ViewPercent:
        key.real = ShownShortDecimal(record.ViewPercent, kPercentDecimals);
        break;
      case StatOrder::PostsViews:
        key.real = ShownShortDecimal(record.PostsViewsFactor, kFactorDecimals);
        break;
    }
    key.restKey = ListSortKey(rest);
    key.line = first + rest;
    keys.push_back(std::move(key));
  }
  std::sort(keys.begin(), keys.end());
  std::vector<std::string> lines;
  lines.reserve(keys.size());
  for (LineOrderKey& key : keys) lines.push_back(std::move(key.line));
  return lines;
}

std::string StatSectionTitle(StatOrder order) {
  const OrderLayout* layout = LayoutOf(order);
  return layout == nullptr ? std::string() : std::string(layout->title);
}

std::string StatHeaderRow(StatOrder order) {
  const OrderLayout* layout = LayoutOf(order);
  if (layout == nullptr) return {};
  std::string row;
  for (const HeaderCaption& caption : layout->header) {
    row += RightSpacepad(caption.caption, caption.width);
  }
  return row;
}

SelectedStats::SelectedStats(const PosterData& data, TextPane& gridMemo,
                             ChoiceDialog& sortOrderDialog, Desktop& desktop)
    : data_(data), gridMemo_(gridMemo), sortOrderDialog_(sortOrderDialog), desktop_(desktop) {}

void SelectedStats::OutputStatsforSelectedPosters1Click() {
  const std::string rule(kRuleWidth, '-');
  if (!desktop_.ExecuteChoiceDialog(sortOrderDialog_)) return;
  const std::optional<StatOrder> order = ChosenOrder(sortOrderDialog_);
  if (!order) return;

  const TPosterTable& table = data_.Table();
  std::vector<int> marked;
  for (int slot = 0; slot < table.PosterCount(); ++slot) {
    if (table[slot].Selected) marked.push_back(slot);
  }
  const PaneUpdate batch(gridMemo_);
  const std::size_t first = gridMemo_.Count();
  gridMemo_.Append("");
  gridMemo_.Append(StatSectionTitle(*order));
  gridMemo_.Append(rule);
  gridMemo_.Append(StatHeaderRow(*order));
  gridMemo_.Append(rule);
  for (std::string& line : OrderedStatLines(table, marked, *order)) {
    gridMemo_.Append(std::move(line));
  }
  ShowFrom(first);
}

void SelectedStats::SummarizeSelected1Click() {
  const MarkedTotals totals = TotalMarked(data_.Table());
  const PaneUpdate batch(gridMemo_);
  const std::size_t first = gridMemo_.Count();
  gridMemo_.Append("");
  if (totals.count == 0) {
    gridMemo_.Append(std::string(kNoPostersMarked));
    ShowFrom(first);
    return;
  }
  const std::string count = std::to_string(totals.count);
  gridMemo_.Append("The " + count + " posters totaled " + std::to_string(totals.posts) +
                   " posts and " + std::to_string(totals.views) + " views.");
  gridMemo_.Append("The average views-per-post of these " + count + " people was " +
                   std::to_string(AverageViewsPerPost(totals)));
  gridMemo_.Append(LeaderSentence(totals));
  gridMemo_.Append("");
  gridMemo_.Append("Together these " + count + " posted " + SummaryPercent(totals.postPercent) +
                   " percent of all posts");
  gridMemo_.Append("and got " + SummaryPercent(totals.viewPercent) + " percent of all views.");
  gridMemo_.Append("");
  ShowFrom(first);
}

void SelectedStats::ShowFrom(std::size_t line) {
  // The caret at the start of what was appended: the pane scrolls it into sight.
  gridMemo_.SetCaret({line, 0});
}

}  // namespace quorvex
