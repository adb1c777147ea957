#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace quorvex {

// A post's date and time as its poster line writes them ("03/12/2004 10:15"),
// before it is known whether the forum writes the month or the day first.
// Year 0 means the line holds no readable date. Eight bytes: one per post.
struct WrittenDate {
  std::uint8_t first = 0;   // the number before the first '/'
  std::uint8_t second = 0;  // the number between the two
  std::uint16_t year = 0;
  std::int32_t seconds = -1;  // seconds since midnight; -1 without a time

  bool Dated() const { return year != 0; }
};

// Reads the date at the start of `text` (blanks before it are passed over):
// M/D/YYYY with one or two digits for month and day, then optionally a blank
// and HH:MM or HH:MM:SS (one or two digits for the hour), then optionally a
// blank and AM or PM (any case). A date whose time cannot be read keeps the
// date without a time. Nothing readable gives an undated WrittenDate.
WrittenDate ReadWrittenDate(std::string_view text);

// The date of a poster line: what follows its last " - ".
WrittenDate ReadPosterLineDate(std::string_view nameLine);

// Which of the two first numbers is the month.
enum class DateOrder { MonthFirst, DayFirst };

// The order a forum writes its dates in: day first when some date's first
// number is above 12 and no date's second number is; month first otherwise.
DateOrder DetectDateOrder(std::span<const WrittenDate> dates);
// The same for any items, each read for its date by `dateOf`.
template <class Items, class DateOf>
DateOrder DetectDateOrderOf(const Items& items, DateOf dateOf) {
  constexpr unsigned kMonths = 12;
  bool firstAbove12 = false;
  for (const auto& item : items) {
    const WrittenDate& date = dateOf(item);
    if (!date.Dated()) continue;
    if (date.second > kMonths) return DateOrder::MonthFirst;
    if (date.first > kMonths) firstAbove12 = true;
  }
  return firstAbove12 ? DateOrder::DayFirst : DateOrder::MonthFirst;
}

// Days since 1 January 1970 (negative before it), in the proleptic Gregorian calendar.
using DayNumber = std::int32_t;

DayNumber DaysFromCivil(int year, unsigned month, unsigned day);
struct CivilDate {
  int year = 1970;
  unsigned month = 1;
  unsigned day = 1;
};
CivilDate CivilFromDays(DayNumber days);
bool IsLeapYear(int year);
unsigned DaysInMonth(int year, unsigned month);
// 0 for Monday up to 6 for Sunday.
unsigned WeekdayOf(DayNumber days);

// The day a written date stands for in the given order; nothing when it is
// undated or no such day exists (13/45/2004, 29 February of a common year).
std::optional<DayNumber> DayOf(const WrittenDate& date, DateOrder order);

// YYYY-MM-DD, and YYYY-MM for a month.
std::string IsoDate(DayNumber day);
std::string IsoMonth(DayNumber day);
// Reads YYYY-MM-DD (a day that exists); nothing otherwise.
std::optional<DayNumber> ReadIsoDate(std::string_view text);

}  // namespace quorvex
