/*
 * Builds the rankings report line by line and hands each line to a callback, so the text does not
 * depend on where it goes. WriteRankingsReport writes the totals and then calls WriteCategoryBlock
 * for one category after another; the posters come in the orders PosterStats already holds, and
 * nothing is sorted here. RankingsReport supplies the callback that appends to the all-data pane.
 * Its WriteReport starts from an empty pane and the spin box's count, while OutputReport adds one
 * block to what is there, with a count of its own.
 */
#include "reports/rankings_report.h"

#include <array>
#include <cctype>
#include <string_view>

#include "core/poster_texts.h"
#include "core/utf8.h"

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

constexpr std::size_t kReportNameWidth = 25;

std::string UpperCase(std::string text) {
  // toupper is undefined for negative values, which a plain char may hold, hence the cast to
  // unsigned char first.
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

// A listed poster: the indent, the name padded to 25 characters, the value
// as the category's grid column shows it. A place past the last poster is
// the indent and 25 blanks.
std::string PosterLine(const PosterStats& stats, int category, std::size_t place) {
  std::string line(kReportIndentWidth, ' ');
  // Categories count from 1 here and from 0 in the enum. The order holds indexes into PosterTable,
  // not the records.
  const std::vector<int>& order = stats.Orders.OfCategory(static_cast<Category>(category - 1));
  if (place >= order.size()) {
    line.append(kReportNameWidth, ' ');
    return line;
  }
  const TPostrecord& record = stats.PosterTable[order[place]];
  // Room for the whole line at once: a name may be as long as a page.
  line.reserve(line.size() + record.Name.size() + kReportNameWidth + 16);
  // The name padded to its width in characters; a longer one is not cut.
  line += record.Name;
  const std::size_t chars = CharCount(record.Name);
  // Both numbers are unsigned: without the test, a name of 30 characters would wrap 25 - 30 round
  // to a huge count.
  if (chars < kReportNameWidth) line.append(kReportNameWidth - chars, ' ');
  // The grid's column numbers match categories counted from 1, so nothing is subtracted here.
  AppendGridCell(record, category, line);
  return line;
}

}  // namespace

std::string numberword(std::int32_t n) {
  if (n >= 1 && n <= 20) return kNumberWords[static_cast<std::size_t>(n - 1)];
  return "number";
}

void WriteCategoryBlock(const PosterStats& stats, int category, std::int32_t count,
                        const ReportLineFn& line) {
  // Any other category would index past the titles, so it writes nothing, not even the blank
  // lines.
  if (category < 1 || category > static_cast<int>(kCategoryCount)) return;
  line("");
  // A count of 10 in category 1 gives "***** TOP TEN POSTERS BY NUMBER OF POSTS *****"; above 20
  // the word is "NUMBER".
  line("***** TOP " + UpperCase(numberword(count)) +
       kBlockTitles[static_cast<std::size_t>(category - 1)] + "*****");
  line("");
  // The block has `count` poster lines however few posters there are: with 3 posters and a count
  // of 10, places 3 to 9 come out blank.
  for (std::int32_t place = 0; place < count; ++place) {
    line(PosterLine(stats, category, static_cast<std::size_t>(place)));
  }
  line("");
  line("");
}

void WriteRankingsReport(const PosterStats& stats, const std::string& selectedShare,
                         std::int32_t count, const ReportLineFn& line) {
  const HighestPost& highest = stats.Highest;
  line("Report by Quorvex");
  line("Top " + std::to_string(count) + " Rankings in 6 Categories ");
  if (!stats.Period.empty()) line("Posts from " + stats.Period);
  line("");
  line("There were a total of " + std::to_string(stats.TotalPosts) + " posts, and " +
       std::to_string(stats.TotalViews) + " views.");
  line("There were " + std::to_string(stats.PosterTable.PosterCount()) +
       " different people posting.");
  line("");
  line("The highest views for a single post was " + std::to_string(highest.HighestPostViews));
  line("Header: " + highest.HighestPostHeader);
  line("Posted by: " + stats.HighestPostPoster());
  line("");
  line(selectedShare);
  for (int category = 1; category <= static_cast<int>(kCategoryCount); ++category) {
    WriteCategoryBlock(stats, category, count, line);
  }
}

RankingsReport::RankingsReport(const PosterData& data, AllDataControls& screen,
                               const Label& selectedPercentLabel, const SpinEdit& topTenSpinEdit)
    : data_(data),
      screen_(screen),
      selectedPercentLabel_(selectedPercentLabel),
      topTenSpinEdit_(topTenSpinEdit) {}

void RankingsReport::TopTenSpinEditChange() {
  reportCount_ = topTenSpinEdit_.Value();
}

void RankingsReport::WriteReport() {
  TextPane& pane = screen_.GridMemo;
  // Lives until the method returns, so it spans the clearing and every append.
  const PaneUpdate batch(pane);
  pane.Clear();
  // The count is read afresh, so the report does not rely on the spin box's change handler having
  // run.
  TopTenSpinEditChange();
  WriteRankingsReport(data_.Stats(), selectedPercentLabel_.Text(), reportCount_,
                      [&pane](std::string line) { pane.Append(std::move(line)); });
}

void RankingsReport::OutputReport(int category, std::int32_t count) {
  TextPane& pane = screen_.GridMemo;
  const PaneUpdate batch(pane);
  WriteCategoryBlock(data_.Stats(), category, count,
                     [&pane](std::string line) { pane.Append(std::move(line)); });
}

}  // namespace quorvex
