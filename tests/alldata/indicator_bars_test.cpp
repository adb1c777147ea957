/*
 * Checks the colours, ranges and values of the six indicator bars. The colour rules are tested
 * alone, on gauges built by BarWith, against tables of expected colours. The screen tests go
 * through the fixture in a fixed order: MakeList sets the ranges from the posters' maxima, Open
 * fills the grid, and Select puts one poster's figures on the bars. The gauges hold whole numbers,
 * so percentages are kept as hundredths and the posts/views factor as ten-thousandths.
 */
#include "alldata/indicator_bars.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <ostream>

#include "all_data_fixture.h"

namespace quorvex {
namespace {

using testing::PagesText;
using IndicatorBarsTest = testing::AllDataTest;

// The value is set after the range and may lie outside it: the case of 11 on 0..7 expects position
// 11 of the ramp, so the gauge must keep the value as given.
Gauge BarWith(std::int64_t minimum, std::int64_t maximum, std::int64_t value) {
  Gauge bar;
  bar.SetMinimum(minimum);
  bar.SetMaximum(maximum);
  bar.SetValue(value);
  return bar;
}

struct Range {
  std::int64_t minimum, maximum;
  bool operator==(const Range&) const = default;
};
// Lets a failed comparison print a range as 0..120 instead of its raw bytes.
std::ostream& operator<<(std::ostream& out, const Range& r) {
  return out << r.minimum << ".." << r.maximum;
}

TEST(RampColour, TheRangeFallsIntoTwelveBandsOfWhichTheLowestTwoShareAColour) {
  struct Case {
    const ColorRamp& ramp;
    std::int64_t minimum, maximum, value;
    std::uint32_t rgb;
  };
  // The position is value / step, held within 1 and 11, where step is (maximum - minimum) / 12 but
  // at least 1. On 0..120, 65 / 10 = 6 gives 0xFF8200, 5 / 10 = 0 is raised to 1, and 5000 / 10 =
  // 500 is lowered to 11.
  const std::vector<Case> cases = {
      // Posts, largest count 120: a step of 10.
      {YellowToHotArray(), 0, 120, 0, 0xFFF000},
      {YellowToHotArray(), 0, 120, 5, 0xFFF000},
      {YellowToHotArray(), 0, 120, 19, 0xFFF000},
      {YellowToHotArray(), 0, 120, 20, 0xFFDC00},
      {YellowToHotArray(), 0, 120, 65, 0xFF8200},
      {YellowToHotArray(), 0, 120, 109, 0xFF5000},
      {YellowToHotArray(), 0, 120, 110, 0xFF0000},
      {YellowToHotArray(), 0, 120, 120, 0xFF0000},
      {YellowToHotArray(), 0, 120, 5000, 0xFF0000},
      {YellowToHotArray(), 0, 120, -7, 0xFFF000},
      // A step of 130 / 12 = 10, its remainder dropped.
      {YellowToHotArray(), 0, 130, 35, 0xFFC300},
      // The value's own band, not its distance from the minimum.
      {YellowToHotArray(), 60, 180, 65, 0xFF8200},
      // Views per post, largest 7: ranges below 12 step by 1.
      {RGBArray(), 0, 7, 0, 0xFF5000},
      {RGBArray(), 0, 7, 1, 0xFF5000},
      {RGBArray(), 0, 7, 2, 0xFF5A00},
      {RGBArray(), 0, 7, 7, 0xFFAF00},
      {RGBArray(), 0, 7, 11, 0x00FF00},
      {RGBArray(), 0, 0, 0, 0xFF5000},
      // The percentages' ramp, whose position 8 is an orange among purples.
      {MaroonArray(), 0, 1200, 50, 0xF55F0A},
      {MaroonArray(), 0, 1200, 850, 0xFFC300},
      {MaroonArray(), 0, 1200, 950, 0xE12DF5},
      {MaroonArray(), 0, 1200, 1200, 0xFF00FF},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.minimum << ".." << c.maximum << " value " << c.value);
    EXPECT_EQ(RampColor(BarWith(c.minimum, c.maximum, c.value), c.ramp), Rgb(c.rgb));
  }
}

// Compares by position, so two swapped colours show, and so does a change at position 0, which the
// cases by value above do not reach.
TEST(RampColour, TheThreeRampsHoldTheirTwelveColours) {
  struct Case {
    const ColorRamp& ramp;
    std::array<std::uint32_t, 12> rgb;
  };
  const std::vector<Case> cases = {
      {YellowToHotArray(),
       {0xFFFF00, 0xFFF000, 0xFFDC00, 0xFFC300, 0xFFAF00, 0xFF9600, 0xFF8200, 0xFF7300, 0xFF6400,
        0xFF5A00, 0xFF5000, 0xFF0000}},
      {RGBArray(),
       {0xFF0000, 0xFF5000, 0xFF5A00, 0xFF6400, 0xFF7300, 0xFF8200, 0xFF9600, 0xFFAF00, 0xFFC300,
        0xFFDC00, 0xFFF000, 0x00FF00}},
      {MaroonArray(),
       {0xFF3F00, 0xF55F0A, 0xEB6946, 0xD25573, 0xC84B82, 0xC84BBE, 0xC85AE6, 0xD23CF0, 0xFFC300,
        0xE12DF5, 0xEB00FF, 0xFF00FF}},
  };
  for (const Case& c : cases) {
    for (std::size_t k = 0; k < 12; ++k) EXPECT_EQ(c.ramp[k], Rgb(c.rgb[k])) << "position " << k;
  }
}

TEST(FactorBarColour, BlackBelowZeroGreenAboveNineTenthsOfTheMaximumElseBlue) {
  struct Case {
    std::int64_t maximum, value;
    std::uint32_t rgb;
  };
  const std::vector<Case> cases = {
      {130, 123, 0x008000},                        // 123 > 117
      {130, 118, 0x008000}, {130, 117, 0x0000FF},  // not above 0.9 x 130
      {130, 0, 0x0000FF},   {130, -10, 0x000000}, {0, 0, 0x0000FF}, {0, -10, 0x000000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "maximum " << c.maximum << " value " << c.value);
    // The minimum of -500 puts the negative values inside the bar's range. With a maximum of 0 the
    // green limit is 0 too, and a value of 0 is not above it.
    EXPECT_EQ(FactorBarColor(BarWith(-500, c.maximum, c.value)), Rgb(c.rgb));
  }
}

TEST_F(IndicatorBarsTest, StartUpShowsTheBarsAsLaidOut) {
  // In the order Posts, Views, View %, Post %, V per P, Pvs.V., two bars to a colour.
  const std::uint32_t colours[6] = {0x000000, 0x000000, 0xFFFF00, 0xFFFF00, 0xFF0000, 0xFF0000};
  for (std::size_t i = 0; i < 6; ++i) {
    SCOPED_TRACE(kBarCaptions[i]);
    const Gauge& bar = Screen().Bars[i];
    EXPECT_EQ((Range{bar.Minimum(), bar.Maximum()}), (Range{0, 100}));
    EXPECT_EQ(bar.Value(), 50);
    EXPECT_EQ(bar.BarColor(), Rgb(colours[i]));
    EXPECT_EQ(bar.BackgroundColor(), Rgb(0xA6CAF0));
  }
}

TEST_F(IndicatorBarsTest, MakeListSetsTheRangesFromTheMaxima) {
  struct Case {
    std::string pages;
    // Posts, Views, View %, Post %, V per P, Pvs.V.
    std::array<Range, 6> ranges;
  };
  // alice has 65 of 72 views, 90.28 %, and 2 of 3 posts, 66.67 %: hence 9028 and 6667. Her factor
  // is the difference, 23.6111, held as 236111. bob's is as far below zero and sets the minimum.
  const std::vector<Case> cases = {
      // alice 2 posts and 65 views (32.5 per post, a half: 32), bob 1 and 7.
      {PagesText({{"alice", {25, 40}}, {"bob", {7}}}),
       {Range{0, 2}, Range{0, 65}, Range{0, 9028}, Range{0, 6667}, Range{0, 32},
        Range{-236111, 236111}}},
      // 7 views in 2 posts: 3.5 rounds to 4.
      {PagesText({{"solo", {3, 4}}}),
       {Range{0, 2}, Range{0, 7}, Range{0, 10000}, Range{0, 10000}, Range{0, 4}, Range{0, 0}}},
      {"no\nposts\nhere\n",
       {Range{0, 0}, Range{0, 0}, Range{0, 0}, Range{0, 0}, Range{0, 0}, Range{0, 0}}},
  };
  // The cases share one screen, so each MakeList must replace the ranges of the one before. The
  // last, without posters, brings them back to 0..0.
  for (const Case& c : cases) {
    MakeList(c.pages);
    for (std::size_t i = 0; i < 6; ++i) {
      const Gauge& bar = Screen().Bars[i];
      EXPECT_EQ((Range{bar.Minimum(), bar.Maximum()}), c.ranges[i]) << kBarCaptions[i];
    }
  }
}

TEST_F(IndicatorBarsTest, SelectingARowShowsThePosterOnEveryBar) {
  // 32 posts and 3 views: posts percents 3.125, 9.375 and 87.5 (x 100 an exact
  // half for the first two); views percents 66.67, 33.33 and 0.
  MakeList(PagesText({{"one", {2}}, {"three", {1, 0, 0}}, {"big", std::vector<int>(28, 0)}}));
  struct Case {
    std::string name;
    // Posts, Views, View %, Post %, V per P, Pvs.V.
    std::array<std::int64_t, 6> values;
    std::array<std::uint32_t, 6> colours;
  };
  // Exact halves go to the even number: 312.5 to 312, 937.5 to 938. The View % of "one" is cut off
  // instead, 6666.67 to 6666, one below its bar's rounded maximum. Posts on 0..28 step by 2, so 3
  // / 2 = 1 gives 0xFFF000 and 28 / 2 = 14 is held at 11.
  const std::vector<Case> cases = {
      {"one",
       {1, 2, 6666, 312, 2, 635417},
       {0xFFF000, 0xFFDC00, 0xFF00FF, 0xF55F0A, 0xFF5A00, 0x008000}},
      {"three",
       {3, 1, 3333, 938, 0, 239583},
       {0xFFF000, 0xFFF000, 0xC85AE6, 0xF55F0A, 0xFF5000, 0x0000FF}},
      {"big",
       {28, 0, 0, 8750, 0, -875000},
       {0xFF0000, 0xFFF000, 0xF55F0A, 0xFF00FF, 0xFF5000, 0x000000}},
  };
  const std::array<Range, 6> ranges = {Range{0, 28},   Range{0, 2}, Range{0, 6667},
                                       Range{0, 8750}, Range{0, 2}, Range{-875000, 635417}};
  Open();  // big, three, one
  // The colours expected below depend on these ranges, so a wrong one ends the test here.
  for (std::size_t i = 0; i < 6; ++i) {
    const Gauge& bar = Screen().Bars[i];
    ASSERT_EQ((Range{bar.Minimum(), bar.Maximum()}), ranges[i]) << kBarCaptions[i];
  }
  const testing::Lines names = Names();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Select counts poster rows from 1, hence the + 1. The label check below makes sure the right
    // poster is shown before a bar is compared.
    const auto row = std::find(names.begin(), names.end(), c.name) - names.begin() + 1;
    Select(static_cast<int>(row));
    ASSERT_EQ(Screen().PosterNameLabel.Text(), c.name);
    for (std::size_t i = 0; i < 6; ++i) {
      SCOPED_TRACE(kBarCaptions[i]);
      EXPECT_EQ(Screen().Bars[i].Value(), c.values[i]);
      EXPECT_EQ(Screen().Bars[i].BarColor(), Rgb(c.colours[i]));
    }
  }
}

}  // namespace
}  // namespace quorvex
