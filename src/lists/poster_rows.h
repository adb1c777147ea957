#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "controls/text_list.h"
#include "core/poster_stats.h"

namespace quorvex {

// A list's rows of posters in an order, each drawn from its record when it is
// asked for, with heading rows among them where the order says. The rows keep
// the statistics they were made from, so that they stay whole when Make List
// or Clear All puts others in their place.
class PosterRows : public ListRows {
 public:
  // Appends field `field` of the poster's row, which stands at `row`.
  using Render =
      std::function<void(const TPostrecord& record, std::size_t row, int field, std::string& out)>;
  // An entry of `entries` is a table slot, or -1 - k for heading k.
  PosterRows(std::shared_ptr<const PosterStats> stats, std::vector<int> entries, Render render,
             std::vector<std::vector<std::string>> headings = {});

  std::size_t Count() const override { return entries_.size(); }
  void AppendField(std::size_t row, int field, std::string& out) const override;
  int Slot(std::size_t row) const override;
  const TPostrecord* Poster(std::size_t row) const override;

  const std::shared_ptr<const PosterStats>& Stats() const { return stats_; }

  static int Heading(int k) { return -1 - k; }

 private:
  std::shared_ptr<const PosterStats> stats_;
  std::vector<int> entries_;
  Render render_;
  std::vector<std::vector<std::string>> headings_;
};

}  // namespace quorvex
