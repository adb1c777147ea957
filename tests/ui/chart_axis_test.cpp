// The activity chart's axes and steps, apart from any drawing.
#include "ui/chart_axis.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/post_date.h"
#include "ui/activity_series.h"

namespace quorvex::testing {
namespace {

// The second argument caps the number of steps, not of ticks. The step is the smallest 1, 2 or 5
// times a power of ten that reaches the highest value within that cap.
TEST(ChartAxisTest, RoundTicksReachTheHighestValueInStepsOfOneTwoOrFive) {
  struct Case {
    std::int64_t highest;
    std::vector<std::int64_t> ticks;
  };
  // With a cap of 5, 101 takes steps of 50, since steps of 20 would need six to pass it. 10 ends
  // exactly on its last tick, and 0 still gets a tick at 1, so the axis keeps some length.
  const std::vector<Case> cases = {
      {0, {0, 1}},
      {3, {0, 1, 2, 3}},
      {7, {0, 2, 4, 6, 8}},
      {10, {0, 2, 4, 6, 8, 10}},
      {23, {0, 5, 10, 15, 20, 25}},
      {101, {0, 50, 100, 150}},
      {4999, {0, 1000, 2000, 3000, 4000, 5000}},
  };
  for (const Case& c : cases) EXPECT_EQ(RoundTicks(c.highest, 5), c.ticks) << c.highest;
}

TEST(ChartAxisTest, MarksFallOnTheUnitsFirstDaysAndReadWellAtTheirRange) {
  const DayNumber from = DaysFromCivil(2004, 3, 3);  // a Wednesday
  const DayNumber to = DaysFromCivil(2004, 5, 20);
  // The range starts in the middle of a week, and that week gets no mark before the range: the
  // first one is the Monday after, March 8.
  const std::vector<DayNumber> weeks = DateTicks(from, to, DateTickUnit::Week);
  ASSERT_FALSE(weeks.empty());
  EXPECT_EQ(weeks.front(), DaysFromCivil(2004, 3, 8));
  // WeekdayOf counts from Monday as 0.
  for (const DayNumber day : weeks) EXPECT_EQ(WeekdayOf(day), 0u) << IsoDate(day);
  EXPECT_EQ(DateTicks(from, to, DateTickUnit::Month),
            (std::vector<DayNumber>{DaysFromCivil(2004, 4, 1), DaysFromCivil(2004, 5, 1)}));
  // A last day that is itself the first of a quarter still gets its mark, here January 1, 2004.
  EXPECT_EQ(DateTicks(DaysFromCivil(2003, 2, 1), DaysFromCivil(2004, 1, 1), DateTickUnit::Quarter),
            (std::vector<DayNumber>{DaysFromCivil(2003, 4, 1), DaysFromCivil(2003, 7, 1),
                                    DaysFromCivil(2003, 10, 1), DaysFromCivil(2004, 1, 1)}));

  const DayNumber may3 = DaysFromCivil(2004, 5, 3);
  EXPECT_EQ(TickText(may3, DateTickUnit::Day), "May 3");
  EXPECT_EQ(TickText(may3, DateTickUnit::Week), "May 3");
  EXPECT_EQ(TickText(DaysFromCivil(2004, 4, 1), DateTickUnit::Month), "Apr 2004");
  EXPECT_EQ(TickText(DaysFromCivil(2004, 1, 1), DateTickUnit::Year), "2004");

  // The finest unit whose marks stay within 12 is taken: 300 days are about 43 weeks but 10
  // months, and 900 days are about 30 months but 10 quarters.
  EXPECT_EQ(TickUnitFor(10, 12), DateTickUnit::Day);
  EXPECT_EQ(TickUnitFor(60, 12), DateTickUnit::Week);
  EXPECT_EQ(TickUnitFor(300, 12), DateTickUnit::Month);
  EXPECT_EQ(TickUnitFor(900, 12), DateTickUnit::Quarter);
  EXPECT_EQ(TickUnitFor(4000, 12), DateTickUnit::Year);
}

TEST(ChartAxisTest, TheDefaultStepFollowsThePastesRangeOfDates) {
  struct Case {
    DayNumber days;  // from the first post to the last
    ActivityStep step;
  };
  // Both limits belong to the finer step: 120 days still go by day and 1095 by week, and one day
  // more moves each to the next step.
  const std::vector<Case> cases = {{0, ActivityStep::Day},
                                   {120, ActivityStep::Day},
                                   {121, ActivityStep::Week},
                                   {3 * 365, ActivityStep::Week},
                                   {3 * 365 + 1, ActivityStep::Month}};
  for (const Case& c : cases) {
    PostLog log;
    log.first = DaysFromCivil(2004, 1, 1);
    log.last = log.first + c.days;
    EXPECT_EQ(DefaultStep(log), c.step) << c.days;
  }
  EXPECT_EQ(DefaultStep(PostLog{}), ActivityStep::Day) << "no dated post";
}

}  // namespace
}  // namespace quorvex::testing
