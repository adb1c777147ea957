#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "post_log.h"
#include "poster_stats.h"
#include "text_lines.h"

namespace quorvex {

// Days from `from` to `to`, both counted.
struct Period {
  DayNumber from = 0;
  DayNumber to = 0;

  bool Holds(DayNumber day) const { return day != kNoDay && day >= from && day <= to; }
  DayNumber Length() const { return to - from + 1; }
  friend bool operator==(const Period&, const Period&) = default;
};

// What the user may choose.
enum class PeriodKind { AllDates, Last7Days, Last30Days, Last365Days, Month, FromTo };

struct PeriodChoice {
  PeriodKind kind = PeriodKind::AllDates;
  DayNumber month = 0;            // a day of the month, for Month
  std::optional<DayNumber> from;  // for FromTo; without one, the paste's first day
  std::optional<DayNumber> to;    // for FromTo; without one, the paste's last day
  friend bool operator==(const PeriodChoice&, const PeriodChoice&) = default;
};

// The days a choice stands for in a paste: the last days are counted back from
// the paste's newest post, since a paste is history. Nothing for "All dates",
// or for a choice that needs the paste's dates when it has none.
std::optional<Period> ResolvePeriod(const PeriodChoice& choice, const PostLog& log);

// The first day of every calendar month that holds a post, in order.
std::vector<DayNumber> MonthsWithPosts(const PostLog& log);

// "YYYY-MM-DD to YYYY-MM-DD".
std::string PeriodText(const Period& period);

// What Make List says when a period leaves undated posts out.
std::string UndatedPostsMessage(std::size_t undated);

// The statistics of the posts in the period alone, as a Make List of only
// those posts would count them: their posters in the order of their first
// post, and the most viewed of them. The period's records follow ComputeStatistics.
std::shared_ptr<PosterStats> PeriodStatistics(const TPosterTable& paste, const PostLog& log,
                                              const TextLines& lines, const Period& period);

}  // namespace quorvex
