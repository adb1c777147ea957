#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "controls/text_list.h"
#include "core/name_search.h"
#include "core/poster_data.h"
#include "core/poster_texts.h"
#include "lists/main_controls.h"

namespace quorvex {

// True while the post list shows the views layout (its first column is "Views").
bool ShowsViewsLayout(const TextList& postList);

// The post list: its two orders and layouts drawn from the records, restore,
// reversal and the header clicks.
class PostListLogic {
 public:
  PostListLogic(PosterData& data, MainControls& controls);

  // Saves the post list's header sections as laid out; run once at start-up.
  void SaveHeaderLayout();

  // Make List's stage: the post list in the posts order under the posts-layout headers.
  void BuildPostLists() { RestoreOriginalList1Click(); }

  // Most views first; equal views in descending name order.
  void ApplyViewsOrdering();
  // Most posts first, under the posts-layout headers.
  void RestoreOriginalList1Click();
  void FlipPostList();
  // Sections 1..5 get the saved captions and widths of entries a..e (1-based).
  void SetHeaderOrder(int a, int b, int c, int d, int e);
  // Selects (alone) and focuses the next or previous row whose poster's name
  // holds `part`, letters without regard to case, going round at the end;
  // false when no poster's does.
  bool FindPoster(std::string_view part, SearchFrom from);

  // "Views" orders by views, "Number" restores; other captions do nothing.
  void PostListHeaderSectionClick(const HeaderSection& section);

  const std::vector<HeaderSection>& SavedHeaders() const { return savedHeaders_; }

 private:
  // The list shows the current statistics' posters in `slots`, in `layout`.
  void Show(std::vector<int> slots, ListLayout layout);

  PosterData& data_;
  MainControls& controls_;
  std::vector<HeaderSection> savedHeaders_;  // HeaderTexts and HeaderWidths
};

}  // namespace quorvex
