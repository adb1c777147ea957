/*
 * Fills two lists from the poster table, one by the gap between view and post percentages and one
 * by views per post, and lays out the second as columns in the output window. The lists sort by
 * the text of their lines, so the way a number or prefix is written decides where a line lands,
 * and reversing turns the rising order into a falling one. Both fills also store their figure in
 * the records and their order of names in the shared data.
 */
#include "mainwindow/popularity.h"

#include <algorithm>
#include <cmath>

#include "core/number_format.h"
#include "core/text_fields.h"

namespace quorvex {
namespace {

constexpr std::string_view kNegPrefix = "Neg ";

bool IsNegativeLine(std::string_view line) {
  // substr stops at the end of the line, so a line shorter than the prefix just compares unequal.
  return line.substr(0, kNegPrefix.size()) == kNegPrefix;
}

// Entry i of a name-order list is the name field of line i.
void WriteNameOrder(const TextList& list, NameOrderList& order) {
  order.clear();
  order.reserve(list.Count());
  for (const std::string& line : list.Lines()) order.emplace_back(Fieldn(2, line));
}

std::string FactorLine(const TPostrecord& record) {
  std::string line = FormatGeneral(record.PostsViewsFactor, 5, 5);
  line += kFieldDelimiter;
  line += record.Name;
  // The prefix starts with a letter, which puts these lines after those that start with a digit
  // and lets IsNegativeLine find the border. A factor of exactly 0 gets no prefix and stands with
  // the positive ones.
  if (record.PostsViewsFactor < 0) line.insert(0, kNegPrefix);
  return line;
}

std::string ViewsPerPostLine(const TPostrecord& record, double viewsPerPost) {
  // The zeros make text order agree with number order: as plain text 12 would come before 9, but
  // 00000009 comes before 00000012.
  std::string line = leftZeropad(std::to_string(RoundHalfEven(viewsPerPost)), 8);
  line += kFieldDelimiter;
  line += record.Name;
  return line;
}

}  // namespace

std::string OutputWindowLine(std::string_view line) {
  const std::size_t first = line.find(kFieldDelimiter);
  // Without a delimiter, first is npos and substr takes the whole line as the number, while name
  // and rank stay empty.
  const std::string_view number = line.substr(0, first);
  std::string_view name;
  std::string_view rank;
  if (first != std::string_view::npos) {
    const std::string_view rest = line.substr(first + 1);
    const std::size_t second = rest.find(kFieldDelimiter);
    name = rest.substr(0, second);
    if (second != std::string_view::npos) rank = rest.substr(second + 1);
  }
  // Turning the zeros into blanks keeps the eight-character width: 00000125 becomes five blanks
  // and 125, still right-aligned, before the field is filled to 20.
  std::string out = RightSpacepad(ReplaceLeadingZeros(number, ' '), 20);
  out += RightSpacepad(name, 30);
  out += rank;
  return out;
}

PopularityLists::PopularityLists(PosterData& data, MainControls& controls)
    : data_(data), controls_(controls) {}

void PopularityLists::SeeMostPopular1Click() {
  TextList& list = controls_.MostPopularList;
  list.BeginUpdate();
  list.Clear();
  list.SetSorted(false);
  std::vector<std::string> lines;
  lines.reserve(static_cast<std::size_t>(data_.PosterTable.PosterCount()));
  for (TPostrecord& record : data_.PosterTable) {
    record.PostsViewsFactor = record.ViewPercent - record.PostPercent;
    lines.push_back(FactorLine(record));
  }
  list.AddLines(std::move(lines));
  list.SetSorted(true);
  controls_.Lists.BringToFront(StackedList::MostPopularList);
  // Sorting has to be off from here on, because the reversal and the headings place lines by
  // position.
  list.SetSorted(false);

  // Factors of 0 and above sort to the top (digits before letters); they are
  // listed largest first, so that block is turned round in place.
  const std::vector<std::string>& sorted = list.Lines();
  // This is also the number of lines without the prefix. When no line has it, it equals the line
  // count and the negative heading goes to the end.
  const auto negativeAt = static_cast<std::size_t>(
      std::find_if(sorted.begin(), sorted.end(), IsNegativeLine) - sorted.begin());
  list.ReverseRange(0, negativeAt);
  // The names are taken before the headings go in, or the headings would be stored as posters.
  WriteNameOrder(list, data_.PostsViewsOrder);

  // The lower heading goes in first, while negativeAt still holds. With 3 positive lines it enters
  // at 3 and moves to 4 when the upper heading is put at 0.
  list.Insert(negativeAt, std::string(kNegativeHeading));
  list.Insert(0, std::string(kPositiveHeading));
  list.EndUpdate();
}

void PopularityLists::MostPopular2SeeViewsperPost1Click() {
  TextList& list = controls_.ViewsPerPostListBox;
  list.BeginUpdate();
  list.Clear();
  list.SetSorted(false);
  controls_.Lists.BringToFront(StackedList::ViewsPerPostListBox);
  std::vector<std::string> lines;
  lines.reserve(static_cast<std::size_t>(data_.PosterTable.PosterCount()));
  for (TPostrecord& record : data_.PosterTable) {
    const double viewsPerPost =
        static_cast<double>(record.Views) / static_cast<double>(record.Posts);
    // The record keeps the truncated value while the line shows the rounded one: 7.8 is stored as
    // 7 and listed as 8.
    record.ViewsPerPost = static_cast<std::int64_t>(std::trunc(viewsPerPost));
    lines.push_back(ViewsPerPostLine(record, viewsPerPost));
  }
  list.AddLines(std::move(lines));
  list.SetSorted(true);

  // Highest first, each line with its own rank.
  std::vector<std::string> ranked;
  ranked.reserve(list.Count());
  const std::size_t n = list.Count();
  for (std::size_t k = 1; k <= n; ++k) {
    std::string line = list.Line(n - k);
    line += kFieldDelimiter;
    line += std::to_string(k);
    ranked.push_back(std::move(line));
  }
  // Sorting goes off before the ranked lines are put back, or they would return to rising order.
  list.SetSorted(false);
  list.SetLines(std::move(ranked));
  // The rank was added at the end of the line, so the name is still field 2.
  WriteNameOrder(list, data_.ViewsPerPostOrder);
  list.EndUpdate();
}

void PopularityLists::MostPopularListDblClick() {
  controls_.Lists.Hide(StackedList::MostPopularList);
}

void PopularityLists::ViewsPerPostListBoxDblClick() {
  controls_.Lists.Hide(StackedList::ViewsPerPostListBox);
}

void PopularityLists::Close1Click() {
  controls_.Lists.Hide(StackedList::ViewsPerPostListBox);
}

void PopularityLists::CopytoOutputWindow1Click() {
  TextPane& memo = controls_.Memo2;
  // The columns are made with blanks and line up only in a fixed-pitch font.
  memo.SetFontFamily("Courier");
  std::vector<std::string> lines;
  lines.reserve(controls_.ViewsPerPostListBox.Count());
  for (const std::string& line : controls_.ViewsPerPostListBox.Lines()) {
    lines.push_back(OutputWindowLine(line));
  }
  memo.SetLines(std::move(lines));
}

}  // namespace quorvex
