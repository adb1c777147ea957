#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "messages.h"

namespace quorvex {

// The single most-viewed post of the last parse: its view count, its whole
// cleaned header line, and the table slot of its poster (-1 when no post had
// more than 0 views). The poster is kept as a slot, not as a copy of the name:
// a name may be as long as a page.
struct HighestPost {
  std::int32_t HighestPostViews = 0;
  std::string HighestPostHeader;
  int HighestPostSlot = -1;
};

// Receives the progress position 0..100 before each line is read.
using ProgressFn = std::function<void(int)>;

// Sets the progress position to 100 x i / m with the fraction cut off; with m = 0
// it shows "Error in updateTrackBar " instead.
void updateTrackBar(long long i, long long m, const ProgressFn& progress,
                    const ShowMessageFn& showMessage);

}  // namespace quorvex
