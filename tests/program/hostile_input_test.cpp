// What a hostile forum member or a full disk could do, end to end: each case
// is a reproducer of a fault that once was, with the exact text the program
// writes now and a check that nothing already there was lost.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "alldata/grid_csv.h"
#include "core/utf8.h"
#include "lists/html_export.h"
#include "support/hostile_names.h"
#include "support/logic_fixture.h"
#include "support/scratch_folder.h"
#include "support/tiny_disk.h"

namespace quorvex {
namespace {

using Lines = std::vector<std::string>;
namespace fs = std::filesystem;

// A file that cannot be opened reads as an empty string, not as an error. Tests that compare two
// reads therefore check the size of the first one, or two empty strings would pass as equal.
std::string Bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Sorted because directory_iterator gives entries in no fixed order. Comparing the whole list with
// the expected names also catches a stray file that a failed save leaves beside the real ones.
std::vector<std::string> Names(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

// The text of every <td> cell of a table.
Lines Cells(const std::string& html) {
  Lines cells;
  // Only a bare <td> opens a cell. The search goes on from the start of the cell's text, so a <td>
  // nested in that text would come back as a cell of its own.
  for (std::size_t at = html.find("<td>"); at != std::string::npos; at = html.find("<td>", at)) {
    at += 4;
    const std::size_t end = html.find("</td>", at);
    if (end == std::string::npos) break;
    cells.push_back(html.substr(at, end - at));
  }
  return cells;
}

using HostileInputTest = testing::LogicTest;

// A name with ';' once shifted its own text into a cell written raw.
TEST_F(HostileInputTest, NoTextOfAPageBecomesMarkupInTheHtmlTable) {
  MakeList("Forum\nT (views: 20)\nx;<img src=x onerror=alert(1)> - 05/10/2004\n");
  logic.Html().FillMemo2();
  const Lines& html = logic.Controls().Memo2.Lines();
  ASSERT_EQ(html.size(), 1u);
  // The ';' must stay inside the name's cell, with the text after it escaped like the rest. The
  // one poster has the one post and all 20 views, so both percentages are 100.
  const std::string row =
      "<tr><td>&nbsp;    1  &nbsp; </td><td>&nbsp;x;&lt;img src=x onerror=alert(1)&gt; &nbsp; "
      "</td><td>&nbsp;20 &nbsp; </td><td>&nbsp;100 &nbsp; </td><td>&nbsp;100 &nbsp; </td></tr>";
  EXPECT_NE(html[0].find(row), std::string::npos) << html[0];

  const std::string names[] = {"<script>alert(1)</script>", "a;<b>;c", "\"><svg onload=x>",
                               "Tom & Jerry;<i>;;<u>"};
  std::vector<std::pair<std::string, std::vector<int>>> posters;
  for (const std::string& name : names) posters.push_back({name, {3}});
  MakeList(testing::PagesText(posters));
  logic.Html().FillMemo2();
  for (const std::string& cell : Cells(logic.Controls().Memo2.Lines()[0])) {
    // These two captions are the table's own text and hold a raw '<', so they are blanked before
    // the check. Every other cell must be free of angle brackets and double quotes, whatever name
    // it shows.
    const std::string text = cell == "<< Total Posts" || cell == "<< Total Views" ? "" : cell;
    EXPECT_EQ(text.find_first_of("<>\""), std::string::npos) << cell;
  }
}

// Names a spreadsheet would run as formulas.
TEST_F(HostileInputTest, NoNameOfTheCsvStartsAFormula) {
  // One post each with 9, 8 and 7 views, 24 in all: the post share is 33.3 for each, the view
  // shares are 37.5, 33.3 and 29.2.
  MakeList(testing::PagesText({{"@SUM(1+1)*cmd|' /C calc'!A0", {9}},
                               {"+1+cmd|' /C calc'!A0", {8}},
                               {"=HYPERLINK(\"http://x.example/\",\"see\")", {7}}}));
  logic.AllData().SeeAllDataButtonClick();
  const std::string csv =
      GridCsv(logic.AllData().Orders(), logic.Data().Table());
  // The header line is skipped. Each name gets a leading apostrophe, while the negative number
  // -4.17 stays as it is. The name with commas and quotes is also wrapped in quotes, its own
  // quotes are doubled, and the apostrophe goes inside the wrapping.
  EXPECT_EQ(csv.substr(csv.find('\n') + 1),
            "'@SUM(1+1)*cmd|' /C calc'!A0,1,9,33.3,37.5,9,4.17,1,1,1,1,1,1\n"
            "\"'=HYPERLINK(\"\"http://x.example/\"\",\"\"see\"\")\",1,7,33.3,29.2,7,-4.17,2,3,2,3,"
            "3,3\n"
            "'+1+cmd|' /C calc'!A0,1,8,33.3,33.3,8,0,3,2,3,2,2,2\n");
}

// Every file the program writes, on a disk too small for the new text: the
// save says why, and the file saved before is there byte for byte.
class FullDiskTest : public testing::LogicTest {
 protected:
  FullDiskTest() : disk(scratch.Path() / "disk", 64 * 1024) {}

  std::string PathOf(const std::string& name) const { return (disk.Folder() / name).string(); }
  // 1500 posters with one post each and names of 15 to 18 characters. The tests count on the text
  // made from them not fitting in the 64 KiB of the disk.
  std::string Big() const {
    std::vector<std::pair<std::string, std::vector<int>>> posters;
    for (int i = 0; i < 1500; ++i) posters.push_back({"poster number " + std::to_string(i), {i}});
    return testing::PagesText(posters);
  }

  // The order of these two members matters: disk is built on a path inside scratch, so scratch
  // must be constructed first and destroyed last.
  testing::ScratchFolder scratch;
  testing::TinyDisk disk;
};

TEST_F(FullDiskTest, AFailedSaveOfPagesPanesTheGridAndTheCsvKeepsTheOldFile) {
  const struct {
    const char* what;
    std::function<void(Program&)> save;
  } writers[] = {
      {"pages", [](Program& p) { p.MainWindow().Savethisdataas1Click(); }},
      {"report pane", [](Program& p) { p.Reports().Save1Click(); }},
      {"main pane", [](Program& p) { p.Reports().Save2Click(); }},
      {"grid", [](Program& p) { p.Reports().SaveGridButtonClick(); }},
      {"csv", [](Program& p) { p.Reports().SaveCsvButtonClick(); }},
  };
  // Each writer saves twice to a path of its own: three posters, which must fit, then the big
  // list, which must not. The small files of earlier writers stay on the disk, so the last check
  // can name all five.
  for (const auto& writer : writers) {
    SCOPED_TRACE(writer.what);
    const std::string path = PathOf(std::string(writer.what) + ".txt");
    MakeThreePosters();
    logic.AllData().SeeAllDataButtonClick();
    logic.Html().FillMemo2();
    desktop.messages.clear();
    desktop.saveAnswers.push_back(path);
    writer.save(logic);
    ASSERT_EQ(desktop.messages, Lines{});
    const std::string good = Bytes(path);
    // Makes sure the baseline holds real content, so the comparison after the failed save means
    // something.
    ASSERT_GT(good.size(), 100u);

    MakeList(Big());
    logic.AllData().SeeAllDataButtonClick();
    logic.Html().FillMemo2();
    // Set outright, so the pane's size does not depend on how many posters the report lists:
    // 100000 bytes are more than the 65536 of the disk.
    logic.AllData().Controls().GridMemo.SetText(std::string(100000, 'r'));
    desktop.messages.clear();
    desktop.saveAnswers.push_back(path);
    writer.save(logic);
    EXPECT_EQ(desktop.messages,
              Lines{"Could not save file as: " + path + ": " + disk.FullReason()});
    // Compared inside EXPECT_TRUE so that a failure does not print both files in full.
    EXPECT_TRUE(Bytes(path) == good);
  }
  // Exactly the five final names: a failed save may not leave a partial or temporary file behind.
  EXPECT_EQ(Names(disk.Folder()),
            (Lines{"csv.txt", "grid.txt", "main pane.txt", "pages.txt", "report pane.txt"}));
}

TEST_F(FullDiskTest, AFailedTestFileKeepsTheOldTableAndOpensNoBrowser) {
  const std::string path = PathOf("testfile.htm");
  logic.Html().SetTestFilePath(path);
  MakeThreePosters();
  logic.Html().MakeHtmlButtonClick();
  const std::string good = Bytes(path);
  ASSERT_EQ(good.size(), 3u + 735u + 2u);
  // Hidden again after the good run, so that Visible() at the end tells whether the failed click
  // opened it.
  logic.TestBrowser().Hide();

  MakeList(Big());
  desktop.messages.clear();
  logic.Html().MakeHtmlButtonClick();
  // This path words its failure differently from the save dialogs: the file name is in quotes and
  // the reason ends with a full stop.
  EXPECT_EQ(desktop.messages,
            Lines{"Cannot create file \"" + path + "\". " + disk.FullReason() + "."});
  EXPECT_FALSE(logic.TestBrowser().Visible());
  EXPECT_TRUE(Bytes(path) == good);
  EXPECT_EQ(Names(disk.Folder()), Lines{"testfile.htm"});
}

// A link planted where the test file goes once made the table overwrite the
// link's target.
TEST_F(HostileInputTest, ALinkAtTheTestFileIsReplacedAndItsTargetKept) {
  const testing::ScratchFolder folder;
  const std::string precious = folder.File("precious.txt", "keep me");
  const std::string path = (folder.Path() / "testfile.htm").string();
  fs::create_symlink(precious, path);
  logic.Html().SetTestFilePath(path);
  MakeThreePosters();
  logic.Html().MakeHtmlButtonClick();
  EXPECT_EQ(desktop.messages, Lines{});
  EXPECT_EQ(Bytes(precious), "keep me");
  // is_symlink looks at the path itself without following it, so this shows that a regular file
  // took the link's place. The check of precious.txt alone would also pass if nothing had been
  // written.
  EXPECT_FALSE(fs::is_symlink(path));
  EXPECT_EQ(Bytes(path).size(), 3u + 735u + 2u);
}

// ---------------------------------------------------------------------------
// Names a page may hold, each a poster of its own counts, on every screen.

// How many of a list's rows show `name` in `field`, and the first such row.
std::pair<int, std::size_t> RowsShowing(const TextList& list, int field, const std::string& name) {
  int count = 0;
  std::size_t first = 0;
  // Walks upwards so that the last match stored is the topmost row. Without a match the result is
  // {0, 0}, which looks like a valid row, so callers must check the count before they use the row.
  for (std::size_t row = list.Count(); row-- > 0;) {
    if (list.Field(row, field) != name) continue;
    ++count;
    first = row;
  }
  return {count, first};
}

// Steps on by one character, so overlapping matches count too: "aa" is found twice in "aaa".
std::size_t Occurrences(const std::string& text, const std::string& part) {
  std::size_t count = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
    ++count;
  }
  return count;
}

class HostileNamesTest : public testing::LogicTest {
 protected:
  HostileNamesTest() { MakeList(testing::HostilePages()); }
};

TEST_F(HostileNamesTest, EachNameIsOnePosterInEveryList) {
  const MainControls& controls = logic.Controls();
  for (const testing::HostileName& h : testing::HostileNames()) {
    SCOPED_TRACE(h.what);
    const std::string posts = std::to_string(h.posts);
    const auto [inPosts, postsRow] = RowsShowing(controls.PostList, 1, h.name);
    ASSERT_EQ(inPosts, 1);
    EXPECT_EQ(Trim(controls.PostList.Field(postsRow, 0)), posts);
    EXPECT_EQ(controls.PostList.Field(postsRow, 2), std::to_string(h.posts * 10));
    // Sorting by views moves the columns: the post count is now read from field 2, not field 0.
    // The click on "Number" below restores the first layout, which the next name in the loop
    // relies on.
    ClickHeader("Views");
    const auto [inViews, viewsRow] = RowsShowing(controls.PostList, 1, h.name);
    ASSERT_EQ(inViews, 1);
    EXPECT_EQ(Trim(controls.PostList.Field(viewsRow, 2)), posts);
    ClickHeader("Number");
    EXPECT_EQ(RowsShowing(controls.MostPopularList, 1, h.name).first, 1);
    const auto [inVpp, vppRow] = RowsShowing(controls.ViewsPerPostListBox, 1, h.name);
    ASSERT_EQ(inVpp, 1);
    // Every poster has ten times as many views as posts, so views per post is 10 for all, shown
    // padded with zeros to eight digits.
    EXPECT_EQ(controls.ViewsPerPostListBox.Field(vppRow, 0), "00000010");
  }
  // The posts order by count: the most first, whatever the names hold.
  EXPECT_EQ(controls.PostList.Field(0, 1), std::string(1000, 'L'));
  // The last of the ten rows. The name holds the ';' that separates a list's fields and must still
  // come back whole from one field.
  EXPECT_EQ(controls.PostList.Field(9, 1), "a;b");
}

TEST_F(HostileNamesTest, EachNameIsOnePosterInTheGridTheReportAndTheCsv) {
  // More than the ten names, so that no block of the report cuts one off. It is set before the
  // click that builds the report.
  logic.Reports().Controls().TopTenSpinEdit.SetValue(11);
  logic.AllData().SeeAllDataButtonClick();
  const TextGrid& grid = logic.AllData().Controls().StringGrid1;
  const Lines report = logic.AllData().Controls().GridMemo.Lines();
  const std::string csv = GridCsv(logic.AllData().Orders(), logic.Data().Table());
  for (const testing::HostileName& h : testing::HostileNames()) {
    SCOPED_TRACE(h.what);
    int rows = 0;
    for (int row = 1; row < grid.RowCount(); ++row) {
      if (grid.Cell(0, row) != h.name) continue;
      ++rows;
      EXPECT_EQ(grid.Cell(1, row), std::to_string(h.posts));
      EXPECT_EQ(grid.Cell(2, row), std::to_string(h.posts * 10));
      EXPECT_EQ(grid.Cell(5, row), "10");
    }
    EXPECT_EQ(rows, 1);
    // Once in each of the six blocks.
    int listed = 0;
    for (const std::string& line : report) {
      // Names start at column 10. The size check keeps the index below inside the line, and the
      // blank after the name stops a short name from matching the start of a longer one. Names of
      // 25 characters or more are accepted without that blank.
      if (line.size() > 10 + h.name.size() && line.compare(10, h.name.size(), h.name) == 0 &&
          (h.name.size() >= 25 || line[10 + h.name.size()] == ' ')) {
        ++listed;
      }
    }
    EXPECT_EQ(listed, 6);
    // The leading newline ties the match to the start of a line; the header line supplies it for
    // the first poster.
    EXPECT_EQ(Occurrences(csv, "\n" + CsvNameField(h.name) + "," + std::to_string(h.posts) + ","),
              1u);
  }
  // One header and ten posters: no name may bring a line break of its own into the file.
  EXPECT_EQ(std::count(csv.begin(), csv.end(), '\n'), 11);
}

TEST_F(HostileNamesTest, EachNameIsOnePosterInTheHtmlAndTheMarkedPostersStatistics) {
  logic.Html().FillMemo2();
  std::string html;
  // Joined without separators, so a row split over two lines of the memo is still found.
  for (const std::string& piece : logic.Controls().Memo2.Lines()) html += piece;
  for (const testing::HostileName& h : testing::HostileNames()) {
    SCOPED_TRACE(h.what);
    EXPECT_EQ(Occurrences(html, "<td>&nbsp;" + HtmlEscape(h.name) + " &nbsp; </td><td>&nbsp;" +
                                    std::to_string(h.posts * 10) + " &nbsp; </td>"),
              1u);
  }

  for (TPostrecord& record : logic.Data().Table()) record.Selected = true;
  TextPane& pane = logic.AllData().Controls().GridMemo;
  pane.Clear();
  desktop.choiceAnswers.push_back(std::vector<int>{1});  // by number of posts
  logic.Reports().OutputStatsforSelectedPosters1Click();
  const Lines table = pane.Lines();
  ASSERT_EQ(table.size(), 5u + testing::HostileNames().size());
  // Fewest posts first, each line the poster's own count and its name.
  for (std::size_t i = 0; i < testing::HostileNames().size(); ++i) {
    // Pairs line i with name i, so HostileNames() must stay in order of rising post count. Five
    // lines come before the first poster.
    const testing::HostileName& h = testing::HostileNames()[i];
    const std::string& line = table[5 + i];
    EXPECT_EQ(Trim(line.substr(0, 8)), std::to_string(h.posts)) << h.what;
    // The table may cut names, so at most the first 20 characters are compared; a name of 1000
    // letters passes on its first 20.
    EXPECT_EQ(line.substr(10, std::min<std::size_t>(h.name.size(), 20)),
              h.name.substr(0, 20)) << h.what;
  }
  logic.Reports().SummarizeSelected1Click();
  // The summary is added below the table, with one line between them. The 650 views are ten for
  // each of the 65 posts.
  EXPECT_EQ(pane.Lines()[table.size() + 1], "The 10 posters totaled 65 posts and 650 views.");
}

}  // namespace
}  // namespace quorvex
