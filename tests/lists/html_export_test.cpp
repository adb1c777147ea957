/*
 * Checks the HTML table made from the post list by comparing it character for character with
 * pieces: a header, one row per poster and a totals row. A typical test makes a list through the
 * fixture, has the exporter fill Memo2 and reads the table back from that pane. The button tests
 * follow the table further, from Memo2 to a file and the browser, or to the clipboard. The list
 * has to be in its final order before the pane is filled, because the rows follow the list as it
 * stands then.
 */
#include "lists/html_export.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/logic_fixture.h"

namespace quorvex {
namespace {

using Lines = std::vector<std::string>;
using HtmlExportTest = testing::LogicTest;

const std::string kStart =
    R"(<table border="1" cellpadding="2" cellspacing="0"><tr><td>Posts&nbsp;&nbsp;</td>)"
    "<td>Name</td><td>&nbsp;&nbsp;Views</td><td>&nbsp;&nbsp;Post %</td>"
    "<td>&nbsp;&nbsp;View %</td> <tr>";
// The first cell keeps the five-character padding of the list's post count. The percentages are
// shares of 18 posts and 5600 views with four significant digits: 12/18 gives 66.67 and 3400/5600
// gives 60.71.
const std::string kAliceRow =
    "<tr><td>&nbsp;   12  &nbsp; </td><td>&nbsp;Alice &nbsp; </td><td>&nbsp;3400 &nbsp; </td>"
    "<td>&nbsp;66.67 &nbsp; </td><td>&nbsp;60.71 &nbsp; </td></tr>";
const std::string kCarolRow =
    "<tr><td>&nbsp;    3  &nbsp; </td><td>&nbsp;Carol &nbsp; </td><td>&nbsp;2050 &nbsp; </td>"
    "<td>&nbsp;16.67 &nbsp; </td><td>&nbsp;36.61 &nbsp; </td></tr>";
// 150 of 5600 views is 2.67857 percent, so four significant digits leave three decimals: 2.679.
const std::string kBobRow =
    "<tr><td>&nbsp;    3  &nbsp; </td><td>&nbsp;bob &nbsp; </td><td>&nbsp;150 &nbsp; </td>"
    "<td>&nbsp;16.67 &nbsp; </td><td>&nbsp;2.679 &nbsp; </td></tr>";
const std::string kEnd =
    "<tr><td>18&nbsp;&nbsp;</td><td><< Total Posts</td><td>5600</td><td><< Total Views</td>"
    "<td>&nbsp;</td><tr></table>";

// The length adds up as 178 for the start, 149 each for Alice and Carol, 146 for bob and 113 for
// the end. That stays below the 2048 limit, so nothing is broken into a second line.
TEST_F(HtmlExportTest, ThreePostersMakeOneLineOf735Characters) {
  MakeThreePosters();
  logic.Html().FillMemo2();
  const Lines& lines = logic.Controls().Memo2.Lines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(kAliceRow.size(), 149u);
  EXPECT_EQ(lines[0], kStart + kAliceRow + kCarolRow + kBobRow + kEnd);
  EXPECT_EQ(lines[0].size(), 735u);
  EXPECT_TRUE(desktop.messages.empty());
}

TEST_F(HtmlExportTest, ViewsOrderKeepsPostsInTheFirstCell) {
  MakeThreePosters();
  ClickHeader("Views");
  logic.Html().FillMemo2();
  EXPECT_EQ(logic.Controls().Memo2.Lines()[0], kStart + kAliceRow + kCarolRow + kBobRow + kEnd);
  // The selection made here does not narrow the table: after the flip all three rows are still
  // written, in reverse.
  logic.Percent().ShowTop501Click();
  logic.PostList().FlipPostList();
  logic.Html().FillMemo2();
  EXPECT_EQ(logic.Controls().Memo2.Lines()[0], kStart + kBobRow + kCarolRow + kAliceRow + kEnd);
}

TEST_F(HtmlExportTest, LongListsBreakAfterTheRowThatPassesTheLimit) {
  std::vector<std::pair<std::string, std::vector<int>>> posters;
  // Numbers from 100 up give each name nine characters, so the rows differ little in length and
  // the upper bound of 160 past the limit holds.
  for (int i = 0; i < 40; ++i) posters.push_back({"poster" + std::to_string(100 + i), {i}});
  MakeList(testing::PagesText(posters));
  logic.Html().FillMemo2();
  const Lines& lines = logic.Controls().Memo2.Lines();
  ASSERT_EQ(lines.size(), 3u);
  std::string whole;
  // The last line is left out, as it ends with the totals and may be shorter than the limit.
  for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_GT(lines[i].size(), 2048u);
    EXPECT_LT(lines[i].size(), 2048u + 160u);
    EXPECT_EQ(lines[i].substr(lines[i].size() - 5), "</tr>");
    whole += lines[i];
  }
  EXPECT_EQ(lines[0].rfind(kStart, 0), 0u);
  whole += lines.back();
  EXPECT_EQ(whole.substr(whole.size() - 8), "</table>");
  // The header and totals rows have no closing tr tag, so the count of closing tags is the count
  // of posters.
  std::size_t rows = 0;
  for (std::size_t at = whole.find("</tr>"); at != std::string::npos; at = whole.find("</tr>", at + 1)) ++rows;
  EXPECT_EQ(rows, 40u);
}

TEST_F(HtmlExportTest, AnEmptyListHasTotalsOfNone) {
  logic.Html().FillMemo2();
  EXPECT_EQ(logic.Controls().Memo2.Lines(),
            (Lines{kStart +
                   "<tr><td>0&nbsp;&nbsp;</td><td><< Total Posts</td><td>0</td><td><< Total "
                   "Views</td><td>&nbsp;</td><tr></table>"}));
  // A copy, so that it still holds the first table after the pane is refilled.
  const Lines none = logic.Controls().Memo2.Lines();
  MakeThreePosters();
  logic.ClearAllButtonClick();
  logic.Html().FillMemo2();
  EXPECT_EQ(logic.Controls().Memo2.Lines(), none);
}

TEST_F(HtmlExportTest, NamesAreWrittenAsCharacterReferences) {
  // Each character is replaced once: the ampersand of a new reference is not escaped again. Bytes
  // outside ASCII pass through.
  EXPECT_EQ(HtmlEscape(R"(Tom & <Jerry> "Q")"), "Tom &amp; &lt;Jerry&gt; &quot;Q&quot;");
  EXPECT_EQ(HtmlEscape("Ren\xC3\xA9"), "Ren\xC3\xA9");
}

TEST_F(HtmlExportTest, BlankFieldsAreReportedButTheRowIsWritten) {
  // The line without a dash yields a post with an empty name, which has 1 of 2 posts and 4 of 6
  // views.
  MakeList("A post (views: 4)\nno dash here\nB (views: 2)\nann - x\n");
  desktop.messages.clear();
  logic.Html().FillMemo2();
  EXPECT_EQ(desktop.messages, std::vector<std::string>{"error with:     1;;4;50;66.67"});
  EXPECT_NE(logic.Controls().Memo2.Lines()[0].find("<td>&nbsp; &nbsp; </td>"), std::string::npos);
}

TEST_F(HtmlExportTest, MakeHtmlTableSavesTheTestFileAndShowsIt) {
  const auto dir = std::filesystem::temp_directory_path() / "quorvex-html-test";
  std::filesystem::create_directories(dir);
  const std::string path = (dir / "testfile.htm").string();
  logic.Html().SetTestFilePath(path);
  std::vector<std::pair<std::string, std::vector<int>>> posters;
  for (int i = 0; i < 30; ++i) posters.push_back({"poster" + std::to_string(i), {i}});
  MakeList(testing::PagesText(posters));
  logic.Html().MakeHtmlButtonClick();
  ASSERT_TRUE(logic.TestBrowser().Visible());
  EXPECT_EQ(logic.TestBrowser().Address(), path);
  const Lines& lines = logic.Controls().Memo2.Lines();
  std::string expected = "\xEF\xBB\xBF";
  // The file is a byte-order mark followed by the pane's lines, each closed by CR LF, the last one
  // too.
  for (const std::string& line : lines) expected += line + "\r\n";
  std::ifstream in(path, std::ios::binary);
  const std::string written{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  EXPECT_EQ(written, expected);
  EXPECT_GT(lines.size(), 1u);
  std::filesystem::remove_all(dir);
}

TEST_F(HtmlExportTest, UnwritableTestFileKeepsTheTableAndOpensNoBrowser) {
  logic.Html().SetTestFilePath("/nonexistent-folder/testfile.htm");
  MakeThreePosters();
  logic.Html().MakeHtmlButtonClick();
  EXPECT_EQ(desktop.messages,
            std::vector<std::string>{
                "Cannot create file \"/nonexistent-folder/testfile.htm\". No such file or directory."});
  EXPECT_FALSE(logic.TestBrowser().Visible());
  EXPECT_EQ(logic.Controls().Memo2.Lines()[0].size(), 735u);
}

TEST_F(HtmlExportTest, CopyCodePutsThePaneOnTheClipboard) {
  MakeThreePosters();
  logic.Html().FillMemo2();
  logic.Html().CopyCodeButtonClick();
  EXPECT_EQ(desktop.clipboard, kStart + kAliceRow + kCarolRow + kBobRow + kEnd);
}

}  // namespace
}  // namespace quorvex
