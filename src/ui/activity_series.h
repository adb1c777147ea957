#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/post_log.h"
#include "core/post_period.h"
#include "core/poster_table.h"
#include "core/activity.h"

namespace quorvex {

// One line of the activity chart: a value per step of the chart.
struct ChartSeries {
  std::string name;
  std::vector<std::int64_t> values;
};

// What the activity chart draws, apart from how: the whole paste's posts and
// distinct posters per step, the chosen posters' posts per step on the same
// steps, and the period to shade.
struct ActivitySeries {
  ActivityStep step = ActivityStep::Day;
  // Where the step asked for would make too many rows and a coarser one is
  // drawn: what is said about it (CoarserStepMessage); empty otherwise.
  std::string coarserMessage;
  std::vector<ActivityRow> rows;    // the whole paste's, one per step
  std::vector<ChartSeries> series;  // posts, posters, then one per chosen poster
  std::optional<Period> shaded;

  static constexpr std::size_t kPosts = 0;
  static constexpr std::size_t kPosters = 1;

  bool Empty() const { return rows.empty(); }
  // The first day of the steps, and the day after the last.
  DayNumber FirstDay() const { return rows.front().start; }
  DayNumber EndDay() const { return NextStep(rows.back().start, step); }
  std::int64_t Highest() const;
};

// Day steps for a paste of up to about four months, weeks up to about three
// years, months beyond.
ActivityStep DefaultStep(const PostLog& log);

// The series of the paste in `log` counted per `step`, or per a coarser step
// where that would make too many rows (see Activity); `slots` are the chosen
// posters' slots in `posters`, the paste's poster table.
ActivitySeries MakeActivitySeries(const PostLog& log, const TPosterTable& posters,
                                  ActivityStep step, const std::vector<int>& slots,
                                  std::optional<Period> shaded);

// The step's dates as the chart names them: "Mar 12, 2004", "Week of Mar 8,
// 2004" or "Mar 2004".
std::string StepCaption(DayNumber start, ActivityStep step);

// What hovering over step `row` says: its dates, then each series' name and value.
std::vector<std::string> HoverLines(const ActivitySeries& series, std::size_t row);

}  // namespace quorvex
