#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "big_memory.h"
#include "post_date.h"

namespace quorvex {

// One post of the paste: where the line of its view count starts, its
// poster's slot in the paste's poster table, its views and its date as
// written. The place is a byte offset into the text, not a line number: the
// readers of the posts (the threads, a period's most-viewed post) find the
// line from there, so the text needs no index of its lines, which a paste of
// short lines would make many times its own size.
struct PostEntry {
  std::uint64_t at = 0;
  std::int32_t slot = 0;
  std::int32_t views = 0;
  WrittenDate date;
};

// A day that no post has: the mark of an undated post.
inline constexpr DayNumber kNoDay = std::numeric_limits<DayNumber>::min();

// Every post of a paste in the order of its lines, with each post's day once
// the forum's order of month and day is known.
// A paste's posts and their days take fresh memory a post at a time; in big
// runs it is mapped in huge pages, a fault for 2 MiB instead of one for 4 KiB.
using PostEntries = std::vector<PostEntry, BigAllocator<PostEntry>>;
using PostDays = std::vector<DayNumber, BigAllocator<DayNumber>>;

struct PostLog {
  PostEntries posts;
  DateOrder order = DateOrder::MonthFirst;
  PostDays days;  // per post; kNoDay when it has no date
  std::size_t undated = 0;
  DayNumber first = kNoDay;  // the first and last days with a post
  DayNumber last = kNoDay;

  bool HasDates() const { return first != kNoDay; }
};

// The line of the post's view count in the text it was read from, without
// its line break.
std::string_view PostLine(std::string_view text, const PostEntry& post);

// A day as the outputs write it, YYYY-MM-DD; empty for no day.
std::string DayText(DayNumber day);

// How the order of month and day is decided: from the dates, or as told.
enum class DateOrderChoice { Detect, MonthFirst, DayFirst };

// The settings file's words for the choice: "day-first", "month-first", or
// "auto" for found from the dates; nothing for any other word.
std::optional<DateOrderChoice> ReadDateOrderChoice(std::string_view word);

// Works out the order (detected or as chosen) and every post's day.
void ResolveDays(PostLog& log, DateOrderChoice choice);

}  // namespace quorvex
