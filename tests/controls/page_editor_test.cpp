#include "controls/page_editor.h"

#include <gtest/gtest.h>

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

TEST_F(PageEditorTest, PasteNeverReplacesASelection) {
  editor.SetText("keep all of this");
  editor.Select(0, 4);
  editor.PasteAtEnd("more");
  EXPECT_EQ(editor.Text(), "keep all of this\nmore");
  EXPECT_FALSE(editor.HasSelection());
}

}  // namespace
}  // namespace quorvex
