/*
 * Drives the browser panel through WebLogic's click and key handlers, then reads back what the
 * panel recorded: the address opened, the number of opens and of back and forward moves, its
 * visibility and its width. A search takes the pane line the caret is on, asks a choice dialog for
 * site and type, and opens the resulting address. The dialog's answers come from the queue
 * desktop.choiceAnswers, so they have to be pushed before the click that uses them.
 */
#include "web/web_logic.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/logic_fixture.h"

namespace quorvex {
namespace {

using Lines = std::vector<std::string>;

// Breaks every line after `width` characters, as a narrow pane with word wrap does.
class WrappingScreen : public PaneScreen {
 public:
  explicit WrappingScreen(std::size_t width) : width_(width) {}
  // The same width holds for any line and position, so the first screen line of a long line is its
  // first width_ characters.
  std::size_t ScreenLineLength(std::size_t, std::size_t) const override { return width_; }

 private:
  std::size_t width_;
};

class WebLogicTest : public testing::LogicTest {
 protected:
  WebLogic& Web() { return logic.Web(); }
  Browser2Panel& Panel() { return logic.Web().Panel(); }
  TextPane& Pane() { return logic.AllData().Controls().GridMemo; }
  // Caret positions count from 0, so {2, 3} lies in the third line, the one to be searched.
  void PutCaretOn(const std::string& line) {
    Pane().SetLines({"Posts by Ann", "", line});
    Pane().SetCaret({2, 3});
  }
};

TEST_F(WebLogicTest, StartUpFillsTheAddressBoxWithTheSixAddresses) {
  EXPECT_EQ(Panel().AddressList(),
            (Lines{"https://www.google.com/", "https://www.yahoo.com/", "https://www.msn.com/",
                   "https://rumormillnews.com/", "https://surfingtheapocalypse.net/",
                   "https://bringemon.com/"}));
  EXPECT_EQ(Panel().AddressText(), "https://www.google.com/");
  EXPECT_FALSE(Panel().Visible());
  const ChoiceDialog& dialog = Web().SearchDialog();
  EXPECT_EQ(dialog.caption, "Seach which site?");
  ASSERT_EQ(dialog.groups.size(), 2u);
  EXPECT_EQ(dialog.groups[0].caption, "Site to Search");
  EXPECT_EQ(dialog.groups[0].items, (Lines{"Rumor Mill News Service", "Surfing the Apocalypse",
                                           "Bring 'em On", "Search the WHOLE WEB"}));
  EXPECT_EQ(dialog.groups[1].caption, "Type of Search");
  EXPECT_EQ(dialog.groups[1].items, (Lines{"Exact Phrase", "Any && All Words"}));
  EXPECT_EQ(dialog.groups[0].itemIndex, 0);
  EXPECT_EQ(dialog.groups[1].itemIndex, 0);
}

TEST_F(WebLogicTest, ASearchShowsThePanelOpensTheAddressAndPutsItInTheBox) {
  PutCaretOn("Gone fishing (views: 40)");
  // The 3 picks the whole web and the 0 the exact phrase.
  desktop.choiceAnswers.push_back(std::vector<int>{3, 0});
  Web().SearchGoogle1Click();
  const std::string address =
      "https://www.google.com/search?hl=en&ie=UTF-8&oe=UTF-8&q=%22Gone+fishing%22";
  EXPECT_TRUE(Panel().Visible());
  EXPECT_EQ(Panel().OpenedAddress(), address);
  EXPECT_EQ(Panel().OpenCount(), 1);
  EXPECT_EQ(Panel().AddressText(), address);
}

TEST_F(WebLogicTest, TheDialogKeepsItsChoicesBetweenSearches) {
  PutCaretOn("x");
  desktop.choiceAnswers.push_back(std::vector<int>{2, 1});
  Web().SearchGoogle1Click();
  desktop.choiceAnswers.push_back(std::nullopt);  // cancelled: the choices stay
  Web().SearchGoogle1Click();
  // The queue is empty by now, which works like another cancel.
  Web().SearchGoogle1Click();
  // Each recorded dialog keeps the choices it opened with. The first answer therefore shows in the
  // second dialog and, as the cancel changed nothing, in the third.
  ASSERT_EQ(desktop.dialogs.size(), 3u);
  EXPECT_EQ(desktop.dialogs[1].groups[0].itemIndex, 2);
  EXPECT_EQ(desktop.dialogs[1].groups[1].itemIndex, 1);
  EXPECT_EQ(desktop.dialogs[2].groups[0].itemIndex, 2);
}

TEST_F(WebLogicTest, CancellingLeavesThePanelInFrontAndOpensNothing) {
  PutCaretOn("x");
  // No answer is queued, so the dialog is cancelled; the click still makes the hidden panel
  // visible.
  Web().SearchGoogle1Click();
  EXPECT_TRUE(Panel().Visible());
  EXPECT_EQ(Panel().OpenCount(), 0);
  EXPECT_EQ(Panel().AddressText(), "https://www.google.com/");
}

TEST_F(WebLogicTest, TheSearchTextIsTheCaretsLineUpToItsFirstScreenLine) {
  Pane().SetLines({"first", "Thirty characters of a header (views: 3)"});
  Pane().SetCaret({1, 35});
  EXPECT_EQ(Web().CaretLineAsShown(), "Thirty characters of a header (views: 3)");
  // The first 18 characters end with the space after "characters". The caret at column 35 lies
  // beyond them, yet the result is the line's first screen line, not the caret's own.
  const WrappingScreen screen(18);
  Pane().SetScreen(&screen);
  EXPECT_EQ(Web().CaretLineAsShown(), "Thirty characters ");
  // The pane was given a pointer to a local object, so it is detached before that object goes out
  // of scope.
  Pane().SetScreen(nullptr);
  Pane().Clear();
  EXPECT_EQ(Web().CaretLineAsShown(), "");
}

TEST_F(WebLogicTest, GoAndEnterOpenTheBoxsTextAsTyped) {
  Panel().AddressTextFromView("example.org/page one");
  Web().UrlGoButtonClick();
  EXPECT_EQ(Panel().OpenedAddress(), "example.org/page one");
  // Enter opens the box's text just as the Go button does, which makes this the second open.
  Web().UrlEditBoxKeyDown();
  EXPECT_EQ(Panel().OpenCount(), 2);
  Web().LeftArrow1Click();
  Web().RightArrow1Click();
  Web().RightArrow1Click();
  EXPECT_EQ(Panel().BackCount(), 1);
  EXPECT_EQ(Panel().ForwardCount(), 2);
}

TEST_F(WebLogicTest, ExpandTogglesTheWidthAndCloseLeavesItNormal) {
  Panel().SetWidths(760, 1008);
  Web().ExpandBrowserButtonClick();
  EXPECT_EQ(Panel().Width(), 1008);
  Web().ExpandBrowserButtonClick();
  EXPECT_EQ(Panel().Width(), 760);
  Web().ExpandBrowserButtonClick();
  // Closing while wide must also reset the expanded state, or the next Expand click would go back
  // to the normal width instead of the wide one.
  Web().Browser2CloseButtonClick();
  EXPECT_FALSE(Panel().Visible());
  EXPECT_FALSE(Panel().Expanded());
  EXPECT_EQ(Panel().Width(), 760);
  // A narrow room: the wide width is the smaller one, and Expand narrows.
  Panel().SetWidths(760, 600);
  Web().ExpandBrowserButtonClick();
  EXPECT_EQ(Panel().Width(), 600);
}

}  // namespace
}  // namespace quorvex
