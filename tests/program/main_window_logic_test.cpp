/*
 * Runs the program's logic through its button handlers and checks the editor, the lists and the
 * exact messages that result. The fixture's desktop plays the user: a test queues dialog answers
 * or fills the clipboard before the click, because the handler asks for them while it runs.
 * Messages and busy calls pile up in the desktop until a test clears them, so several checks count
 * those of earlier steps as well. Files go to the system's temporary folder and are removed at the
 * end of the test.
 */
#include "program/program.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/logic_fixture.h"

namespace quorvex {
namespace {

using Lines = std::vector<std::string>;
using MainWindowTest = testing::LogicTest;

// The same name gives the same path on every run, so each test uses names of its own and removes
// its files when done.
std::string TempPath(const std::string& name) {
  return (std::filesystem::temp_directory_path() / ("quorvex-" + name)).string();
}

// Binary mode keeps carriage returns and odd bytes exactly as given. The stream is a temporary
// that closes at the end of the statement, so the file is complete when this returns.
void WriteBytes(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

TEST_F(MainWindowTest, GuardNeedsThreeEditorLines) {
  struct Case {
    const char* text;
    bool runs;
  };
  // A final line break does not start another line, so "one\ntwo\n" counts as two and is refused.
  // Blank lines do count: "one\n\n\n" is three and runs.
  for (const Case& c : std::vector<Case>{{"", false},
                                         {"one\ntwo", false},
                                         {"one\ntwo\n", false},
                                         {"one\r\ntwo\r\n", false},
                                         {"one\ntwo\nthree", true},
                                         {"one\n\n\n", true}}) {
    SCOPED_TRACE(c.text);
    desktop.messages.clear();
    editor.SetText(c.text);
    EXPECT_EQ(logic.MakeListButtonClick(), c.runs);
    // Three lines of no post are read, and Make List says it found none.
    EXPECT_EQ(desktop.messages, c.runs ? Lines{std::string(kNoPostFound)}
                                       : Lines{"First you must paste in some forum pages!"});
  }
}

TEST_F(MainWindowTest, PagesWithoutAPostAreSaidToHoldNone) {
  // Three lines are enough to pass the guard, but "Views" with a capital does not match "(views:
  // N)", so no post is counted.
  MakeList("Forum index\nA post (Views: 5)\nalice - 03/12/2004\n");
  EXPECT_EQ(desktop.messages,
            Lines{"No post was found in the pages. Make List counts a post for every line that "
                  "ends in \"(views: N)\" and takes the poster's name from the line below it."});
  EXPECT_TRUE(PostList().Empty());
  desktop.messages.clear();
  MakeThreePosters();
  EXPECT_TRUE(desktop.messages.empty());
}

// A refused run must stop before it resets anything: the list and the table of the earlier run
// both stay.
TEST_F(MainWindowTest, GuardChangesNothing) {
  MakeThreePosters();
  const Lines before = PostList().Lines();
  editor.SetText("x\ny");
  EXPECT_FALSE(logic.MakeListButtonClick());
  EXPECT_EQ(PostList().Lines(), before);
  EXPECT_EQ(logic.Data().Table().PosterCount(), 3);
}

TEST_F(MainWindowTest, MakeListTwiceGivesTheSameResult) {
  MakeThreePosters();
  const Lines first = PostList().Lines();
  // Puts the list in another order first, so the second run has to restore the order by posts as
  // well as the counts. Were the second run added to the first, the 12 posts below would be 24.
  ClickHeader("Views");
  ASSERT_TRUE(logic.MakeListButtonClick());
  EXPECT_EQ(PostList().Lines(), first);
  EXPECT_EQ(logic.Data().Table()[0].Posts, 12);
  EXPECT_EQ(logic.Controls().Lists.Front(), StackedList::PostList);
}

TEST_F(MainWindowTest, ProgressBarShowsOnlyWhileTheParseRuns) {
  std::vector<std::pair<bool, std::int64_t>> seen;
  Gauge& bar = logic.Controls().ProgressBar;
  // The observer notes visibility and value at each change of the bar. The last note must be the
  // hiding and the one before it a full bar still in view, so the bar reaches 100 before it goes.
  bar.SetObserver([&] { seen.emplace_back(bar.Visible(), bar.Value()); });
  MakeThreePosters();
  ASSERT_GE(seen.size(), 3u);
  EXPECT_TRUE(seen.front().first);
  EXPECT_EQ(seen[seen.size() - 2], (std::pair<bool, std::int64_t>{true, 100}));
  EXPECT_FALSE(seen.back().first);
  EXPECT_FALSE(bar.Visible());
}

TEST_F(MainWindowTest, PasteAddsBelowAndPagesAtOnceEqualPagesOneByOne) {
  const std::string page1 = testing::PagesText({{"ann", {3, 4}}, {"bob", {1}}});
  // bob is on both pages, so his posts must be added up over the page boundary: two posts with 10
  // views in all.
  const std::string page2 = testing::PagesText({{"bob", {9}}, {"cy", {2}}});
  desktop.clipboard = page1 + page2;
  logic.MainWindow().PasteForumPagesButtonClick();
  // A paste puts a line break before its text even when the editor is empty, so Make List has to
  // cope with a blank first line.
  EXPECT_EQ(editor.Text(), "\n" + page1 + page2);
  ASSERT_TRUE(logic.MakeListButtonClick());
  const Lines atOnce = PostList().Lines();

  logic.ClearAllButtonClick();
  desktop.clipboard = page1;
  logic.MainWindow().PasteForumPagesButtonClick();
  desktop.clipboard = page2;
  logic.MainWindow().PasteForumPagesButtonClick();
  ASSERT_TRUE(logic.MakeListButtonClick());
  EXPECT_EQ(PostList().Lines(), atOnce);
}

TEST_F(MainWindowTest, LoadReplacesTheEditorAndFailureKeepsIt) {
  const std::string path = TempPath("load.txt");
  // The lone E9 byte makes the file invalid as UTF-8, so all of it is read as single-byte text.
  // Even the three bytes of the byte order mark turn into characters, two bytes each in the
  // editor. CR LF and a lone CR both become a plain line break.
  WriteBytes(path, "\xEF\xBB\xBFline one\r\nCaf\xE9 (views: 1)\rname - x\n");  // not UTF-8
  editor.SetText("old text");
  desktop.openAnswers.push_back(path);
  logic.MainWindow().LoadListButtonClick();
  EXPECT_EQ(desktop.dialogFolders, Lines{"/nonexistent-program-dir/"});
  EXPECT_EQ(editor.Text(), "\xC3\xAF\xC2\xBB\xC2\xBFline one\nCaf\xC3\xA9 (views: 1)\nname - x\n");

  desktop.openAnswers.push_back(std::string("/no/such/file.txt"));
  logic.MainWindow().Loadadatafile1Click();
  EXPECT_EQ(desktop.messages, Lines{"Could not load file /no/such/file.txt"});
  EXPECT_EQ(editor.Text().substr(0, 6), "\xC3\xAF\xC2\xBB\xC2\xBF");

  desktop.openAnswers.push_back(std::nullopt);
  logic.MainWindow().Loadadatafile1Click();
  // Still the one message of the failed load above: a cancelled dialog says nothing.
  EXPECT_EQ(desktop.messages.size(), 1u);
  std::filesystem::remove(path);
}

// Saved web pages come in as the text a browser shows of them, each added at
// the end as a page of its own, in the order chosen; a text file among them too.
TEST_F(MainWindowTest, LoadAddsSavedWebPagesInTheOrderChosenEachOneStepToUndo) {
  const std::string first = TempPath("first.html");
  // The suffix in capitals must be recognised as a web page too.
  const std::string second = TempPath("second.HTM");
  const std::string notes = TempPath("notes.txt");
  // The title and the script are not part of what a browser shows of the page, so neither may
  // reach the editor. The <br> followed by a line break gives one new line, not two.
  WriteBytes(first,
             "<!DOCTYPE html><html><head><title>Forum</title><script>var x = 1;</script></head>"
             "<body><ul><li><a href=\"m1.html\">Title A</a> (views: 5)<br>\n"
             "alice - 05/10/2004 10:00</li></ul></body></html>");
  WriteBytes(second, "<p>Title B &amp; more (views: 7)<br>bob - 05/09/2004 09:00</p>");
  WriteBytes(notes, "a note\n");
  editor.SetText("pasted");
  // Chosen as second, first, notes, and the editor must follow this order rather than the names.
  // "pasted" has no line break at its end, so one is put in before the first page.
  desktop.openPagesAnswers.push_back({second, first, notes});
  logic.MainWindow().LoadListButtonClick();
  EXPECT_TRUE(desktop.messages.empty());
  EXPECT_EQ(editor.Text(),
            "pasted\nTitle B & more (views: 7)\nbob - 05/09/2004 09:00\n"
            "Title A (views: 5)\nalice - 05/10/2004 10:00\na note\n");
  // Two steps take back the note and the first page, and leave the second page, which was added
  // first.
  editor.Undo();
  editor.Undo();
  EXPECT_EQ(editor.Text(), "pasted\nTitle B & more (views: 7)\nbob - 05/09/2004 09:00");

  // One saved page is added too; a file that cannot be read stops the rest.
  editor.SetText("");
  desktop.openPagesAnswers.push_back({first});
  logic.MainWindow().Loadadatafile1Click();
  EXPECT_EQ(editor.Text(), "Title A (views: 5)\nalice - 05/10/2004 10:00");
  // The missing file stands in the middle: the page before it stays in the editor, and the one
  // after it is not added.
  desktop.openPagesAnswers.push_back({second, "/no/such/page.html", first});
  logic.MainWindow().Loadadatafile1Click();
  EXPECT_EQ(desktop.messages, Lines{"Could not load file /no/such/page.html"});
  EXPECT_EQ(editor.Text(),
            "Title A (views: 5)\nalice - 05/10/2004 10:00\n"
            "Title B & more (views: 7)\nbob - 05/09/2004 09:00");
  ASSERT_TRUE(logic.MakeListButtonClick());
  // One post each, 12 views in all: 7 of 12 is 58.33 percent and 5 of 12 is 41.67.
  EXPECT_EQ(PostList().Lines(), (Lines{"    1;bob;7;50;58.33", "    1;alice;5;50;41.67"}));

  // A cancelled dialog changes nothing.
  const std::string before = editor.Text();
  desktop.openPagesAnswers.push_back({});
  logic.MainWindow().Loadadatafile1Click();
  EXPECT_EQ(desktop.messages.size(), 1u);
  EXPECT_EQ(editor.Text(), before);
  for (const std::string& path : {first, second, notes}) std::filesystem::remove(path);
}

TEST_F(MainWindowTest, LoadingAndSavingShowBusyUntilDoneEvenWhenTheyFail) {
  const std::string path = TempPath("busy.txt");
  WriteBytes(path, "a\nb\nc\n");
  ASSERT_TRUE(logic.MainWindow().LoadFile(path));
  EXPECT_EQ(desktop.busyCalls, (std::vector<bool>{true, false}));
  EXPECT_FALSE(logic.MainWindow().LoadFile("/no/such/file.txt"));
  desktop.saveAnswers.push_back(std::string("/no/such/folder/out.txt"));
  logic.MainWindow().Savethisdataas1Click();
  // The list covers all three calls: a good load, a failed load and a failed save. Each must end
  // with false, or the program would go on looking busy after an error.
  EXPECT_EQ(desktop.busyCalls, (std::vector<bool>{true, false, true, false, true, false}));
  std::filesystem::remove(path);
}

TEST_F(MainWindowTest, SaveWritesCrLfLinesAndReportsFailure) {
  const std::string path = TempPath("save.txt");
  // Mixed line ends on purpose: the existing CR LF may not become CR CR LF, and the final break
  // may not add an empty line.
  editor.SetText("first\nsecond\r\nthird\n");
  desktop.saveAnswers.push_back(path);
  logic.MainWindow().Savethisdataas1Click();
  std::ifstream in(path, std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()),
            "first\r\nsecond\r\nthird\r\n");
  desktop.saveAnswers.push_back(std::string("/no/such/folder/out.txt"));
  logic.MainWindow().Savethisdataas1Click();
  EXPECT_EQ(desktop.messages, Lines{"Could not save file as: /no/such/folder/out.txt: No such file or directory"});
  std::filesystem::remove(path);
}

TEST_F(MainWindowTest, ClearAllEmptiesTheInputsTheTotalsAndEveryList) {
  MakeThreePosters();
  // Fills Memo2 so that Clear All has something to empty there.
  logic.Html().FillMemo2();
  logic.ClearAllButtonClick();
  EXPECT_EQ(editor.Text(), "");
  EXPECT_TRUE(logic.Controls().Memo2.Lines().empty());
  EXPECT_TRUE(PostList().Empty());
  EXPECT_EQ(logic.Data().Table().PosterCount(), 0);
  EXPECT_EQ(logic.Data().TotalPosts(), 0);
  EXPECT_EQ(logic.Data().TotalViews(), 0);
  EXPECT_EQ(logic.Data().HighestPostPoster(), "");
  EXPECT_TRUE(logic.Controls().ViewsPerPostListBox.Empty());
  EXPECT_TRUE(logic.Controls().MostPopularList.Empty());
  EXPECT_EQ(logic.Controls().SelectedPercentLabel.Text(), "Selected % : ");
  EXPECT_FALSE(logic.MakeListButtonClick());
  // The only message of the whole test, so Clear All itself reported nothing.
  EXPECT_EQ(desktop.messages, Lines{"First you must paste in some forum pages!"});
}

TEST_F(MainWindowTest, HelpAndTestBrowserPanels) {
  logic.MainWindow().HelpButtonClick();
  EXPECT_TRUE(logic.Controls().HelpPanel.Visible());
  logic.MainWindow().CloseHelpButtonClick();
  EXPECT_FALSE(logic.Controls().HelpPanel.Visible());
  logic.TestBrowser().ShowAndOpen("/tmp/x.htm");
  logic.MainWindow().CloseBrowserButtonClick();
  EXPECT_FALSE(logic.TestBrowser().Visible());
}

TEST_F(MainWindowTest, StartUpSetsTheTestFileAndListHeaders) {
  EXPECT_EQ(logic.Html().TestFilePath(), "/nonexistent-program-dir/testfile.htm");
  EXPECT_EQ(logic.Controls().SelectedPercentLabel.Text(), "Selected % : ");
  EXPECT_EQ(logic.Controls().ViewsPerPostListBox.Section(0).caption, "Views per Post");
  EXPECT_EQ(logic.Controls().MostPopularList.Section(1).width, 240);
}

TEST(HelpText, LinesAndTheirTrailingBlanks) {
  const Lines& help = HelpText();
  ASSERT_EQ(help.size(), 32u);
  EXPECT_EQ(help[0],
            "This is a simple program to list posting forum statistics for forums which use "
            "WebBBS 5.12  software.");
  EXPECT_EQ(help[6], "2. Click the \"Make List\" button");
  EXPECT_EQ(help[20], std::string(41, '='));
  // These numbers count from 1, hence the line - 1. The size check above must stay an ASSERT: with
  // fewer than 32 lines the index would run past the end.
  for (const std::size_t line : {9u, 12u, 13u, 18u, 24u, 27u, 30u, 31u, 32u}) {
    SCOPED_TRACE(line);
    EXPECT_EQ(help[line - 1].back(), ' ');
  }
  for (const std::size_t line : {2u, 4u, 6u, 8u, 11u, 15u, 17u, 20u, 23u, 26u, 29u}) {
    EXPECT_TRUE(help[line - 1].empty());
  }
}

}  // namespace
}  // namespace quorvex
