#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/post_date.h"

namespace quorvex {

// Round values for a value axis from 0 up to at least `highest`: steps of 1,
// 2 or 5 times a power of ten, at most about `most` of them above 0.
std::vector<std::int64_t> RoundTicks(std::int64_t highest, int most = 5);

// How far apart the date axis' marks stand.
enum class DateTickUnit { Day, Week, Month, Quarter, Year };

// The unit that puts at most about `most` marks over `days` days.
DateTickUnit TickUnitFor(DayNumber days, int most);

// The first day of every unit from `from` up to `to` (both counted): every
// day, every Monday, every month's 1st, January, April, July and October's
// 1st, every 1st of January.
std::vector<DayNumber> DateTicks(DayNumber from, DayNumber to, DateTickUnit unit);

// A mark's caption: "May 3" for days and weeks, "Apr 2004" for months and
// quarters, "2004" for years.
std::string TickText(DayNumber day, DateTickUnit unit);

// "Mar", "Apr", ... for months 1 to 12; written here, not by the locale, so
// that every user reads the chart alike.
std::string ShortMonthName(unsigned month);

// "Mar 12, 2004".
std::string LongDayText(DayNumber day);

}  // namespace quorvex
