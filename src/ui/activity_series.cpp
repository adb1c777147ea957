/*
 * Turns a paste's post log into the numbers the activity chart draws and the words it shows for
 * one step. MakeActivitySeries counts the whole paste first; the step and rows that come out of
 * that count are then the frame into which each chosen poster's counts are fitted. So every series
 * it makes is as long as its rows, and HoverLines relies on this when it reads one index from each
 * series.
 */
#include "ui/activity_series.h"

#include <algorithm>

#include "ui/chart_axis.h"

namespace quorvex {
namespace {

constexpr DayNumber kMostDaysForDaySteps = 120;
constexpr DayNumber kMostDaysForWeekSteps = 3 * 365;

// The poster's posts per step, on the steps of the whole paste's rows.
std::vector<std::int64_t> PosterValues(const PostLog& log, ActivityStep step, int slot,
                                       const std::vector<ActivityRow>& rows) {
  // A step for which the poster has no row of its own keeps this zero.
  std::vector<std::int64_t> values(rows.size(), 0);
  // The poster's days lie within the paste's, so the step fits them too.
  const std::vector<ActivityRow> own = Activity(log, step, PostFilter{std::nullopt, {slot}}).rows;
  const auto byStart = [](const ActivityRow& row, DayNumber start) { return row.start < start; };
  for (const ActivityRow& row : own) {
    // The binary search needs rows in ascending order of start. The equality test below keeps a
    // start that is missing from rows from being counted on the next step.
    const auto at = std::lower_bound(rows.begin(), rows.end(), row.start, byStart);
    if (at != rows.end() && at->start == row.start) {
      values[static_cast<std::size_t>(at - rows.begin())] = row.posts;
    }
  }
  return values;
}

}  // namespace

std::int64_t ActivitySeries::Highest() const {
  std::int64_t highest = 0;
  for (const ChartSeries& line : series) {
    for (const std::int64_t value : line.values) highest = std::max(highest, value);
  }
  return highest;
}

ActivityStep DefaultStep(const PostLog& log) {
  if (!log.HasDates()) return ActivityStep::Day;
  // The limits themselves still belong to the finer step: a difference of 120 gives days and 121
  // weeks, 1095 gives weeks and 1096 months.
  const DayNumber days = log.last - log.first;
  if (days > kMostDaysForWeekSteps) return ActivityStep::Month;
  if (days > kMostDaysForDaySteps) return ActivityStep::Week;
  return ActivityStep::Day;
}

ActivitySeries MakeActivitySeries(const PostLog& log, const TPosterTable& posters,
                                  ActivityStep step, const std::vector<int>& slots,
                                  std::optional<Period> shaded) {
  ActivitySeries chart;
  ActivityTable activity = Activity(log, step, PostFilter{});
  // A step too fine for the paste's dates is made coarser, as the command line does.
  chart.step = activity.step;
  // Taken while activity is still whole, before its rows are moved out.
  chart.coarserMessage = CoarserStepMessage(activity);
  chart.shaded = shaded;
  chart.rows = std::move(activity.rows);
  ChartSeries posts{"Posts", {}};
  ChartSeries people{"Posters", {}};
  for (const ActivityRow& row : chart.rows) {
    posts.values.push_back(row.posts);
    people.values.push_back(row.posters);
  }
  chart.series.push_back(std::move(posts));
  chart.series.push_back(std::move(people));
  for (const int slot : slots) {
    // Skipped slots leave no gap: with slots 5, -1 and 7, poster 7 becomes series 3, not 4.
    if (slot < 0 || slot >= posters.PosterCount()) continue;
    chart.series.push_back({posters[slot].Name, PosterValues(log, chart.step, slot, chart.rows)});
  }
  return chart;
}

std::string StepCaption(DayNumber start, ActivityStep step) {
  switch (step) {
    case ActivityStep::Day:
      return LongDayText(start);
    case ActivityStep::Week:
      return "Week of " + LongDayText(start);
    case ActivityStep::Month:
      return TickText(start, DateTickUnit::Month);
  }
  return {};
}

std::vector<std::string> HoverLines(const ActivitySeries& series, std::size_t row) {
  std::vector<std::string> lines;
  if (row >= series.rows.size()) return lines;
  lines.push_back(StepCaption(series.rows[row].start, series.step));
  for (const ChartSeries& line : series.series) {
    lines.push_back(line.name + ": " + std::to_string(line.values[row]));
  }
  return lines;
}

}  // namespace quorvex
