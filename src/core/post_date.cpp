#include "post_date.h"

#include <cstdio>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace quorvex {
namespace {

constexpr std::string_view kNameEnd = " - ";
constexpr std::int32_t kSecondsPerHour = 3600;
constexpr std::int32_t kSecondsPerMinute = 60;
constexpr unsigned kMonthsPerYear = 12;

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// Reads one to `most` digits at `at`; nothing when there is none or more follow.
std::optional<unsigned> ReadNumber(std::string_view text, std::size_t& at, std::size_t most) {
  std::size_t end = at;
  unsigned value = 0;
  while (end < text.size() && IsDigit(text[end])) {
    if (end - at == most) return std::nullopt;
    value = value * 10 + static_cast<unsigned>(text[end] - '0');
    ++end;
  }
  if (end == at) return std::nullopt;
  at = end;
  return value;
}

// Exactly `count` digits at `at`.
std::optional<unsigned> ReadDigits(std::string_view text, std::size_t& at, std::size_t count) {
  const std::size_t start = at;
  const std::optional<unsigned> value = ReadNumber(text, at, count);
  if (!value || at - start != count) {
    at = start;
    return std::nullopt;
  }
  return value;
}

bool Skip(std::string_view text, std::size_t& at, char c) {
  if (at >= text.size() || text[at] != c) return false;
  ++at;
  return true;
}

void SkipBlanks(std::string_view text, std::size_t& at) {
  while (at < text.size() && (text[at] == ' ' || text[at] == '\t')) ++at;
}

// Whether the text ends at `at`, or a blank or a non-digit, non-letter ends the word there.
bool WordEnds(std::string_view text, std::size_t at) {
  if (at >= text.size()) return true;
  const char c = text[at];
  return !IsDigit(c) && !((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) && c != ':' && c != '/';
}

// AM or PM at `at` (any case): 0 for AM, 12 for PM.
std::optional<unsigned> ReadMeridiem(std::string_view text, std::size_t& at) {
  if (at + 2 > text.size()) return std::nullopt;
  const char a = static_cast<char>(text[at] | 0x20);
  const char m = static_cast<char>(text[at + 1] | 0x20);
  if ((a != 'a' && a != 'p') || m != 'm' || !WordEnds(text, at + 2)) return std::nullopt;
  at += 2;
  return a == 'a' ? 0U : 12U;
}

// H:MM or H:MM:SS, optionally AM/PM, at `at`.
std::optional<std::int32_t> ReadTime(std::string_view text, std::size_t at) {
  const std::optional<unsigned> hour = ReadNumber(text, at, 2);
  if (!hour || !Skip(text, at, ':')) return std::nullopt;
  const std::optional<unsigned> minute = ReadDigits(text, at, 2);
  if (!minute || *minute > 59) return std::nullopt;
  unsigned second = 0;
  if (Skip(text, at, ':')) {
    const std::optional<unsigned> read = ReadDigits(text, at, 2);
    if (!read || *read > 59) return std::nullopt;
    second = *read;
  }
  std::size_t afterTime = at;
  SkipBlanks(text, afterTime);
  unsigned hours = *hour;
  if (const std::optional<unsigned> meridiem = ReadMeridiem(text, afterTime)) {
    // 12 AM is midnight, 12 PM noon.
    if (hours < 1 || hours > 12) return std::nullopt;
    hours = hours % 12 + *meridiem;
  } else if (!WordEnds(text, at) || hours > 23) {
    return std::nullopt;
  }
  return static_cast<std::int32_t>(hours) * kSecondsPerHour +
         static_cast<std::int32_t>(*minute) * kSecondsPerMinute + static_cast<std::int32_t>(second);
}

// The usual end of a poster line, a digit where the shape has '0'.
constexpr std::string_view kUsualShape = "00/00/0000 00:00";

// Whether the 16 bytes at `text` have the usual shape.
bool HasUsualShape(const char* text) {
#if defined(__SSE2__)
  // All sixteen bytes at once: this runs for every post a window's Make List reads.
  constexpr int kDigitBits = 0xDBDB;  // the positions of the shape's '0's
  const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text));
  const __m128i values = _mm_sub_epi8(bytes, _mm_set1_epi8('0'));
  // A digit's value is at most 9 as an unsigned byte; any other byte's is more.
  const __m128i isDigit = _mm_cmpeq_epi8(_mm_min_epu8(values, _mm_set1_epi8(9)), values);
  const __m128i isMark = _mm_cmpeq_epi8(
      bytes, _mm_setr_epi8(0, 0, '/', 0, 0, '/', 0, 0, 0, 0, ' ', 0, 0, ':', 0, 0));
  const int shape =
      (_mm_movemask_epi8(isDigit) & kDigitBits) | (_mm_movemask_epi8(isMark) & ~kDigitBits);
  return shape == 0xFFFF;
#else
  for (std::size_t i = 0; i < kUsualShape.size(); ++i) {
    if (kUsualShape[i] == '0' ? !IsDigit(text[i]) : text[i] != kUsualShape[i]) return false;
  }
  return true;
#endif
}

// The number the `count` digits at `text` write.
unsigned DigitsAt(const char* text, std::size_t count) {
  unsigned value = 0;
  for (std::size_t i = 0; i < count; ++i) value = value * 10 + static_cast<unsigned>(text[i] - '0');
  return value;
}

