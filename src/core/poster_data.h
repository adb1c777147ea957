#pragma once

#include <memory>
#include <string>

#include "poster_stats.h"

namespace quorvex {

// The program-wide store: the statistics of the last Make List. A list or a
// grid row that shows them keeps them, so that what it shows stays whole when
// Make List or Clear All puts others in their place.
class PosterData {
 public:
  PosterData() : stats_(std::make_shared<PosterStats>()) {}

  const PosterStats& Stats() const { return *stats_; }
  std::shared_ptr<const PosterStats> Shared() const { return stats_; }

  TPosterTable& Table() { return stats_->PosterTable; }
  const TPosterTable& Table() const { return stats_->PosterTable; }
  const PosterOrders& Orders() const { return stats_->Orders; }
  std::int64_t TotalPosts() const { return stats_->TotalPosts; }
  std::int64_t TotalViews() const { return stats_->TotalViews; }
  const HighestPost& Highest() const { return stats_->Highest; }
  const std::string& HighestPostPoster() const { return stats_->HighestPostPoster(); }

  // Make List's result (or a loaded grid's, or Clear All's empty one) takes
  // the place of the last one.
  void Publish(std::shared_ptr<PosterStats> stats) { stats_ = std::move(stats); }

 private:
  std::shared_ptr<PosterStats> stats_;
};

}  // namespace quorvex
