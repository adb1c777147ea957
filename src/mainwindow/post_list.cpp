/*
 * Keeps the post list as delimited text lines and switches it between the posts layout and the
 * views layout. BuildPostLists writes the lines from the poster table, saves the posts order in
 * origList_ and records the posters' positions in both orders; afterwards either order is made
 * again from origList_ without going back to the table. Headers follow the layout only once
 * SaveHeaderLayout has stored at least five sections.
 */
#include "mainwindow/post_list.h"

#include "core/number_format.h"
#include "core/text_fields.h"
#include "core/utf8.h"

namespace quorvex {
namespace {

// The first field is padded to a fixed width so that sorting by text also sorts by number: with
// blanks in front, 9 comes before 12. For post counts this holds up to 99999.
constexpr int kPostsWidth = 5;
constexpr int kViewsWidth = 8;

std::string JoinFields(std::string_view f1, std::string_view f2, std::string_view f3,
                       std::string_view f4, std::string_view f5) {
  std::string line;
  line.reserve(f1.size() + f2.size() + f3.size() + f4.size() + f5.size() + 4);
  line.append(f1).append(1, kFieldDelimiter).append(f2).append(1, kFieldDelimiter);
  line.append(f3).append(1, kFieldDelimiter).append(f4).append(1, kFieldDelimiter);
  line.append(f5);
  return line;
}

// Looks every line's poster up by its name field and stores the line's index.
template <typename SetRank>
void StoreProvisionalRanks(const TextList& list, TPosterTable& table, SetRank setRank) {
  for (std::size_t i = 0; i < list.Count(); ++i) {
    // The lookup gives a position counted from 1 while the table is indexed from 0, hence the
    // minus 1. A name that is not found is passed over.
    const auto found = table.IsInArray(Fieldn(2, list.Line(i)));
    if (found.found) setRank(table[found.record - 1], static_cast<std::int32_t>(i));
  }
}

}  // namespace

std::string MakePostsLine(const TPostrecord& record) {
  return JoinFields(leftSpacepad(std::to_string(record.Posts), kPostsWidth), record.Name,
                    std::to_string(record.Views), FormatGeneral(record.PostPercent, 4, 4),
                    FormatGeneral(record.ViewPercent, 4, 4));
}

// Exchanges the first and third fields and pads the views to eight. A line with 12 posts and 340
// views then starts with five blanks and 340, and carries the 12 in field 3 with its own padding.
std::string MakeViewsLine(std::string_view postsLine) {
  return JoinFields(leftSpacepad(Fieldn(3, postsLine), kViewsWidth), Fieldn(2, postsLine),
                    Fieldn(1, postsLine), Fieldn(4, postsLine), Fieldn(5, postsLine));
}

bool ShowsViewsLayout(const TextList& postList) {
  // The caption is the only sign of the layout that is looked at, so lines and headers have to
  // change together.
  return postList.SectionCount() > 0 && postList.Section(0).caption == "Views";
}

std::string PostsLayoutForm(std::string_view line, bool viewsLayout) {
  if (!viewsLayout) return std::string(line);
  // The views field was padded on the left with blanks; the posts layout has none.
  std::string_view views = Fieldn(1, line);
  while (!views.empty() && views.front() == ' ') views.remove_prefix(1);
  // The post count still has its padding from the views line, so only the views needed stripping
  // to get the posts line back.
  return JoinFields(Fieldn(3, line), Fieldn(2, line), views, Fieldn(4, line), Fieldn(5, line));
}

PostListLogic::PostListLogic(PosterData& data, MainControls& controls, TextList& origList)
    : data_(data), controls_(controls), origList_(origList) {}

void PostListLogic::SaveHeaderLayout() {
  savedHeaders_.clear();
  const TextList& list = controls_.PostList;
  for (int k = 0; k < list.SectionCount(); ++k) savedHeaders_.push_back(list.Section(k));
}

void PostListLogic::BuildPostLists() {
  TextList& postList = controls_.PostList;
  TextList& origList = origList_;
  TPosterTable& table = data_.PosterTable;

  postList.BeginUpdate();
  postList.Clear();
  postList.SetSorted(true);
  // The totals are counted afresh from the table, so a repeated build does not add to the earlier
  // sums.
  data_.TotalPosts = 0;
  data_.TotalViews = 0;
  std::vector<std::string> lines;
  lines.reserve(static_cast<std::size_t>(table.PosterCount()));
  for (const TPostrecord& record : table) {
    lines.push_back(MakePostsLine(record));
    data_.TotalPosts += record.Posts;
    data_.TotalViews += record.Views;
  }
  postList.AddLines(std::move(lines));

  // The posts order is the descending list text order.
  postList.SetSorted(false);
  // The sort left the fewest posts first; reversing puts the most first, with sorting already off
  // so that the order stays.
  postList.Reverse();
  origList.BeginUpdate();
  origList.SetSorted(false);
  // The copy has to be taken before ApplyViewsOrdering, which replaces the lines of postList and
  // reads its own from this copy.
  origList.Assign(postList);
  origList.EndUpdate();
  postList.EndUpdate();

  // Ranks stored here are line indexes from 0, so the poster with the most posts gets 0.
  StoreProvisionalRanks(origList, table, [](TPostrecord& r, std::int32_t i) { r.PostsRank = i; });
  ApplyViewsOrdering();
  // This reads the list just after the views ordering, and leaves it in that order for the caller.
  StoreProvisionalRanks(postList, table, [](TPostrecord& r, std::int32_t i) { r.ViewsRank = i; });
}

void PostListLogic::ApplyViewsOrdering() {
  TextList& postList = controls_.PostList;
  const TextList& origList = origList_;
  postList.BeginUpdate();
  postList.SetSorted(false);
  std::vector<std::string> lines;
  lines.reserve(origList.Count());
  // Starting from the saved posts lines, not from the list on show, gives the same result
  // whichever layout is showing, even when Views is clicked twice.
  for (const std::string& line : origList.Lines()) lines.push_back(MakeViewsLine(line));
  postList.SetLines(std::move(lines));
  SetHeaderOrder(3, 2, 1, 4, 5);
  // Switching sorting on puts the new lines in rising order; switching it off lets the reversal
  // that follows stand.
  postList.SetSorted(true);
  postList.SetSorted(false);
  FlipPostList();
  postList.EndUpdate();
}

void PostListLogic::RestoreOriginalList1Click() {
  TextList& postList = controls_.PostList;
  postList.BeginUpdate();
  // The saved lines are already in the posts order, so no sort is needed.
  postList.Assign(origList_);
  SetHeaderOrder(1, 2, 3, 4, 5);
  postList.EndUpdate();
}

void PostListLogic::FlipPostList() {
  TextList& postList = controls_.PostList;
  postList.SetSorted(false);
  postList.Reverse();
}

void PostListLogic::SetHeaderOrder(int a, int b, int c, int d, int e) {
  if (savedHeaders_.size() < 5) return;
  std::vector<HeaderSection> sections;
  for (const int entry : {a, b, c, d, e}) {
    // An entry outside 1 to 5 returns before SetSections, so the headers are never changed
    // halfway.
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
