/*
 * Works out where a chart's axes carry marks and what the date marks say. RoundTicks serves a
 * number axis that starts at zero. For dates, TickUnitFor picks a calendar unit from the length of
 * the span, DateTicks lists the unit's first days within it, and TickText words each one, so the
 * same unit should go to both. The functions share no state.
 */
#include "ui/chart_axis.h"

#include <algorithm>
#include <array>

namespace quorvex {
namespace {

constexpr DayNumber kDaysPerWeek = 7;
constexpr unsigned kMonthsPerQuarter = 3;

// The first day of the unit that holds `day`.
DayNumber UnitStart(DayNumber day, DateTickUnit unit) {
  const CivilDate date = CivilFromDays(day);
  switch (unit) {
    case DateTickUnit::Day:
      return day;
    case DateTickUnit::Week:
      // Steps back to the day whose weekday number is 0, which begins the week.
      return day - static_cast<DayNumber>(WeekdayOf(day));
    case DateTickUnit::Month:
      return DaysFromCivil(date.year, date.month, 1);
    case DateTickUnit::Quarter:
      // The whole-number division drops the month's place in its quarter: August gives 7 / 3 = 2,
      // then 2 * 3 + 1 = 7, so July.
      return DaysFromCivil(date.year, (date.month - 1) / kMonthsPerQuarter * kMonthsPerQuarter + 1,
                           1);
    case DateTickUnit::Year:
      return DaysFromCivil(date.year, 1, 1);
  }
  return day;
}

// Expects the first day of a unit, as UnitStart gives it; from mid-August a quarter's step would
// land on November 1.
DayNumber NextUnit(DayNumber start, DateTickUnit unit) {
  CivilDate date = CivilFromDays(start);
  switch (unit) {
    case DateTickUnit::Day:
      return start + 1;
    case DateTickUnit::Week:
      return start + kDaysPerWeek;
    case DateTickUnit::Month:
    case DateTickUnit::Quarter: {
      date.month += unit == DateTickUnit::Month ? 1 : kMonthsPerQuarter;
      // October plus a quarter is month 13, which becomes January of the next year. The sum never
      // passes 15, so taking off 12 once is enough.
      if (date.month > 12) {
        date.month -= 12;
        ++date.year;
      }
      return DaysFromCivil(date.year, date.month, 1);
    }
    case DateTickUnit::Year:
      return DaysFromCivil(date.year + 1, 1, 1);
  }
  return start + 1;
}

// The unit's length in days, near enough to choose by.
constexpr DayNumber ApproximateDays(DateTickUnit unit) {
  switch (unit) {
    case DateTickUnit::Day:
      return 1;
    case DateTickUnit::Week:
      return 7;
    case DateTickUnit::Month:
      return 30;
    case DateTickUnit::Quarter:
      return 91;
    case DateTickUnit::Year:
      return 365;
  }
  return 1;
}

}  // namespace

// For a highest value of 37 and at most 5 steps, steps of 1, 2 and 5 need 37, 19 and 8, while 10
// needs 4, so the ticks are 0, 10, 20, 30 and 40. A highest value of zero or less counts as 1 and
// gives 0 and 1.
std::vector<std::int64_t> RoundTicks(std::int64_t highest, int most) {
  highest = std::max<std::int64_t>(highest, 1);
  most = std::max(most, 1);
  std::int64_t power = 1;
  std::int64_t step = 1;
  // The smallest round step that needs no more than `most` steps to pass `highest`.
  for (;;) {
    bool found = false;
    for (const std::int64_t factor : {1, 2, 5}) {
      step = factor * power;
      // Division rounded up, so a part of a step counts as a whole one.
      if ((highest + step - 1) / step <= most) {
        found = true;
        break;
      }
    }
    if (found) break;
    power *= 10;
  }
  std::vector<std::int64_t> ticks;
  for (std::int64_t value = 0; value < highest + step; value += step) {
    ticks.push_back(value);
    // The last tick is the first to reach the highest value: 40 in steps of 10 ends at 40, not 50.
    if (value >= highest) break;
  }
  return ticks;
}

// Takes the finest unit that fits: 180 days with at most 8 give 25 weeks, too many, then 6 months.
// Year is the last resort, whatever the count.
DateTickUnit TickUnitFor(DayNumber days, int most) {
  most = std::max(most, 1);
  for (const DateTickUnit unit :
       {DateTickUnit::Day, DateTickUnit::Week, DateTickUnit::Month, DateTickUnit::Quarter}) {
    if (days / ApproximateDays(unit) <= most) return unit;
  }
  return DateTickUnit::Year;
}

std::vector<DayNumber> DateTicks(DayNumber from, DayNumber to, DateTickUnit unit) {
  std::vector<DayNumber> ticks;
  DayNumber day = UnitStart(from, unit);
  // The unit holding `from` may begin before it: by month, March 10 starts the ticks at April 1.
  // If no unit begins by `to`, the list is empty.
  if (day < from) day = NextUnit(day, unit);
  for (; day <= to; day = NextUnit(day, unit)) ticks.push_back(day);
  return ticks;
}

std::string ShortMonthName(unsigned month) {
  static constexpr std::array<const char*, 12> kNames = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  return month >= 1 && month <= 12 ? kNames[month - 1] : "";
}

std::string TickText(DayNumber day, DateTickUnit unit) {
  const CivilDate date = CivilFromDays(day);
  switch (unit) {
    case DateTickUnit::Day:
    case DateTickUnit::Week:
      return ShortMonthName(date.month) + " " + std::to_string(date.day);
    case DateTickUnit::Month:
    // A quarter is named by its first month, such as "Jul 2024".
    case DateTickUnit::Quarter:
      return ShortMonthName(date.month) + " " + std::to_string(date.year);
    case DateTickUnit::Year:
      return std::to_string(date.year);
  }
  return {};
}

std::string LongDayText(DayNumber day) {
  const CivilDate date = CivilFromDays(day);
  return ShortMonthName(date.month) + " " + std::to_string(date.day) + ", " +
         std::to_string(date.year);
}

}  // namespace quorvex
