/*
 * Settles whether a paste writes the month or the day first, turns each post's written date into a
 * day number under that order, and finds a post's line again from its byte offset.
 */
#include "post_log.h"

#include <algorithm>

#include "text_lines.h"

namespace quorvex {

std::string_view PostLine(std::string_view text, const PostEntry& post) {
  // substr throws for a start past the end, so the offset is held to the text's size.
  const std::size_t start = std::min<std::uint64_t>(post.at, text.size());
  return text.substr(start, LineBreakAt(text, start) - start);
}

std::string DayText(DayNumber day) {
  return day == kNoDay ? std::string() : IsoDate(day);
}

std::optional<DateOrderChoice> ReadDateOrderChoice(std::string_view word) {
  if (word == "auto") return DateOrderChoice::Detect;
  if (word == "month-first") return DateOrderChoice::MonthFirst;
  if (word == "day-first") return DateOrderChoice::DayFirst;
  return std::nullopt;
}

namespace {

// The time is left out: posts at 10:15 and 11:40 on one date share a day.
bool SameDate(const WrittenDate& a, const WrittenDate& b) {
  return a.first == b.first && a.second == b.second && a.year == b.year;
}

}  // namespace

void ResolveDays(PostLog& log, DateOrderChoice choice) {
  if (choice == DateOrderChoice::Detect) {
    log.order = DetectDateOrderOf(
        log.posts, [](const PostEntry& post) -> const WrittenDate& { return post.date; });
  } else {
    log.order = choice == DateOrderChoice::DayFirst ? DateOrder::DayFirst : DateOrder::MonthFirst;
  }
  // Earlier results are cleared, so a second call with another choice starts afresh.
  log.days.assign(log.posts.size(), kNoDay);
  log.undated = 0;
  log.first = kNoDay;
  log.last = kNoDay;
  // Posts come in runs of the same date: each run's day is worked out once.
  const WrittenDate* runDate = nullptr;
  std::optional<DayNumber> day;
  for (std::size_t k = 0; k < log.posts.size(); ++k) {
    const WrittenDate& date = log.posts[k].date;
    if (runDate == nullptr || !SameDate(date, *runDate)) {
      day = DayOf(date, log.order);
      runDate = &date;
    }
    // A failed reading also lasts for its run, yet counts once per post.
    if (!day) {
      ++log.undated;
      continue;
    }
    log.days[k] = *day;
    // kNoDay is the lowest DayNumber, so a plain min would never leave it.
    log.first = log.first == kNoDay ? *day : std::min(log.first, *day);
    log.last = log.last == kNoDay ? *day : std::max(log.last, *day);
  }
}

}  // namespace quorvex
