/*
 * Checks how a TextPane splits its text into lines and blocks, and how edits, selections and
 * batches act on them. A block is what stands between line breaks, so a text ending in a break has
 * one empty block more than it has lines. Positions are a block and a byte within it. The program
 * writes through SetLines and Append, the user's edits come in through EditFromView, and both work
 * on the same blocks.
 */
#include "controls/text_pane.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quorvex {
namespace {

using Lines = std::vector<std::string>;

Lines Blocks(const TextPane& pane) {
  Lines blocks;
  for (std::size_t i = 0; i < pane.BlockCount(); ++i) blocks.push_back(pane.Block(i));
  return blocks;
}

// In "a\rb\r\r" the third break ends an empty line, which counts, and leaves an empty block behind
// it, which does not: three lines, four blocks. An empty text still has one block.
TEST(TextPaneTest, AFinalLineBreakLeavesAnEmptyBlockButNoLine) {
  const struct {
    const char* text;
    Lines lines;
    Lines blocks;
  } cases[] = {
      {"", {}, {""}},
      {"a\r\nb\r\n", {"a", "b"}, {"a", "b", ""}},
      {"a\nb", {"a", "b"}, {"a", "b"}},
      {"a\rb\r\r", {"a", "b", ""}, {"a", "b", "", ""}},
  };
  for (const auto& c : cases) {
    TextPane pane;
    pane.SetText(c.text);
    EXPECT_EQ(pane.Lines(), c.lines) << c.text;
    EXPECT_EQ(Blocks(pane), c.blocks) << c.text;
  }
}

TEST(TextPaneTest, TheUsersEditsReplaceTheBlocksTheyTouched) {
  TextPane pane;
  pane.SetLines({"one", "two", "three"});
  // "two" becomes two lines.
  pane.EditFromView(1, 1, {"t", "wo"});
  EXPECT_EQ(pane.Lines(), (Lines{"one", "t", "wo", "three"}));
  // Typing on the empty block after the last break makes an unended line.
  pane.EditFromView(4, 1, {"four"});
  EXPECT_EQ(pane.Lines(), (Lines{"one", "t", "wo", "three", "four"}));
  // "four" took the place of the empty last block and has no break after it, so there are as many
  // blocks as lines.
  EXPECT_EQ(pane.BlockCount(), 5u);
  // The program's next line still stands on a line of its own.
  pane.Append("five");
  EXPECT_EQ(Blocks(pane), (Lines{"one", "t", "wo", "three", "four", "five", ""}));
  // Everything deleted.
  pane.EditFromView(0, pane.BlockCount(), {""});
  EXPECT_TRUE(pane.Lines().empty());
  EXPECT_EQ(pane.BlockCount(), 1u);
}

TEST(TextPaneTest, SelectionsStayInsideTheTextAndOnCharacters) {
  TextPane pane;
  pane.SetLines({"añb", "xyz"});
  pane.Select({0, 2}, {9, 9});
  // Byte 2 is inside "ñ": the start of the character is taken.
  EXPECT_EQ(pane.Anchor(), (PanePosition{0, 1}));
  // Block 9 does not exist, so the caret goes to the end of the text: the empty block 2 after the
  // last break.
  EXPECT_EQ(pane.Caret(), (PanePosition{2, 0}));
  EXPECT_EQ(pane.SelectedText(), "ñb\nxyz\n");
  // Selected backwards, from "xy" to the end of "añb", which is byte 4 because ñ takes two.
  // SelectionStart() gives the earlier end whichever way the selection was made.
  pane.Select({1, 2}, {0, 4});
  EXPECT_EQ(pane.SelectionStart(), (PanePosition{0, 4}));
  EXPECT_EQ(pane.SelectedText(), "\nxy");
  pane.SelectAll();
  EXPECT_EQ(pane.SelectedText(), "añb\nxyz\n");
  pane.Clear();
  EXPECT_EQ(pane.Caret(), (PanePosition{0, 0}));
  EXPECT_FALSE(pane.HasSelection());
}

TEST(TextPaneTest, ABatchTellsTheViewOnceOfEachKind) {
  TextPane pane;
  std::vector<TextPane::Change> told;
  pane.SetObserver([&told](TextPane::Change change) { told.push_back(change); });
  {
    // The batch lasts as long as this object, so the observer is called when the inner scope
    // closes and the list must still be empty inside it.
    const PaneUpdate batch(pane);
    pane.Select({0, 0}, {0, 0});
    for (int i = 0; i < 1000; ++i) pane.Append("line");
    pane.SetWordWrap(true);
    pane.Clear();
    pane.Append("last");
    EXPECT_TRUE(told.empty());
  }
  // A new text replaces the selection made before it.
  EXPECT_EQ(told, (std::vector{TextPane::Change::Text, TextPane::Change::WordWrap}));
  EXPECT_EQ(pane.Lines(), (Lines{"last"}));
}

TEST(TextPaneTest, WithoutAViewEveryLineIsOneScreenLine) {
  TextPane pane;
  pane.SetLines({"Zoë and Ann", ""});
  // The length is that of the whole line, not of the rest after byte 5, and counts ë once: 11 for
  // 12 bytes.
  EXPECT_EQ(pane.ScreenLineLength({0, 5}), 11u);
  EXPECT_EQ(pane.ScreenLineLength({1, 0}), 0u);
}

TEST(TextPaneTest, TheBoundsFollowTheExpandedFlag) {
  TextPane pane;
  const PaneRect normal{8, 448, 553, 249};
  const PaneRect expanded{8, 40, 553, 657};
  pane.SetLayout(normal, expanded);
  EXPECT_EQ(pane.Bounds(), normal);
  pane.SetExpanded(true);
  EXPECT_EQ(pane.Bounds(), expanded);
  pane.SetExpanded(false);
  EXPECT_EQ(pane.Bounds(), normal);
}

}  // namespace
}  // namespace quorvex
