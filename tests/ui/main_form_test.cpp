/*
 * Checks the main window from end to end: text is pasted or loaded, the list is made, and header
 * clicks, menu choices and double clicks then change what is shown. Answers for dialogs are queued
 * on the fake desktop before the action that asks for them, and messages, queries and copied text
 * are read from it afterwards. Most expected figures come from the same three posters, with 18
 * posts and 5600 views in total. The last test instead compares the window's result for a long
 * paste with that of the program logic run without a window.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QFontMetrics>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <string>
#include <vector>

#include "core/text_fields.h"
#include "core/text_lines.h"
#include "main_form_fixture.h"
#include "ui/page_editor_view.h"

namespace quorvex::testing {
namespace {

// Carol and bob tie at 3 posts, so this also fixes how the tie comes out. Ordering by views gives
// the same names, since 3400 > 2050 > 150.
const QStringList kPostsNames = {"Alice", "Carol", "bob"};

QStringList MenuCaptions(QMenu& menu) {
  QStringList captions;
  for (const QAction* action : menu.actions()) captions << action->text();
  return captions;
}

TEST_F(MainFormTest, StartsWithTheCaptionAndTheStepButtons) {
  EXPECT_EQ(form.windowTitle(), QStringLiteral("Quorvex - for WebBBS 5.12  forums"));
  const std::vector<std::pair<const char*, const char*>> buttons = {
      {"PasteForumPagesButton", "1. Paste Forum Pages Here"},
      {"LoadListButton", "(1. Or Load)"},
      {"MakeListButton", "2. MAKE LIST"},
      {"SeeAllDataButton", "3. See ALL Data"},
      {"ActivityButton", "Activity\u2026"},
      {"HelpButton", "Help"},
      {"MakeHtmlButton", "Make HTML Table"},
      {"CopyCodeButton", "Copy HTML Code to Clipboard"},
      {"ClearAllButton", "Clear All"},
      {"ExitButton", "Exit"},
  };
  // The captions are decoded as UTF-8 because the ellipsis in one of them lies outside Latin-1.
  for (const auto& [name, caption] : buttons) {
    EXPECT_EQ(Find<QPushButton>(name).text(), QString::fromUtf8(caption)) << name;
  }
  const std::vector<std::pair<const char*, const char*>> hints = {
      {"PostList", "Right-click list to see percentages menu"},
      {"SelectedPercentLabel", "Right-click list to see percentages menu"},
      {"MostPopularList", "Double-click list to Close it"},
      {"ViewsPerPostListBox", "Double-click list to Close it"},
  };
  for (const auto& [name, hint] : hints) {
    EXPECT_EQ(Find<QWidget>(name).toolTip(), QString::fromLatin1(hint)) << name;
  }
  EXPECT_EQ(LabelText(), QStringLiteral("Selected % : "));
  EXPECT_EQ(Captions("PostList"), (QStringList{"Number", "Name", "Views", "Post %", "View %"}));
  EXPECT_TRUE(List("PostList").isVisible());
  // These widgets exist from the start and are only hidden, which is why Find can reach them
  // before anything opens them.
  for (const char* hidden : {"MostPopularList", "ViewsPerPostListBox", "HelpPanel",
                             "BrowserPanel", "AllDataPanel", "ProgressBar"}) {
    EXPECT_FALSE(Find<QWidget>(hidden).isVisible()) << hidden;
  }
}

TEST_F(MainFormTest, PastedPagesMakeThePostListAndTheTopHalfShare) {
  PasteAndMakeList(ThreePostersText());
  EXPECT_TRUE(desktop.messages.empty());
  // Alice alone passes the half: 12 of 18 posts is 66.67%, and 3400 of 5600 views is 60.71%.
  EXPECT_EQ(LabelText(), QStringLiteral("1 people posted 66.67% of posts, 60.71% of views"));
  EXPECT_EQ(Column("PostList", 1), kPostsNames);
  // Counts are padded with spaces to five characters, and the model's text keeps that padding.
  EXPECT_EQ(Column("PostList", 0), (QStringList{"   12", "    3", "    3"}));
  // Shares carry four significant digits, not a fixed number of decimals: 150 of 5600 is 2.679,
  // while 2050 of 5600 is 36.61.
  EXPECT_EQ(Column("PostList", 4), (QStringList{"60.71", "36.61", "2.679"}));
  // Making the list also selects the posters the label counts, here row 0.
  EXPECT_EQ(SelectedRows("PostList"), std::vector<int>{0});
  EXPECT_TRUE(List("PostList").isVisible());
  EXPECT_FALSE(Find<QProgressBar>("ProgressBar").isVisible());
}

TEST_F(MainFormTest, ALoadedFileMakesTheSameList) {
  const QString path = folder.filePath(QStringLiteral("pages.txt"));
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(QByteArray::fromStdString(ThreePostersText()));
  file.close();
  // The dialog's answer has to be queued before the click that opens the dialog.
  desktop.openAnswers.push_back(path.toStdString());
  Click("LoadListButton");
  // Exactly one dialog was opened, and it started in the folder the logic names for pages.
  EXPECT_EQ(desktop.dialogFolders,
            std::vector<std::string>{form.Logic().MainWindow().PagesFolder()});
  // The file was written without text conversion, so the editor must hold the very text that went
  // in, line ends included.
  EXPECT_EQ(Find<PageEditorView>("Memo1").Editor().Text(), ThreePostersText());
  Click("MakeListButton");
  EXPECT_EQ(Column("PostList", 1), kPostsNames);
  EXPECT_EQ(LabelText(), QStringLiteral("1 people posted 66.67% of posts, 60.71% of views"));
}

TEST_F(MainFormTest, MakeListWantsPagesFirstAndAgainAfterClearAll) {
  Click("MakeListButton");
  EXPECT_EQ(desktop.messages,
            std::vector<std::string>{"First you must paste in some forum pages!"});
  PasteAndMakeList(ThreePostersText());
  // Clearing has to empty both the editor and the list; the next press is then refused as on a
  // fresh start.
  Click("ClearAllButton");
  EXPECT_TRUE(Find<PageEditorView>("Memo1").Editor().Text().empty());
  EXPECT_EQ(List("PostList").model()->rowCount(), 0);
  Click("MakeListButton");
  // The fake keeps its messages for the whole test, so the second refusal adds to the first, and
  // the successful run between them added none.
  EXPECT_EQ(desktop.messages,
            (std::vector<std::string>{"First you must paste in some forum pages!",
                                      "First you must paste in some forum pages!"}));
}

TEST_F(MainFormTest, HeaderClicksOnViewsAndNumberReorderTheList) {
  PasteAndMakeList(ThreePostersText());
  // Views and Number trade places: the clicked column moves to the front and the old first column
  // takes its place, while Name stays in the middle.
  ClickHeader("PostList", "Views");
  EXPECT_EQ(Captions("PostList"), (QStringList{"Views", "Name", "Number", "Post %", "View %"}));
  EXPECT_EQ(Column("PostList", 1), kPostsNames);
  EXPECT_EQ(Column("PostList", 0), (QStringList{"    3400", "    2050", "     150"}));
  // The first column's width follows its content: 70 for views, padded to eight characters, and 60
  // for post counts, padded to five.
  EXPECT_EQ(List("PostList").header()->sectionSize(0), 70);
  ClickHeader("PostList", "Name");  // changes nothing
  EXPECT_EQ(Column("PostList", 0), (QStringList{"    3400", "    2050", "     150"}));
  // Number now stands in the third section; ClickHeader finds it by its present caption, so the
  // test need not know where it went.
  ClickHeader("PostList", "Number");
  EXPECT_EQ(Captions("PostList"), (QStringList{"Number", "Name", "Views", "Post %", "View %"}));
  EXPECT_EQ(Column("PostList", 0), (QStringList{"   12", "    3", "    3"}));
  EXPECT_EQ(List("PostList").header()->sectionSize(0), 60);
}

// One menu choice and its outcome. The item is the action's object name, not its caption, and rows
// are list positions from 0, in ascending order as SelectedRows returns them.
struct SelectionCase {
  const char* item;
  const char* answer;  // typed into the percentage box, or null
  const char* label;
  std::vector<int> rows;
};

class MainFormSelectionTest : public MainFormTest,
                              public ::testing::WithParamInterface<SelectionCase> {};

TEST_P(MainFormSelectionTest, SelectsThePostersAndShowsTheirShare) {
  const SelectionCase& c = GetParam();
  PasteAndMakeList(ThreePostersText());
  // Only the ANY Percent items take a typed answer; the 50% items run with nothing queued.
  if (c.answer != nullptr) desktop.inputAnswers.push_back(std::string(c.answer));
  Choose(c.item);
  EXPECT_EQ(LabelText(), QString::fromLatin1(c.label));
  EXPECT_EQ(SelectedRows("PostList"), c.rows);
  EXPECT_TRUE(desktop.messages.empty());
}

// Posters are added from one end until their share of posts reaches the percentage. From the top,
// 50 needs only Alice (66.67), but 70 needs Carol too: 66.67 + 16.67 = 83.34, the sum of rounded
// shares, where 15 of 18 would round to 83.33. From the bottom, 10 is met by bob alone (16.67),
// but 50 takes all three, since bob and Carol together reach only 33.34.
INSTANTIATE_TEST_SUITE_P(
    PostlistPopup, MainFormSelectionTest,
    ::testing::Values(
        SelectionCase{
            "ShowTop501", nullptr, "1 people posted 66.67% of posts, 60.71% of views", {0}},
        SelectionCase{
            "Showbottom501", nullptr, "3 people posted 100% of posts, 100% of views", {0, 1, 2}},
        SelectionCase{
            "ShowTopANYPercent1", "70", "2 people posted 83.34% of posts, 97.32% of views", {0, 1}},
        SelectionCase{"ShowbottomANYPercent1",
                      "10",
                      "1 people posted 16.67% of posts, 2.679% of views",
                      {2}}),
    [](const ::testing::TestParamInfo<SelectionCase>& param) {
      // GoogleTest allows only letters, digits and underscores in these names and wants them
      // unique; the object names meet both rules, which the menu captions with their spaces would
      // not.
      return std::string(param.param.item);
    });

TEST_F(MainFormTest, ABadPercentageIsRefusedAndChangesNothing) {
  PasteAndMakeList(ThreePostersText());
  // The percent sign alone makes this answer invalid; the box expects a bare number.
  desktop.inputAnswers.push_back(std::string("50%"));
  Choose("ShowTopANYPercent1");
  // Stops the test here if no query was made, since the next lines index the first one.
  ASSERT_EQ(desktop.queries.size(), 1u);
  EXPECT_EQ(desktop.queries[0].caption, "Enter Percentage");
  EXPECT_EQ(desktop.queries[0].prompt, "Enter the percentage to show: ");
  EXPECT_EQ(desktop.messages, std::vector<std::string>{"Error in number, try again!"});
  // The label and the selection are still those the list was made with.
  EXPECT_EQ(LabelText(), QStringLiteral("1 people posted 66.67% of posts, 60.71% of views"));
  EXPECT_EQ(SelectedRows("PostList"), std::vector<int>{0});
}

TEST_F(MainFormTest, PostersSelectedByHandGiveTheirShareAndNames) {
  PasteAndMakeList(ThreePostersText());
  // The plain click replaces the selection of Alice left by making the list; the Ctrl-click then
  // adds bob to Carol.
  ClickRow("PostList", 1);
  ClickRow("PostList", 2, Qt::ControlModifier);
  Choose("Findpercentageforselectedposters1");
  // Posts are 16.67 + 16.67 = 33.34, again a sum of rounded shares; views are 2200 of 5600, or
  // 39.29%.
  EXPECT_EQ(LabelText(), QStringLiteral("2 people posted 33.34% of posts, 39.29% of views"));
  Choose("Copynamesofselectedposterstoclipboard1");
  // The names replace the pasted pages on the clipboard, in list order and with a CrLf at the end.
  EXPECT_EQ(desktop.clipboard, "Carol, bob\r\n");
}

TEST_F(MainFormTest, ThePostListMenuHasItsElevenItemsInOrder) {
  QMenu& menu = Find<QMenu>("PostlistPopup");
  EXPECT_EQ(
      MenuCaptions(menu),
      (QStringList{"Find percentage for selected posters", "Show Top 50%", "Show Top ANY Percent",
                   "Show bottom 50%", "Show bottom ANY Percent", "-------------------------------",
                   "Copy names of selected posters to clipboard", "Restore Original List",
                   "Most Popular 1 - See View % vs. Post %", "Most Popular 2 - See Views per Post",
                   "Show headers for selected poster"}));
  EXPECT_EQ(menu.actions().at(0)->toolTip(),
            QStringLiteral("Use Ctrl-click or Shft-click to select posters"));
  // The row of dashes is an ordinary menu item that is disabled, so it counts among the eleven and
  // cannot be chosen.
  EXPECT_FALSE(Action("N1").isEnabled());
  EXPECT_TRUE(Action("Showheadersforselectedposter1").isEnabled());
  EXPECT_EQ(MenuCaptions(Find<QMenu>("Memo1Popup")),
            (QStringList{"Save this data as...", "Load a file of COPIED FORUM PAGES"}));
  EXPECT_EQ(MenuCaptions(Find<QMenu>("VPPPopup")), (QStringList{"Copy to Output Window", "Close"}));
}

TEST_F(MainFormTest, RestoreOriginalListBringsThePostsOrderBack) {
  PasteAndMakeList(ThreePostersText());
  // Puts Views in front first, so that the restore has something to undo in both the cells and the
  // captions.
  ClickHeader("PostList", "Views");
  Choose("RestoreOriginalList1");
  EXPECT_EQ(Column("PostList", 0), (QStringList{"   12", "    3", "    3"}));
  EXPECT_EQ(Captions("PostList").at(0), QStringLiteral("Number"));
}

TEST_F(MainFormTest, TheFactorListShowsOverThePostListUntilDoubleClicked) {
  PasteAndMakeList(ThreePostersText());
  Choose("SeeMostPopular1");
  EXPECT_TRUE(List("MostPopularList").isVisible());
  EXPECT_FALSE(List("PostList").isVisible());
  EXPECT_EQ(Captions("MostPopularList"), (QStringList{"Interest", "Name"}));
  // Interest is view share minus post share: Carol has 36.607 - 16.667 = 19.94, Alice 60.714 -
  // 66.667 = -5.9524 and bob 2.679 - 16.667 = -13.988. The two headings are rows of the list
  // themselves, so three posters make five rows.
  EXPECT_EQ(Column("MostPopularList", 0),
            (QStringList{"POSITIVE  ", "19.94", "NEGATIVE  ", "Neg -5.9524", "Neg -13.988"}));
  EXPECT_EQ(Column("MostPopularList", 1),
            (QStringList{"HAD HIGHER View % vs. Post %", "Carol", "HAD HIGHER Post % vs. View %",
                         "Alice", "bob"}));
  // The double click lands on row 0, which is the POSITIVE heading, so closing does not depend on
  // hitting a poster.
  DoubleClick("MostPopularList");
  EXPECT_FALSE(List("MostPopularList").isVisible());
  EXPECT_TRUE(List("PostList").isVisible());
}

TEST_F(MainFormTest, TheViewsPerPostListCopiesToTheOutputPaneAndCloses) {
  PasteAndMakeList(ThreePostersText());
  Choose("MostPopular2SeeViewsperPost1");
  EXPECT_TRUE(List("ViewsPerPostListBox").isVisible());
  // Views per post lose their fraction and are padded with zeros to eight digits: 2050 / 3 gives
  // 683, 3400 / 12 gives 283 and 150 / 3 gives 50. The order differs from the post list, with
  // Carol ahead of Alice.
  EXPECT_EQ(Column("ViewsPerPostListBox", 0), (QStringList{"00000683", "00000283", "00000050"}));
  EXPECT_EQ(Column("ViewsPerPostListBox", 1), (QStringList{"Carol", "Alice", "bob"}));
  EXPECT_EQ(Column("ViewsPerPostListBox", 2), (QStringList{"1", "2", "3"}));
  Choose("CopytoOutputWindow1");
  auto& memo2 = Find<QPlainTextEdit>("Memo2");
  // Three lines, each ended, so the caret can stand on an empty fourth.
  const QStringList lines = memo2.toPlainText().split(QLatin1Char('\n'));
  ASSERT_EQ(lines.size(), 4);
  EXPECT_EQ(lines[3], QString());
  // In the pane the leading zeros become spaces. The value fills 20 characters and the name 30, so
  // the rank starts at offset 50.
  EXPECT_EQ(lines[0], QStringLiteral("     683").leftJustified(20) +
                          QStringLiteral("Carol").leftJustified(30) + QStringLiteral("1"));
  // Columns padded with spaces line up only in a fixed-pitch font, so narrow and wide letters must
  // measure the same.
  const QFontMetrics metrics(memo2.font());
  EXPECT_EQ(metrics.horizontalAdvance(QStringLiteral("iiii")),
            metrics.horizontalAdvance(QStringLiteral("WWWW")));
  Choose("Close1");
  EXPECT_FALSE(List("ViewsPerPostListBox").isVisible());
  EXPECT_TRUE(List("PostList").isVisible());

  // Opens the list again because Close has just hidden it, and the double click is the other way
  // to close it.
  Choose("MostPopular2SeeViewsperPost1");
  DoubleClick("ViewsPerPostListBox");
  EXPECT_FALSE(List("ViewsPerPostListBox").isVisible());
}

TEST_F(MainFormTest, HelpShowsThePanelUntilClose) {
  Click("HelpButton");
  EXPECT_TRUE(Find<QWidget>("HelpPanel").isVisible());
  EXPECT_TRUE(
      Find<QPlainTextEdit>("HelpMemo")
          .toPlainText()
          .startsWith(QStringLiteral("This is a simple program to list posting forum statistics")));
  Click("CloseHelpButton");
  EXPECT_FALSE(Find<QWidget>("HelpPanel").isVisible());
}

TEST_F(MainFormTest, SaveWritesTheEditorWithCrLfLineEnds) {
  desktop.clipboard = "one\ntwo";
  Click("PasteForumPagesButton");
  const QString path = folder.filePath(QStringLiteral("saved.txt"));
  desktop.saveAnswers.push_back(path.toStdString());
  Choose("Savethisdataas1");
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  // The saved text begins with an empty line, and its last line is ended although the clipboard's
  // was not. The file is read without text conversion, so the CrLf pairs are compared as stored.
  EXPECT_EQ(file.readAll(), QByteArray("\r\none\r\ntwo\r\n"));
}

TEST_F(MainFormTest, ExitClosesTheWindow) {
  Click("ExitButton");
  // The form is a member of the fixture, so it still exists after closing and can be asked whether
  // it is visible.
  EXPECT_FALSE(form.isVisible());
}

// Forty posters with 300 posts each make 12000 posts. They all tie on posts, so the comparison
// also covers the order of equal posters.
TEST_F(MainFormTest, ABigPasteIsParsedInTheBackgroundIntoTheSameList) {
  std::vector<std::pair<std::string, std::vector<int>>> posters;
  for (int p = 0; p < 40; ++p)
    posters.push_back({"poster" + std::to_string(p), std::vector<int>(300, p)});
  std::string text = PagesText(posters);
  // Two malformed entries at the end make the parser complain, so that messages can be compared as
  // well as rows.
  text += "Bad count (views: many)\nann - x\n";
  // Guards the test's purpose: if the threshold grew past this text, the window would no longer
  // take the background path and the comparison would prove little.
  ASSERT_GE(SplitLines(text).size(), TForm1::kBackgroundParseLines);

  // The reference run calls the logic directly, with its own editor and desktop, so its messages
  // stay apart from the window's.
  PageEditor editor;
  FakeDesktop alone;
  Program logic(editor, alone, "/nonexistent/");
  logic.FormCreate();
  editor.SetText(text);
  ASSERT_TRUE(logic.MakeListButtonClick());

  // The checks below do not wait, so the list must be complete by the time the click returns.
  PasteAndMakeList(text);
  QStringList names;
  for (const std::string& line : logic.Controls().PostList.Lines()) {
    // The name is the second field of a stored row, matching column 1 of the view, which counts
    // from 0.
    names << QString::fromStdString(std::string(Fieldn(2, line)));
  }
  EXPECT_EQ(Column("PostList", 1), names);
  EXPECT_EQ(LabelText(), QString::fromStdString(logic.Controls().SelectedPercentLabel.Text()));
  // The parser's messages wait for the end of the parse, in their order.
  EXPECT_EQ(desktop.messages, alone.messages);
  // Without this count, two empty message lists would also compare as equal.
  EXPECT_EQ(alone.messages.size(), 2u);
  EXPECT_FALSE(Find<QProgressBar>("ProgressBar").isVisible());
}

}  // namespace
}  // namespace quorvex::testing
