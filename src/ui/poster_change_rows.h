#pragma once

#include <array>
#include <optional>
#include <string>

#include "core/post_log.h"
#include "core/post_period.h"
#include "core/poster_table.h"
#include "core/activity.h"

namespace quorvex {

// The columns of the lists of new and quiet posters.
inline constexpr std::array<const char*, 5> kChangeColumns = {
    "Name", "Posts in period", "Posts before", "First post", "Last post"};

// A poster's row in those lists: name, posts in the period and in the one
// before, and the days of the first and last post of the whole paste.
std::array<std::string, 5> ChangeRow(const PosterChange& change, const TPosterTable& posters);

// The days whose posters the lists compare with the days before them, and
// what the panel says of it.
struct Comparison {
  Period period;
  std::string caption;
};

// The chosen period; without one ("All dates"), the paste's last 30 days.
// Nothing when the paste holds no dated post.
std::optional<Comparison> ChooseComparison(const std::optional<Period>& chosen, const PostLog& log);

}  // namespace quorvex
