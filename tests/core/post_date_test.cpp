// Reading the dates of poster lines, and the calendar behind them.
#include "core/post_date.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace quorvex {
namespace {

// Checks how the date text of a poster line becomes a calendar day. Text is first read into two
// numbers in their written order, a year and the seconds of the day; a whole set of such dates
// then settles whether day or month comes first, and only with that order does the calendar accept
// or refuse a day. The tests follow the same path, ending with the day arithmetic itself, and
// share no state. Midnight is 0 seconds, so a date without a time needs the separate value -1.
constexpr std::int32_t kNoTime = -1;

struct DateCase {
  const char* text;
  int first;
  int second;
  int year;  // 0: undated
  std::int32_t seconds;
};

class ReadWrittenDateTest : public testing::TestWithParam<DateCase> {};

TEST_P(ReadWrittenDateTest, ReadsEachAcceptedFormAndRefusesTheRest) {
  const DateCase& c = GetParam();
  const WrittenDate date = ReadWrittenDate(c.text);
  EXPECT_EQ(date.year, c.year);
  // Undated rows stop here, so their other columns are only filler.
  if (c.year == 0) return;
  EXPECT_EQ(date.first, c.first);
  EXPECT_EQ(date.second, c.second);
  EXPECT_EQ(date.seconds, c.seconds);
}

// With a suffix the hour is on the 12-hour clock: 10:15 PM is 22 * 3600 + 15 * 60 = 80100, 12:00
// AM is 0, and 13:00 PM gives no time. A bad tail after the year costs only the time, but a fifth
// year digit makes the whole text undated.
INSTANTIATE_TEST_SUITE_P(
    Forms, ReadWrittenDateTest,
    testing::Values(
        DateCase{"03/12/2004 10:15", 3, 12, 2004, 10 * 3600 + 15 * 60},
        DateCase{"3/2/2004 9:05", 3, 2, 2004, 9 * 3600 + 5 * 60},
        DateCase{"03/12/2004 10:15:42", 3, 12, 2004, 10 * 3600 + 15 * 60 + 42},
        DateCase{"03/12/2004", 3, 12, 2004, kNoTime},
        DateCase{"  03/12/2004 23:59", 3, 12, 2004, 23 * 3600 + 59 * 60},
        DateCase{"03/12/2004 10:15 PM", 3, 12, 2004, 22 * 3600 + 15 * 60},
        DateCase{"03/12/2004 10:15pm", 3, 12, 2004, 22 * 3600 + 15 * 60},
        DateCase{"03/12/2004 12:00 AM", 3, 12, 2004, 0},
        DateCase{"03/12/2004 12:30 PM", 3, 12, 2004, 12 * 3600 + 30 * 60},
        DateCase{"03/12/2004 12:30:01 am", 3, 12, 2004, 30 * 60 + 1},
        // A time that cannot be read leaves the date without one.
        DateCase{"03/12/2004 24:00", 3, 12, 2004, kNoTime},
        DateCase{"03/12/2004 13:00 PM", 3, 12, 2004, kNoTime},
        DateCase{"03/12/2004 10:7", 3, 12, 2004, kNoTime},
        DateCase{"03/12/2004 10:75", 3, 12, 2004, kNoTime},
        // Numbers that may be no date are still read; the calendar decides.
        DateCase{"13/45/2004", 13, 45, 2004, kNoTime}, DateCase{"03/12/04 10:15", 0, 0, 0, kNoTime},
        DateCase{"03/12/20045", 0, 0, 0, kNoTime}, DateCase{"003/12/2004", 0, 0, 0, kNoTime},
        DateCase{"03-12-2004", 0, 0, 0, kNoTime}, DateCase{"", 0, 0, 0, kNoTime},
        DateCase{"yesterday", 0, 0, 0, kNoTime}, DateCase{"03/12/0000", 0, 0, 0, kNoTime},
        // The usual shape, MM/DD/YYYY HH:MM, at its limits.
        DateCase{"00/00/0000 10:15", 0, 0, 0, kNoTime},
        DateCase{"99/00/0001 00:00", 99, 0, 1, 0},
        DateCase{"03/12/2004 23:60", 3, 12, 2004, kNoTime},
        DateCase{"03/12/2004 10:1x", 3, 12, 2004, kNoTime},
        DateCase{"03/12/2004 10:15x", 3, 12, 2004, kNoTime},
        DateCase{"03/12/2004-10:15", 3, 12, 2004, kNoTime}));

// A blank before a date changes nothing, whatever the date's shape: the
// usual shape is read at once, and the same text after a blank the general way.
TEST(UsualDateTest, ReadsAsTheGeneralWay) {
  // The fixed seed gives the same texts on each run, so a failure can be repeated.
  std::mt19937 random(7);
  constexpr std::string_view kShape = "00/00/0000 00:00";
  constexpr std::string_view kOthers = "/: -9a";
  for (int round = 0; round < 20000; ++round) {
    std::string text(kShape);
    // Each of the 16 characters has a 1 in 40 chance of being overwritten, so about two thirds of
    // the texts keep the shape. Their digits are free, which also brings in hours past 23 and
    // minutes past 59.
    for (char& c : text) {
      if (c == '0') c = static_cast<char>('0' + random() % 10);
      // Now and then a byte out of place, so that the shape fails at every position.
      if (random() % 40 == 0) c = kOthers[random() % kOthers.size()];
    }
    const WrittenDate usual = ReadWrittenDate(text);
    const WrittenDate general = ReadWrittenDate(" " + text);
    // All four fields are compared even when the year is 0, so both ways must also agree on what
    // an undated result holds.
    ASSERT_EQ(usual.year, general.year) << text;
    ASSERT_EQ(usual.first, general.first) << text;
    ASSERT_EQ(usual.second, general.second) << text;
    ASSERT_EQ(usual.seconds, general.seconds) << text;
  }
}

// The hyphen in Jean-Luc has no blanks around it and does not split. When the text after the last
// separator is no date, as with "edited", an earlier date is not used instead.
TEST(PosterLineDateTest, TheDateFollowsTheLastBlankDashBlank) {
  EXPECT_EQ(ReadPosterLineDate("Jean-Luc - 03/12/2004 10:15").second, 12);
  EXPECT_EQ(ReadPosterLineDate("a - b - 04/01/2005").year, 2005);
  EXPECT_EQ(ReadPosterLineDate(" - 04/01/2005").first, 4);
  EXPECT_FALSE(ReadPosterLineDate("alice-03/12/2004").Dated());
  EXPECT_FALSE(ReadPosterLineDate("alice - 03/12/2004 - edited").Dated());
}

// The casts are needed because braces refuse narrowing from int. Numbers past 255 would wrap
// silently.
WrittenDate Written(int first, int second, int year = 2004) {
  return {static_cast<std::uint8_t>(first), static_cast<std::uint8_t>(second),
          static_cast<std::uint16_t>(year), kNoTime};
}

// 25/1 alone points to day first, but 3/13 beside it contradicts that, and the answer falls back
// to month first, as it does for an empty list. An undated entry does not disturb the result.
TEST(DetectDateOrderTest, DayFirstOnlyWhenAFirstNumberPasses12AndNoSecondDoes) {
  const struct {
    std::vector<WrittenDate> dates;
    DateOrder order;
  } cases[] = {
      {{}, DateOrder::MonthFirst},
      {{Written(3, 12), Written(11, 1)}, DateOrder::MonthFirst},
      {{Written(3, 12), Written(25, 1)}, DateOrder::DayFirst},
      {{Written(25, 1), Written(3, 13)}, DateOrder::MonthFirst},
      {{Written(25, 1), WrittenDate{}}, DateOrder::DayFirst},
      // December dates reach 12 with their first number and never pass it.
      {{Written(12, 24), Written(12, 1), Written(1, 5)}, DateOrder::MonthFirst},
      {{Written(12, 1)}, DateOrder::MonthFirst},
  };
  for (const auto& c : cases) EXPECT_EQ(DetectDateOrder(c.dates), c.order);
}

TEST(DayOfTest, TheCalendarDecidesWhichDatesExist) {
  const DayNumber leapDay = DaysFromCivil(2004, 2, 29);
  EXPECT_EQ(DayOf(Written(2, 29, 2004), DateOrder::MonthFirst), leapDay);
  EXPECT_EQ(DayOf(Written(29, 2, 2004), DateOrder::DayFirst), leapDay);
  EXPECT_EQ(DayOf(Written(2, 29, 2000), DateOrder::MonthFirst), DaysFromCivil(2000, 2, 29));
  EXPECT_FALSE(DayOf(Written(2, 29, 2003), DateOrder::MonthFirst));
  // 1900 divides by 100 but not by 400, so it has no 29 February, while 2000 has one.
  EXPECT_FALSE(DayOf(Written(2, 29, 1900), DateOrder::MonthFirst));
  EXPECT_FALSE(DayOf(Written(13, 45, 2004), DateOrder::MonthFirst));
  // Swapping the order does not help here, since 45 is then the month.
  EXPECT_FALSE(DayOf(Written(13, 45, 2004), DateOrder::DayFirst));
  EXPECT_FALSE(DayOf(Written(4, 31), DateOrder::MonthFirst));
  EXPECT_FALSE(DayOf(Written(0, 1), DateOrder::MonthFirst));
  EXPECT_FALSE(DayOf(WrittenDate{}, DateOrder::MonthFirst));
}

TEST(CalendarTest, DaysAndDatesGoBothWaysAndKnowTheirWeekday) {
  EXPECT_EQ(DaysFromCivil(1970, 1, 1), 0);
  EXPECT_EQ(DaysFromCivil(1969, 12, 31), -1);
  EXPECT_EQ(IsoDate(DaysFromCivil(2004, 3, 12)), "2004-03-12");
  EXPECT_EQ(IsoMonth(DaysFromCivil(2004, 3, 12)), "2004-03");
  // A stride of 13 days lands in every full month at least twice, on both sides of day 0 and
  // across 1900 and 2000.
  for (DayNumber day = DaysFromCivil(1899, 12, 25); day < DaysFromCivil(2101, 1, 5); day += 13) {
    const CivilDate date = CivilFromDays(day);
    EXPECT_EQ(DaysFromCivil(date.year, date.month, date.day), day);
  }
  // 12 March 2004 was a Friday; 1 January 1970 a Thursday.
  EXPECT_EQ(WeekdayOf(DaysFromCivil(2004, 3, 12)), 4U);
  EXPECT_EQ(WeekdayOf(0), 3U);
  // Weekdays count from Monday as 0. Day -4 is Sunday, 28 December 1969; a plain remainder of (-4
  // + 3) % 7 would give -1 instead of 6.
  EXPECT_EQ(WeekdayOf(-4), 6U);
}

TEST(ReadIsoDateTest, TakesExistingDaysOnly) {
  EXPECT_EQ(ReadIsoDate("2004-02-29"), DaysFromCivil(2004, 2, 29));
  // Unlike poster dates, which may be written 3/2/2004, this form needs its full digits, hyphens
  // and nothing after the day.
  for (const char* bad :
       {"2003-02-29", "2004-13-01", "2004-1-01", "04-01-01", "2004-01-01x", "2004/01/01", ""}) {
    EXPECT_FALSE(ReadIsoDate(bad)) << bad;
  }
}

}  // namespace
}  // namespace quorvex
