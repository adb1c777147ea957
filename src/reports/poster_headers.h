#pragma once

#include <string_view>
#include <vector>

#include "alldata/all_data_controls.h"
#include "controls/page_editor.h"
#include "core/text_lines.h"
#include "lists/main_controls.h"

namespace quorvex {

// The headers of a poster's posts: for every line of the pages that holds
// `name` (exactly, letter case counting), the line before it. A match on the
// first line has no line before it and gives an empty header; an empty name
// matches nothing.
std::vector<std::string_view> FindHeaders(const TextLines& lines, std::string_view name);

// The lists of a poster's headers, read from the page editor's lines as the
// user left them: the post-list form into the main window's output pane, the
// grid form into the all-data screen's.
class PosterHeaders {
 public:
  PosterHeaders(const PageEditor& editor, MainControls& main, AllDataControls& screen);

  // "Show headers for selected poster": the post list's focused poster.
  void Showheadersforselectedposter1Click();
  // The grid form for the poster named `name`.
  void GridMemoShowheaders(std::string_view name);

 private:
  const PageEditor& editor_;
  MainControls& main_;
  AllDataControls& screen_;
};

}  // namespace quorvex
