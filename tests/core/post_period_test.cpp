// Every post kept with its date, the statistics of a period, and the time
// figures: activity per step, posts per weekday and hour, new and quiet posters.
#include "core/post_period.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "core/activity.h"
#include "core/page_parser.h"
#include "core/text_lines.h"

namespace quorvex {
namespace {

// These tests write posts out as forum pages, read them back through the page parser into a poster
// table and a PostLog, and check the figures drawn from that log. The order of the steps is fixed:
// the parser fills the log with posts and written dates, ResolveDays turns those dates into day
// numbers, and the period, activity, hour and comparison functions then work on the resolved days.
// Several tests share the seven posts of kMarch, so a change to that list shifts counts in many
// places. The tests of step sizes build their logs directly, without text.
struct Post {
  std::string poster;
  int views;
  std::string date;  // as the poster line writes it
};

std::string PagesOf(const std::vector<Post>& posts) {
  std::string text = "Forum\n";
  int k = 0;
  for (const Post& post : posts) {
    text += "Post " + std::to_string(++k) + " (views: " + std::to_string(post.views) + ")\n";
    text += post.poster + " - " + post.date + "\n";
  }
  return text;
}

// A paste read with its posts kept, as the window reads it.
struct Paste {
  // The log holds positions in this text and the statistics read headers back from it, so the
  // lines have to live as long as the log.
  TextLines lines;
  TPosterTable table;
  HighestPost highest;
  PostLog log;