// The usual poster line ends "MM/DD/YYYY HH:MM": read at once when the text
// is exactly that, with a year above zero and a time of day that exists;
// nothing otherwise, and the text is read the general way.
std::optional<WrittenDate> ReadUsualDate(std::string_view text) {
  if (text.size() != kUsualShape.size() || !HasUsualShape(text.data())) return std::nullopt;
  const char* p = text.data();
  const unsigned year = DigitsAt(p + 6, 4);
  const unsigned hour = DigitsAt(p + 11, 2);
  const unsigned minute = DigitsAt(p + 14, 2);
  if (year == 0 || hour > 23 || minute > 59) return std::nullopt;
  WrittenDate date;
  date.first = static_cast<std::uint8_t>(DigitsAt(p, 2));
  date.second = static_cast<std::uint8_t>(DigitsAt(p + 3, 2));
  date.year = static_cast<std::uint16_t>(year);
  date.seconds = static_cast<std::int32_t>(hour) * kSecondsPerHour +
                 static_cast<std::int32_t>(minute) * kSecondsPerMinute;
  return date;
}

}  // namespace

WrittenDate ReadWrittenDate(std::string_view text) {
  if (const std::optional<WrittenDate> usual = ReadUsualDate(text)) return *usual;
  std::size_t at = 0;
  SkipBlanks(text, at);
  const std::optional<unsigned> first = ReadNumber(text, at, 2);
  if (!first || !Skip(text, at, '/')) return {};
  const std::optional<unsigned> second = ReadNumber(text, at, 2);
  if (!second || !Skip(text, at, '/')) return {};
  const std::optional<unsigned> year = ReadDigits(text, at, 4);
  if (!year || *year == 0 || !WordEnds(text, at)) return {};
  WrittenDate date;
  date.first = static_cast<std::uint8_t>(*first);
  date.second = static_cast<std::uint8_t>(*second);
  date.year = static_cast<std::uint16_t>(*year);
  std::size_t timeAt = at;
  SkipBlanks(text, timeAt);
  if (timeAt > at) {
    if (const std::optional<std::int32_t> seconds = ReadTime(text, timeAt)) date.seconds = *seconds;
  }
  return date;
}

WrittenDate ReadPosterLineDate(std::string_view nameLine) {
  const std::size_t end = nameLine.rfind(kNameEnd);
  if (end == std::string_view::npos) return {};
  return ReadWrittenDate(nameLine.substr(end + kNameEnd.size()));
}

DateOrder DetectDateOrder(std::span<const WrittenDate> dates) {
  return DetectDateOrderOf(dates,
                           [](const WrittenDate& date) -> const WrittenDate& { return date; });
}

// Howard Hinnant's days_from_civil and civil_from_days.
DayNumber DaysFromCivil(int year, unsigned month, unsigned day) {
  const int y = year - (month <= 2 ? 1 : 0);
  const int era = (y >= 0 ? y : y - 399) / 400;
  const auto yoe = static_cast<unsigned>(y - era * 400);
  const unsigned doy = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<int>(doe) - 719468;
}

CivilDate CivilFromDays(DayNumber days) {
  const int z = days + 719468;
  const int era = (z >= 0 ? z : z - 146096) / 146097;
  const auto doe = static_cast<unsigned>(z - era * 146097);
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int y = static_cast<int>(yoe) + era * 400;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  const unsigned d = doy - (153 * mp + 2) / 5 + 1;
  const unsigned m = mp < 10 ? mp + 3 : mp - 9;
  return {y + (m <= 2 ? 1 : 0), m, d};
}

bool IsLeapYear(int year) {
  return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

unsigned DaysInMonth(int year, unsigned month) {
  static constexpr unsigned kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month == 2 && IsLeapYear(year)) return 29;
  return kDays[month - 1];
}

unsigned WeekdayOf(DayNumber days) {
  // 1 January 1970 was a Thursday (3 counting from Monday).
  const int weekday = (days % 7 + 7 + 3) % 7;
  return static_cast<unsigned>(weekday);
}

std::optional<DayNumber> DayOf(const WrittenDate& date, DateOrder order) {
  if (!date.Dated()) return std::nullopt;
  const unsigned month = order == DateOrder::MonthFirst ? date.first : date.second;
  const unsigned day = order == DateOrder::MonthFirst ? date.second : date.first;
  if (month < 1 || month > kMonthsPerYear || day < 1 || day > DaysInMonth(date.year, month)) {
    return std::nullopt;
  }
  return DaysFromCivil(date.year, month, day);
}

std::string IsoDate(DayNumber day) {
  const CivilDate civil = CivilFromDays(day);
  // Room for any year a day number reaches (seven digits and a sign).
  char text[24];
  if (std::snprintf(text, sizeof text, "%04d-%02u-%02u", civil.year, civil.month, civil.day) < 0) {
    return {};
  }
  return text;
}

std::string IsoMonth(DayNumber day) {
  return IsoDate(day).substr(0, 7);
}

std::optional<DayNumber> ReadIsoDate(std::string_view text) {
  std::size_t at = 0;
  const std::optional<unsigned> year = ReadDigits(text, at, 4);
  if (!year || !Skip(text, at, '-')) return std::nullopt;
  const std::optional<unsigned> month = ReadDigits(text, at, 2);
  if (!month || !Skip(text, at, '-')) return std::nullopt;
  const std::optional<unsigned> day = ReadDigits(text, at, 2);
  if (!day || at != text.size() || *year == 0) return std::nullopt;
  if (*month < 1 || *month > kMonthsPerYear || *day < 1 ||
      *day > DaysInMonth(static_cast<int>(*year), *month)) {
    return std::nullopt;
  }
  return DaysFromCivil(static_cast<int>(*year), *month, *day);
}

}  // namespace quorvex
