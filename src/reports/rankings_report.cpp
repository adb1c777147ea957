#include "reports/rankings_report.h"

#include <array>
#include <cctype>
#include <string_view>

#include "core/text_fields.h"

namespace quorvex {
namespace {

constexpr std::array<const char*, 20> kNumberWords = {
    "one",     "two",     "three",     "four",     "five",     "six",      "seven",
    "eight",   "nine",    "ten",       "eleven",   "twelve",   "thirteen", "fourteen",
    "fifteen", "sixteen", "seventeen", "eighteen", "nineteen", "twenty"};

// The block titles of the six categories, each with its blank on either side.
constexpr std::array<const char*, kCategoryCount> kBlockTitles = {
    " POSTERS BY NUMBER OF POSTS ",          " POSTERS BY NUMBER OF VIEWS ",
    " POSTERS BY PERCENT OF ALL POSTS ",     " POSTERS BY PERCENT OF ALL VIEWS ",
    " POSTERS BY NUMBER OF VIEWS PER POST ", " POSTERS BY POSTS/VIEWS FACTOR "};

constexpr int kReportNameWidth = 25;

std::string UpperCase(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

}  // namespace

std::string numberword(std::int32_t n) {
  if (n >= 1 && n <= 20) return kNumberWords[static_cast<std::size_t>(n - 1)];
  return "number";
}

RankingsReport::RankingsReport(const PosterData& data, AllDataControls& screen,
                               const Label& selectedPercentLabel, const SpinEdit& topTenSpinEdit)
    : data_(data),
      screen_(screen),
      selectedPercentLabel_(selectedPercentLabel),
      topTenSpinEdit_(topTenSpinEdit) {}

void RankingsReport::FormCreate() {
  reportIndent_.assign(kReportIndentWidth, ' ');
}

void RankingsReport::TopTenSpinEditChange() {
  reportCount_ = topTenSpinEdit_.Value();
}

void RankingsReport::BeginReport() {
  TextPane& pane = screen_.GridMemo;
  const PaneUpdate batch(pane);
  pane.Clear();
  TopTenSpinEditChange();
  const HighestPost& highest = data_.Highest;
  pane.Append("Report by Quorvex");
  pane.Append("Top " + std::to_string(reportCount_) + " Rankings in 6 Categories ");
  pane.Append("");
  pane.Append("There were a total of " + std::to_string(data_.TotalPosts) + " posts, and " +
              std::to_string(data_.TotalViews) + " views.");
  pane.Append("There were " + std::to_string(data_.PosterTable.PosterCount()) +
              " different people posting.");
  pane.Append("");
  pane.Append("The highest views for a single post was " +
              std::to_string(highest.HighestPostViews));
  pane.Append("Header: " + highest.HighestPostHeader);
  pane.Append("Posted by: " + highest.HighestPostPoster);
  pane.Append("");
  pane.Append(selectedPercentLabel_.Text());
}

void RankingsReport::CategoryRanked(Category category) {
  OutputReport(static_cast<int>(category) + 1, reportCount_);
}

void RankingsReport::OutputReport(int category, std::int32_t count) {
  if (category < 1 || category > static_cast<int>(kCategoryCount)) return;
  TextPane& pane = screen_.GridMemo;
  const TextGrid& grid = screen_.StringGrid1;
  const PaneUpdate batch(pane);
  pane.Append("");
  pane.Append("***** TOP " + UpperCase(numberword(count)) +
              kBlockTitles[static_cast<std::size_t>(category - 1)] + "*****");
  pane.Append("");
  for (std::int32_t row = 1; row <= count; ++row) {
    // Rows past the grid's last read as empty cells.
    std::string line = reportIndent_;
    line += RightSpacepad(grid.Cell(0, row), kReportNameWidth);
    line += grid.Cell(category, row);
    pane.Append(std::move(line));
  }
  pane.Append("");
  pane.Append("");
}

}  // namespace quorvex
