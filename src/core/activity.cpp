/*
 * Counts the dated posts of a log in three ways: per calendar step, per weekday and hour, and per
 * poster in two neighbouring periods. The first two pass each post through one filter test, which
 * relies on log.days and log.posts running in parallel. The step count reads the log twice: first
 * for the earliest and latest day, which settle the step and the rows, then to add each post to
 * its row. Row starts and row indexes come from the same step arithmetic, so they have to change
 * together.
 */
#include "activity.h"

#include <algorithm>

#include "distinct_posters.h"

namespace quorvex {
namespace {

constexpr int kSecondsPerHour = 3600;
constexpr int kHoursPerDay = 24;

// Whether the filter takes the post: a dated post in the period, by one of its posters.
class PostTest {
 public:
  // Turns the poster list into a table indexed by slot, so that a post costs one lookup: posters
  // {2, 5} give six entries, true at 2 and 5. The log and the filter are held by reference and
  // must outlive the test.
  PostTest(const PostLog& log, const PostFilter& filter) : log_(log), filter_(filter) {
    if (filter.posters.empty()) return;
    int most = 0;
    for (const int slot : filter.posters) most = std::max(most, slot);
    wanted_.assign(static_cast<std::size_t>(most) + 1, false);
    for (const int slot : filter.posters) {
      if (slot >= 0) wanted_[static_cast<std::size_t>(slot)] = true;
    }
  }

  bool Takes(std::size_t post) const {
    const DayNumber day = log_.days[post];
    if (day == kNoDay) return false;
    if (filter_.period && !filter_.period->Holds(day)) return false;
    if (filter_.posters.empty()) return true;
    // The table ends at the highest wanted slot, so a later poster's post fails the size check
    // instead of reading past it.
    const auto slot = static_cast<std::size_t>(log_.posts[post].slot);
    return slot < wanted_.size() && wanted_[slot];
  }

