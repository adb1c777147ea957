/*
 * Checks the two number forms on their own, then the two commands that append to the pane: a
 * sorted table of the marked posters and a summary in sentences. Command tests make a list, mark
 * posters through their Selected flag, overwrite stored figures where a case needs exact values,
 * and run the command through OutputStats or Summarize, which return just the appended lines.
 * Making the list comes first, because marks and overwritten figures live in the poster table. A
 * table also needs an answer queued for the sort dialog before the command runs.
 */
#include "reports/selected_stats.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <ostream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "alldata/all_data_fixture.h"

namespace quorvex {
namespace {

using Lines = std::vector<std::string>;
using testing::PagesText;

// The rule has one length for each order, though the header lines differ: 84 characters for order
// 0 and 104 for order 3.
const std::string kRule(100, '-');

// A header caption padded on the right to its width.
std::string Col(const std::string& caption, std::size_t width) {
  // The caption must not be longer than the width, or the unsigned subtraction wraps. "Posts" at
  // width 10 gets five blanks.
  return caption + std::string(width - caption.size(), ' ');
}

// ---- Number forms ----

struct DecimalCase {
  // Becomes part of the test's name, so it may hold only letters, digits and underscores and must
  // be unique within its suite.
  const char* name;
  double value;
  // Passed on to ShortDecimal only. SummaryPercent takes no such limit, so its cases carry a value
  // that is not read.
  int maxDecimals;
  const char* expected;
};

// GoogleTest finds this by the argument's type and prints the case by name; without it a failure
// would show the raw bytes of the struct.
void PrintTo(const DecimalCase& c, std::ostream* out) {
  *out << c.name;
}

std::string DecimalCaseName(const ::testing::TestParamInfo<DecimalCase>& param) {
  return param.param.name;
}

class ShortDecimalTest : public ::testing::TestWithParam<DecimalCase> {};

// Positive values and zero start with a blank where a negative one has its minus, so that columns
// line up. Digits past the second become zeros, as in 123.4 to 120.0, and at least one decimal is
// kept.
TEST_P(ShortDecimalTest, RoundsToTwoSignificantDigitsWithASignColumn) {
  const DecimalCase& c = GetParam();
  EXPECT_EQ(ShortDecimal(c.value, c.maxDecimals), c.expected);
}

// The limit on decimals can leave fewer than two digits: 0.00000125 at six decimals is 0.000001. A
// value that rounds to nothing loses its minus too. Halves go by the binary value: 0.125 is exact
// and goes to the even 0.12, while 1.15 is stored slightly below the half and gives 1.1. A carry
// may add a digit, as in 9.96 to 10.0.
INSTANTIATE_TEST_SUITE_P(
    Values, ShortDecimalTest,
    ::testing::Values(
        DecimalCase{"Twelve", 12.345, 6, " 12.0"}, DecimalCase{"OnePointTwo", 1.2345, 6, " 1.2"},
        DecimalCase{"BelowOne", 0.12345, 6, " 0.12"}, DecimalCase{"Negative", -3.456, 6, "-3.5"},
        DecimalCase{"Zero", 0.0, 6, " 0.0"}, DecimalCase{"Hundred", 100.0, 6, " 100.0"},
        DecimalCase{"ThreeDigitsKeepTwo", 123.4, 6, " 120.0"},
        DecimalCase{"AboveThousand", 1234.0, 6, " 1200.0"},
        DecimalCase{"CarryToTen", 9.96, 6, " 10.0"},
        DecimalCase{"CarryToOneTenth", 0.0996, 6, " 0.1"},
        DecimalCase{"SmallPercent", 0.0001234, 6, " 0.00012"},
        DecimalCase{"SecondDigitAtSixthDecimal", 0.0000123, 6, " 0.000012"},
        DecimalCase{"SixDecimalsLeaveOneDigit", 0.00000125, 6, " 0.000001"},
        DecimalCase{"SmallFactor", -0.004, 8, "-0.004"},
        DecimalCase{"FactorAtEighthDecimal", -0.0000000123, 8, "-0.00000001"},
        DecimalCase{"TinyRoundsToZero", 0.0000001, 6, " 0.0"},
        DecimalCase{"TinyNegativeIsPlainZero", -0.0000001, 6, " 0.0"},
        DecimalCase{"ExactHalfDownToEven", 0.125, 6, " 0.12"},
        DecimalCase{"ExactHalfUpToEven", 0.375, 6, " 0.38"},
        DecimalCase{"StoredBelowHalf", 1.15, 6, " 1.1"},
        DecimalCase{"StoredAboveHalf", 1.35, 6, " 1.4"},
        DecimalCase{"NegativeHalfToHundred", -99.5, 8, "-100.0"}),
    DecimalCaseName);

class SummaryPercentTest : public ::testing::TestWithParam<DecimalCase> {};

// The result stands inside a sentence, so a positive value has no leading blank.
TEST_P(SummaryPercentTest, RoundsToTwoSignificantDigitsWithoutSignColumn) {
  const DecimalCase& c = GetParam();
  EXPECT_EQ(SummaryPercent(c.value), c.expected);
}

// Six decimals are the limit here as well: 0.00000123 keeps one digit, and 0.0000004 becomes 0.0.
// Rounding takes 99.99999999 up to 100.0, which the summary of all posters depends on.
INSTANTIATE_TEST_SUITE_P(Values, SummaryPercentTest,
                         ::testing::Values(DecimalCase{"FortySix", 45.678, 6, "46.0"},
                                           DecimalCase{"FourPointSix", 4.5678, 6, "4.6"},
                                           DecimalCase{"BelowOne", 0.4567, 6, "0.46"},
                                           DecimalCase{"Zero", 0.0, 6, "0.0"},
                                           DecimalCase{"Hundred", 100.0, 6, "100.0"},
                                           DecimalCase{"JustBelowHundred", 99.99999999, 6, "100.0"},
                                           DecimalCase{"Negative", -3.456, 6, "-3.5"},
                                           DecimalCase{"BeyondSixDecimals", 0.0000004, 6, "0.0"},
                                           DecimalCase{"AtSixthDecimal", 0.00000123, 6, "0.000001"},
                                           DecimalCase{"Large", 12345.6, 6, "12000.0"}),
                         DecimalCaseName);

// ---- The program's commands ----

// The worked example: Alice 12 posts and 3400 views, bob 3 and 150, Carol 3
// and 2050, in that table order. Percents of posts 66.7, 16.7, 16.7; of views
// 60.7, 2.7, 36.6; views per post 283, 50, 683; factors -6.0, -14.0, 19.9.
class SelectedStatsTest : public testing::AllDataTest {
 protected:
  TextPane& Memo() { return logic.AllData().Controls().GridMemo; }
  ChoiceDialog& Dialog() { return logic.Reports().Controls().SortOrderDialog; }

