/*
 * Lays the slots out group by group, so that one mark per slot, never cleared, tells repeats
 * within a group.
 */
#include "distinct_posters.h"

#include <algorithm>

namespace quorvex {

// Each post's group must be below `groups` and its slot not negative, as both are used as indexes
// unchecked.
std::vector<std::int64_t> DistinctPostersPerGroup(std::size_t groups,
                                                  const std::vector<GroupedPost>& posts) {
  // Counts go one place up, so that the sums make start[g] the group's first index: groups 1, 0, 1
  // give {0, 1, 3}.
  std::vector<std::size_t> start(groups + 1, 0);
  std::int32_t mostSlot = -1;
  for (const GroupedPost& post : posts) {
    ++start[post.group + 1];
    mostSlot = std::max(mostSlot, post.slot);
  }
  for (std::size_t g = 0; g < groups; ++g) start[g + 1] += start[g];
  std::vector<std::int32_t> slots(posts.size());
  std::vector<std::size_t> next(start.begin(), start.end() - 1);
  for (const GroupedPost& post : posts) slots[next[post.group]++] = post.slot;
  std::vector<std::int64_t> distinct(groups, 0);
  // `groups` is no group's number, so no slot starts out counted.
  std::vector<std::size_t> countedIn(static_cast<std::size_t>(mostSlot + 1), groups);
  for (std::size_t g = 0; g < groups; ++g) {
    for (std::size_t k = start[g]; k < start[g + 1]; ++k) {
      std::size_t& mark = countedIn[static_cast<std::size_t>(slots[k])];
      if (mark == g) continue;
      mark = g;
      ++distinct[g];
    }
  }
  return distinct;
}

}  // namespace quorvex