 private:
  const PostLog& log_;
  const PostFilter& filter_;
  std::vector<bool> wanted_;
};

}  // namespace

DayNumber StepStart(DayNumber day, ActivityStep step) {
  switch (step) {
    case ActivityStep::Day:
      return day;
    case ActivityStep::Week:
      // Weekdays count from Monday as 0: a Wednesday is 2, so its week starts two days earlier.
      return day - static_cast<DayNumber>(WeekdayOf(day));
    case ActivityStep::Month: {
      const CivilDate date = CivilFromDays(day);
      return DaysFromCivil(date.year, date.month, 1);
    }
  }
  return day;
}

DayNumber NextStep(DayNumber start, ActivityStep step) {
  switch (step) {
    case ActivityStep::Day:
      return start + 1;
    case ActivityStep::Week:
      return start + 7;
    case ActivityStep::Month: {
      const CivilDate date = CivilFromDays(start);
      // Holds only when `start` is the first of its month: from 31 January, 31 days more would
      // land in March and skip February.
      return start + static_cast<DayNumber>(DaysInMonth(date.year, date.month));
    }
  }
  return start + 1;
}

std::string StepText(DayNumber start, ActivityStep step) {
  return step == ActivityStep::Month ? IsoMonth(start) : IsoDate(start);
}

namespace {

// Months since the start of year 0: a month's number to count steps by.
std::int64_t MonthNumber(DayNumber day) {
  const CivilDate date = CivilFromDays(day);
  // Counting the month from 0 leaves no gap at the turn of the year: December 2023 is 24287,
  // January 2024 is 24288.
  return std::int64_t{date.year} * 12 + date.month - 1;
}

// The row of the step that holds `day`, counted from the step that holds `first`.
std::size_t StepIndex(DayNumber first, DayNumber day, ActivityStep step) {
  // `day` must not lie before `first`: a negative difference would turn into a huge index.
  switch (step) {
    case ActivityStep::Day:
      return static_cast<std::size_t>(std::int64_t{day} - first);
    case ActivityStep::Week:
      // Both days go back to their Mondays before the division. A Sunday and the Monday after it
      // are one day apart yet belong to rows 0 and 1, which 1 / 7 would miss.
      return static_cast<std::size_t>(
          (std::int64_t{StepStart(day, step)} - StepStart(first, step)) / 7);
    case ActivityStep::Month:
      return static_cast<std::size_t>(MonthNumber(day) - MonthNumber(first));
  }
  return 0;
}

const char* StepName(ActivityStep step) {
  switch (step) {
    case ActivityStep::Day:
      return "day";
    case ActivityStep::Week:
      return "week";
    case ActivityStep::Month:
      return "month";
  }
  return "";
}

}  // namespace

std::size_t StepCount(const Period& span, ActivityStep step) {
  return StepIndex(span.from, span.to, step) + 1;
}

ActivityStep FittingStep(const Period& span, ActivityStep asked) {
  ActivityStep step = asked;
  // Relies on the enumerators running from fine to coarse. 400 years per day make 146,097 rows,
  // too many, but only about 20,871 per week, so the loop stops there.
  while (step != ActivityStep::Month && StepCount(span, step) > kMostActivityRows) {
    step = static_cast<ActivityStep>(static_cast<int>(step) + 1);
  }
  return step;
}

ActivityTable Activity(const PostLog& log, ActivityStep asked, const PostFilter& filter) {
  const PostTest test(log, filter);
  ActivityTable table;
  table.asked = asked;
  table.step = asked;
  DayNumber first = kNoDay;
  DayNumber last = kNoDay;
  for (std::size_t k = 0; k < log.posts.size(); ++k) {
    if (!test.Takes(k)) continue;
    const DayNumber day = log.days[k];
    first = first == kNoDay ? day : std::min(first, day);
    last = last == kNoDay ? day : std::max(last, day);
  }
  // With no post taken, `step` still equals `asked`, so Coarser() is false and no message is made.
  if (first == kNoDay) return table;
  table.span = Period{first, last};
  const ActivityStep step = FittingStep(*table.span, asked);
  table.step = step;
  // Each post's row is worked out from its day: no table of the days, which
  // a paste that spans centuries would make large.
  std::vector<ActivityRow>& rows = table.rows;
  rows.reserve(StepCount(*table.span, step));
  // The first row may start before `first`, and the last one holds `last`. That makes StepCount
  // rows, which keeps each StepIndex below within the vector.
  for (DayNumber start = StepStart(first, step); start <= last; start = NextStep(start, step)) {
    rows.push_back({start, 0, 0, 0});
  }
  std::vector<GroupedPost> grouped;
  for (std::size_t k = 0; k < log.posts.size(); ++k) {
    if (!test.Takes(k)) continue;
    const auto r = static_cast<std::uint32_t>(StepIndex(first, log.days[k], step));
    ActivityRow& row = rows[r];
    ++row.posts;
    row.views += log.posts[k].views;
    // One entry per post, so a poster with several posts in a step appears several times until the
    // distinct count below.
    grouped.push_back({r, log.posts[k].slot});
  }
  const std::vector<std::int64_t> posters = DistinctPostersPerGroup(rows.size(), grouped);
  for (std::size_t r = 0; r < rows.size(); ++r) rows[r].posters = posters[r];
  return table;
}

std::string CoarserStepMessage(const ActivityTable& table) {
  if (!table.span || !table.Coarser()) return {};
  return "From " + IsoDate(table.span->from) + " to " + IsoDate(table.span->to) + " a row a " +
         StepName(table.asked) + " makes " + std::to_string(StepCount(*table.span, table.asked)) +
         " rows, more than " + std::to_string(kMostActivityRows) +
         ": the activity is counted per " + StepName(table.step) + " instead.";
}

HourMap PostHours(const PostLog& log, const PostFilter& filter) {
  const PostTest test(log, filter);
  HourMap hours{};
  for (std::size_t k = 0; k < log.posts.size(); ++k) {
    const std::int32_t seconds = log.posts[k].date.seconds;
    if (seconds < 0 || !test.Takes(k)) continue;
    const unsigned weekday = WeekdayOf(log.days[k]);
    // 49,530 seconds are 13:45:30 and fall in hour 13; the modulo keeps the index below 24.
    const auto hour = static_cast<std::size_t>(seconds / kSecondsPerHour % kHoursPerDay);
    ++hours[weekday][hour];
  }
  return hours;
}

std::string WeekdayName(unsigned weekday) {
  static constexpr const char* kNames[] = {"Monday", "Tuesday",  "Wednesday", "Thursday",
                                           "Friday", "Saturday", "Sunday"};
  return weekday < 7 ? kNames[weekday] : "";
}

PosterChanges ComparePeriods(const TPosterTable& paste, const PostLog& log, const Period& period) {
  PosterChanges changes;
  changes.period = period;
  // With a Length() of 7 and a period from day 100, this runs from day 93 to day 99, so the two
  // never share a day.
  changes.before = {period.from - period.Length(), period.from - 1};
  std::vector<PosterChange> all(static_cast<std::size_t>(paste.PosterCount()));
  for (std::size_t s = 0; s < all.size(); ++s) all[s].slot = static_cast<int>(s);
  for (std::size_t k = 0; k < log.posts.size(); ++k) {
    const DayNumber day = log.days[k];
    if (day == kNoDay) continue;
    // The slot is used as an index directly, so the log must come from the same paste as the
    // table.
    PosterChange& poster = all[static_cast<std::size_t>(log.posts[k].slot)];
    poster.firstPost = poster.firstPost == kNoDay ? day : std::min(poster.firstPost, day);
    poster.lastPost = poster.lastPost == kNoDay ? day : std::max(poster.lastPost, day);
    if (changes.period.Holds(day)) ++poster.postsInPeriod;
    if (changes.before.Holds(day)) ++poster.postsBefore;
  }
  for (const PosterChange& poster : all) {
    // New means no post in the period just before; the poster may have posted earlier still, which
    // firstPost then shows. Someone who posted in both periods, or in neither, is in neither list.
    if (poster.postsInPeriod > 0 && poster.postsBefore == 0) changes.newPosters.push_back(poster);
    if (poster.postsBefore > 0 && poster.postsInPeriod == 0) changes.quietPosters.push_back(poster);
  }
  const auto byName = [&paste](const PosterChange& a, const PosterChange& b) {
    return paste[a.slot].Name < paste[b.slot].Name;
  };
  // Posters equal in count and name stay in slot order, because the sort is stable and the list
  // was filled by slot.
  std::stable_sort(changes.newPosters.begin(), changes.newPosters.end(),
                   [&byName](const PosterChange& a, const PosterChange& b) {
                     if (a.postsInPeriod != b.postsInPeriod)
                       return a.postsInPeriod > b.postsInPeriod;
                     return byName(a, b);
                   });
  std::stable_sort(changes.quietPosters.begin(), changes.quietPosters.end(),
                   [&byName](const PosterChange& a, const PosterChange& b) {
                     if (a.postsBefore != b.postsBefore) return a.postsBefore > b.postsBefore;
                     return byName(a, b);
                   });
  return changes;
}

}  // namespace quorvex
