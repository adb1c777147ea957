#pragma once

#include <string>

#include "controls/desktop.h"
#include "core/poster_data.h"
#include "lists/main_controls.h"

namespace quorvex {

// "3 people posted 100% of posts, 100% of views"
std::string ShareText(std::size_t people, double postsPercent, double viewsPercent);

// The post list's percentage commands: the share of the selected posters, the
// top and bottom selections and copying the selected names.
class PercentSelection {
 public:
  PercentSelection(PosterData& data, MainControls& controls, Desktop& desktop);

  void Findpercentageforselectedposters1Click();
  void ShowTop501Click();
  void ShowTopANYPercent1Click();
  void Showbottom501Click();
  void ShowbottomANYPercent1Click();
  void Copynamesofselectedposterstoclipboard1Click();

  enum class Direction { Top, Bottom };
  // Selects the shortest run of lines from the top (or bottom) whose posts add
  // up to more than `threshold` percent of all posts, then shows the share.
  void SelectCumulative(double threshold, Direction direction);

 private:
  void AskThresholdAndSelect(Direction direction);

  PosterData& data_;
  MainControls& controls_;
  Desktop& desktop_;
};

}  // namespace quorvex
