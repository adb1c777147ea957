/*
 * Pins down the exact text that leaves the poster grid by two routes. GridCsv writes the posters
 * in the grid's present order with comma-separated fields and adds six stored ranks to the seven
 * visible values, while GridRowsText writes chosen rows with tabs for the clipboard. CsvField and
 * CsvNameField are also tested alone, as quoting and the formula guard are separate steps. The
 * fixture tests build a list with MakeList or MakeThreePosters and then call Open, which fills the
 * rows.
 */
#include "alldata/grid_csv.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "all_data_fixture.h"

namespace quorvex {
namespace {

using testing::PagesText;

// Ends in a line feed, so expected rows are appended directly. Seven captions come from the grid
// and six name the stored ranks.
const std::string kHeader =
    "Name,Posts,Views,Post %,View %,Views per Post,Posts/Views Factor,Posts rank,Views rank,"
    "Post % rank,View % rank,Views per Post rank,Posts/Views rank\n";

class GridCsvTest : public testing::AllDataTest {
 protected:
  // Reads the order and the table anew on each call, so a test calls it again after changing
  // either.
  std::string Csv() { return GridCsv(AllData().Orders(), logic.Data().Table()); }
};

TEST_F(GridCsvTest, AGridWithoutPostersGivesTheHeaderRowAlone) {
  EXPECT_EQ(Csv(), kHeader);  // 99 empty rows before any Make List
  MakeList("no\nposts\nhere\n");
  Open();
  EXPECT_EQ(Csv(), kHeader);
}

TEST_F(GridCsvTest, RowsShowTheGridsCellsThenTheSixStoredRanksWithLineFeeds) {
  MakeThreePosters();
  Open();
  const std::string csv = Csv();
  // Alice has 12 of 18 posts and 3400 of 5600 views. Her factor is the view percent minus the post
  // percent, taken before rounding: 60.714 - 66.667 = -5.95, where the rounded texts would give
  // -6.0.
  EXPECT_EQ(csv, kHeader +
                     "Alice,12,3400,66.7,60.7,283,-5.95,1,1,1,1,2,2\n"
                     "Carol,3,2050,16.7,36.6,683,19.9,2,2,2,2,1,1\n"
                     "bob,3,150,16.7,2.68,50,-14,3,3,3,3,3,3\n");
  EXPECT_EQ(csv.find('\r'), std::string::npos);
}

TEST_F(GridCsvTest, RowsFollowTheGridsCurrentOrder) {
  MakeThreePosters();
  Open();
  ClickCaption(GridColumn::Name);
  // Name order ignores case, so bob comes between Alice and Carol. The ranks belong to the poster
  // and not to the line: bob is now second but keeps his 3s.
  EXPECT_EQ(Csv(), kHeader +
                       "Alice,12,3400,66.7,60.7,283,-5.95,1,1,1,1,2,2\n"
                       "bob,3,150,16.7,2.68,50,-14,3,3,3,3,3,3\n"
                       "Carol,3,2050,16.7,36.6,683,19.9,2,2,2,2,1,1\n");
}

TEST_F(GridCsvTest, CopiedRowsAreTabSeparatedWithTheCaptionRowFirst) {
  MakeThreePosters();
  Open();
  // The row list works as a set: 3, 1, 3 gives rows 1 and 3 once, in grid order. The lines end in
  // a tab because the Rank cell is still empty after opening.
  EXPECT_EQ(GridRowsText(Grid(), {3, 1, 3}),
            "Name\tNumber of Posts\tNumber of Views\tPercent of Posts\tPercent of Views\t"
            "Views per Post\tPosts/Views Factor\tRank\n"
            "Alice\t12\t3400\t66.7\t60.7\t283\t-5.95\t\n"
            "bob\t3\t150\t16.7\t2.68\t50\t-14\t\n");
  // Rows outside the grid are left out; the caption row always comes.
  EXPECT_EQ(GridRowsText(Grid(), {0, 9, -1}).find('\n'), GridRowsText(Grid(), {}).size() - 1);
}

// Tab, line feed and carriage return become one space apiece, so "\r\n" leaves two. The guard has
// to judge the name before that replacement: "\t=1+1" would otherwise start with a
// harmless-looking space and get no apostrophe.
TEST(GridRowsText, CopiedCellsKeepTheirColumnsAndNamesRunNoFormula) {
  // A grid's text rows hold any bytes a loaded grid file gave them.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"Alice", "Alice"},
      {"a\tb", "a b"},
      {"two\nlines", "two lines"},
      {"cr\rhere\r\n", "cr here  "},
      {"=HYPERLINK(\"http://x.example\",\"y\")", "'=HYPERLINK(\"http://x.example\",\"y\")"},
      {"+1", "'+1"},
      {"-2+3", "'-2+3"},
      {"@SUM(1)", "'@SUM(1)"},
      {"\t=1+1", "' =1+1"},
      {"\rReturn", "' Return"},
      {"a=b", "a=b"},
      {"", ""},
  };
  for (const auto& [name, copied] : cases) {
    // Three columns by two rows, with row 0 as captions. The third caption is never set, which is
    // why the expected caption line ends in a tab.
    TextGrid grid(3, 2);
    grid.SetCell(0, 0, "Name");
    grid.SetCell(1, 0, "Number\tof Posts");
    grid.SetCell(0, 1, name);
    grid.SetCell(1, 1, "-5");
    grid.SetCell(2, 1, "x\ny");
    // Only the name is guarded: a negative number stays a number.
    EXPECT_EQ(GridRowsText(grid, {1}), "Name\tNumber of Posts\t\n" + copied + "\t-5\tx y\n")
        << name;
  }
}

TEST_F(GridCsvTest, ACopiedPosterWithATabInTheNameKeepsTheRowsShape) {
  MakeList(PagesText({{"tab\there", {5}}, {"=1+1", {7}}}));
  Open();
  std::string copied;
  for (const int row : {1, 2}) {
    Select(row);
    AllData().CopyRows();
    copied += desktop.clipboard;
  }
  EXPECT_NE(copied.find("\n'=1+1\t1\t7\t"), std::string::npos) << copied;
  EXPECT_NE(copied.find("\ntab here\t1\t5\t"), std::string::npos) << copied;
  // Each copy holds a caption row and one poster row, so two copies make four rows of eight cells
  // with seven tabs between them. A tab surviving in the name would raise the count above 28.
  EXPECT_EQ(std::count(copied.begin(), copied.end(), '\t'), 4 * 7) << copied;
}

// A comma, a quote, a line feed or a carriage return forces quoting; outer spaces do not. A lone
// quote becomes four characters: two that enclose it and two that stand for it.
TEST(CsvField, QuotesOnlyFieldsThatNeedItAndDoublesTheirQuotes) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"plain", "plain"},
      {"", ""},
      {" spaced out ", " spaced out "},
      {"Smith, J", "\"Smith, J\""},
      {"say \"hi\"", "\"say \"\"hi\"\"\""},
      {"\"", "\"\"\"\""},
      {"two\nlines", "\"two\nlines\""},
      {"cr\rhere", "\"cr\rhere\""},
      {"-5.95", "-5.95"},
  };
  for (const auto& [text, field] : cases) EXPECT_EQ(CsvField(text), field) << text;
}

