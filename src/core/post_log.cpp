#include "post_log.h"

#include <algorithm>

namespace quorvex {

std::string DayText(DayNumber day) {
  return day == kNoDay ? std::string() : IsoDate(day);
}

std::optional<DateOrderChoice> ReadDateOrderChoice(std::string_view word) {
  if (word == "auto") return DateOrderChoice::Detect;
  if (word == "month-first") return DateOrderChoice::MonthFirst;
  if (word == "day-first") return DateOrderChoice::DayFirst;
  return std::nullopt;
}

void ResolveDays(PostLog& log, DateOrderChoice choice) {
  if (choice == DateOrderChoice::Detect) {
    log.order = DetectDateOrderOf(
        log.posts, [](const PostEntry& post) -> const WrittenDate& { return post.date; });
  } else {
    log.order = choice == DateOrderChoice::DayFirst ? DateOrder::DayFirst : DateOrder::MonthFirst;
  }
  log.days.assign(log.posts.size(), kNoDay);
  log.undated = 0;
  log.first = kNoDay;
  log.last = kNoDay;
  for (std::size_t k = 0; k < log.posts.size(); ++k) {
    const std::optional<DayNumber> day = DayOf(log.posts[k].date, log.order);
    if (!day) {
      ++log.undated;
      continue;
    }
    log.days[k] = *day;
    log.first = log.first == kNoDay ? *day : std::min(log.first, *day);
    log.last = log.last == kNoDay ? *day : std::max(log.last, *day);
  }
}

}  // namespace quorvex
