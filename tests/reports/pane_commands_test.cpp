/*
 * Drives PaneCommands on a TextPane, with a fake desktop standing in for dialogs, clipboard and
 * messages. A test fills the pane, queues the path a dialog should return, runs commands and
 * compares the pane's text, selection, bounds and wrapping, or the bytes of a file. Files go into
 * a folder that the fixture makes and removes, and the save dialog is expected to start there.
 * WrappingScreen takes the place of a real view where a selection depends on how long lines are
 * broken.
 */
#include "reports/pane_commands.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "support/fake_desktop.h"

namespace quorvex {
namespace {

using Lines = std::vector<std::string>;

// Wraps every line after `width` characters (ASCII lines only), as a narrow view would.
class WrappingScreen : public PaneScreen {
 public:
  WrappingScreen(const TextPane& pane, std::size_t width) : pane_(pane), width_(width) {}
  // Rounds the column down to the start of its screen line and returns what is left, at most one
  // width: with 23 characters and width 10, column 21 starts at 20 and leaves 3. The inner min
  // keeps the unsigned subtraction from wrapping when that start lies past the line's end; the
  // result is then 0. The width must not be zero.
  std::size_t ScreenLineLength(std::size_t line, std::size_t column) const override {
    const std::size_t length = pane_.Block(line).size();
    const std::size_t start = column / width_ * width_;
    return std::min(width_, length - std::min(length, start));
  }

 private:
  const TextPane& pane_;
  std::size_t width_;
};

class PaneCommandsTest : public ::testing::Test {
 protected:
  // Members are built in the order of their declaration, so commands stands last, after the pane,
  // desktop and folder it is given, and folder stands after dir.
  PaneCommandsTest() : commands(pane, desktop, folder) {
    std::filesystem::create_directories(dir);
    pane.SetLayout(kNormal, kExpanded);
  }
  ~PaneCommandsTest() override { std::filesystem::remove_all(dir); }

  std::string Path(const char* name) const { return (dir / name).string(); }
  static std::string FileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  static void WriteBytes(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
  }