  // Adds marks without clearing earlier ones, so repeated calls in one test build up a selection.
  void Mark(std::initializer_list<const char*> names) {
    for (const char* name : names) Poster(name).Selected = true;
  }
  void MarkAll() {
    for (TPostrecord& record : logic.Data().Table()) record.Selected = true;
  }

  // "Output Stats for Selected Posters" with order k confirmed in the dialog;
  // the lines it appended.
  Lines OutputStats(int order) {
    // Queued before the command, because the dialog is answered while the command runs. The vector
    // holds one index for each group of the dialog, and this dialog has a single group.
    desktop.choiceAnswers.push_back(std::vector<int>{order});
    return Appended([this] { logic.Reports().OutputStatsforSelectedPosters1Click(); });
  }
  Lines Summarize() {
    return Appended([this] { logic.Reports().SummarizeSelected1Click(); });
  }
  template <typename Command>
  Lines Appended(Command command) {
    // Remembers the line count and returns what stands beyond it afterwards, so a test can run
    // several commands on one pane and look at each output alone.
    const std::size_t before = Memo().Count();
    command();
    const Lines& lines = Memo().Lines();
    // Guards the iterator range below, which would be invalid if the command had removed lines.
    // ADD_FAILURE is used because FAIL cannot stand in a function that returns a value.
    if (lines.size() < before) {
      ADD_FAILURE() << "the pane lost lines";
      return {};
    }
    return Lines(lines.begin() + static_cast<std::ptrdiff_t>(before), lines.end());
  }

