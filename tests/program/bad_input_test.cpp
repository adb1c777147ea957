// Bad input, end to end: each case names what a user could feed the program
// and asserts the exact messages, the result, and that nothing already there
// was lost (the editor's text, the lists, the grid, the panes).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "controls/text_grid.h"
#include "core/byte_buffer.h"
#include "core/text_file.h"
#include "core/utf8.h"
#include "support/logic_fixture.h"
#include "support/scratch_folder.h"

namespace quorvex {
namespace {

using Lines = std::vector<std::string>;

// One post as the pages show it: a line with the view count, then a line whose name ends at the
// dash. The views are text, so that malformed counts can be passed in too.
std::string Post(const std::string& name, const std::string& views) {
  return "A post (views: " + views + ")\n" + name + " - 03/12/2004 10:15\n";
}

// Each poster has one post and one view, so nothing but the name decides the order.
std::string DistinctPosters(int count) {
  std::string text = "Forum index\n";
  for (int i = 0; i < count; ++i) text += Post("poster" + std::to_string(i), "1");
  return text;
}

// ---------------------------------------------------------------------------
// Pasted pages: a file loaded into the editor, then Make List.

struct PagesCase {
  const char* name;
  // A function, so that the large texts are built when their case runs and not while the table of
  // cases is set up.
  std::function<std::string()> bytes;
  // Make List's messages, in order.
  Lines messages;
  // The post list after Make List. Where Make List refuses the text, the list
  // made before stays as it was.
  std::function<void(const Lines& list, const Lines& before)> checkList;
};

void ExactList(const Lines& expected, const Lines& list, const Lines&) {
  EXPECT_EQ(list, expected);
}
auto Exactly(Lines expected) {
  return [expected](const Lines& list, const Lines& before) { ExactList(expected, list, before); };
}
// For texts that are refused: the three posters listed beforehand must still be there.
void Unchanged(const Lines& list, const Lines& before) {
  EXPECT_EQ(list, before);
}
// For texts that are accepted but hold no post: the earlier list is replaced by an empty one.
void Empty(const Lines& list, const Lines&) {
  EXPECT_TRUE(list.empty());
}
auto EveryPoster(std::size_t count, const std::string& firstLine) {
  return [count, firstLine](const Lines& list, const Lines&) {
    // Stops here on a wrong count, because taking the first line of an empty list is undefined.
    // Comparing the count and one line also keeps a failure from printing thousands of rows.
    ASSERT_EQ(list.size(), count);
    EXPECT_EQ(list.front(), firstLine);
  };
}

// Since 7919 is odd, the product runs through all 256 byte values before it repeats, starting with
// 0 and 239. The bytes are the same on each run, and zero bytes and invalid UTF-8 are among them.
std::string BinaryBytes() {
  std::string bytes;
  for (int i = 0; i < 70000; ++i) bytes += static_cast<char>((i * 7919) % 256);
  return bytes;
}

// Both the empty text and the text of a single line are turned down with this message, however
// long that line is.
const Lines kRefused = {"First you must paste in some forum pages!"};

// Where posters have equal post counts, the expected rows run by descending name: bob stands above
// Alice although both have one post. The percentages follow from the counts in the text, such as 4
// of 7 views for 57.14. A text with many lines but no post is not refused; it reports that no post
// was found and empties the list.
const PagesCase kPagesCases[] = {
    {"BinaryFile", BinaryBytes, {std::string(kNoPostFound)}, Empty},
    {"EmptyFile", [] { return std::string(); }, kRefused, Unchanged},
    {"OneLineOf10MB", [] { return std::string(10'000'000, 'x'); }, kRefused, Unchanged},
    {"A10MBHeaderAmongPosts",
     [] { return "Forum\n" + std::string(10'000'000, 'h') + " (views: 5)\nAlice - x\n"; },
     {},
     Exactly({"    1;Alice;5;100;100"})},
    {"HundredThousandLinesWithoutAPost",
     [] {
       std::string text;
       for (int i = 0; i < 100000; ++i) text += "Forum text line " + std::to_string(i) + "\n";
       return text;
     },
     {std::string(kNoPostFound)},
     Empty},
    {"CrOnlyLineEnds",
     [] { return std::string("Forum\rA (views: 3)\rAlice - x\rB (views: 4)\rbob - y\r"); },
     {},
     Exactly({"    1;bob;4;50;57.14", "    1;Alice;3;50;42.86"})},
    {"MixedLineEnds",
     [] {
       // CR, LF and CR LF each end one line, even within the same text. Alice's two posts are
       // joined into one row with 3 + 5 = 8 of 12 views.
       return std::string(
           "Forum\rA (views: 3)\rAlice - x\r\nB (views: 4)\nbob - y\rC (views: 5)\r\nAlice - z\n");
     },
     {},
     Exactly({"    2;Alice;8;66.67;66.67", "    1;bob;4;33.33;33.33"})},
    {"ByteOrderMark",
     [] { return "\xEF\xBB\xBF" + Post("Alice", "3") + Post("bob", "4"); },
     {},
     Exactly({"    1;bob;4;50;57.14", "    1;Alice;3;50;42.86"})},
    {"InvalidUtf8InANameReadsAsWindows1252",
     [] { return "Forum\n" + Post("Jos\xE9", "3") + Post("bob", "4"); },
     {},
     Exactly({"    1;Jos\xC3\xA9;3;50;42.86", "    1;bob;4;50;57.14"})},
    {"ViewCountsOutOfRangeOrMalformed",
     [] {
       // The first two counts lie one step outside the 32-bit range and the third ends in a
       // bracket; these posts are reported and left out, so the shares are thirds. Blanks around a
       // number and a plus sign are accepted. The accepted views add up to 2147483666, which no
       // longer fits in 32 bits, yet 7 of them must still come out as 3.26E-0007 percent.
       return "Forum\n" + Post("Al", "2147483648") + Post("Bo", "-2147483649") + Post("Cy", "12)") +
              Post("Di", " 12 ") + Post("Ed", "+7") + Post("Fay", "2147483647");
     },
     {"error in UpdateArray: viewstr=2147483648", "error in val in : FillArrayButtonClick ",
      "error in UpdateArray: viewstr=-2147483649", "error in val in : FillArrayButtonClick ",
      "error in UpdateArray: viewstr=12)", "error in val in : FillArrayButtonClick ",
      "error in val in : FillArrayButtonClick "},
     Exactly({"    1;Fay;2147483647;33.33;100", "    1;Ed;7;33.33;3.26E-0007",
              "    1;Di;12;33.33;5.588E-0007"})},
    // No poster limit: every poster counts.
    {"FiveThousandAndOneDistinctPosters",
     [] { return DistinctPosters(5001); },
     {},
     EveryPoster(5001, "    1;poster999;1;0.02;0.02")},
    {"TwentyThousandDistinctPosters",
     [] { return DistinctPosters(20000); },
     {},
     EveryPoster(20000, "    1;poster9999;1;0.005;0.005")},
    {"ANameOfAThousandCharacters",
     [] { return "Forum\n" + Post(std::string(1000, 'L'), "1"); },
     {},
     Exactly({"    1;" + std::string(1000, 'L') + ";1;100;100"})},
    // A ';' in a name is part of it: each poster keeps its own numbers, and
    // the share above the list is made.
    {"NamesWithSemicolonsAndMarkup",
     [] {
       // The views run from 3 to 9 and add up to 42, so x;y;z with 4 has 9.524 percent. The "bell"
       // literal is split in two because the c after it would otherwise be read as another
       // hexadecimal digit of the escape.
       return "Forum\n" + Post("a;b", "3") + Post("x;y;z", "4") + Post("<b>", "5") +
              Post("A&B", "6") + Post("say \"hi\"", "7") + Post("tab\there", "8") +
              Post("bell\x07" "ctl\x01", "9");
     },
     {},
     Exactly({"    1;x;y;z;4;14.29;9.524", "    1;tab\there;8;14.29;19.05",
              "    1;say \"hi\";7;14.29;16.67", "    1;bell\x07" "ctl\x01;9;14.29;21.43",
              "    1;a;b;3;14.29;7.143", "    1;A&B;6;14.29;14.29", "    1;<b>;5;14.29;11.9"})},
};

// Takes one entry of the table per test and gives each a fresh fixture, so no case sees the list
// or messages of another.
class PastedPagesTest : public testing::LogicTest,
                        public ::testing::WithParamInterface<PagesCase> {};

TEST_P(PastedPagesTest, MakeListSaysWhatItShouldAndLosesNothing) {
  const PagesCase& c = GetParam();
  // Puts a list in place first, so that a case can show whether it was kept or replaced.
  MakeThreePosters();
  const Lines before = PostList().Lines();
  const testing::ScratchFolder folder;
  const std::string bytes = c.bytes();
  const std::string path = folder.File("pages.txt", bytes);
  // Messages from making the first list must not count towards the case.
  desktop.messages.clear();

  ASSERT_TRUE(logic.MainWindow().LoadFile(path));
  const ByteBuffer decoded = DecodeFileText(ByteBuffer(bytes));
  // Compared inside a truth check, so that a failure does not print texts of up to ten million
  // characters.
  EXPECT_TRUE(editor.Lines().Text() == decoded.View()) << "the editor holds the file as read";
  logic.MakeListButtonClick();

  EXPECT_EQ(desktop.messages, c.messages);
  c.checkList(PostList().Lines(), before);
  EXPECT_TRUE(editor.Lines().Text() == decoded.View()) << "Make List leaves the editor alone";
  // Whatever bytes came in, the rows must be valid UTF-8, which also covers names from files in
  // another encoding.
  for (const std::string& line : PostList().Lines()) EXPECT_TRUE(IsValidUtf8(line)) << line;
}

INSTANTIATE_TEST_SUITE_P(BadInput, PastedPagesTest, ::testing::ValuesIn(kPagesCases),
                         [](const ::testing::TestParamInfo<PagesCase>& param) {
                           // The test framework accepts only letters, digits and underscores in
                           // these names, and each must be unique, so the names in the table have
                           // to keep to that.
                           return std::string(param.param.name);
                         });

// ---------------------------------------------------------------------------
// Grid files chosen in "Load a Grid".

class GridFileInputTest : public testing::LogicTest {
 protected:
  // Fills the grid and its report from three posters, so that each test starts with contents that
  // a failed load or save could damage.
  GridFileInputTest() {
    MakeThreePosters();
    logic.AllData().SeeAllDataButtonClick();
  }
  TextGrid& Grid() { return logic.AllData().Controls().StringGrid1; }
  // Flattens the grid row by row into a copy that can be compared after a load.
  Lines Cells() {
    Lines cells;
    for (int row = 0; row < Grid().RowCount(); ++row) {
      for (int column = 0; column < Grid().ColumnCount(); ++column) {
        cells.push_back(Grid().Cell(column, row));
      }
    }
    return cells;
  }
  testing::ScratchFolder folder;
};

// The cases show the format: a byte 0 separates cells and a byte 1 ends a row. A file is refused
// as a whole, and the message gives the reason.
TEST_F(GridFileInputTest, AFileThatIsNoGridLeavesTheGridAsItWas) {
  std::string twentyColumns;
  // Adding the character appends a real zero byte. Nineteen cells end this way and the twentieth
  // ends with byte 1, which makes one complete row that is too wide.
  for (int i = 0; i < 19; ++i) twentyColumns += "c" + std::to_string(i) + '\0';
  twentyColumns += "c19\x01";
  const struct {
    const char* what;
    std::string bytes;
    std::string reason;
  } cases[] = {
      {"no byte 1", std::string("Name\0Posts\0", 11), "no grid row ends in it"},
      {"20 columns", twentyColumns, "its row 1 has more than 8 cells"},
      {"a byte 0 at the end", std::string("Name\0Posts\x01" "Alice\0", 17),
       "its last row is cut off"},
      {"0 bytes", "", "the file is empty"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const Lines before = Cells();
    const std::string path = folder.File("grid", c.bytes);
    desktop.messages.clear();
    // The fixture's dialog takes its answer from this queue, so the path must be there before the
    // button is clicked.
    desktop.openAnswers.push_back(path);
    logic.Reports().LoadGridButtonClick();
    EXPECT_EQ(desktop.messages, Lines{"The file " + path + " is not a saved grid (" + c.reason +
                                      "); the grid was left as it was."});
    EXPECT_EQ(Cells(), before);
  }
}

// ---------------------------------------------------------------------------
// Files the program cannot read or write: a folder where a file should be
// stops even a user who may read and write everything.

TEST_F(GridFileInputTest, PaneFilesThatCannotBeReadOrWrittenKeepThePane) {
  TextPane& pane = logic.AllData().Controls().GridMemo;
  // A copy of the pane's lines, taken before the failed load, to compare with at the end.
  const Lines report = pane.Lines();
  const std::string folderPath = folder.Folder("a-folder");
  desktop.openAnswers.push_back(folderPath);
  logic.Reports().Load1Click();
  desktop.saveAnswers.push_back(folderPath);
  logic.Reports().Save1Click();
  EXPECT_EQ(desktop.messages,
            (Lines{"Could not load file " + folderPath, "Could not save file as: " + folderPath + ": Is a directory"}));
  EXPECT_EQ(pane.Lines(), report);
}

TEST_F(GridFileInputTest, ATestFileLocationThatCannotBeWrittenKeepsTheTable) {
  // The folder carries the very name the table would be saved under, so creating the file fails
  // although the place around it can be written.
  const std::string folderPath = folder.Folder("testfile.htm");
  logic.Html().SetTestFilePath(folderPath);
  desktop.messages.clear();
  logic.Html().MakeHtmlButtonClick();
  EXPECT_EQ(desktop.messages, Lines{"Cannot create file \"" + folderPath + "\". Is a directory."});
  EXPECT_FALSE(logic.TestBrowser().Visible());
  ASSERT_FALSE(logic.Controls().Memo2.Lines().empty());
  // The table is built in the pane before the save is tried, so it remains there when the save
  // fails.
  EXPECT_EQ(logic.Controls().Memo2.Lines()[0].rfind("<table", 0), 0u);
  // The failed save must not have replaced the folder with a file.
  EXPECT_TRUE(std::filesystem::is_directory(folderPath));
}

// A text whose first character is U+FEFF (the bytes of a byte-order mark),
// saved and loaded again, keeps that character: in an output pane and in the
// page editor.
TEST_F(GridFileInputTest, ATextStartingWithAByteOrderMarkSurvivesSaveAndLoad) {
  const std::string mark = "\xEF\xBB\xBF";
  TextPane& pane = logic.AllData().Controls().GridMemo;
  // The first line holds nothing but the mark. A loader that took it for the file's own mark would
  // return an empty line here, and the second line shows that a mark further down is kept as well.
  pane.SetLines({mark, mark + "second"});
  const std::string paneFile = folder.File("pane.txt", "");
  desktop.saveAnswers.push_back(paneFile);
  logic.Reports().Save1Click();
  // Emptied first, so that the lines compared below can only have come from the file.
  pane.Clear();
  desktop.openAnswers.push_back(paneFile);
  logic.Reports().Load1Click();
  EXPECT_EQ(pane.Lines(), (Lines{mark, mark + "second"}));

  editor.SetText(mark + "Forum\r\nA post (views: 1)");
  const std::string editorFile = folder.File("pages.txt", "");
  desktop.saveAnswers.push_back(editorFile);
  logic.MainWindow().Savethisdataas1Click();
  editor.Clear();
  ASSERT_TRUE(logic.MainWindow().LoadFile(editorFile));
  // The text comes back with LF line ends and with an end after its last line, while the leading
  // mark is unchanged.
  EXPECT_EQ(editor.Text(), mark + "Forum\nA post (views: 1)\n");
  EXPECT_TRUE(desktop.messages.empty());
}

// ---------------------------------------------------------------------------
// Readers: a file whose size at opening is less than what it holds (a file
// that grows while read reports the size it had) is read whole.

TEST(FileReaderTest, AFileHoldingMoreThanItsSizeAtOpeningIsReadWhole) {
  // Linux reports a size of 0 for this file, though reading it yields the command line of the
  // running process. It stands in for a growing file without any timing: a reader that trusted the
  // size would return nothing.
  const std::string path = "/proc/self/cmdline";
  ASSERT_EQ(std::filesystem::file_size(path), 0u) << "the kernel reports no size for it";
  std::ifstream in(path, std::ios::binary);
  const std::string expected{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  // Without this check an empty result from the reader could pass as equal.
  ASSERT_FALSE(expected.empty());
  const ReadResult read = ReadFileBytes(path);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->View(), expected);
}

}  // namespace
}  // namespace quorvex
