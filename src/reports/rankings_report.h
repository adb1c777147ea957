#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "alldata/all_data_controls.h"
#include "alldata/all_data_logic.h"
#include "controls/label.h"
#include "controls/spin_edit.h"
#include "core/poster_data.h"

namespace quorvex {

// "one" to "twenty" for 1 to 20; "number" for every other count.
std::string numberword(std::int32_t n);

// The blank lead of every poster line of the report.
inline constexpr int kReportIndentWidth = 10;

// Receives the report line by line.
using ReportLineFn = std::function<void(std::string line)>;

// The rankings report: the totals, the most-viewed post, `selectedShare` (the
// share label's text), then the top `count` posters of each category in its
// order, each with the text the grid shows in the category's column.
void WriteRankingsReport(const PosterStats& stats, const std::string& selectedShare,
                         std::int32_t count, const ReportLineFn& line);

// The block of a category (1 to 6) for its top `count` posters.
void WriteCategoryBlock(const PosterStats& stats, int category, std::int32_t count,
                        const ReportLineFn& line);

// The rankings report in the all-data screen's output pane, written whole by
// every opening of the screen.
class RankingsReport : public OpeningReport {
 public:
  RankingsReport(const PosterData& data, AllDataControls& screen, const Label& selectedPercentLabel,
                 const SpinEdit& topTenSpinEdit);

  // The spin box changed: the next report lists its value. The report shown stays.
  void TopTenSpinEditChange();

  // The pane emptied, the count taken from the spin box, the whole report.
  void WriteReport() override;
  // Appends the block of category 1 to 6 for the top `count` posters.
  void OutputReport(int category, std::int32_t count);

  std::int32_t ReportCount() const { return reportCount_; }

 private:
  const PosterData& data_;
  AllDataControls& screen_;
  const Label& selectedPercentLabel_;
  const SpinEdit& topTenSpinEdit_;
  std::int32_t reportCount_ = 10;
};

}  // namespace quorvex