  // The table lines of an output block (after title, rules and header row).
  static Lines TableLines(const Lines& block) {
    // The five lines are an empty line, the title, a rule, the header and a second rule. A table
    // without marked posters has exactly these and gives an empty result.
    if (block.size() < 5) return {};
    return Lines(block.begin() + 5, block.end());
  }
  // Which of the names each line holds, line by line.
  static Lines NamesIn(const Lines& lines, const Lines& names) {
    Lines found;
    for (const std::string& line : lines) {
      // Stays "?" when no name is found, so an unexpected line shows up in the comparison. If
      // several names match, the last one in the list wins, so the names passed in should not
      // contain one another. The search respects letter case, which tells "ANN" from "ann".
      std::string which = "?";
      for (const std::string& name : names) {
        if (line.find(name) != std::string::npos) which = name;
      }
      found.push_back(which);
    }
    return found;
  }
};

// Alice's seven fields at their widths: name 20 (padded right), posts and
// views 8, the two percents 6, views per post 8, factor 8 (all padded left).
const std::string kName = "Alice               ";
// The count is right-aligned in eight characters, and a larger number would widen the field.
const std::string kPosts = "      12";
const std::string kViews = "    3400";
// 66.67 rounds to two digits as 67, and its sign column brings " 67.0" to five characters, so one
// more blank fills the six.
const std::string kPostPct = "  67.0";
const std::string kViewPct = "  61.0";
// 3400 / 12 = 283.3, stored as the whole number 283.
const std::string kPerPost = "     283";
// 60.71 - 66.67 = -5.95, which two significant digits turn into -6.0.
const std::string kFactor = "    -6.0";
// Stands between most fields, but the name touches the field after it in every order, as its own
// padding separates them.
const std::string kGap = "  ";

// What one sort order should write for Alice; order is both the index chosen in the dialog and the
// value of StatOrder.
struct LayoutCase {
  int order;
  std::string title;
  std::string header;
  std::string line;
};

// Each order moves its sort field to the front and keeps the rest in the sequence name, posts,
// views, post percent, view percent, views per post, factor. Header widths and gaps are spelled
// out for each order because they follow no common rule: order 3, for one, has no gap between
// posts, views and view percent. The position in the vector equals the order, and a later test
// indexes it that way.
const std::vector<LayoutCase> kLayoutCases = {
    {0, "Sorted by Name",
     Col("Name", 24) + Col("Posts", 10) + Col("Views", 10) + Col("Post %", 9) + Col("View %", 9) +
         Col("V/P", 10) + Col("P/V Factor", 12),
     kName + kPosts + kGap + kViews + kGap + kPostPct + kGap + kViewPct + kGap + kPerPost + kGap +
         kFactor},
    {1, "Sorted by Number of Posts",
     Col("Posts", 10) + Col("Name", 22) + Col("Views", 9) + Col("Post %", 9) + Col("View %", 10) +
         Col("V/P", 12) + Col("P/V Factor", 12),
     kPosts + kGap + kName + kViews + kGap + kPostPct + kGap + kViewPct + kGap + kPerPost + kGap +
         kFactor},
    {2, "Sorted by Number of Views",
     Col("Views", 10) + Col("Name", 24) + Col("Posts", 9) + Col("Post %", 9) + Col("View %", 12) +
         Col("V/P", 12) + Col("P/V Factor", 12),
     kViews + kGap + kName + kPosts + kGap + kPostPct + kGap + kViewPct + kGap + kPerPost + kGap +
         kFactor},
    {3, "Sorted by Percent of Posts",
     Col("Post %", 15) + Col("Name", 24) + Col("Posts", 11) + Col("Views", 12) + Col("View %", 14) +
         Col("V/P", 14) + Col("P/V Factor", 14),
     kPostPct + kGap + kName + kPosts + kViews + kViewPct + kGap + kPerPost + kGap + kFactor},
    {4, "Sorted by Percent of Views",
     Col("View %", 13) + Col("Name", 20) + Col("Posts", 11) + Col("Views", 11) + Col("Post %", 14) +
         Col("V/P", 14) + Col("P/V Factor", 14),
     kViewPct + kGap + kName + kPosts + kViews + kGap + kPostPct + kGap + kPerPost + kGap +
         kFactor},
    {5, "Sorted by Views per Post",
     Col("V/P", 11) + Col("Name", 19) + Col("Posts", 11) + Col("Views", 11) + Col("Post %", 15) +
         Col("View %", 15) + Col("P/V Factor", 15),
     kPerPost + kGap + kName + kPosts + kViews + kGap + kPostPct + kGap + kViewPct + kGap +
         kFactor},
    {6, "Sorted by Post/Views Factor",
     Col("P/V Factor", 17) + Col("Name", 19) + Col("Posts", 12) + Col("Views", 11) +
         Col("Post %", 14) + Col("View %", 14) + Col("V/P", 14),
     kFactor + kGap + kName + kPosts + kGap + kViews + kGap + kPostPct + kGap + kViewPct + kGap +
         kPerPost},
};

void PrintTo(const LayoutCase& c, std::ostream* out) {
  *out << "order " << c.order;
}

// Gives names such as Order3 in place of a bare running number.
std::string LayoutCaseName(const ::testing::TestParamInfo<LayoutCase>& param) {
  return "Order" + std::to_string(param.param.order);
}

// WithParamInterface adds the parameter to a fixture that is already a test class; TestWithParam
// would bring in a second Test base.
class StatLayoutTest : public SelectedStatsTest,
                       public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(StatLayoutTest, WritesTitleRulesHeaderAndLineOfTheOrder) {
  const LayoutCase& c = GetParam();
  MakeThreePosters();
  Mark({"Alice"});
  EXPECT_EQ(OutputStats(c.order), (Lines{"", c.title, kRule, c.header, kRule, c.line}));
  // Calls StatLine directly too, so a mismatch in the command's output can be traced to the line
  // itself or to the text around it.
  EXPECT_EQ(StatLine(Poster("Alice"), static_cast<StatOrder>(c.order)), c.line);
}

INSTANTIATE_TEST_SUITE_P(SevenOrders, StatLayoutTest, ::testing::ValuesIn(kLayoutCases),
                         LayoutCaseName);

TEST_F(SelectedStatsTest, NameFieldCountsCharactersAndCutsAtTwenty) {
  struct Case {
    const char* what;
    std::string name, field;
  };
  const std::string e = "\xC3\xA9";  // é, two bytes
  // 22 characters take 44 bytes and the expected field 40. Cutting by bytes would keep just ten of
  // these characters.
  std::string twentyTwo, twenty;
  for (int i = 0; i < 22; ++i) twentyTwo += e;
  for (int i = 0; i < 20; ++i) twenty += e;
  const std::vector<Case> cases = {
      {"short multi-byte name padded by characters", "Zo" + e, "Zo" + e + std::string(17, ' ')},
      {"long multi-byte name cut whole characters", twentyTwo, twenty},
      {"exactly twenty", "abcdefghijklmnopqrst", "abcdefghijklmnopqrst"},
      {"long ASCII name", "Bartholomew_the_Magnificent", "Bartholomew_the_Magn"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TPostrecord record;
    record.Name = c.name;
    record.Posts = 1;
    const std::string line = StatLine(record, StatOrder::Name);
    // The posts field follows the name directly.
    EXPECT_EQ(line.substr(0, c.field.size() + 8), c.field + "       1");
  }
}

TEST_F(SelectedStatsTest, LongNameIsCutInTheTableButWholeInTheSummary) {
  MakeList(PagesText({{"Bartholomew_the_Magnificent", {40, 60}}, {"amy", {10}}}));
  Mark({"Bartholomew_the_Magnificent"});
  const Lines table = TableLines(OutputStats(1));
  ASSERT_EQ(table.size(), 1U);
  // Forty characters cover posts 8, gap 2, name 20, views 8 and gap 2. The name is cut inside
  // "Magnificent".
  EXPECT_EQ(table[0].substr(0, 40), "       2  Bartholomew_the_Magn     100  ");
  // Index 3 is the sentence on the leaders, after the empty line, the totals and the average. at()
  // throws if the summary is shorter, which fails the test without reading past the end.
  EXPECT_EQ(Summarize().at(3),
            "Amazing! Bartholomew_the_Magnificent got BOTH the most posts and highest views per "
            "post!");
}

TEST_F(SelectedStatsTest, FieldsWiderThanTheirWidthAreNotCut) {
  MakeList(PagesText({{"big", {123456789}}, {"small", {1}}}));
  Mark({"big"});
  // Overwrites the computed factor with one that needs all eight decimals: sign, zero, point and
  // eight digits make eleven characters in a field of eight.
  Poster("big").PostsViewsFactor = -0.00000081;
  // Views and views per post take nine characters, the factor eleven.
  EXPECT_EQ(TableLines(OutputStats(2)),
            Lines{std::string("123456789") + "  " + "big                 " + "       1" + "  " +
                  "  50.0" + "  " + " 100.0" + "  " + "123456789" + "  " + "-0.00000081"});
}

TEST_F(SelectedStatsTest, OnlyMarkedPostersAreListed) {
  MakeThreePosters();
  Mark({"bob"});
  const Lines table = TableLines(OutputStats(0));
  ASSERT_EQ(table.size(), 1U);
  EXPECT_EQ(table[0].substr(0, 20), "bob                 ");
}

struct OrderCase {
  int order;
  Lines names;
};

TEST_F(SelectedStatsTest, LinesRunInAscendingOrderOfTheFirstField) {
  // Ties (bob and Carol: 3 posts, 17.0 percent of posts) fall in name order
  // without regard to case; factors -14.0 and -6.0 come before 20.0.
  const std::vector<OrderCase> cases = {
      {0, {"Alice", "bob", "Carol"}}, {1, {"bob", "Carol", "Alice"}},
      {2, {"bob", "Carol", "Alice"}}, {3, {"bob", "Carol", "Alice"}},
      {4, {"bob", "Carol", "Alice"}}, {5, {"bob", "Alice", "Carol"}},
      {6, {"bob", "Alice", "Carol"}},
  };
  MakeThreePosters();
  // The marks are set in another order than the table's, to show that the output depends on the
  // sort alone.
  Mark({"Carol", "Alice", "bob"});
  for (const OrderCase& c : cases) {
    SCOPED_TRACE("order " + std::to_string(c.order));
    // Every round appends to the same pane, and OutputStats returns only that round's lines.
    EXPECT_EQ(NamesIn(TableLines(OutputStats(c.order)), {"Alice", "bob", "Carol"}), c.names);
  }
}

TEST_F(SelectedStatsTest, NumbersOrderByValueNotByText) {
  // Nine digits overflow the field width, so the texts no longer line up.
  MakeList(PagesText({{"big", {123456789}}, {"small", {99999999}}}));
  MarkAll();
  for (const int order : {2, 5}) {
    SCOPED_TRACE("order " + std::to_string(order));
    EXPECT_EQ(NamesIn(TableLines(OutputStats(order)), {"big", "small"}), (Lines{"small", "big"}));
  }
}

TEST_F(SelectedStatsTest, FactorsOrderByTheRoundedValueShown) {
  MakeList(PagesText({{"zed", {10}}, {"amy", {10}}, {"mid", {10}}, {"top", {10}}}));
  MarkAll();
  // zed and amy both show -6.0, so their names decide; mid shows -6.1.
  Poster("zed").PostsViewsFactor = -6.04;
  Poster("amy").PostsViewsFactor = -5.96;
  Poster("mid").PostsViewsFactor = -6.06;
  Poster("top").PostsViewsFactor = 0.5;
  const Lines table = TableLines(OutputStats(6));
  EXPECT_EQ(NamesIn(table, {"zed", "amy", "mid", "top"}), (Lines{"mid", "amy", "zed", "top"}));
  ASSERT_EQ(table.size(), 4U);
  EXPECT_EQ(table[0].substr(0, 8), "    -6.1");
  EXPECT_EQ(table[3].substr(0, 8), "     0.5");
}

TEST_F(SelectedStatsTest, NamesEqualButForCaseOrderByTheRestOfTheLine) {
  // A byte-wise sort would put "ANN" before "Al", because N is below l. Ignoring case puts "Al"
  // first and leaves the other two names equal.
  MakeList(PagesText({{"ANN", {1, 1, 1, 1, 1}}, {"ann", {1, 1}}, {"Al", {1}}}));
  MarkAll();
  // The rest of the line starts with the posts: ann's 2 before ANN's 5.
  EXPECT_EQ(NamesIn(TableLines(OutputStats(0)), {"ANN", "ann", "Al"}), (Lines{"Al", "ann", "ANN"}));
}

TEST_F(SelectedStatsTest, NoMarkedPosterWritesTheBareTable) {
  MakeThreePosters();
  EXPECT_EQ(OutputStats(4),
            (Lines{"", "Sorted by Percent of Views", kRule, kLayoutCases[4].header, kRule}));
  EXPECT_TRUE(desktop.messages.empty());
}

TEST_F(SelectedStatsTest, SortOrderDialogAsMadeAtStartUp) {
  const ChoiceDialog made = MakeSortOrderDialog();
  EXPECT_EQ(made.caption, "Sort Order");
  EXPECT_EQ(made.left, 399);
  EXPECT_EQ(made.top, 173);
  EXPECT_EQ(made.width, 243);
  EXPECT_EQ(made.height, 364);
  EXPECT_EQ(made.heading, "Select Sort Order");
  ASSERT_EQ(made.groups.size(), 1U);
  EXPECT_EQ(made.groups[0].caption, "SortOrderRadioGroup");
  EXPECT_EQ(made.groups[0].items,
            (Lines{"Sort by Name", "Sort by Number of Posts", "Sort by Number of Views",
                   "Sort by Percent of all Posts", "Sort by Percent of all Views",
                   "Sort by Views per Post", "Sort by Posts/Views Factor"}));
  // Index 5 is "Sort by Views per Post", the choice preset until the user confirms another.
  EXPECT_EQ(made.groups[0].itemIndex, 5);

  // The dialog held by the running logic has to start out like the one just made, both in its
  // items and in its preset choice.
  ASSERT_EQ(Dialog().groups.size(), 1U);
  EXPECT_EQ(Dialog().groups[0].items, made.groups[0].items);
  EXPECT_EQ(Dialog().groups[0].itemIndex, 5);
}

TEST_F(SelectedStatsTest, DialogKeepsTheLastConfirmedChoice) {
  MakeThreePosters();
  MarkAll();
  // Each shown dialog is recorded with the choice it opened with. The first opens on 5 and is
  // confirmed with 2; the second opens on 2 and is cancelled; the third therefore still opens on 2
  // and leaves 6 behind.
  OutputStats(2);
  desktop.choiceAnswers.push_back(std::nullopt);  // cancelled
  logic.Reports().OutputStatsforSelectedPosters1Click();
  OutputStats(6);
  ASSERT_EQ(desktop.dialogs.size(), 3U);
  EXPECT_EQ(desktop.dialogs[0].caption, "Sort Order");
  EXPECT_EQ(desktop.dialogs[0].groups.at(0).itemIndex, 5);
  EXPECT_EQ(desktop.dialogs[1].groups.at(0).itemIndex, 2);
  EXPECT_EQ(desktop.dialogs[2].groups.at(0).itemIndex, 2);
  EXPECT_EQ(Dialog().groups.at(0).itemIndex, 6);
}

TEST_F(SelectedStatsTest, CancellingTheDialogWritesNothing) {
  MakeThreePosters();
  MarkAll();
  Memo().Append("earlier report");
  const Lines before = Memo().Lines();
  // The first round queues an explicit cancel and the second queues no answer at all; both have to
  // leave the pane as it was.
  for (const bool scripted : {true, false}) {
    SCOPED_TRACE(scripted ? "Cancel" : "closed");
    if (scripted) desktop.choiceAnswers.push_back(std::nullopt);
    logic.Reports().OutputStatsforSelectedPosters1Click();
    EXPECT_EQ(Memo().Lines(), before);
  }
  // The dialog was shown in both rounds, so the unchanged pane is not due to the command stopping
  // early.
  EXPECT_EQ(desktop.dialogs.size(), 2U);
  EXPECT_TRUE(desktop.messages.empty());
}

// The valid choices run from 0 to 6, and the two values tried lie just outside either end. Not
// even the empty line or the title is written.
TEST_F(SelectedStatsTest, ChoiceOutsideTheSevenOrdersWritesNothing) {
  MakeThreePosters();
  MarkAll();
  EXPECT_TRUE(OutputStats(7).empty());
  EXPECT_TRUE(OutputStats(-1).empty());
}

TEST_F(SelectedStatsTest, EachRunAppendsBelowWhatThePaneHolds) {
  MakeThreePosters();
  Mark({"Alice", "Carol"});
  // Clears the pane first, so that the line numbers checked below start from a known single line.
  Memo().Clear();
  Memo().Append("earlier report");
  const Lines first = OutputStats(1);
  // The caret stands where the new output starts, so the pane shows it.
  EXPECT_EQ(Memo().Caret(), (PanePosition{1, 0}));
  const Lines second = OutputStats(1);
  EXPECT_EQ(Memo().Caret(), (PanePosition{8, 0}));
  const Lines summary = Summarize();
  EXPECT_EQ(Memo().Caret(), (PanePosition{15, 0}));
  const Lines summaryAgain = Summarize();
  EXPECT_EQ(first.size(), 7U);
  EXPECT_EQ(second, first);
  EXPECT_EQ(summary.size(), 8U);
  EXPECT_EQ(summaryAgain, summary);
  Lines expected = {"earlier report"};
  // Joining the four blocks below the earlier line shows that nothing was written between them and
  // that no earlier text was changed.
  for (const Lines* block : {&first, &second, &summary, &summaryAgain}) {
    expected.insert(expected.end(), block->begin(), block->end());
  }
  EXPECT_EQ(Memo().Lines(), expected);
}

// ---- Summarize Selected ----

TEST_F(SelectedStatsTest, SummaryOfEveryPosterComparesTheLeaders) {
  MakeThreePosters();
  MarkAll();
  // The average is taken over the posters' stored whole numbers: (283 + 50 + 683) / 3 = 338.67,
  // shown as 339. Dividing all views by all posts would give 5600 / 18 = 311 instead.
  EXPECT_EQ(Summarize(),
            (Lines{"", "The 3 posters totaled 18 posts and 5600 views.",
                   "The average views-per-post of these 3 people was 339",
                   "Although Alice had the most posts, 12, Carol got the most views per post, 683",
                   "", "Together these 3 posted 100.0 percent of all posts",
                   "and got 100.0 percent of all views.", ""}));
  EXPECT_TRUE(desktop.messages.empty());
}

TEST_F(SelectedStatsTest, OnePosterLeadingBothGetsOnlyTheAmazingSentence) {
  MakeThreePosters();
  // Without Carol, Alice leads in posts and in views per post. The shares are still of the whole
  // list: 15 of 18 posts is 83.3 percent, and 3550 of 5600 views is 63.4 percent, shown as 83.0
  // and 63.0.
  Mark({"Alice", "bob"});
  // (283 + 50) / 2 = 166.5 goes to the even 166.
  EXPECT_EQ(Summarize(),
            (Lines{"", "The 2 posters totaled 15 posts and 3550 views.",
                   "The average views-per-post of these 2 people was 166",
                   "Amazing! Alice got BOTH the most posts and highest views per post!", "",
                   "Together these 2 posted 83.0 percent of all posts",
                   "and got 63.0 percent of all views.", ""}));
}

TEST_F(SelectedStatsTest, FirstOfEqualPostersInTableOrderLeads) {
  struct Case {
    const char* what;
    std::vector<std::pair<std::string, std::vector<int>>> pages;
    std::string leaders;
  };
  // A later poster takes the lead only with a strictly greater value. In the first case bob and
  // Carol both have 3 posts, so bob keeps that lead, while 2050 / 3 = 683 views per post beats his
  // 50. In the third, amy's 2 posts replace zed's 1, and kim's 900 replaces zed's 100.
  const std::vector<Case> cases = {
      {"equal posts: bob is before Carol in the table",
       {{"bob", {50, 50, 50}}, {"Carol", {2000, 50, 0}}},
       "Although bob had the most posts, 3, Carol got the most views per post, 683"},
      {"equal posts and views per post: zed is first in the table",
       {{"zed", {100}}, {"amy", {100}}},
       "Amazing! zed got BOTH the most posts and highest views per post!"},
      {"the later, greater count takes over",
       {{"zed", {100}}, {"amy", {100, 100}}, {"kim", {900}}},
       "Although amy had the most posts, 2, kim got the most views per post, 900"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MakeList(PagesText(c.pages));
    // Marks belong to the table just made, so they are set again for each case.
    MarkAll();
    EXPECT_EQ(Summarize().at(3), c.leaders);
  }
}

TEST_F(SelectedStatsTest, AverageViewsPerPostRoundsHalfToEven) {
  struct Case {
    const char* what;
    std::vector<std::int64_t> viewsPerPost;
    std::string average;
  };
  // Ties go to the even neighbour: 5 / 2 = 2.5 gives 2 and 7 / 2 = 3.5 gives 4. Other fractions go
  // to the nearest whole number, as in 32 / 3 = 10.67 to 11 and 31 / 3 = 10.33 to 10.
  const std::vector<Case> cases = {
      {"2.5 goes down", {2, 3}, "2"},          {"3.5 goes up", {3, 4}, "4"},
      {"0.5 goes to 0", {0, 1}, "0"},          {"10.67 goes up", {10, 11, 11}, "11"},
      {"10.33 goes down", {10, 10, 11}, "10"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MakeThreePosters();
    const char* names[] = {"Alice", "bob", "Carol"};
    // Marks as many posters as the case has values, so a case with two values leaves Carol out. A
    // case can have at most three values, one for each name.
    for (std::size_t i = 0; i < c.viewsPerPost.size(); ++i) {
      Poster(names[i]).Selected = true;
      Poster(names[i]).ViewsPerPost = c.viewsPerPost[i];
    }
    EXPECT_EQ(Summarize().at(2), "The average views-per-post of these " +
                                     std::to_string(c.viewsPerPost.size()) + " people was " +
                                     c.average);
  }
}

TEST_F(SelectedStatsTest, SelectingEveryPosterSumsToAHundredPercent) {
  // Sevenths do not add up exactly in floating point.
  MakeList(PagesText(
      {{"a", {1}}, {"b", {3}}, {"c", {5}}, {"d", {7}}, {"e", {11}}, {"f", {13}}, {"g", {17}}}));
  MarkAll();
  // Each poster has one seventh of the posts, and the views are split in shares of 57. Adding the
  // shares may end a little off 100, and rounding to two significant digits brings the sum back to
  // 100.0.
  const Lines summary = Summarize();
  ASSERT_EQ(summary.size(), 8U);
  EXPECT_EQ(summary[5], "Together these 7 posted 100.0 percent of all posts");
  EXPECT_EQ(summary[6], "and got 100.0 percent of all views.");
}

TEST_F(SelectedStatsTest, NoMarkedPosterSaysSoAndNothingElse) {
  // The same two lines are expected with an empty table and with a filled one that has no marks.
  // The hint goes to the pane, so no message box may appear.
  for (const bool withData : {false, true}) {
    SCOPED_TRACE(withData ? "after Make List" : "before any data");
    if (withData) MakeThreePosters();
    EXPECT_EQ(Summarize(),
              (Lines{"",
                     "No posters are marked: double-click a name in the grid to mark a "
                     "poster."}));
    EXPECT_TRUE(desktop.messages.empty());
  }
}

TEST_F(SelectedStatsTest, CommandsChangeNothingInThePosterTable) {
  using Snapshot = std::vector<std::tuple<std::string, std::int64_t, std::int64_t, double, double,
                                          std::int64_t, double, bool>>;
  // Copies the fields into tuples, which compare field by field. The doubles have to match
  // exactly, as the commands should not recompute them, and Selected is included to show that the
  // marks survive.
  const auto snapshot = [this] {
    Snapshot rows;
    for (const TPostrecord& r : logic.Data().Table()) {
      rows.emplace_back(r.Name, r.Posts, r.Views, r.PostPercent, r.ViewPercent, r.ViewsPerPost,
                        r.PostsViewsFactor, r.Selected);
    }
    return rows;
  };
  MakeThreePosters();
  Mark({"bob", "Carol"});
  const Snapshot before = snapshot();
  // Runs both commands before comparing, so sorting the output must not reorder the table either,
  // since the rows are compared in table order.
  OutputStats(3);
  Summarize();
  EXPECT_EQ(snapshot(), before);
}

}  // namespace
}  // namespace quorvex
