#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace quorvex {

// A post counted in a group (a day, a thread): the group and its poster's slot.
struct GroupedPost {
  std::uint32_t group = 0;
  std::int32_t slot = 0;
};

// How many different posters each of `groups` groups holds: the posts sorted
// by group (a counting sort), then a mark per poster, linear in the posts.
std::vector<std::int64_t> DistinctPostersPerGroup(std::size_t groups,
                                                  const std::vector<GroupedPost>& posts);

}  // namespace quorvex
