/*
 * Drives a fresh PageEditor in each test through edits, caret moves and undo, and checks the text,
 * caret and selection they leave. Text() gives line breaks as LF, while Lines().Text() gives the
 * stored bytes with any CR LF intact; positions are byte offsets into the stored text. Loading a
 * text starts the undo history again, so a test can call SetText first and count its own steps
 * from there. The last test listens as an observer and checks what LastTextChange() tells about
 * each change.
 */
#include "controls/page_editor.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace quorvex {
namespace {

class PageEditorTest : public ::testing::Test {
 protected:
  PageEditor editor;
};

TEST_F(PageEditorTest, TextComesBackAsSetWithLineBreaks) {
  const std::vector<std::string> texts = {
      "",
      "one line",
      "Welcome (views: 320)\nAlice - 03/12/2004\n",
      "a\n\nb",
      "Zo\xC3\xAB\xC2\xA0"
      "Smith",  // a no-break space stays what it is
  };
  for (const std::string& text : texts) {
    editor.SetText(text);
    EXPECT_EQ(editor.Text(), text);
  }
}

TEST_F(PageEditorTest, LineEndsOfALoadedFileBecomeLineBreaks) {
  editor.SetText("a\r\nb\rc\nd");
  EXPECT_EQ(editor.Text(), "a\nb\nc\nd");
}

// PasteAtEnd puts in its break whatever stands before it: an empty text becomes "\npage", and a
// text that already ends in a break gets a blank line. AddPage, tested next, adds a break only
// where one is needed.
TEST_F(PageEditorTest, PasteAddsALineBreakAndTheTextAtTheEnd) {
  struct Case {
    const char* before;
    const char* pasted;
    const char* after;
  };
  const std::vector<Case> cases = {
      {"", "page", "\npage"},
      {"first", "second\n", "first\nsecond\n"},
      {"ends in a break\n", "x", "ends in a break\n\nx"},
  };
  for (const Case& c : cases) {
    editor.SetText(c.before);
    editor.PasteAtEnd(c.pasted);
    EXPECT_EQ(editor.Text(), c.after) << "before: " << c.before;
    EXPECT_EQ(editor.Caret(), editor.Lines().Text().size());
    EXPECT_FALSE(editor.HasSelection());
  }
}

TEST_F(PageEditorTest, AnAddedPageStartsOnALineOfItsOwnAndUndoTakesItBack) {
  struct Case {
    const char* before;
    const char* added;
    const char* after;
  };
  const std::vector<Case> cases = {
      {"", "page one", "page one"},
      {"page one", "page two", "page one\npage two"},
      {"page one\n", "page two", "page one\npage two"},
      {"page one\r\n", "page two", "page one\npage two"},
      {"page one", "", "page one\n"},
  };
  for (const Case& c : cases) {
    editor.SetText(c.before);
    // The selection is there to be ignored: if AddPage typed over it, the first character of the
    // text before would be missing from the result.
    editor.Select(0, 1);
    editor.AddPage(c.added);
    EXPECT_EQ(editor.Text(), c.after) << "before: " << c.before;
    // Measured against the stored text because the caret counts bytes there, where a CR LF takes
    // two; Text() has only one for it.
    EXPECT_EQ(editor.Caret(), editor.Lines().Text().size());
    EXPECT_FALSE(editor.HasSelection());
    editor.Undo();
    // Compared with the stored bytes, not Text(), so that undo must bring back "page one\r\n" with
    // its CR LF and not just an equal-looking LF.
    EXPECT_EQ(editor.Lines().Text(), c.before);
  }
}

TEST_F(PageEditorTest, ReplacingTheWholeTextIsCountedButAddingIsNot) {
  // Counted from wherever the editor starts, so the test relies only on the difference: SetText
  // and Clear add one each, AddPage and PasteAtEnd none.
  const std::uint64_t start = editor.Replacements();
  editor.AddPage("a");
  editor.PasteAtEnd("b");
  EXPECT_EQ(editor.Replacements(), start);
  editor.SetText("c");
  editor.Clear();
  EXPECT_EQ(editor.Replacements(), start + 2);
}

TEST_F(PageEditorTest, PasteNeverReplacesASelection) {
  editor.SetText("keep all of this");
  editor.Select(0, 4);
  editor.PasteAtEnd("more");
  EXPECT_EQ(editor.Text(), "keep all of this\nmore");
  EXPECT_FALSE(editor.HasSelection());
}

TEST_F(PageEditorTest, TypingIsOneStepToUndoUntilTheCaretMoves) {
  editor.SetText("x");
  editor.MoveCaret(1, false);
  for (const char* c : {"a", "b", "c"}) editor.InsertText(c);
  // Going to 0 and back to 4 ends the run of typing, although the caret is where it was. The first
  // undo therefore takes only "d", the second takes "abc" in one go, and "x" stays because loading
  // it was no step.
  editor.MoveCaret(0, false);
  editor.MoveCaret(4, false);  // back where typing stopped: still a new step
  editor.InsertText("d");
  EXPECT_EQ(editor.Text(), "xabcd");
  editor.Undo();
  EXPECT_EQ(editor.Text(), "xabc");
  editor.Undo();
  EXPECT_EQ(editor.Text(), "x");
  EXPECT_EQ(editor.Caret(), 1u);
  EXPECT_FALSE(editor.CanUndo());
  editor.Redo();
  editor.Redo();
  EXPECT_EQ(editor.Text(), "xabcd");
  EXPECT_EQ(editor.Caret(), 5u);
  EXPECT_FALSE(editor.CanRedo());
}

TEST_F(PageEditorTest, PasteAtEndIsOneStepToUndoAndLoadingForgetsUndo) {
  editor.SetText("page one");
  editor.PasteAtEnd("page two\r\nmore");
  // "page one", "page two" and "more": the pasted CR LF counts as one break, and the added break
  // as another.
  EXPECT_EQ(editor.Lines().Count(), 3u);
  editor.Undo();
  EXPECT_EQ(editor.Text(), "page one");
  editor.SetText("loaded");
  EXPECT_FALSE(editor.CanUndo());
  EXPECT_FALSE(editor.CanRedo());
}

TEST_F(PageEditorTest, PositionsStayOnCharactersAndOutsideLineBreakPairs) {
  editor.SetText("a\r\nZo\xC3\xAB");
  struct Case {
    std::size_t asked, placed;
  };
  // The bytes are a 0, CR 1, LF 2, Z 3, o 4 and ë 5 to 6, seven in all. Position 2 lies inside the
  // line break and goes back to 1, position 6 lies inside ë and goes back to 5, and 99 is held at
  // the end, 7.
  for (const Case c : {Case{2, 1}, Case{3, 3}, Case{6, 5}, Case{99, 7}}) {
    editor.MoveCaret(c.asked, false);
    EXPECT_EQ(editor.Caret(), c.placed) << "asked " << c.asked;
  }
  EXPECT_EQ(editor.NextPosition(1), 3u);  // CR LF is one step
  EXPECT_EQ(editor.PreviousPosition(3), 1u);
  EXPECT_EQ(editor.PreviousPosition(7), 5u);  // the two bytes of the e with diaeresis
  editor.MoveCaret(3, false);
  editor.DeleteBackward();
  EXPECT_EQ(editor.Text(), "aZo\xC3\xAB");
}

TEST_F(PageEditorTest, WordsEndAtBlanksNoBreakSpacesAndDashes) {
  // "Zoë<no-break space>Smith – Jean_Luc"
  editor.SetText("Zo\xC3\xAB\xC2\xA0Smith \xE2\x80\x93 Jean_Luc");
  const std::string_view text = editor.Lines().Text();
  const std::size_t smith = text.find("Smith");
  const std::size_t jean = text.find("Jean");
  EXPECT_EQ(editor.WordStart(2), 0u);
  EXPECT_EQ(editor.WordEnd(0), 4u);  // before the no-break space
  EXPECT_EQ(editor.WordStart(smith + 2), smith);
  EXPECT_EQ(editor.WordEnd(jean), text.size());  // '_' joins a word
  EXPECT_EQ(editor.NextWordStart(0), smith);
  // The dash between two blanks is no word of its own, so one step leads from "Smith" over it to
  // "Jean", and one step leads back.
  EXPECT_EQ(editor.NextWordStart(smith), jean);
  EXPECT_EQ(editor.PreviousWordStart(jean), smith);
}

// Each change of the text, as the observer saw it, must turn the text before
// into the text after: the bytes before `pos` stay, `removed` is what stood at
// `pos`, and the inserted bytes are the new text's at `pos`. A text set anew
// tells only the sizes.
TEST_F(PageEditorTest, EveryChangeOfTheTextTellsWhatWentAndWhatCame) {
  struct Step {
    const char* name;
    std::function<void(PageEditor&)> act;
    // True for steps that set the text anew; their old bytes are not handed over, so only the
    // sizes can be checked.
    bool whole = false;
  };
  // The steps run on one editor and each starts from the text the last one left, so the positions
  // in them hold only in this order.
  const std::vector<Step> steps = {
      {"set", [](PageEditor& e) { e.SetText("Zo\xC3\xAB (views: 3)\r\nBob"); }, true},
      {"type",
       [](PageEditor& e) {
         e.MoveCaret(2, false);
         e.InsertText("x");
       }},
      {"type on, joined to undo", [](PageEditor& e) { e.InsertText("\xE2\x80\x93"); }},
      {"backspace", [](PageEditor& e) { e.DeleteBackward(); }},
      {"backspace on, joined to undo", [](PageEditor& e) { e.DeleteBackward(); }},
      {"delete a CR LF",
       [](PageEditor& e) {
         // The two backspaces have taken the dash and the "x" away again, so byte 15 is once more
         // the CR after "(views: 3)". One delete must take it together with its LF.
         e.MoveCaret(15, false);
         e.DeleteForward();
       }},
      {"replace a selection",
       [](PageEditor& e) {
         e.Select(0, 4);
         e.InsertText("Al");
       }},
      {"paste at the end", [](PageEditor& e) { e.PasteAtEnd("more"); }},
      {"undo", [](PageEditor& e) { e.Undo(); }},
      {"undo again", [](PageEditor& e) { e.Undo(); }},
      {"redo", [](PageEditor& e) { e.Redo(); }},
      {"load over it", [](PageEditor& e) { e.SetText("new"); }, true},
      {"clear", [](PageEditor& e) { e.Clear(); }, true},
  };
  std::vector<PageEditor::TextChange> seen;
  std::string removed;
  editor.SetObserver([&](PageEditor::Change change) {
    if (change != PageEditor::Change::Text) return;
    seen.push_back(editor.LastTextChange());
    // Copied while the observer runs, because LastTextChange() no longer holds the removed bytes
    // afterwards, as the check at the end shows.
    removed = std::string(editor.LastTextChange().removed);
  });
  std::string before;
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    seen.clear();
    step.act(editor);
    // Stops the test here if nothing was told, since front() on an empty vector is undefined. Two
    // entries would mean a step was told in pieces.
    ASSERT_EQ(seen.size(), 1u);
    const PageEditor::TextChange& change = seen.front();
    const std::string after(editor.Lines().Text());
    // The lengths are checked first because substr throws when it starts past the end and quietly
    // shortens a length that runs over it.
    ASSERT_LE(change.pos + change.removedLength, before.size());
    ASSERT_LE(change.pos + change.insertedLength, after.size());
    if (step.whole) {
      EXPECT_EQ(change.pos, 0u);
      EXPECT_EQ(change.removedLength, before.size());
      EXPECT_EQ(change.insertedLength, after.size());
      EXPECT_TRUE(removed.empty());
    } else {
      EXPECT_EQ(removed, before.substr(change.pos, change.removedLength));
      // Rebuilds the new text from the old one by putting the inserted bytes where the removed
      // ones stood; a wrong position or length shows up as a difference.
      EXPECT_EQ(before.substr(0, change.pos) + after.substr(change.pos, change.insertedLength) +
                    before.substr(change.pos + change.removedLength),
                after);
    }
    before = after;
  }
  EXPECT_TRUE(editor.LastTextChange().removed.empty());  // only while the observer runs
}

}  // namespace
}  // namespace quorvex
