#pragma once

#include <cstdint>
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

// The rankings report in the all-data screen's output pane: the totals, the
// most-viewed post, the share of the selected posters, then the top posters of
// each category as the grid shows them right after the category's ranking.
// The opening of the screen writes it, block by block.
class RankingsReport : public OpeningReport {
 public:
  RankingsReport(const PosterData& data, AllDataControls& screen, const Label& selectedPercentLabel,
                 const SpinEdit& topTenSpinEdit);

  // Start-up: the indent.
  void FormCreate();
  // The spin box changed: the next report lists its value. The report shown stays.
  void TopTenSpinEditChange();

  // The pane emptied, the count taken from the spin box, the opening lines.
  void BeginReport() override;
  // The block of a category, right after its ranking step sorted the grid.
  void CategoryRanked(Category category) override;
  // Appends the block of category 1 to 6 for the top `count` rows of the grid.
  void OutputReport(int category, std::int32_t count);

  std::int32_t ReportCount() const { return reportCount_; }
  const std::string& ReportIndent() const { return reportIndent_; }

 private:
  const PosterData& data_;
  AllDataControls& screen_;
  const Label& selectedPercentLabel_;
  const SpinEdit& topTenSpinEdit_;
  std::int32_t reportCount_ = 10;
  std::string reportIndent_;
};

}  // namespace quorvex
