#include "post_period.h"

#include <algorithm>

#include "page_parser.h"

namespace quorvex {
namespace {

constexpr DayNumber kWeek = 7;
constexpr DayNumber kMonth = 30;
constexpr DayNumber kYear = 365;

Period LastDays(const PostLog& log, DayNumber days) {
  return {log.last - (days - 1), log.last};
}

DayNumber FirstOfMonth(DayNumber day) {
  const CivilDate date = CivilFromDays(day);
  return DaysFromCivil(date.year, date.month, 1);
}

}  // namespace

std::optional<Period> ResolvePeriod(const PeriodChoice& choice, const PostLog& log) {
  switch (choice.kind) {
    case PeriodKind::AllDates:
      return std::nullopt;
    case PeriodKind::Last7Days:
    case PeriodKind::Last30Days:
    case PeriodKind::Last365Days:
      if (!log.HasDates()) return std::nullopt;
      return LastDays(log, choice.kind == PeriodKind::Last7Days    ? kWeek
                           : choice.kind == PeriodKind::Last30Days ? kMonth
                                                                   : kYear);
    case PeriodKind::Month: {
      const CivilDate date = CivilFromDays(choice.month);
      const DayNumber first = DaysFromCivil(date.year, date.month, 1);
      return Period{first, first + static_cast<DayNumber>(DaysInMonth(date.year, date.month)) - 1};
    }
    case PeriodKind::FromTo: {
      if (!choice.from && !choice.to) {
        if (!log.HasDates()) return std::nullopt;
        return Period{log.first, log.last};
      }
      // An open end stands at the paste's first or last day, or at the other
      // end when that lies beyond them.
      const DayNumber from = choice.from      ? *choice.from
                             : log.HasDates() ? std::min(log.first, *choice.to)
                                              : *choice.to;
      const DayNumber to = choice.to        ? *choice.to
                           : log.HasDates() ? std::max(log.last, *choice.from)
                                            : *choice.from;
      return Period{from, to};
    }
  }
  return std::nullopt;
}

std::vector<DayNumber> MonthsWithPosts(const PostLog& log) {
  std::vector<DayNumber> months;
  if (!log.HasDates()) return months;
  // The days with a post marked first: a million posts fall on a few
  // thousand days, and only those are turned into months.
  std::vector<bool> posted(static_cast<std::size_t>(log.last - log.first) + 1, false);
  DayNumber marked = kNoDay;
  for (const DayNumber day : log.days) {
    // Posts come in runs of the same day: each run is marked once.
    if (day == marked || day == kNoDay) continue;
    posted[static_cast<std::size_t>(day - log.first)] = true;
    marked = day;
  }
  for (std::size_t k = 0; k < posted.size(); ++k) {
    if (!posted[k]) continue;
    const DayNumber month = FirstOfMonth(log.first + static_cast<DayNumber>(k));
    if (months.empty() || months.back() != month) months.push_back(month);
  }
  return months;
}

std::string PeriodText(const Period& period) {
  return IsoDate(period.from) + " to " + IsoDate(period.to);
}

std::string UndatedPostsMessage(std::size_t undated) {
  return std::to_string(undated) + (undated == 1 ? " post has" : " posts have") +
         " no date that could be read, so the period leaves " + (undated == 1 ? "it" : "them") +
         " out.";
}

std::shared_ptr<PosterStats> PeriodStatistics(const TPosterTable& paste, const PostLog& log,
                                              const TextLines& lines, const Period& period) {
  auto stats = std::make_shared<PosterStats>();
  TPosterTable& table = stats->PosterTable;
  std::int32_t highestViews = 0;
  std::size_t highestPost = 0;
  int highestSlot = -1;
  // Each paste poster's slot in the period's table, found by name once.
  std::vector<int> slotOf(static_cast<std::size_t>(paste.PosterCount()), -1);
  for (std::size_t k = 0; k < log.posts.size(); ++k) {
    if (!period.Holds(log.days[k])) continue;
    const PostEntry& post = log.posts[k];
    int& slot = slotOf[static_cast<std::size_t>(post.slot)];
    if (slot < 0) {
      slot = table.CountPost(paste[post.slot].Name, post.views);
    } else {
      table[slot].Posts += 1;
      table[slot].Views += post.views;
    }
    // The first post with the most views wins, as in the parse.
    if (post.views > highestViews) {
      highestViews = post.views;
      highestPost = k;
      highestSlot = slot;
    }
  }
  if (highestSlot >= 0) {
    stats->Highest.HighestPostViews = highestViews;
    stats->Highest.HighestPostHeader = PostHeader(PostLine(lines.Text(), log.posts[highestPost]));
    stats->Highest.HighestPostSlot = highestSlot;
  }
  ComputeStatistics(*stats);
  stats->Period = PeriodText(period);
  return stats;
}

}  // namespace quorvex