  static constexpr PaneRect kNormal{8, 462, 760, 242};
  static constexpr PaneRect kExpanded{8, 8, 760, 696};
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() /
      ("quorvex-pane-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
       ::testing::UnitTest::GetInstance()->current_test_info()->name());
  const std::string folder = dir.string() + "/";
  testing::FakeDesktop desktop;
  TextPane pane;
  PaneCommands commands;
};

TEST_F(PaneCommandsTest, ExpandTogglesTheRectangleAndSelectsTheFirstLine) {
  pane.SetLines({"Report by Quorvex", "second"});
  pane.SetCaret({1, 3});
  commands.Expand();
  EXPECT_TRUE(pane.Expanded());
  EXPECT_EQ(pane.Bounds(), kExpanded);
  EXPECT_EQ(pane.SelectedText(), "Report by Quorvex");
  EXPECT_EQ(pane.SelectionStart(), (PanePosition{0, 0}));
  pane.SetCaret({1, 3});  // restoring selects the first line again, wherever the caret was
  commands.Expand();
  EXPECT_FALSE(pane.Expanded());
  EXPECT_EQ(pane.Bounds(), kNormal);
  EXPECT_EQ(pane.SelectedText(), "Report by Quorvex");
}

TEST_F(PaneCommandsTest, WordWrapCaptionSaysWhatTheNextUseDoes) {
  Label caption("Wordwrap ON");
  // Caption and pane disagree at the start: "Wordwrap ON" offers to turn on what is on already.
  // The toggle must go by the pane's state and set the caption anew.
  pane.SetWordWrap(true);
  commands.ToggleWordWrap(caption);
  EXPECT_FALSE(pane.WordWrap());
  EXPECT_EQ(caption.Text(), "Wordwrap ON");
  commands.ToggleWordWrap(caption);
  EXPECT_TRUE(pane.WordWrap());
  EXPECT_EQ(caption.Text(), "Wordwrap OFF");
}

TEST_F(PaneCommandsTest, SavedLinesEndInCrLfAndLoadBackTheSame) {
  pane.SetLines({"Report by Quorvex", "Top 10 Rankings in 6 Categories ", "", "Zoë  12"});
  desktop.saveAnswers.push_back(Path("report.txt"));
  commands.Save();
  EXPECT_EQ(desktop.dialogFolders, (Lines{folder}));
  // The blank ending the second line and the empty third line are kept. The fourth line gets a
  // line end too, which loading must not turn into a fifth line.
  EXPECT_EQ(FileBytes(Path("report.txt")),
            "Report by Quorvex\r\nTop 10 Rankings in 6 Categories \r\n\r\nZo\xC3\xAB  12\r\n");
  const Lines saved = pane.Lines();
  pane.SetLines({"something else"});
  desktop.openAnswers.push_back(Path("report.txt"));
  commands.Load();
  EXPECT_EQ(pane.Lines(), saved);
  EXPECT_TRUE(desktop.messages.empty());
}

TEST_F(PaneCommandsTest, AnUnendedLineTypedByTheUserIsSavedAsALine) {
  pane.SetLines({"one"});
  pane.EditFromView(1, 1, {"typed"});
  desktop.saveAnswers.push_back(Path("typed.txt"));
  commands.Save();
  EXPECT_EQ(FileBytes(Path("typed.txt")), "one\r\ntyped\r\n");
}

TEST_F(PaneCommandsTest, LoadReadsAnyLineEndAndWindows1252) {
  // One line each for CR LF, LF and a lone CR, then a last line with no end. Neither 0xE9 nor 0xEF
  // is followed by the bytes UTF-8 would need, so the text is read as Windows-1252.
  WriteBytes(Path("old.txt"), "caf\xE9\r\nna\xEFve\nlast\rend");
  desktop.openAnswers.push_back(Path("old.txt"));
  commands.Load();
  EXPECT_EQ(pane.Lines(), (Lines{"caf\xC3\xA9", "na\xC3\xAFve", "last", "end"}));
}

TEST_F(PaneCommandsTest, FailuresAreReportedAndThePaneKeepsItsText) {
  pane.SetLines({"kept"});
  desktop.openAnswers.push_back(Path("missing.txt"));
  commands.Load();
  desktop.saveAnswers.push_back(Path("no-such-folder/out.txt"));
  commands.Save();
  EXPECT_EQ(desktop.messages, (Lines{"Could not load file " + Path("missing.txt"),
                                     "Could not save file as: " + Path("no-such-folder/out.txt") +
                   ": No such file or directory"}));
  EXPECT_EQ(pane.Lines(), (Lines{"kept"}));
}

TEST_F(PaneCommandsTest, CancelledDialogsDoNothing) {
  pane.SetLines({"kept"});
  // No answer is queued for either dialog, which here counts as Cancel.
  commands.Load();
  commands.Save();
  EXPECT_EQ(pane.Lines(), (Lines{"kept"}));
  EXPECT_TRUE(desktop.messages.empty());
  EXPECT_TRUE(std::filesystem::is_empty(dir));
}

TEST_F(PaneCommandsTest, SelectAllAndCopyPutsTheWholeTextOnTheClipboard) {
  pane.SetLines({"a", "b"});
  commands.SelectAllAndCopy();
  // Copied lines end in a bare line feed, the last one too, unlike the CR LF of saved files.
  EXPECT_EQ(desktop.clipboard, "a\nb\n");
  EXPECT_EQ(pane.SelectedText(), "a\nb\n");
  commands.Clear();
  EXPECT_TRUE(pane.Lines().empty());
}

TEST_F(PaneCommandsTest, AClickSelectsFromTheLineStartAsMuchAsTheScreenLineHolds) {
  pane.SetLines({"first line", "0123456789abcdefghij012", "third"});
  pane.SetCaret({0, 4});
  commands.SelectCaretLine();
  EXPECT_EQ(pane.SelectedText(), "first line");
  EXPECT_EQ(pane.SelectionStart(), (PanePosition{0, 0}));

  // Wrapped after ten characters: the caret stands in the third screen line
  // of the second line, which holds three characters.
  const WrappingScreen screen(pane, 10);
  pane.SetScreen(&screen);
  pane.SetCaret({1, 21});
  commands.SelectCaretLine();
  // The line both begins and ends with 012, so the text alone can't tell which was taken. The
  // anchor does: the length 3 comes from the caret's screen line, but the selection starts at
  // column 0 of the whole line.
  EXPECT_EQ(pane.Anchor(), (PanePosition{1, 0}));
  EXPECT_EQ(pane.SelectedText(), "012");
  pane.SetCaret({1, 2});
  commands.SelectCaretLine();
  EXPECT_EQ(pane.SelectedText(), "0123456789");
  // The screen is local to this test and is destroyed before the pane, which must not be left with
  // a pointer to it.
  pane.SetScreen(nullptr);
}

TEST_F(PaneCommandsTest, AClickInAnEmptyPaneSelectsNothing) {
  commands.SelectCaretLine();
  EXPECT_FALSE(pane.HasSelection());
}

TEST_F(PaneCommandsTest, ADoubleClickExpandsOrRestoresAndLeavesNoSelection) {
  pane.SetLines({"one", "two"});
  pane.SetCaret({1, 1});
  commands.DoubleClick();
  EXPECT_EQ(pane.Bounds(), kExpanded);
  // Expand alone leaves the first line selected; a double click ends with the caret at its start
  // and nothing selected.
  EXPECT_FALSE(pane.HasSelection());
  EXPECT_EQ(pane.Caret(), (PanePosition{0, 0}));
  commands.DoubleClick();
  EXPECT_EQ(pane.Bounds(), kNormal);
  EXPECT_FALSE(pane.HasSelection());
}

}  // namespace
}  // namespace quorvex
