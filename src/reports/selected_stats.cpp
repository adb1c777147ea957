#include "reports/selected_stats.h"

namespace quorvex {

ChoiceDialog MakeSortOrderDialog() {
  return {};
}

std::string ShortDecimal(double, int) {
  return {};
}

std::string SummaryPercent(double) {
  return {};
}

std::string StatLine(const TPostrecord&, StatOrder) {
  return {};
}

std::string StatSectionTitle(StatOrder) {
  return {};
}

std::string StatHeaderRow(StatOrder) {
  return {};
}

SelectedStats::SelectedStats(const PosterData& data, TextPane& gridMemo, TextList& workList,
                             ChoiceDialog& sortOrderDialog, Desktop& desktop)
    : data_(data),
      gridMemo_(gridMemo),
      workList_(workList),
      sortOrderDialog_(sortOrderDialog),
      desktop_(desktop) {}

void SelectedStats::OutputStatLine(int, StatOrder) {}

void SelectedStats::OutputStatsforSelectedPosters1Click() {}

void SelectedStats::SummarizeSelected1Click() {}

}  // namespace quorvex
