/*
 * Fills the two popularity lists and copies one of them to Memo2. Each fill command builds a
 * PosterRows from an order of posters and a callback that appends one field's text, hands it to
 * its list and brings that list to the front. The double-click and close commands just hide a
 * list. Copying reads the fields back from ViewsPerPostListBox, so that list has to be filled
 * first for there to be lines to copy.
 */
#include "lists/popularity.h"

#include <memory>
#include <vector>

#include "core/poster_texts.h"
#include "core/text_fields.h"
#include "lists/poster_rows.h"

namespace quorvex {
namespace {

// A heading line's two fields, split where its ';' stands.
std::vector<std::string> HeadingFields(std::string_view heading) {
  // The heading must contain the delimiter: without it, `at + 1` wraps round to 0 and both fields
  // get the whole text.
  const std::size_t at = heading.find(kFieldDelimiter);
  return {std::string(heading.substr(0, at)), std::string(heading.substr(at + 1))};
}

}  // namespace

std::string OutputWindowLine(std::string_view number, std::string_view name,
                             std::string_view rank) {
  // The widths of 20 and 30 put the rank after 50 columns as long as number and name fit.
  std::string out = RightSpacepad(ReplaceLeadingZeros(number, ' '), 20);
  out += RightSpacepad(name, 30);
  out += rank;
  return out;
}

PopularityLists::PopularityLists(PosterData& data, MainControls& controls)
    : data_(data), controls_(controls) {}

void PopularityLists::SeeMostPopular1Click() {
  const PosterOrders& orders = data_.Orders();
  // The positive heading, the factors of 0 and above, the negative heading,
  // the negative factors.
  std::vector<int> entries;
  // Two more than the posters, for the headings, which are present even when a group is empty.
  entries.reserve(orders.PostsViews.size() + 2);
  entries.push_back(PosterRows::Heading(0));
  // PositiveFactors is the length of the leading group, so it also marks where the negatives
  // begin. With 5 posters and 3 positive factors, the rows are heading 0, posters 0 to 2, heading
  // 1, posters 3 and 4.
  const auto negativeAt = orders.PostsViews.begin() +
                          static_cast<std::ptrdiff_t>(orders.PositiveFactors);
  entries.insert(entries.end(), orders.PostsViews.begin(), negativeAt);
  entries.push_back(PosterRows::Heading(1));
  entries.insert(entries.end(), negativeAt, orders.PostsViews.end());
  controls_.MostPopularList.SetRows(std::make_shared<PosterRows>(
      data_.Shared(), std::move(entries),
      [](const TPostrecord& record, std::size_t /*row*/, int field, std::string& out) {
        if (field == 0) out += FactorText(record.PostsViewsFactor);
        if (field == 1) out += record.Name;
      },
      std::vector<std::vector<std::string>>{HeadingFields(kPositiveHeading),
                                            HeadingFields(kNegativeHeading)}));
  controls_.Lists.BringToFront(StackedList::MostPopularList);
}

void PopularityLists::MostPopular2SeeViewsperPost1Click() {
  controls_.Lists.BringToFront(StackedList::ViewsPerPostListBox);
  // Every row has its own rank: its place in the list.
  controls_.ViewsPerPostListBox.SetRows(std::make_shared<PosterRows>(
      data_.Shared(), data_.Orders().ViewsPerPost,
      [](const TPostrecord& record, std::size_t row, int field, std::string& out) {
        if (field == 0) out += RoundedViewsPerPostText(record);
        if (field == 1) out += record.Name;
        // Rows count from 0 and ranks from 1; posters with equal views per post still get
        // different ranks.
        if (field == 2) out += std::to_string(row + 1);
      }));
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
  // The columns are aligned with spaces, which needs a fixed-width font.
  memo.SetFontFamily("Courier");
  const TextList& list = controls_.ViewsPerPostListBox;
  std::vector<std::string> lines;
  lines.reserve(list.Count());
  for (std::size_t row = 0; row < list.Count(); ++row) {
    lines.push_back(OutputWindowLine(list.Field(row, 0), list.Field(row, 1), list.Field(row, 2)));
  }
  // HtmlExport uses the same pane, so its copy command would now take these lines instead of the
  // HTML table.
  memo.SetLines(std::move(lines));
}

}  // namespace quorvex
