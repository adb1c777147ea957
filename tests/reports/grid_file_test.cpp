/*
 * Checks how the all-data grid is written to a file, read back and exported as CSV. The plain
 * tests call GridFileBytes and ReadGridFile on small literals, in which a zero byte stands between
 * cells and a byte of value 1 ends a row. The GridFileTest cases go through the report buttons:
 * they queue a dialog answer on the fake desktop, click, and compare messages, dialog folders,
 * cells and files. A refused or cancelled load must leave the cells as they were, while an
 * accepted one replaces the statistics behind the whole screen.
 */
#include "reports/grid_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <system_error>
#include <variant>
#include <vector>

#include "alldata/all_data_controls.h"
#include "alldata/all_data_fixture.h"
#include "alldata/grid_csv.h"
#include "support/fake_desktop.h"

namespace quorvex {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;
using testing::Lines;
using testing::PagesText;

// Every cell of the grid, row by row: equal snapshots mean equal cells and row count.
GridRows AllCells(const TextGrid& grid) {
  GridRows rows;
  for (int row = 0; row < grid.RowCount(); ++row) {
    Lines& cells = rows.emplace_back();
    for (int column = 0; column < grid.ColumnCount(); ++column) {
      cells.push_back(grid.Cell(column, row));
    }
  }
  return rows;
}


// The temporary stream closes at the end of the statement, so the bytes are written out before the
// caller goes on to load the file. Binary mode keeps line ends as given.
void WriteBytes(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// A file that can't be opened reads as an empty string, which fails a comparison with nonempty
// bytes.
std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A folder of the test's own under the system's temporary folder, removed afterwards.
class TempFolder {
 public:
  TempFolder() : path_(fs::temp_directory_path() / UniqueName()) { fs::create_directories(path_); }
  ~TempFolder() {
    // The overload with an error code doesn't throw when the removal fails; an exception leaving a
    // destructor would end the whole test program.
    std::error_code ignored;
    fs::remove_all(path_, ignored);
  }
  // A copy would remove the folder while the other object still uses it.
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  std::string File(const std::string& name) const { return (path_ / name).string(); }
  bool Empty() const { return fs::is_empty(path_); }

 private:
  // Needs a running test, since current_test_info is null outside one. The random number keeps two
  // runs of the same test out of each other's folder.
  static std::string UniqueName() {
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    return "quorvex-grid-file-"s + test->name() + "-" + std::to_string(std::random_device{}());
  }

  fs::path path_;
};

// The grid file as the user meets it: the opened all-data screen, its two
// buttons, and files in a temporary folder.
class GridFileTest : public testing::AllDataTest {
 protected:
  // Four rows: the captions, then Alice, bob and a name that is not ASCII.
  void OpenPosters() {
    // Alice has 2 posts and 600 views, the name with the e-diaeresis 1 and 15, bob 3 and 66. That
    // makes 6 posts and 681 views in all, on which the percentages in the CSV test rest.
    MakeList(PagesText({{"Alice", {320, 280}}, {"Zo\xC3\xAB", {15}}, {"bob", {50, 7, 9}}}));
    Open();
    // Tests compare the whole list of dialog folders, so it starts empty whatever making the list
    // and opening the screen did.
    desktop.dialogFolders.clear();
  }
  // The answer is queued before the click because the click itself opens the dialog and takes it;
  // nullopt stands for Cancel.
  void Save(std::optional<std::string> answer) {
    desktop.saveAnswers.push_back(std::move(answer));
    logic.Reports().SaveGridButtonClick();
  }
  void Load(std::optional<std::string> answer) {
    desktop.openAnswers.push_back(std::move(answer));
    logic.Reports().LoadGridButtonClick();
  }
  static std::string NotASavedGrid(const std::string& path, const std::string& reason) {
    return "The file " + path + " is not a saved grid (" + reason +
           "); the grid was left as it was.";
  }

  // gtest builds a new fixture for each test, so no test finds another's files here.
  TempFolder folder;
  const std::string programDir = "/nonexistent-program-dir/";
};

// --- The bytes written ---

TEST(GridFileBytes, WritesEveryCellWithItsSeparatorAndEndsEveryRow) {
  TextGrid grid(3, 3);
  grid.SetCell(0, 0, "Name");
  grid.SetCell(1, 0, "Posts");
  grid.SetCell(2, 0, "Rank");
  grid.SetCell(0, 1, "Zo\xC3\xAB");
  grid.SetCell(2, 1, "7");
  // Row 2 stays empty: its cells still get their separators.
  const std::string expected =
      "Name\0Posts\0Rank\1"s
      "Zo\xC3\xAB\0\0"
      "7\1"
      "\0\0\1"s;
  // TextGrid takes columns before rows, and cells are addressed the same way. In the expected
  // literal the 7 stands in a piece of its own, because "\07" would be one octal escape instead of
  // a separator and a digit. The s suffix keeps the text from ending at the first zero byte.
  EXPECT_EQ(GridFileBytes(grid), expected);
}

TEST(GridFileBytes, OneColumnGridHasNoCellSeparators) {
  TextGrid grid(1, 2);
  grid.SetCell(0, 1, "x");
  // A row of n cells has n - 1 separators, so with one column only the row ends remain, and the
  // empty first row is a lone \1.
  EXPECT_EQ(GridFileBytes(grid), "\1x\1"s);
}

TEST_F(GridFileTest, EveryRowOfTheOpenedGridHasSevenSeparatorsBeforeItsEnd) {
  OpenPosters();
  ASSERT_EQ(Grid().RowCount(), 4);
  // Empty cells at the start and at the end of a row.
  Grid().SetCell(0, 2, "");
  Grid().SetCell(7, 3, "");
  const std::string bytes = GridFileBytes(Grid());
  ASSERT_FALSE(bytes.empty());
  // The walk below counts only rows that have an end, so the last byte must be one; text after it
  // would go uncounted.
  EXPECT_EQ(bytes.back(), kGridRowEnd);
  int rows = 0;
  std::size_t rowStart = 0;
  for (std::size_t end = bytes.find(kGridRowEnd); end != std::string::npos;
       end = bytes.find(kGridRowEnd, end + 1)) {
    const std::string_view row = std::string_view(bytes).substr(rowStart, end - rowStart);
    EXPECT_EQ(std::count(row.begin(), row.end(), kGridCellEnd), 7) << "row " << rows;
    rowStart = end + 1;
    ++rows;
  }
  EXPECT_EQ(rows, Grid().RowCount());
}

// --- Reading a grid file ---

// The rows read, failing the test with the reason when the file was refused.
GridRows RowsOf(const std::variant<GridRows, GridFileError>& read) {
  // This check comes first because std::get throws when the variant holds the other type.
  if (const auto* error = std::get_if<GridFileError>(&read)) {
    ADD_FAILURE() << "refused: " << error->reason;
    return {};
  }
  return std::get<GridRows>(read);
}

TEST(ReadGridFile, ReadsRowsOfCellsCaptionRowFirst) {
  const std::string bytes =
      "Name\0Posts\1Alice\0"
      "12\1\0\1"s;
  // The arguments after the bytes are the most cells a row may have and the most rows, captions
  // included. The literal breaks before 12 because "\012" is a line feed. Its last row, a
  // separator and a row end, reads as two empty cells.
  EXPECT_EQ(RowsOf(ReadGridFile(bytes, 2, 3)),
            (GridRows{{"Name", "Posts"}, {"Alice", "12"}, {"", ""}}));
}

TEST(ReadGridFile, RowsMayHoldFewerCellsThanColumns) {
  const std::string bytes = "a\1\1b\0c\1"s;
  // Short rows aren't filled up to the eight columns allowed, and a row end right after another
  // gives a row of one empty cell, not a row without cells.
  EXPECT_EQ(RowsOf(ReadGridFile(bytes, 8, 10)), (GridRows{{"a"}, {""}, {"b", "c"}}));
}

TEST(ReadGridFile, TakesExactlyAsManyCellsAndRowsAsAllowed) {
  const std::string bytes = "a\0b\1c\0d\1"s;
  // Both limits are inclusive; the next test goes one past them, with three cells in a row or
  // three rows.
  EXPECT_EQ(RowsOf(ReadGridFile(bytes, 2, 2)), (GridRows{{"a", "b"}, {"c", "d"}}));
}

TEST(ReadGridFile, RefusesMalformedFiles) {
  struct Case {
    const char* name;
    std::string bytes;
    int columns;
    int maxRows;
    const char* reason;
  };
  // Row numbers in the reasons count from 1 with the caption row included. A lone separator after
  // the last row end already starts a new row, so that file counts as cut off.
  const std::vector<Case> cases = {
      {"empty file", "", 2, 5, "the file is empty"},
      {"cells but no row end", "Name\0Posts"s, 2, 5, "no grid row ends in it"},
      {"only cell ends", "\0\0\0"s, 8, 5, "no grid row ends in it"},
      {"text after the last row", "a\0b\1c"s, 2, 5, "its last row is cut off"},
      {"a cell after the last row", "a\0b\1\0"s, 2, 5, "its last row is cut off"},
      {"first row too wide", "a\0b\0c\1"s, 2, 5, "its row 1 has more than 2 cells"},
      {"later row too wide", "a\1b\1c\0d\0e\1"s, 2, 5, "its row 3 has more than 2 cells"},
      {"too many rows", "a\1b\1c\1"s, 2, 2, "it has more than 2 rows"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::variant<GridRows, GridFileError> read = ReadGridFile(c.bytes, c.columns, c.maxRows);
    // Stops the test before std::get could throw on a file that was accepted.
    ASSERT_TRUE(std::holds_alternative<GridFileError>(read));
    EXPECT_EQ(std::get<GridFileError>(read).reason, c.reason);
  }
}

TEST(ReadGridFile, ReadsAFileThatIsNotUtf8AsWindows1252) {
  // 0xE9 is e-acute and 0x80 the euro sign in Windows-1252; neither is UTF-8 alone.
  const std::string bytes = "Jos\xE9\0\x80\1"s;
  EXPECT_EQ(RowsOf(ReadGridFile(bytes, 2, 2)), (GridRows{{"Jos\xC3\xA9", "\xE2\x82\xAC"}}));
}

TEST(ReadGridFile, KeepsUtf8CellsAsTheyAre) {
  const std::string bytes = "Jos\xC3\xA9\0\xE2\x82\xAC\1"s;
  EXPECT_EQ(RowsOf(ReadGridFile(bytes, 2, 2)), (GridRows{{"Jos\xC3\xA9", "\xE2\x82\xAC"}}));
}

TEST(ReadGridFile, OneInvalidByteMakesTheWholeFileWindows1252) {
  // The UTF-8 e-acute in the first cell is read as two Windows-1252 characters.
  const std::string bytes = "Jos\xC3\xA9\1\xE9\1"s;
  // 0xC3 turns into U+00C3 and 0xA9 into U+00A9, two bytes each in UTF-8, while the lone 0xE9
  // becomes an e-acute. The encoding is chosen once for the file, not cell by cell.
  EXPECT_EQ(RowsOf(ReadGridFile(bytes, 2, 2)), (GridRows{{"Jos\xC3\x83\xC2\xA9"}, {"\xC3\xA9"}}));
}

// --- "Save this Grid" ---

TEST_F(GridFileTest, SaveWritesTheGridFileWhereTheUserChose) {
  OpenPosters();
  const std::string path = folder.File("grid.dat");
  Save(path);
  EXPECT_EQ(desktop.dialogFolders, Lines{programDir});
  EXPECT_EQ(ReadBytes(path), GridFileBytes(Grid()));
  EXPECT_TRUE(desktop.messages.empty());
}

TEST_F(GridFileTest, SaveReplacesALongerFile) {
  OpenPosters();
  const std::string path = folder.File("grid.dat");
  // Far longer than the four short rows, so bytes left from the old file would show in the
  // comparison.
  WriteBytes(path, std::string(100000, 'x'));
  Save(path);
  EXPECT_EQ(ReadBytes(path), GridFileBytes(Grid()));
}

TEST_F(GridFileTest, CancelledSaveWritesNothing) {
  OpenPosters();
  Save(std::nullopt);
  EXPECT_EQ(desktop.dialogFolders, Lines{programDir});
  EXPECT_TRUE(folder.Empty());
  EXPECT_TRUE(desktop.messages.empty());
}

TEST_F(GridFileTest, SaveReportsAFileThatCannotBeWritten) {
  OpenPosters();
  // The folder in this path is never made, so the file can't be opened, and the system's reason
  // ends the message.
  const std::string path = folder.File("no-such-folder/grid.dat");
  Save(path);
  EXPECT_EQ(desktop.messages, Lines{"Could not save file as: " + path + ": No such file or directory"});
  EXPECT_FALSE(fs::exists(path));
}

// --- "Save as CSV..." ---

// The file holds what `quorvex csv` prints for the same statistics: every
// poster, most posts first, whatever order the grid shows.
TEST_F(GridFileTest, SaveAsCsvWritesEveryPosterMostPostsFirst) {
  OpenPosters();
  ClickCaption(GridColumn::Name);
  const std::string path = folder.File("posters.csv");
  desktop.saveAnswers.emplace_back(path);
  logic.Reports().SaveCsvButtonClick();
  EXPECT_EQ(desktop.dialogFolders, Lines{programDir});
  EXPECT_TRUE(desktop.messages.empty());
  // Percentages are rounded to three significant digits: bob's 66 of 681 views give 9.69, his 3 of
  // 6 posts give 50. The factor is view percent minus post percent, here 9.69 - 50 or -40.3. Rank
  // 1 goes to the largest value, so bob comes third by factor.
  EXPECT_EQ(ReadBytes(path),
            "Name,Posts,Views,Post %,View %,Views per Post,Posts/Views Factor,Posts rank,Views "
            "rank,Post % rank,View % rank,Views per Post rank,Posts/Views rank\n"
            "bob,3,66,50,9.69,22,-40.3,1,2,1,2,2,3\n"
            "Alice,2,600,33.3,88.1,300,54.8,2,1,2,1,1,1\n"
            "Zo\xC3\xAB,1,15,16.7,2.2,15,-14.5,3,3,3,3,3,2\n");
}

TEST_F(GridFileTest, SaveAsCsvReportsAFileThatCannotBeWrittenAndCancelWritesNothing) {
  OpenPosters();
  desktop.saveAnswers.emplace_back(std::nullopt);
  logic.Reports().SaveCsvButtonClick();
  EXPECT_TRUE(folder.Empty());
  const std::string path = folder.File("no-such-folder/posters.csv");
  desktop.saveAnswers.emplace_back(path);
  logic.Reports().SaveCsvButtonClick();
  // The message list isn't cleared between the two saves, so the single entry also shows that the
  // cancelled one reported nothing.
  EXPECT_EQ(desktop.messages,
            Lines{"Could not save file as: " + path + ": No such file or directory"});
}

// --- "Load a Grid" ---

TEST_F(GridFileTest, SaveThenLoadGivesTheSameCells) {
  OpenPosters();
  const Lines names = Names();
  // Without a name outside ASCII the round trip would say nothing about the encoding.
  ASSERT_NE(std::find(names.begin(), names.end(), "Zo\xC3\xAB"), names.end());
  const GridRows saved = AllCells(Grid());
  ASSERT_EQ(saved.size(), 4U);
  const Lines report = Screen().GridMemo.Lines();
  const std::string path = folder.File("grid.dat");
  Save(path);

  // Stands between save and load so that cells left over from before can't pass for loaded ones.
  ClearAll();
  Load(path);

  EXPECT_EQ(AllCells(Grid()), saved);
  EXPECT_EQ(Screen().GridMemo.Lines().size(), report.size());
  EXPECT_EQ(desktop.dialogFolders, (Lines{programDir, programDir}));
  EXPECT_TRUE(desktop.messages.empty());
}

// A loaded grid is the program's statistics: the report, the ranks, the bars,
// the lists and the CSV all tell of its posters; the editor stays as it was.
TEST_F(GridFileTest, ALoadedGridBecomesTheStatisticsEverythingShows) {
  // None of these three posters is in the file loaded below, so a name left over from the pages
  // would show in the comparisons.
  MakeList(PagesText({{"many", std::vector<int>(35, 1)}, {"few", {1}}, {"more", {1, 1}}}));
  const std::string pages = editor.Text();
  Open();
  const std::string path = folder.File("two.dat");
  WriteBytes(path, "Name\0Number of Posts\0Number of Views\1"
                   "Dora\0" "4\0" "100\1"
                   "Eve\0" "1\0" "300\1"s);
  Load(path);
  EXPECT_TRUE(desktop.messages.empty());
  EXPECT_EQ(Names(), (Lines{"Dora", "Eve"}));  // the file's order
  // The file gives only name, posts and views; the rest is worked out. Dora has 4 of 5 posts, 80
  // percent, and 100 of 400 views, 25 percent. 100 / 4 gives 25 views per post, and 25 - 80 the
  // factor -55.
  EXPECT_EQ(Row(1), (Lines{"Dora", "4", "100", "80", "25", "25", "-55", ""}));
  EXPECT_EQ(Grid().CurrentRow(), 1);
  EXPECT_EQ(Screen().PosterNameLabel.Text(), "Dora");
  EXPECT_EQ(Screen().BarOf(Bar::Views).Value(), 100);
  EXPECT_EQ(Screen().PostersCountLabel.Text(), "(Average Ranking out of 2)");
  const Lines report = Screen().GridMemo.Lines();
  ASSERT_GE(report.size(), 16u);
  EXPECT_EQ(report[3], "There were a total of 5 posts, and 400 views.");
  EXPECT_EQ(report[4], "There were 2 different people posting.");
  EXPECT_EQ(report[14], "          Dora                     4");
  EXPECT_EQ(report[15], "          Eve                      1");
  // The ranks come in the order of the CSV's rank columns: Eve is second by posts and post
  // percent, first by the rest.
  EXPECT_EQ(Ranks("Eve"), (std::vector<int>{2, 1, 2, 1, 1, 1}));
  EXPECT_EQ(PostList().Lines(), (Lines{"    4;Dora;100;80;25", "    1;Eve;300;20;75"}));
  EXPECT_EQ(GridCsv(AllData().Orders(), logic.Data().Table()),
            "Name,Posts,Views,Post %,View %,Views per Post,Posts/Views Factor,Posts rank,Views "
            "rank,Post % rank,View % rank,Views per Post rank,Posts/Views rank\n"
            "Dora,4,100,80,25,25,-55,1,2,1,2,2,2\n"
            "Eve,1,300,20,75,300,55,2,1,2,1,1,1\n");
  // Acts on the current row, which the check after loading found to be row 1.
  Grid().DoubleClick();  // marks Dora
  EXPECT_TRUE(Poster("Dora").Selected);
  EXPECT_EQ(editor.Text(), pages);
}

// The largest sums a grid may hold: every poster shows, and a percent of views
// far past the bar's range (the views above and below zero leave a total of
// 1) takes the bar's end instead of running past 64 bits.
TEST_F(GridFileTest, AGridAtTheEdgesOfSixtyFourBitsLoadsAndShowsEveryPoster) {
  OpenPosters();
  const std::string path = folder.File("edges.dat");
  // The posts add up to exactly 2^63 - 1, and the views to 9223372036854775807 -
  // 9223372036854775806 = 1. Dividing by that 1 puts A's view percent near 9.2e20 and B's as far
  // below zero.
  WriteBytes(path, "Name\1A\0" "9223372036854775806\0" "9223372036854775807\1"
                   "B\0" "1\0" "-9223372036854775806\1"s);
  Load(path);
  // The streamed part is evaluated only when the expectation fails, and then the list has an entry
  // for front() to return.
  EXPECT_TRUE(desktop.messages.empty()) << desktop.messages.front();
  const Lines report = Screen().GridMemo.Lines();
  ASSERT_GE(report.size(), 4u);
  EXPECT_EQ(report[3], "There were a total of 9223372036854775807 posts, and 1 views.");
  Select(1);
  EXPECT_EQ(Screen().PosterNameLabel.Text(), "A");
  EXPECT_EQ(Screen().BarOf(Bar::ViewPercent).Value(), std::numeric_limits<std::int64_t>::max());
  Select(2);
  EXPECT_EQ(Screen().PosterNameLabel.Text(), "B");
  EXPECT_EQ(Screen().BarOf(Bar::ViewPercent).Value(), std::numeric_limits<std::int64_t>::min());
}

TEST_F(GridFileTest, CancelledLoadLeavesTheGridAsItWas) {
  OpenPosters();
  const GridRows before = AllCells(Grid());
  Load(std::nullopt);
  EXPECT_EQ(desktop.dialogFolders, Lines{programDir});
  EXPECT_EQ(AllCells(Grid()), before);
  EXPECT_TRUE(desktop.messages.empty());
}

TEST_F(GridFileTest, LoadReportsAFileThatCannotBeRead) {
  OpenPosters();
  const GridRows before = AllCells(Grid());
  // An empty name gives the folder's own path, so the second case tries to read a directory.
  for (const std::string& path : {folder.File("missing.dat"), folder.File("")}) {
    SCOPED_TRACE(path);
    desktop.messages.clear();
    Load(path);
    EXPECT_EQ(desktop.messages, Lines{"Could not load file " + path});
    EXPECT_EQ(AllCells(Grid()), before);
  }
}

TEST_F(GridFileTest, MalformedFileLeavesTheGridAsItWasWithOneMessage) {
  struct Case {
    const char* name;
    std::string bytes;
    const char* reason;
  };
  std::string tooManyRows;
  // The <= adds one row more than the limit. None of these rows holds a number of posts, yet the
  // row count is the reason given, so that check comes first.
  for (int row = 0; row <= kMaxGridFileRows; ++row) tooManyRows += "p\1";
  // The sums go just past their limits: 9223372036854775000 + 808 is 2^63, one more than a signed
  // 64-bit number holds. The caption row is row 1, which is why a bad first poster is reported as
  // row 2.
  const std::vector<Case> cases = {
      {"empty file", "", "the file is empty"},
      {"a text file", "Alice;12;3400\r\nbob;3;150\r\n", "no grid row ends in it"},
      {"good rows, last one cut off",
       "Name\0Posts\1Alice\0"
       "12\1bob\0"
       "3"s,
       "its last row is cut off"},
      {"nine cells in a later row", "Name\1a\0b\0c\0d\0e\0f\0g\0h\0i\1"s,
       "its row 2 has more than 8 cells"},
      {"a caption row and a million and one poster rows", tooManyRows,
       "it has more than 1000001 rows"},
      {"no number of posts", "Name\1Alice\0many\0" "5\1"s,
       "its row 2 holds no number of posts from 1 up"},
      {"no post", "Name\1Alice\0" "0\0" "5\1"s, "its row 2 holds no number of posts from 1 up"},
      {"views no whole number", "Name\1Alice\0" "2\0" "5.5\1"s,
       "its row 2 holds no whole number of views"},
      {"posts past 2^63 - 1 in all",
       "Name\1A\0" "9223372036854775807\0" "1\1B\0" "1\0" "1\1"s,
       "its row 3 takes the posts past 9223372036854775807 in all"},
      {"one name's posts past 2^63 - 1",
       "Name\1A\0" "9223372036854775000\0" "1\1A\0" "808\0" "1\1"s,
       "its row 3 takes the posts past 9223372036854775807 in all"},
      {"views past 2^63 - 1 in all",
       "Name\1A\0" "1\0" "9223372036854775807\1B\0" "1\0" "1\1"s,
       "its row 3 takes the views above zero past 9223372036854775807 in all"},
      {"views below -2^63 in all",
       "Name\1A\0" "1\0" "-9223372036854775808\1B\0" "1\0" "-1\1"s,
       "its row 3 takes the views below zero past -9223372036854775808 in all"},
      // The total would fit, but marked posters A and C would not.
      {"views that a negative row would bring back",
       "Name\1A\0" "1\0" "9223372036854775807\1B\0" "1\0" "-5\1C\0" "1\0" "10\1"s,
       "its row 4 takes the views above zero past 9223372036854775807 in all"},
  };
  OpenPosters();
  const GridRows before = AllCells(Grid());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The whole list is compared for each case, so the message of the case before must not remain.
    desktop.messages.clear();
    const std::string path = folder.File("bad.dat");
    WriteBytes(path, c.bytes);
    Load(path);
    EXPECT_EQ(desktop.messages, Lines{NotASavedGrid(path, c.reason)});
    EXPECT_EQ(AllCells(Grid()), before);
  }
}

TEST_F(GridFileTest, LoadedRowsReplaceEveryRowAndSetTheRowCount) {
  OpenPosters();
  const std::string path = folder.File("old.dat");
  // Windows-1252 text, as older files hold it; an empty row is passed over.
  WriteBytes(path,
             "Name\0Posts\1\1Jos\xE9\0"
             "3\0" "150\1"s);
  Load(path);
  // The caption row and one poster are left: the file's empty second row isn't counted, and the
  // three posters of before are gone.
  ASSERT_EQ(Grid().RowCount(), 2);
  // One poster has all the posts and views, so both percentages are 100 and the factor is 100 -
  // 100 = 0; 150 / 3 gives 50 views per post.
  EXPECT_EQ(Row(1), (Lines{"Jos\xC3\xA9", "3", "150", "100", "100", "50", "0", ""}));
  EXPECT_TRUE(desktop.messages.empty());
}

// The grid of a forum of 100,000 posters, more than the table once held.
TEST_F(GridFileTest, LoadsTheGridOfAHundredThousandPosters) {
  const int rows = 100001;
  std::string bytes;
  // The row "poster 0" is taken as the caption row, so 100,001 rows make 100,000 posters. Adjacent
  // literals join before the + applies, so the s suffix covers all three pieces and the zero bytes
  // stay in.
  for (int row = 0; row < rows; ++row) bytes += "poster " + std::to_string(row) + "\0" "1\0" "7\1"s;
  const std::string path = folder.File("full.dat");
  WriteBytes(path, bytes);
  Load(path);
  ASSERT_EQ(Grid().RowCount(), rows);
  EXPECT_EQ(Grid().Cell(0, rows - 1), "poster 100000");
  EXPECT_EQ(Grid().Cell(1, rows - 1), "1");
  EXPECT_EQ(Grid().Cell(2, rows - 1), "7");
  EXPECT_EQ(logic.Data().Table().PosterCount(), rows - 1);
  EXPECT_TRUE(desktop.messages.empty());
}

}  // namespace
}  // namespace quorvex
