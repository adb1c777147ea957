/*
 * Swaps in fresh statistics without the poster rows, carrying over the totals and the highest
 * post.
 */
#include "poster_data.h"

namespace quorvex {

void PosterData::ClearTable() {
  auto cleared = std::make_shared<PosterStats>();
  cleared->TotalPosts = stats_->TotalPosts;
  cleared->TotalViews = stats_->TotalViews;
  cleared->Highest.HighestPostViews = stats_->Highest.HighestPostViews;
  cleared->Highest.HighestPostHeader = stats_->Highest.HighestPostHeader;
  cleared->Highest.KeptPoster = stats_->HighestPostPoster();
  // Replaced rather than emptied in place, so holders of Shared() keep their rows.
  stats_ = std::move(cleared);
}

}  // namespace quorvex
