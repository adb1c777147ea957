#pragma once

#include <string>
#include <vector>

#include "controls/gauge.h"
#include "controls/label.h"
#include "controls/panel.h"
#include "controls/text_list.h"
#include "controls/text_pane.h"
#include "lists/list_stack.h"

namespace quorvex {

// The main window's controls as the logic drives them. The Qt window draws
// these models and forwards the user's actions to the logic objects.
struct MainControls {
  TextList PostList{5};
  TextList MostPopularList{2};
  TextList ViewsPerPostListBox{3};
  ListStack Lists;  // which of the stacked lists is in front
  TextPane Memo2;
  Gauge ProgressBar;
  Label SelectedPercentLabel{"Selected % : "};
  Panel HelpPanel;
};

// The post list's header sections as laid out, in column order.
std::vector<HeaderSection> PostListLayoutSections();

}  // namespace quorvex
