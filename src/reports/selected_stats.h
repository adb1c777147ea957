#pragma once

#include <string>
#include <string_view>

#include "controls/choice_dialog.h"
#include "controls/desktop.h"
#include "controls/text_list.h"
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
// The section title and the header row of an order.
std::string StatSectionTitle(StatOrder order);
std::string StatHeaderRow(StatOrder order);

// The tables and summaries of the posters marked in the all-data grid,
// appended to the screen's output pane below what it holds.
class SelectedStats {
 public:
  // `workList` is the program's scratch list (TempListBox); `sortOrderDialog`
  // is the dialog made once at start-up.
  SelectedStats(const PosterData& data, TextPane& gridMemo, TextList& workList,
                ChoiceDialog& sortOrderDialog, Desktop& desktop);

  // Adds the line of poster `record` (counted from 1) for `order` to the working list.
  void OutputStatLine(int record, StatOrder order);
  // "Output Stats for Selected Posters".
  void OutputStatsforSelectedPosters1Click();
  // "Summarize Selected".
  void SummarizeSelected1Click();

 private:
  const PosterData& data_;
  TextPane& gridMemo_;
  TextList& workList_;
  ChoiceDialog& sortOrderDialog_;
  Desktop& desktop_;
};

}  // namespace quorvex
