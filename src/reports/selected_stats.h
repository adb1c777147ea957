#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "controls/choice_dialog.h"
#include "controls/desktop.h"
#include "controls/text_pane.h"
#include "core/poster_data.h"

namespace quorvex {

// The seven orders of the statistics table, as the "Sort Order" dialog lists them.
enum class StatOrder { Name, Posts, Views, PostPercent, ViewPercent, ViewsPerPost, PostsViews };
inline constexpr int kStatOrderCount = 7;

// The "Sort Order" dialog as start-up makes it: "Sort by Views per Post" chosen.
ChoiceDialog MakeSortOrderDialog();

// A percentage or factor as the statistics table writes it: rounded to 2
// significant digits (and at most `maxDecimals` decimals), then a sign column
// (blank or '-') and the number without superfluous zeros: 12.345 gives
// " 12.0", -3.456 gives "-3.5".
std::string ShortDecimal(double value, int maxDecimals);

// A percentage sum as the summary writes it: 2 significant digits, no sign
// column: 45.678 gives "46.0", 0 gives "0.0".
std::string SummaryPercent(double value);

// The statistics line of one poster for an order (without ordering).
std::string StatLine(const TPostrecord& record, StatOrder order);

// The statistics lines of the posters in `slots`, in the order's own order:
// ascending by the first field (the name's text without regard to case for
// the name order, the number it shows for the others), then by the rest of
// the line without regard to case, then by the line itself.
std::vector<std::string> OrderedStatLines(const TPosterTable& table, const std::vector<int>& slots,
                                          StatOrder order);
// The section title and the header row of an order.
std::string StatSectionTitle(StatOrder order);
std::string StatHeaderRow(StatOrder order);

// The tables and summaries of the posters marked in the all-data grid,
// appended to the screen's output pane below what it holds.
class SelectedStats {
 public:
  // `sortOrderDialog` is the dialog made once at start-up.
  SelectedStats(const PosterData& data, TextPane& gridMemo, ChoiceDialog& sortOrderDialog,
                Desktop& desktop);

  // "Output Stats for Selected Posters".
  void OutputStatsforSelectedPosters1Click();
  // "Summarize Selected".
  void SummarizeSelected1Click();

 private:
  // Brings the output appended from `line` on into sight.
  void ShowFrom(std::size_t line);

  const PosterData& data_;
  TextPane& gridMemo_;
  ChoiceDialog& sortOrderDialog_;
  Desktop& desktop_;
};

}  // namespace quorvex
