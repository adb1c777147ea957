#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "post_log.h"
#include "post_period.h"
#include "poster_table.h"

namespace quorvex {

// How the activity is counted: per day, per week (from Monday) or per month.
enum class ActivityStep { Day, Week, Month };

// The first day of the step that holds `day`.
DayNumber StepStart(DayNumber day, ActivityStep step);
// The first day of the next step.
DayNumber NextStep(DayNumber start, ActivityStep step);
// How a step's first day is written: YYYY-MM-DD, or YYYY-MM for a month.
std::string StepText(DayNumber start, ActivityStep step);

struct ActivityRow {
  DayNumber start = 0;  // the step's first day
  std::int64_t posts = 0;
  std::int64_t posters = 0;  // distinct posters
  std::int64_t views = 0;
};

// Which posts count: those in the period (every dated one without it), and
// only the given posters' when `posters` is not empty.
struct PostFilter {
  std::optional<Period> period;
  std::vector<int> posters;  // paste poster slots; empty for every poster
};

// The most rows an activity has. A row a month always fits (the years 1 to
// 9999 that dates are read in hold 119,988 months); a row a day fits about
// 328 years, a row a week about 2,300. A paste with a stray date centuries
// away would otherwise ask for millions of empty rows.
inline constexpr std::size_t kMostActivityRows = 120000;

// How many steps there are from the one that holds `first` to the one that
// holds `last`, both included.
std::size_t StepCount(const Period& span, ActivityStep step);

// The step activity from `span.from` to `span.to` is counted in: `asked`, or,
// where that would make more than kMostActivityRows rows, the finest coarser
// step that does not.
ActivityStep FittingStep(const Period& span, ActivityStep asked);

// The activity of the posts a filter takes: counted in the step asked for,
// or a coarser one where that would make too many rows (FittingStep).
struct ActivityTable {
  ActivityStep asked = ActivityStep::Day;
  ActivityStep step = ActivityStep::Day;  // what the rows are counted in
  std::optional<Period> span;             // the first and last day with a post; none without one
  // One row per step from the first to the last step with a post, empty steps
  // included; no row without a dated post.
  std::vector<ActivityRow> rows;

  bool Coarser() const { return step != asked; }
};

ActivityTable Activity(const PostLog& log, ActivityStep asked, const PostFilter& filter);

// What is said when the activity is counted in a coarser step than asked:
// "From 0001-03-04 to 9999-03-04 a row a day makes 3652059 rows, more than
// 120000: the activity is counted per month instead."
std::string CoarserStepMessage(const ActivityTable& table);

// Posts per weekday (0 Monday to 6 Sunday) and hour of the forum's clock;
// posts without a time are left out.
using HourMap = std::array<std::array<std::int64_t, 24>, 7>;
HourMap PostHours(const PostLog& log, const PostFilter& filter);
std::string WeekdayName(unsigned weekday);

// A poster who is new in the period, or has gone quiet in it.
struct PosterChange {
  int slot = 0;
  std::int64_t postsInPeriod = 0;
  std::int64_t postsBefore = 0;  // in the period of the same length just before it
  DayNumber firstPost = kNoDay;  // in the whole paste
  DayNumber lastPost = kNoDay;
};

struct PosterChanges {
  Period period;
  Period before;
  std::vector<PosterChange> newPosters;    // most posts in the period first, then by name
  std::vector<PosterChange> quietPosters;  // most posts before first, then by name
};

// The posters who post in the period and did not in the one before it, and
// those who did and do not now.
PosterChanges ComparePeriods(const TPosterTable& paste, const PostLog& log, const Period& period);

}  // namespace quorvex
