/*
 * Shows the posters in one of two orders, by posts or by views, and finds a poster by name. A
 * change of order rewrites no text: a list of table slots and a drawing function go to the post
 * list as a new row source, and the header sections are rearranged to match. SaveHeaderLayout has
 * to run first, because SetHeaderOrder copies its sections from the saved ones.
 */
#include "lists/post_list.h"

#include <memory>
#include <utility>

#include "controls/update_scope.h"
#include "lists/poster_rows.h"

namespace quorvex {

bool ShowsViewsLayout(const TextList& postList) {
  return postList.SectionCount() > 0 && postList.Section(0).caption == "Views";
}

PostListLogic::PostListLogic(PosterData& data, MainControls& controls)
    : data_(data), controls_(controls) {}

void PostListLogic::SaveHeaderLayout() {
  savedHeaders_.clear();
  const TextList& list = controls_.PostList;
  for (int k = 0; k < list.SectionCount(); ++k) savedHeaders_.push_back(list.Section(k));
}

void PostListLogic::Show(std::vector<int> slots, ListLayout layout) {
  controls_.PostList.SetRows(std::make_shared<PosterRows>(
      data_.Shared(), std::move(slots),
      [layout](const TPostrecord& record, std::size_t /*row*/, int field, std::string& out) {
        AppendPostListField(record, layout, field, out);
      }));
}

void PostListLogic::ApplyViewsOrdering() {
  const UpdateScope<TextList> batch(controls_.PostList);
  Show(data_.Orders().Views, ListLayout::Views);
  SetHeaderOrder(3, 2, 1, 4, 5);
}

void PostListLogic::RestoreOriginalList1Click() {
  const UpdateScope<TextList> batch(controls_.PostList);
  Show(data_.Orders().Posts, ListLayout::Posts);
  SetHeaderOrder(1, 2, 3, 4, 5);
}

void PostListLogic::FlipPostList() {
  controls_.PostList.Reverse();
}

bool PostListLogic::FindPoster(std::string_view part, SearchFrom from) {
  TextList& list = controls_.PostList;
  const auto rows = static_cast<long long>(list.Count());
  if (rows == 0) return false;
  const NameSearch search(part);
  const long long step = from == SearchFrom::Previous ? -1 : 1;
  // Here tests the focused row first; Next and Previous begin one row away and reach the focused
  // row last, so a sole match is found again.
  const long long start = list.ItemIndex() + (from == SearchFrom::Here ? 0 : step);
  for (long long k = 0; k < rows; ++k) {
    // In C++ the remainder of a negative number is negative, so rows is added before the second
    // remainder. Going back from row 0 of 5, -1 % 5 is -1, and (-1 + 5) % 5 gives row 4.
    const auto row = static_cast<std::size_t>(((start + step * k) % rows + rows) % rows);
    const TPostrecord* poster = list.Poster(row);
    // Rows without a poster, such as headings, are passed over.
    if (poster == nullptr || !search.Matches(poster->Name)) continue;
    const UpdateScope<TextList> batch(list);
    list.ClearSelection();
    list.SetSelected(row, true);
    list.SetItemIndex(static_cast<int>(row));
    return true;
  }
  return false;
}

void PostListLogic::SetHeaderOrder(int a, int b, int c, int d, int e) {
  if (savedHeaders_.size() < 5) return;
  std::vector<HeaderSection> sections;
  for (const int entry : {a, b, c, d, e}) {
    // The sections are gathered before the list is touched, so an entry out of range leaves the
    // headers as they were.
    if (entry < 1 || entry > 5) return;
    sections.push_back(savedHeaders_[static_cast<std::size_t>(entry - 1)]);
  }
  controls_.PostList.SetSections(std::move(sections));
}

void PostListLogic::PostListHeaderSectionClick(const HeaderSection& section) {
  if (section.caption == "Views") {
    ApplyViewsOrdering();
  } else if (section.caption == "Number") {
    RestoreOriginalList1Click();
  }
}

}  // namespace quorvex
