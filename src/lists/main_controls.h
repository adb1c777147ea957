#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "controls/gauge.h"
#include "controls/label.h"
#include "controls/panel.h"
#include "controls/text_list.h"
#include "controls/text_pane.h"
#include "lists/list_stack.h"

namespace quorvex {

// The share label's caption until a selection's share replaces it.
inline constexpr std::string_view kSelectedPercentCaption = "Selected % : ";

// The main window's controls as the logic drives them. The Qt window draws
// these models and forwards the user's actions to the logic objects.
struct MainControls {
  TextList PostList{5};
  TextList MostPopularList{2};
  TextList ViewsPerPostListBox{3};
  ListStack Lists;  // which of the stacked lists is in front
  TextPane Memo2;
  Gauge ProgressBar;
  Label SelectedPercentLabel{std::string(kSelectedPercentCaption)};
  Panel HelpPanel;
};

// The post list's header sections as laid out, in column order.
std::vector<HeaderSection> PostListLayoutSections();

}  // namespace quorvex
