#include "controls/utf16_index.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "controls/editor_utf16.h"
#include "controls/page_editor.h"

namespace quorvex {
namespace {

// A line of every kind of character and line break, so that checkpoints fall
// beside each of them.
constexpr std::string_view kLine =
    "Zo\xC3\xAB \xE2\x80\x93 Ann \xF0\x9F\x98\x80 (views: 12)\r\n"
    "Bob - 03/12/2004\rcaf\xC3\xA9\n";

std::string Pages(std::size_t bytes) {
  std::string text;
  while (text.size() < bytes) text += kLine;
  return text;
}

// The index of an editor, kept up to date as the window keeps it: an edit
// moves it along, a text set anew starts it again.
class Utf16IndexTest : public ::testing::Test {
 protected:
  Utf16IndexTest() {
    editor.SetObserver([this](PageEditor::Change change) {
      if (change != PageEditor::Change::Text) return;
      const PageEditor::TextChange& edit = editor.LastTextChange();
      totalBefore = index.KnownTotal();
      if (edit.removed.size() == edit.removedLength) {
        index.Edited(edit.pos, edit.removedLength, edit.insertedLength);
      } else {
        index.Reset();
      }
    });
  }

  // Compares the index with a count from the start at positions about
  // `step` bytes apart, both ends included, in both directions.
  void ExpectCountsFromTheStart(std::size_t step) {
    const std::string_view text = editor.Lines().Text();
    std::size_t units = 0;
    std::size_t counted = 0;
    std::size_t next = 0;
    for (std::size_t at = 0; at <= text.size(); ++at) {
      if (at < next || !IsPositionStart(text, at)) continue;
      units += Utf16Length(text, counted, at);
      counted = at;
      next = at + step;
      ASSERT_EQ(index.UnitsAt(at), units) << "at byte " << at;
      ASSERT_EQ(index.OffsetAt(units), at) << "at unit " << units;
    }
    units += Utf16Length(text, counted, text.size());
    EXPECT_EQ(index.UnitsAt(text.size()), units);
    EXPECT_EQ(index.Total(), units);
    EXPECT_EQ(index.OffsetAt(units + 10), text.size());
  }

  PageEditor editor;
  Utf16Index index{editor.Lines()};
  // What the index knew of the total as the last change was told.
  std::optional<std::size_t> totalBefore;
};

TEST_F(Utf16IndexTest, ABigTextCountsAsFromTheStart) {
  editor.SetText(Pages(10 * Utf16Index::kSpacing));
  ExpectCountsFromTheStart(97);
}

TEST_F(Utf16IndexTest, TheTotalIsKnownWithoutCountingOnlyOnceCounted) {
  editor.SetText(Pages(3 * Utf16Index::kSpacing));
  index.UnitsAt(10);
  EXPECT_FALSE(index.KnownTotal().has_value());
  const std::size_t total = index.Total();
  EXPECT_EQ(index.KnownTotal(), total);
  editor.MoveCaret(5, false);
  editor.InsertText("\xC3\xA9");
  EXPECT_EQ(index.KnownTotal(), total + 1);  // kept up to date by the edit
  editor.SetText("new");
  EXPECT_EQ(totalBefore, total + 1);  // the text replaced, until the index hears of it
  EXPECT_FALSE(index.KnownTotal().has_value());
}

TEST_F(Utf16IndexTest, AUnitInsideASurrogatePairIsTheStartOfItsCharacter) {
  editor.SetText("ab\xF0\x9F\x98\x80z");
  EXPECT_EQ(index.UnitsAt(6), 4u);
  EXPECT_EQ(index.OffsetAt(3), 2u);
  EXPECT_EQ(index.OffsetAt(4), 6u);
}

// Edits where nothing, the start or all of the text was counted before,
// each checked against a count from the start; some join a CR and an LF.
TEST_F(Utf16IndexTest, EditsKeepEveryCountAsFromTheStart) {
  constexpr std::size_t kSpacing = Utf16Index::kSpacing;
  constexpr std::size_t kAll = std::string_view::npos;
  const auto replace = [](PageEditor& e, std::size_t from, std::size_t to, std::string_view with) {
    e.Select(from, to);
    e.InsertText(with);
  };
  // The first line break of a kind from `from` on: a lone LF, a lone CR or a CR LF's CR.
  const auto find = [](const PageEditor& e, std::size_t from, std::string_view kind) {
    const std::string_view text = e.Lines().Text();
    std::size_t at = text.find(kind, from);
    while (kind == "\n" && text[at - 1] == '\r') at = text.find(kind, at + 1);
    while (kind == "\r" && text[at + 1] == '\n') at = text.find(kind, at + 1);
    return at;
  };
  struct Step {
    const char* name;
    std::size_t countedBefore;
    std::function<void(PageEditor&)> act;
  };
  const std::vector<Step> steps = {
      {"type near the start", 0, [&](PageEditor& e) { replace(e, 3, 3, "\xC3\xA9"); }},
      {"type beyond what was counted", kSpacing,
       [&](PageEditor& e) { replace(e, 4 * kSpacing + 1, 4 * kSpacing + 1, "x"); }},
      {"type where all was counted", kAll,
       [&](PageEditor& e) { replace(e, 2 * kSpacing + 7, 2 * kSpacing + 7, "\xF0\x9F\x98\x80"); }},
      {"remove a span across several checkpoints", kAll,
       [&](PageEditor& e) { replace(e, kSpacing / 2, 5 * kSpacing, ""); }},
      {"remove up to the end", kAll,
       [&](PageEditor& e) { replace(e, 10, e.Lines().Text().size(), ""); }},
      {"insert more than a stretch", kAll,
       [&](PageEditor& e) { replace(e, 100, 100, Pages(3 * kSpacing)); }},
      {"a CR before a lone LF joins them", kAll,
       [&](PageEditor& e) {
         const std::size_t lf = find(e, kSpacing, "\n");
         replace(e, lf, lf, "\r");
       }},
      {"an LF after a lone CR joins them", kAll,
       [&](PageEditor& e) {
         const std::size_t cr = find(e, 2 * kSpacing, "\r");
         replace(e, cr + 1, cr + 1, "\n");
       }},
      {"removing a line between a lone CR and a lone LF joins them", kAll,
       [&](PageEditor& e) {
         const std::size_t cr = find(e, 3 * kSpacing, "\r");
         replace(e, cr + 1, find(e, cr, "\n"), "");
       }},
      {"undo and redo", kAll,
       [&](PageEditor& e) {
         replace(e, 5, 9, "\xE2\x80\x93");
         replace(e, 3 * kSpacing, 3 * kSpacing + 40, "");
         e.Undo();
         e.Undo();
         e.Redo();
       }},
      {"paste at the end", kAll, [&](PageEditor& e) { e.PasteAtEnd(kLine); }},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    editor.SetText(Pages(8 * kSpacing));
    if (step.countedBefore == kAll) {
      index.Total();
    } else {
      index.UnitsAt(step.countedBefore);
    }
    step.act(editor);
    ExpectCountsFromTheStart(kSpacing / 7);
  }
}

}  // namespace
}  // namespace quorvex