TEST_F(GridCsvTest, NamesWithACommaOrAQuoteAreQuotedInTheirRows) {
  MakeList(PagesText({{"Smith, J", {5, 5}}, {"Bob \"B\"", {5}}}));
  Open();
  // Both posters have 5 views per post and a factor of 0, yet they get ranks 1 and 2: equal values
  // do not share a rank.
  EXPECT_EQ(Csv(), kHeader +
                       "\"Smith, J\",2,10,66.7,66.7,5,0,1,1,1,1,1,1\n"
                       "\"Bob \"\"B\"\"\",1,5,33.3,33.3,5,0,2,2,2,2,2,2\n");
}

// The apostrophe goes in before quoting, so it ends up inside the quotes: =a,b becomes "'=a,b". A
// leading tab needs the guard but no quotes, a leading carriage return needs both, and an equals
// sign further in needs neither.
TEST(CsvNameField, ANameASpreadsheetWouldRunAsAFormulaStartsWithAnApostrophe) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"@SUM(1+1)*cmd|' /C calc'!A0", "'@SUM(1+1)*cmd|' /C calc'!A0"},
      {"+1+cmd|' /C calc'!A0", "'+1+cmd|' /C calc'!A0"},
      {"-2+3", "'-2+3"},
      {"=HYPERLINK(\"http://x.example\",\"y\")", "\"'=HYPERLINK(\"\"http://x.example\"\",\"\"y\"\")\""},
      {"\tTabbed", "'\tTabbed"},
      {"\rReturn", "\"'\rReturn\""},
      {"=a,b", "\"'=a,b\""},
      {"Alice", "Alice"},
      {"a=b", "a=b"},
      {"'quoted", "'quoted"},
      {"", ""},
  };
  for (const auto& [name, field] : cases) EXPECT_EQ(CsvNameField(name), field) << name;
}

TEST_F(GridCsvTest, OnlyTheNameCellIsGuardedAgainstFormulas) {
  MakeList(PagesText({{"=1+1", {10, 10}}, {"bob", {1}}}));
  Open();
  // bob's factor -28.6 stays a number.
  EXPECT_EQ(Csv(), kHeader +
                       "'=1+1,2,20,66.7,95.2,10,28.6,1,1,1,1,1,1\n"
                       "bob,1,1,33.3,4.76,1,-28.6,2,2,2,2,2,2\n");
}

}  // namespace
}  // namespace quorvex