  // The parser has to run before ResolveDays, which needs the written dates of the whole log:
  // under Detect, one post can settle the order of month and day for the others.
  explicit Paste(const std::vector<Post>& posts, DateOrderChoice order = DateOrderChoice::Detect)
      : lines(PagesOf(posts)) {
    highest = FillArrayButtonClick(lines, table, nullptr, nullptr, &log);
    ResolveDays(log, order);
  }
  // A change gives its poster as a slot, which has meaning in this paste's table. The order of the
  // changes is kept, so that a test can check it too.
  std::vector<std::string> Names(const std::vector<PosterChange>& changes) const {
    std::vector<std::string> names;
    for (const PosterChange& change : changes) names.push_back(table[change.slot].Name);
    return names;
  }
};

DayNumber Day(int year, unsigned month, unsigned day) {
  return DaysFromCivil(year, month, day);
}

// An empty from or to is an open end of a FromTo period; the month is there for PeriodKind::Month,
// which takes a day within it.
PeriodChoice Choice(PeriodKind kind, DayNumber month = 0, std::optional<DayNumber> from = {},
                    std::optional<DayNumber> to = {}) {
  return {kind, month, from, to};
}

// Four weeks of March 2004 and one undated post.
const std::vector<Post> kMarch = {
    {"alice", 10, "03/01/2004 09:00"},  // a Monday
    {"bob", 20, "03/01/2004 21:30"},
    {"alice", 5, "03/02/2004 09:15"},
    {"carol", 40, "03/15/2004 10:00 PM"},
    {"bob", 1, "no date here"},
    {"dave", 7, "03/31/2004"},
    {"alice", 3, "03/31/2004 23:59:59"},
};

// The log's posts and days are parallel lists. Entry 4, whose date cannot be read, keeps its place
// in both with kNoDay, so the indexes stay aligned; it adds to undated and leaves first and last
// alone.
TEST(PostLogTest, KeepsEveryPostInLineOrderWithItsPosterViewsAndDay) {
  const Paste paste(kMarch);
  ASSERT_EQ(paste.log.posts.size(), 7U);
  EXPECT_EQ(paste.table[paste.log.posts[3].slot].Name, "carol");
  EXPECT_EQ(paste.log.posts[3].views, 40);
  EXPECT_EQ(paste.log.posts[3].at, paste.lines.LineStart(7));
  EXPECT_EQ(PostLine(paste.lines.Text(), paste.log.posts[3]), "Post 4 (views: 40)");
  EXPECT_EQ(paste.log.days[3], Day(2004, 3, 15));
  EXPECT_EQ(paste.log.days[4], kNoDay);
  EXPECT_EQ(paste.log.undated, 1U);
  EXPECT_EQ(paste.log.first, Day(2004, 3, 1));
  EXPECT_EQ(paste.log.last, Day(2004, 3, 31));
}

// The date is read after the " - " that ends the name: the last one on the line.
TEST(PostLogTest, APostsDateFollowsTheDashThatEndsItsName) {
  // The fourth line has "edited" after its last dash, so the date before that dash is not taken;
  // the third has a date but an empty name. A line without a readable date still has to give a
  // post, which keeps log.posts in step with nameLines.
  const std::vector<std::string> nameLines = {
      "Jean - Luc - 03/12/2004 10:15", "alice-03/12/2004", " - 04/01/2005",
      "alice - 03/12/2004 - edited",   "bob - 03/12/2004 10:15 ", "x - ",
  };
  std::string text = "Forum\n";
  for (const std::string& nameLine : nameLines) text += "Post (views: 1)\n" + nameLine + "\n";
  const TextLines lines(text);
  TPosterTable table;
  PostLog log;
  FillArrayButtonClick(lines, table, nullptr, nullptr, &log);
  ASSERT_EQ(log.posts.size(), nameLines.size());
  for (std::size_t k = 0; k < nameLines.size(); ++k) {
    // The log must agree with ReadPosterLineDate on the bare line, so the two ways to a date
    // cannot drift apart. The fixed values after the loop guard against both being wrong alike:
    // 10:15 is 36000 + 900 = 36900 seconds.
    const WrittenDate expected = ReadPosterLineDate(nameLines[k]);
    EXPECT_EQ(log.posts[k].date.year, expected.year) << nameLines[k];
    EXPECT_EQ(log.posts[k].date.first, expected.first) << nameLines[k];
    EXPECT_EQ(log.posts[k].date.second, expected.second) << nameLines[k];
    EXPECT_EQ(log.posts[k].date.seconds, expected.seconds) << nameLines[k];
  }
  EXPECT_EQ(log.posts[0].date.seconds, 10 * 3600 + 15 * 60);
  EXPECT_EQ(log.posts[2].date.first, 4);
  EXPECT_FALSE(log.posts[3].date.Dated());
}

TEST(PostLogTest, ThePasteReadInTwoPartsKeepsTheSamePosts) {
  std::vector<Post> posts;
  for (int k = 0; k < 300; ++k) {
    // The different remainders vary poster, day, year and time against one another. The 17 names
    // keep coming back, so posters occur on both sides of a cut in the middle, and every third
    // post has no time.
    posts.push_back(
        {"p" + std::to_string(k % 17), k,
         "03/" + std::to_string(k % 28 + 1) + "/" + std::to_string(2000 + k % 7) +
             (k % 3 == 0 ? "" : " " + std::to_string(k % 24) + ":" + std::to_string(10 + k % 50))});
  }
  const TextLines lines(PagesOf(posts));
  for (const std::size_t split :
       {std::size_t{0}, std::size_t{1}, std::size_t{2}, std::size_t{301}, lines.Count()}) {
    TPosterTable oneTable;
    PostLog one;
    FillArrayButtonClick(lines, oneTable, nullptr, nullptr, &one);
    TPosterTable twoTable;
    PostLog two;
    FillArrayInTwoParts(lines, twoTable, nullptr, nullptr, split, &two);
    ASSERT_EQ(one.posts.size(), two.posts.size()) << split;
    for (std::size_t k = 0; k < one.posts.size(); ++k) {
      EXPECT_EQ(one.posts[k].at, two.posts[k].at);
      // Names are compared instead of slots, so the two readings are not required to number the
      // posters alike.
      EXPECT_EQ(oneTable[one.posts[k].slot].Name, twoTable[two.posts[k].slot].Name) << split;
      EXPECT_EQ(one.posts[k].views, two.posts[k].views);
      const WrittenDate& a = one.posts[k].date;
      const WrittenDate& b = two.posts[k].date;
      EXPECT_EQ(std::make_tuple(a.first, a.second, a.year, a.seconds),
                std::make_tuple(b.first, b.second, b.year, b.seconds))
          << split;
    }
  }
}

TEST(PostLogTest, TheOrderOfMonthAndDayIsFoundOrAsTold) {
  const std::vector<Post> dayFirst = {{"a", 1, "25/12/2004"}, {"b", 1, "03/01/2005"}};
  // 25 cannot be a month, so Detect reads the entire paste day first and 03/01/2005 becomes 3
  // January.
  EXPECT_EQ(Paste(dayFirst).log.days[1], Day(2005, 1, 3));
  EXPECT_EQ(Paste(dayFirst, DateOrderChoice::MonthFirst).log.days[1], Day(2005, 3, 1));
  // 25/12 is no date month first: told so, that post is undated.
  EXPECT_EQ(Paste(dayFirst, DateOrderChoice::MonthFirst).log.undated, 1U);
  // In kMarch, 03/15 shows the month to be first, yet an explicit choice overrides such evidence
  // and 03/01 becomes 3 January.
  EXPECT_EQ(Paste(kMarch, DateOrderChoice::DayFirst).log.days[0], Day(2004, 1, 3));
}

TEST(ResolvePeriodTest, EachChoiceStandsForItsDaysInThePaste) {
  const Paste paste(kMarch);
  const auto resolve = [&paste](PeriodChoice choice) { return ResolvePeriod(choice, paste.log); };
  // AllDates gives an empty optional, meaning no limit, and not a period from the first to the
  // last post.
  EXPECT_FALSE(resolve(Choice(PeriodKind::AllDates)));
  // The last days count back from the newest post, 31 March, not from today, and include it: 31 -
  // 6 = 25. For 365 days the start is 2 April 2003 and not 1 April, because 29 February 2004 lies
  // between.
  EXPECT_EQ(resolve(Choice(PeriodKind::Last7Days)), (Period{Day(2004, 3, 25), Day(2004, 3, 31)}));
  EXPECT_EQ(resolve(Choice(PeriodKind::Last30Days)), (Period{Day(2004, 3, 2), Day(2004, 3, 31)}));
  EXPECT_EQ(resolve(Choice(PeriodKind::Last365Days)), (Period{Day(2003, 4, 2), Day(2004, 3, 31)}));
  // A day within the month is enough to choose it. The result is the full month, 29 days in a leap
  // year, although the paste has no post in February.
  EXPECT_EQ(resolve(Choice(PeriodKind::Month, Day(2004, 2, 10))),
            (Period{Day(2004, 2, 1), Day(2004, 2, 29)}));
  EXPECT_EQ(resolve(Choice(PeriodKind::FromTo, 0, Day(2004, 3, 15))),
            (Period{Day(2004, 3, 15), Day(2004, 3, 31)}));
  EXPECT_EQ(resolve(Choice(PeriodKind::FromTo, 0, std::nullopt, Day(2004, 3, 2))),
            (Period{Day(2004, 3, 1), Day(2004, 3, 2)}));
  // An open end beyond the pages stands at the other end: never a period
  // that starts after it ends.
  EXPECT_EQ(resolve(Choice(PeriodKind::FromTo, 0, std::nullopt, Day(2004, 2, 20))),
            (Period{Day(2004, 2, 20), Day(2004, 2, 20)}));
  EXPECT_EQ(resolve(Choice(PeriodKind::FromTo, 0, Day(2004, 4, 10))),
            (Period{Day(2004, 4, 10), Day(2004, 4, 10)}));
  EXPECT_EQ(MonthsWithPosts(paste.log), std::vector<DayNumber>{Day(2004, 3, 1)});
  // The last seven days need a newest post to count back from; an empty log has none, so there is
  // no period.
  EXPECT_FALSE(ResolvePeriod(Choice(PeriodKind::Last7Days), PostLog()));
}

TEST(PeriodStatisticsTest, CountsThePostsOfThePeriodBothEndsIncluded) {
  const Paste paste(kMarch);
  const auto stats =
      PeriodStatistics(paste.table, paste.log, paste.lines, {Day(2004, 3, 2), Day(2004, 3, 31)});
  // The period has a table of its own with new slots: carol is slot 2 in the paste but slot 1
  // here. A slot of one table must not be used in the other.
  const TPosterTable& table = stats->PosterTable;
  // In the order of their first post in the period; bob's posts fall outside it or are undated.
  ASSERT_EQ(table.PosterCount(), 3);
  EXPECT_EQ(table[0].Name, "alice");
  EXPECT_EQ(table[0].Posts, 2);
  EXPECT_EQ(table[0].Views, 8);
  EXPECT_EQ(table[1].Name, "carol");
  EXPECT_EQ(table[2].Name, "dave");
  EXPECT_EQ(stats->TotalPosts, 4);
  // alice's 5 + 3, carol's 40 and dave's 7 make 55; alice's 10 views of 1 March stay out.
  EXPECT_EQ(stats->TotalViews, 55);
  EXPECT_EQ(stats->Highest.HighestPostViews, 40);
  // The header is the paste's own line, so it keeps its number 4 although this is the second post
  // of the period.
  EXPECT_EQ(stats->Highest.HighestPostHeader, "Post 4 (views: 40)");
  EXPECT_EQ(stats->HighestPostPoster(), "carol");
  EXPECT_EQ(stats->Period, "2004-03-02 to 2004-03-31");
  EXPECT_EQ(stats->Orders.Posts.front(), 0);
}

TEST(PeriodStatisticsTest, OfEqualMostViewedPostsTheFirstIsNamedAsInThePaste) {
  const Paste paste(
      {{"alice", 9, "03/02/2004"}, {"bob", 9, "03/03/2004"}, {"carol", 2, "03/04/2004"}});
  const auto stats =
      PeriodStatistics(paste.table, paste.log, paste.lines, {Day(2004, 3, 1), Day(2004, 3, 31)});
  EXPECT_EQ(paste.highest.HighestPostHeader, "Post 1 (views: 9)");
  EXPECT_EQ(stats->Highest.HighestPostHeader, "Post 1 (views: 9)");
  EXPECT_EQ(stats->HighestPostPoster(), "alice");
}

TEST(PeriodStatisticsTest, APeriodWithoutPostsLeavesNoPoster) {
  const Paste paste(kMarch);
  const auto stats =
      PeriodStatistics(paste.table, paste.log, paste.lines, {Day(2005, 1, 1), Day(2005, 1, 2)});
  EXPECT_EQ(stats->PosterTable.PosterCount(), 0);
  // -1 marks that there is no most viewed post, so it has to be ruled out before the slot is used
  // as an index.
  EXPECT_EQ(stats->Highest.HighestPostSlot, -1);
}

TEST(UndatedPostsMessageTest, SaysHowMany) {
  EXPECT_EQ(UndatedPostsMessage(1),
            "1 post has no date that could be read, so the period leaves it out.");
  EXPECT_EQ(UndatedPostsMessage(12),
            "12 posts have no date that could be read, so the period leaves them out.");
}

TEST(ActivityTest, OneRowPerStepFromTheFirstToTheLastEmptyStepsIncluded) {
  const Paste paste(kMarch);
  const std::vector<ActivityRow> days = Activity(paste.log, ActivityStep::Day, {}).rows;
  ASSERT_EQ(days.size(), 31U);
  EXPECT_EQ(days[0].start, Day(2004, 3, 1));
  EXPECT_EQ(days[0].posts, 2);
  EXPECT_EQ(days[0].posters, 2);
  EXPECT_EQ(days[0].views, 30);
  EXPECT_EQ(days[1].posters, 1);
  // 6 March has no post but still has its row, which is why row k of this table is day k + 1 of
  // the month.
  EXPECT_EQ(days[5].posts, 0);
  EXPECT_EQ(days[30].posts, 2);
  EXPECT_EQ(days[30].posters, 2);

  const std::vector<ActivityRow> weeks = Activity(paste.log, ActivityStep::Week, {}).rows;
  // Weeks start on Monday: those of 1, 8, 15, 22 and 29 March make five rows. In the first,
  // alice's two posts count as one poster.
  ASSERT_EQ(weeks.size(), 5U);
  EXPECT_EQ(StepText(weeks[0].start, ActivityStep::Week), "2004-03-01");
  EXPECT_EQ(weeks[0].posts, 3);
  EXPECT_EQ(weeks[0].posters, 2);
  EXPECT_EQ(StepText(weeks[4].start, ActivityStep::Week), "2004-03-29");

  const std::vector<ActivityRow> months = Activity(paste.log, ActivityStep::Month, {}).rows;
  ASSERT_EQ(months.size(), 1U);
  EXPECT_EQ(StepText(months[0].start, ActivityStep::Month), "2004-03");
  EXPECT_EQ(months[0].posts, 6);
  EXPECT_EQ(months[0].posters, 4);

  PostFilter alice;
  // alice wrote the first post, so her slot is 0. Both conditions apply together, which leaves her
  // posts of 2 and 31 March and 30 rows from the one to the other.
  alice.posters = {0};
  alice.period = Period{Day(2004, 3, 2), Day(2004, 3, 31)};
  const std::vector<ActivityRow> hers = Activity(paste.log, ActivityStep::Day, alice).rows;
  ASSERT_EQ(hers.size(), 30U);
  EXPECT_EQ(hers.front().posts, 1);
  EXPECT_EQ(hers.back().posts, 1);
  EXPECT_TRUE(Activity(PostLog(), ActivityStep::Day, {}).rows.empty());
}

// A log of one post by poster 0 on each of the days given.
PostLog PostsOn(const std::vector<DayNumber>& days) {
  PostLog log;
  for (const DayNumber day : days) {
    // The days are filled in by hand in place of ResolveDays, so posts and days must grow
    // together.
    log.posts.push_back({0, 0, 1, {}});
    log.days.push_back(day);
  }
  // The days may come in any order, but there must be at least one, since the iterators are
  // dereferenced.
  log.first = *std::min_element(days.begin(), days.end());
  log.last = *std::max_element(days.begin(), days.end());
  return log;
}

// No activity has more than kMostActivityRows rows: a step that would make
// more is made coarser (a row a month always fits), and the message says so.
TEST(ActivityTest, AStepThatWouldMakeTooManyRowsIsMadeCoarser) {
  struct Case {
    const char* name;
    DayNumber from, to;
    ActivityStep asked, step;
    std::size_t rows;
    std::string message;
  };
  const DayNumber first = Day(2000, 1, 1);
  // Both ends count, so 120000 days end at first + 119999. One day more makes 120001 from a
  // Saturday on: two days in the first week, 17142 full weeks and five days over, hence 17144
  // rows. The longest spans skip the week, because 521672 rows are still too many. From March of
  // year 1 to March of 9999 there are 9998 * 12 + 1 = 119977 months, and all 9999 years have
  // 119988, which fits.
  const Case cases[] = {
      {"the most days", first, first + 119999, ActivityStep::Day, ActivityStep::Day, 120000, ""},
      {"a day more", first, first + 120000, ActivityStep::Day, ActivityStep::Week, 17144,
       "From 2000-01-01 to 2328-07-20 a row a day makes 120001 rows, more than 120000: the "
       "activity is counted per week instead."},
      {"years 1 to 9999 by day", Day(1, 3, 4), Day(9999, 3, 4), ActivityStep::Day,
       ActivityStep::Month, 119977,
       "From 0001-03-04 to 9999-03-04 a row a day makes 3651695 rows, more than 120000: the "
       "activity is counted per month instead."},
      {"years 1 to 9999 by week", Day(1, 3, 4), Day(9999, 3, 4), ActivityStep::Week,
       ActivityStep::Month, 119977,
       "From 0001-03-04 to 9999-03-04 a row a week makes 521672 rows, more than 120000: the "
       "activity is counted per month instead."},
      {"every month there is", Day(1, 1, 1), Day(9999, 12, 31), ActivityStep::Month,
       ActivityStep::Month, 119988, ""},
      {"the most weeks", Day(2000, 1, 3), Day(2000, 1, 3) + 7 * 120000 - 1, ActivityStep::Week,
       ActivityStep::Week, 120000, ""},
      {"a week more", Day(2000, 1, 3), Day(2000, 1, 3) + 7 * 120000, ActivityStep::Week,
       ActivityStep::Month, 27599,
       "From 2000-01-03 to 4299-11-06 a row a week makes 120001 rows, more than 120000: the "
       "activity is counted per month instead."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The later day goes in first, so the results cannot lean on posts being in date order.
    const PostLog log = PostsOn({c.to, c.from});
    EXPECT_EQ(FittingStep(Period{c.from, c.to}, c.asked), c.step);
    const ActivityTable table = Activity(log, c.asked, {});
    EXPECT_EQ(table.asked, c.asked);
    EXPECT_EQ(table.step, c.step);
    EXPECT_EQ(table.span, (Period{c.from, c.to}));
    ASSERT_EQ(table.rows.size(), c.rows);
    // The first row may start before the span does: 1 January 2000 is a Saturday, so its week
    // starts on 27 December 1999.
    EXPECT_EQ(table.rows.front().start, StepStart(c.from, c.step));
    EXPECT_EQ(table.rows.front().posts, 1);
    EXPECT_EQ(table.rows.back().start, StepStart(c.to, c.step));
    EXPECT_EQ(table.rows.back().posts, 1);
    EXPECT_EQ(CoarserStepMessage(table), c.message);
  }
  // A period of the same paste is counted in the step asked for when it fits.
  const PostLog log = PostsOn({Day(1, 3, 4), Day(9999, 3, 4)});
  // Rows run from the first to the last post that passes the filter, not over the entire period:
  // the year 9999 holds one post here, so there is one row instead of 365.
  const ActivityTable period =
      Activity(log, ActivityStep::Day, {Period{Day(9999, 1, 1), Day(9999, 12, 31)}, {}});
  EXPECT_EQ(period.step, ActivityStep::Day);
  EXPECT_EQ(period.rows.size(), 1U);
  EXPECT_EQ(CoarserStepMessage(period), "");
}

TEST(PostHoursTest, CountsPostsByWeekdayAndHourOfTheForumsClock) {
  const Paste paste(kMarch);
  const HourMap hours = PostHours(paste.log, {});
  // The first index is the weekday with Monday as 0, the second the hour of the day.
  EXPECT_EQ(hours[0][9], 1);   // Monday 1 March, 09:00
  EXPECT_EQ(hours[0][21], 1);  // Monday 21:30
  EXPECT_EQ(hours[1][9], 1);   // Tuesday 2 March, 09:15
  EXPECT_EQ(hours[0][22], 1);  // Monday 15 March, 10:00 PM
  EXPECT_EQ(hours[2][23], 1);  // Wednesday 31 March, 23:59:59
  // The five cells checked above hold one post each, so a total of 5 shows that no post landed in
  // another cell.
  std::int64_t total = 0;
  for (const auto& day : hours) {
    for (const std::int64_t posts : day) total += posts;
  }
  // The post without a time and the undated one are left out.
  EXPECT_EQ(total, 5);

  // Midnight is hour 0 of its day.
  const HourMap midnight = PostHours(Paste({{"owl", 1, "03/02/2004 00:00"}}).log, {});
  // Zero seconds is a real time of day and has to stay distinct from a missing time, which the map
  // leaves out.
  EXPECT_EQ(midnight[1][0], 1);  // Tuesday
}

TEST(ComparePeriodsTest, NewAndQuietAgainstThePeriodOfTheSameLengthBefore) {
  // Two weeks: 1–7 March before, 8–14 March the period.
  const std::vector<Post> posts = {
      {"stays", 1, "03/02/2004"}, {"stays", 1, "03/09/2004"}, {"goes", 1, "03/01/2004"},
      {"goes", 1, "03/07/2004"},  {"comes", 1, "03/08/2004"}, {"comes", 1, "03/14/2004"},
      {"comes", 1, "03/20/2004"}, {"early", 1, "02/01/2004"}, {"newbie", 1, "03/14/2004"},
      {"abe", 1, "03/10/2004"},   {"abe", 1, "03/11/2004"},
  };
  // stays posts in both weeks and early in neither, so neither list has them. The posts of 1, 7, 8
  // and 14 March test the first and last day of both weeks.
  const Paste paste(posts);
  const PosterChanges changes =
      ComparePeriods(paste.table, paste.log, {Day(2004, 3, 8), Day(2004, 3, 14)});
  EXPECT_EQ(changes.before, (Period{Day(2004, 3, 1), Day(2004, 3, 7)}));
  // abe is last in the paste yet first here, so the list is not in slot order; abe and comes have
  // two posts in the period, newbie one.
  EXPECT_EQ(paste.Names(changes.newPosters), (std::vector<std::string>{"abe", "comes", "newbie"}));
  EXPECT_EQ(paste.Names(changes.quietPosters), std::vector<std::string>{"goes"});
  const PosterChange& comes = changes.newPosters[1];
  EXPECT_EQ(comes.postsInPeriod, 2);
  EXPECT_EQ(comes.postsBefore, 0);
  EXPECT_EQ(comes.firstPost, Day(2004, 3, 8));
  // The first and last post come from the whole log: 20 March lies after the period, which is why
  // postsInPeriod is 2 although comes has three posts.
  EXPECT_EQ(comes.lastPost, Day(2004, 3, 20));
  EXPECT_EQ(changes.quietPosters[0].postsBefore, 2);
}

}  // namespace
}  // namespace quorvex
