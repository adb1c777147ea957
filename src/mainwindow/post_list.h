#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "controls/text_list.h"
#include "core/poster_data.h"
#include "mainwindow/main_controls.h"

namespace quorvex {

// One poster as a post list line in the posts layout:
// posts (blank-padded to 5); name; views; percent of posts; percent of views.
std::string MakePostsLine(const TPostrecord& record);

// The views layout of a posts-layout line: views (blank-padded to 8); name;
// posts; percent of posts; percent of views.
std::string MakeViewsLine(std::string_view postsLine);

// True while the post list shows the views layout (its first column is "Views").
bool ShowsViewsLayout(const TextList& postList);

// The posts-layout form of a line as the post list shows it in either layout.
std::string PostsLayoutForm(std::string_view line, bool viewsLayout);

// The post list and its hidden twin OrigList: building them at Make List, the
// views ordering, restore, reversal and the header clicks.
class PostListLogic {
 public:
  // OrigList is the program's shared list of the posts-layout lines in posts order.
  PostListLogic(PosterData& data, MainControls& controls, TextList& origList);

  // Saves the post list's header sections as laid out; run once at start-up.
  void SaveHeaderLayout();

  // The list-building stage of Make List: OrigList and PostList in the posts
  // order, the totals again, and the provisional PostsRank and ViewsRank.
  void BuildPostLists();

  // Most views first; equal views in descending name order.
  void ApplyViewsOrdering();
  void RestoreOriginalList1Click();
  void FlipPostList();
  // Sections 1..5 get the saved captions and widths of entries a..e (1-based).
  void SetHeaderOrder(int a, int b, int c, int d, int e);
  // "Views" orders by views, "Number" restores; other captions do nothing.
  void PostListHeaderSectionClick(const HeaderSection& section);

  const std::vector<HeaderSection>& SavedHeaders() const { return savedHeaders_; }

 private:
  PosterData& data_;
  MainControls& controls_;
  TextList& origList_;
  std::vector<HeaderSection> savedHeaders_;  // HeaderTexts and HeaderWidths
};

}  // namespace quorvex
