#pragma once

#include <string>
#include <string_view>

#include "core/poster_data.h"
#include "lists/main_controls.h"

namespace quorvex {

inline constexpr std::string_view kPositiveHeading = "POSITIVE  ;HAD HIGHER View % vs. Post %";
inline constexpr std::string_view kNegativeHeading = "NEGATIVE  ;HAD HIGHER Post % vs. View %";

// A views-per-post row as the output window shows it: the number right-aligned
// in columns 1 to 8 of a 20-column field, the name in 30 columns, the rank.
std::string OutputWindowLine(std::string_view number, std::string_view name,
                             std::string_view rank);

// "Most Popular 1" (the posts/views factor list) and "Most Popular 2" (the
// views-per-post list), drawn from the records in their orders.
class PopularityLists {
 public:
  PopularityLists(PosterData& data, MainControls& controls);

  void SeeMostPopular1Click();
  void MostPopular2SeeViewsperPost1Click();
  void MostPopularListDblClick();
  void ViewsPerPostListBoxDblClick();
  void Close1Click();
  void CopytoOutputWindow1Click();

 private:
  PosterData& data_;
  MainControls& controls_;
};

}  // namespace quorvex
