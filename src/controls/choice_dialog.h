#pragma once

#include <string>
#include <vector>

namespace quorvex {

// A group of radio buttons: its frame caption, the items, the chosen one.
struct RadioGroup {
  std::string caption;
  std::vector<std::string> items;
  int itemIndex = 0;
};

// A small modal dialog of radio groups with "Okay" and "Cancel" (the "Sort
// Order" and search-site dialogs). The program creates each once and keeps
// it, so a dialog opens with the choices made when it was last confirmed.
struct ChoiceDialog {
  std::string caption;
  // Where it stands on the screen and its size, in pixels.
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  // A line above the groups; none when empty.
  std::string heading;
  std::vector<RadioGroup> groups;
};

}  // namespace quorvex
