/*
 * Drives a page editor view with simulated keys, mouse and clipboard, and checks the text, caret
 * and selection that result in the editor behind it. The fixture shows the view with an empty text
 * and notes where its caret stands; mouse and drawing tests work out their points from that origin
 * and the font's metrics. Many tests run a table of cases, setting text and caret straight in the
 * editor before one key or click goes through the view. Caret positions are byte offsets into the
 * text, so letters beyond ASCII and CR LF breaks take more than one.
 */
#include "ui/page_editor_view.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QLineEdit>
#include <QPalette>
#include <QPoint>
#include <QRect>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>
#include <cstddef>
#include <string>
#include <vector>

namespace quorvex {
namespace {

// A key with its modifiers as one value, so that tables of cases can hold it.
struct KeyPress {
  Qt::Key key;
  Qt::KeyboardModifiers modifiers;
};

// Gives each test a fresh editor and a shown view, with helpers that press keys, find the caret
// and turn a line and column into a point to click.
class PageEditorViewTest : public ::testing::Test {
 protected:
  PageEditorViewTest() : view(editor) {
    view.resize(400, 300);
    view.show();
    origin = CaretInViewport().topLeft();  // the caret of the empty text, unscrolled
  }

  void Press(const KeyPress& press) { QTest::keyClick(&view, press.key, press.modifiers); }
  void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) { Press({key, modifiers}); }

  // The caret's rectangle as input methods see it, in the viewport's coordinates.
  QRect CaretInViewport() const {
    // The query answers in the view's own coordinates. Taking away the viewport's position leaves
    // out the frame around it, so the result can be compared with viewport()->rect().
    const QRect rect = view.inputMethodQuery(Qt::ImCursorRectangle).toRect();
    return rect.translated(-view.viewport()->geometry().topLeft());
  }

  // The whole caret must be in the viewport; one cut off at an edge does not count as in sight.
  bool CaretInSight() const { return view.viewport()->rect().contains(CaretInViewport()); }

  // A point a quarter into the cell of a column on a line, the view unscrolled,
  // measured from where the caret of an empty text stands and the font's metrics.
  QPoint CellPoint(std::size_t line, std::size_t column) const {
    // One width serves for all columns, so this holds only with a fixed-width font. The fractional
    // metrics keep rounding errors from adding up over many columns.
    const qreal charWidth = QFontMetricsF(view.font()).horizontalAdvance(QLatin1Char('x'));
    const int lineHeight = QFontMetrics(view.font()).lineSpacing();
    // A quarter into the cell is nearer its left edge than its right, so a click there places the
    // caret before that column's character. With cells 8 wide, column 3 gives 26 from the origin.
    const qreal x = origin.x() + (static_cast<qreal>(column) + 0.25) * charWidth;
    // Half a line further down puts the point in the middle of the line, clear of its neighbours.
    const int y = origin.y() + static_cast<int>(line) * lineHeight + lineHeight / 2;
    return {static_cast<int>(x), y};
  }

  // The byte offset of a line's first character, to which tests add the bytes of the columns
  // before the caret.
  std::size_t LineStart(std::size_t line) const { return editor.DisplayLineStart(line); }

  // Must stay above the view, which is built on it and has to be destroyed first.
  PageEditor editor;
  PageEditorView view;
  QPoint origin;
};

TEST_F(PageEditorViewTest, TypingAndEnterBuildTheText) {
  QTest::keyClicks(&view, QStringLiteral("Bob"));
  Press(Qt::Key_Return);
  QTest::keyClicks(&view, QStringLiteral("Ann (views: 3)"));
  // The keypad's Enter comes with a modifier of its own, which must not keep it from breaking the
  // line.
  Press(Qt::Key_Enter, Qt::KeypadModifier);
  // Neither a command chord nor a control character types anything.
  Press(Qt::Key_Q, Qt::ControlModifier);
  Press(Qt::Key_Escape);
  QTest::keyClicks(&view, QStringLiteral("x"));
  EXPECT_EQ(editor.Text(), "Bob\nAnn (views: 3)\nx");
  EXPECT_EQ(editor.Caret(), editor.Lines().Text().size());
}

TEST_F(PageEditorViewTest, BackspaceAndDeleteJoinLinesWhateverTheirBreaks) {
  struct Case {
    const char* name;
    std::string text;
    std::size_t caret;
    KeyPress key;
    std::string expected;
  };
  // Carets are byte offsets: 3 in "a\r\nb" is just after the CR LF, and one Backspace there takes
  // both bytes. The "ë" of "Zoë" takes bytes 2 and 3, so Backspace from 4 must go back to 2;
  // stopping at 3 would leave half a letter.
  const std::vector<Case> cases = {
      {"backspace after CR LF", "a\r\nb", 3, {Qt::Key_Backspace, {}}, "ab"},
      {"delete before CR LF", "a\r\nb", 1, {Qt::Key_Delete, {}}, "ab"},
      {"backspace after LF", "a\nb", 2, {Qt::Key_Backspace, {}}, "ab"},
      {"backspace after a lone CR", "a\rb", 2, {Qt::Key_Backspace, {}}, "ab"},
      {"shift+backspace too", "a\nb", 2, {Qt::Key_Backspace, Qt::ShiftModifier}, "ab"},
      {"delete at the end does nothing", "ab\n", 3, {Qt::Key_Delete, {}}, "ab\n"},
      {"a two-byte letter goes whole", "Zo\xC3\xAB", 4, {Qt::Key_Backspace, {}}, "Zo"},
      {"ctrl+backspace takes a word",
       "Muskie Mike",
       11,
       {Qt::Key_Backspace, Qt::ControlModifier},
       "Muskie "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    editor.SetText(c.text);
    editor.MoveCaret(c.caret, false);
    Press(c.key);
    EXPECT_EQ(editor.Text(), c.expected);
  }
}

TEST_F(PageEditorViewTest, ShiftArrowsSelectAndCopyPutsTheSelectionOnTheClipboard) {
  const std::vector<KeyPress> copyKeys = {{Qt::Key_C, Qt::ControlModifier},
                                          {Qt::Key_Insert, Qt::ControlModifier}};
  for (const KeyPress& copy : copyKeys) {
    SCOPED_TRACE(copy.key);
    editor.SetText("one\r\ntwo\nthree");
    // Emptied so that what is read below can only come from this round's copy key.
    QGuiApplication::clipboard()->clear();
    Press(Qt::Key_Right, Qt::ShiftModifier);
    Press(Qt::Key_Right, Qt::ShiftModifier);
    // Two steps right put the caret in column 2 of "one", and Down keeps that column in "two", so
    // the selection ends after "tw". The CR LF inside it reaches the clipboard as one LF.
    Press(Qt::Key_Down, Qt::ShiftModifier);
    Press(copy);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("one\ntw"));
    Press(Qt::Key_End, Qt::ShiftModifier);
    Press(copy);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("one\ntwo"));
    // However often the selection is extended, the anchor stays where it began.
    EXPECT_EQ(editor.Anchor(), 0U);
  }
}

TEST_F(PageEditorViewTest, CutTakesTheSelectionAndPasteInsertsOrReplaces) {
  editor.SetText("alpha beta gamma");
  // Bytes 6 to 11 are "beta " with its space, so the cut leaves a single space between the other
  // words.
  editor.Select(6, 11);
  Press(Qt::Key_X, Qt::ControlModifier);
  EXPECT_EQ(editor.Text(), "alpha gamma");
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("beta "));

  Press(Qt::Key_End, Qt::ControlModifier);
  Press(Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(editor.Text(), "alpha gammabeta ");

  editor.Select(0, 5);
  // Pasting over "alpha" puts "beta " before the space that was already there, hence two spaces in
  // the result. One undo must bring "alpha" back, so removing and inserting are a single step.
  Press(Qt::Key_Insert, Qt::ShiftModifier);
  EXPECT_EQ(editor.Text(), "beta  gammabeta ");
  Press(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(editor.Text(), "alpha gammabeta ");
}

TEST_F(PageEditorViewTest, UndoAndRedoOfTyping) {
  const std::vector<KeyPress> redoKeys = {{Qt::Key_Y, Qt::ControlModifier},
                                          {Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier}};
  for (const KeyPress& redo : redoKeys) {
    SCOPED_TRACE(redo.key);
    editor.SetText("Bob - ");
    Press(Qt::Key_End);
    QTest::keyClicks(&view, QStringLiteral("05/10"));
    // Backspace ends the run of typing and is a step of its own. The first undo gives back only
    // the "0"; the second takes away all five typed characters together.
    Press(Qt::Key_Backspace);
    EXPECT_EQ(editor.Text(), "Bob - 05/1");
    Press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(editor.Text(), "Bob - 05/10");
    Press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(editor.Text(), "Bob - ");
    // Redo goes forward in the order the edits were made, first the typing and then the Backspace.
    Press(redo);
    EXPECT_EQ(editor.Text(), "Bob - 05/10");
    Press(redo);
    EXPECT_EQ(editor.Text(), "Bob - 05/1");
  }
}

TEST_F(PageEditorViewTest, MovementKeysMoveTheCaretAndShiftExtends) {
  const std::string text = "first line\r\nsecond word\nthird";
  const std::size_t second = 12;  // after "first line\r\n"
  // Equal anchor and caret mean that nothing is selected; a caret below the anchor is a selection
  // made backwards.
  struct Case {
    const char* name;
    std::size_t anchor;
    std::size_t caret;
    KeyPress key;
    std::size_t expectedAnchor;
    std::size_t expectedCaret;
  };
  // In bytes, the CR LF is at 10 and 11, "second" starts at 12, "word" at 19, the LF is at 23 and
  // "third" starts at 24. With a selection, plain Left and Right go to its ends and no further:
  // from 6 and 2 they give 2 and 6, not 1 and 3. Page Down from column 2 lands in column 2 of the
  // last line, at 26 of 29.
  const std::vector<Case> cases = {
      {"right steps over CR LF", 10, 10, {Qt::Key_Right, {}}, second, second},
      {"left steps back over CR LF", second, second, {Qt::Key_Left, {}}, 10, 10},
      {"home", second + 3, second + 3, {Qt::Key_Home, {}}, second, second},
      {"end stops before the line break", 3, 3, {Qt::Key_End, {}}, 10, 10},
      {"ctrl+home", second + 3, second + 3, {Qt::Key_Home, Qt::ControlModifier}, 0, 0},
      {"ctrl+end", 3, 3, {Qt::Key_End, Qt::ControlModifier}, text.size(), text.size()},
      {"ctrl+right to the next word",
       second,
       second,
       {Qt::Key_Right, Qt::ControlModifier},
       second + 7,
       second + 7},
      {"ctrl+left to the word start",
       second + 9,
       second + 9,
       {Qt::Key_Left, Qt::ControlModifier},
       second + 7,
       second + 7},
      {"shift+end selects to the line end",
       second + 2,
       second + 2,
       {Qt::Key_End, Qt::ShiftModifier},
       second + 2,
       second + 11},
      {"shift+ctrl+home selects to the start",
       second + 2,
       second + 2,
       {Qt::Key_Home, Qt::ControlModifier | Qt::ShiftModifier},
       second + 2,
       0},
      {"shift+left shrinks a selection", 2, 6, {Qt::Key_Left, Qt::ShiftModifier}, 2, 5},
      {"left closes a selection at its start", 6, 2, {Qt::Key_Left, {}}, 2, 2},
      {"right closes a selection at its end", 6, 2, {Qt::Key_Right, {}}, 6, 6},
      {"page down stops at the last line",
       2,
       2,
       {Qt::Key_PageDown, {}},
       text.size() - 3,
       text.size() - 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    editor.SetText(text);
    editor.Select(c.anchor, c.caret);
    Press(c.key);
    EXPECT_EQ(editor.Anchor(), c.expectedAnchor);
    EXPECT_EQ(editor.Caret(), c.expectedCaret);
  }
}

TEST_F(PageEditorViewTest, UpAndDownKeepTheColumnAcrossAShortLine) {
  // The lines start at bytes 0, 7 and 10, and the empty last one at 23. Column 5 is wanted
  // throughout: the caret stops at 9 on the short line, then goes to 10 + 2 * 5 = 20 on the line
  // of two-byte letters.
  editor.SetText("abcdef\nab\n\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\n");
  const std::size_t third = LineStart(2);
  editor.MoveCaret(5, false);
  Press(Qt::Key_Down);
  EXPECT_EQ(editor.Caret(), LineStart(1) + 2);  // the end of "ab"
  Press(Qt::Key_Down);
  EXPECT_EQ(editor.Caret(), third + 2 * 5);  // column 5 of two-byte letters
  Press(Qt::Key_Down);
  EXPECT_EQ(editor.Caret(), editor.Lines().Text().size());  // the empty last line
  Press(Qt::Key_Up);
  EXPECT_EQ(editor.Caret(), third + 2 * 5);
  Press(Qt::Key_Up);
  Press(Qt::Key_Up);
  // Back at 5 although the caret passed the empty line and the short one, so a line too short for
  // the column does not change the column aimed for.
  EXPECT_EQ(editor.Caret(), 5U);
  // Typing forgets the column: Up then aims for the column after the typing.
  Press(Qt::Key_Down);
  // Typed after "ab", the "c" leaves the caret in column 3, and that is where Up goes instead of
  // column 5.
  QTest::keyClicks(&view, QStringLiteral("c"));
  Press(Qt::Key_Up);
  EXPECT_EQ(editor.Caret(), 3U);
}

TEST_F(PageEditorViewTest, AClickPlacesTheCaretOnTheClickedLineAndColumn) {
  editor.SetText("first line\nsecond\n\xC3\xA9t\xC3\xA9 x\nlast");
  struct Case {
    const char* name;
    std::size_t line;
    std::size_t column;
    std::size_t expected;
  };
  // Column 3 of the third line comes after two letters of two bytes and one of one, so 5 bytes in.
  // A click past a line's end goes to that end, 6 for "second". A click below the text goes to the
  // clicked column of the last line.
  const std::vector<Case> cases = {
      {"start", 0, 0, 0},
      {"inside a line", 1, 3, LineStart(1) + 3},
      {"after two-byte letters", 2, 3, LineStart(2) + 5},
      {"past the end of a line", 1, 40, LineStart(1) + 6},
      {"below the last line", 9, 2, LineStart(3) + 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, CellPoint(c.line, c.column));
    EXPECT_EQ(editor.Caret(), c.expected);
    EXPECT_FALSE(editor.HasSelection());
  }
}

TEST_F(PageEditorViewTest, DragAndShiftClickSelect) {
  editor.SetText("Muskie Mike - 05/10/2004\nBluegill Bob");
  // Column 7 is the "M" of "Mike"; the press sets the anchor there and the move takes the caret
  // over the line break to column 4 of the next line.
  QTest::mousePress(view.viewport(), Qt::LeftButton, {}, CellPoint(0, 7));
  QTest::mouseMove(view.viewport(), CellPoint(1, 4));
  QTest::mouseRelease(view.viewport(), Qt::LeftButton, {}, CellPoint(1, 4));
  EXPECT_EQ(editor.SelectedText(), "Mike - 05/10/2004\nBlue");

  // A click with Shift keeps the anchor of the drag and moves only the caret, so the selection
  // grows from "Blue" to "Bluegill".
  QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::ShiftModifier, CellPoint(1, 8));
  EXPECT_EQ(editor.SelectedText(), "Mike - 05/10/2004\nBluegill");
}

TEST_F(PageEditorViewTest, DoubleClickSelectsTheWordUnderTheMouse) {
  editor.SetText("Cedar Lake Anglers' Forum\nOldRiverRat - 05/10/2004 21:56");
  struct Case {
    std::size_t line;
    std::size_t column;
    const char* word;
  };
  // Column 17 is the "s" of "Anglers", so the word must end before the apostrophe. Column 15 is
  // the "5" of the day's "05", which ends at the slash.
  const std::vector<Case> cases = {
      {0, 0, "Cedar"}, {0, 8, "Lake"}, {0, 17, "Anglers"}, {1, 3, "OldRiverRat"}, {1, 15, "05"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.word);
    QTest::mouseDClick(view.viewport(), Qt::LeftButton, {}, CellPoint(c.line, c.column));
    EXPECT_EQ(editor.SelectedText(), c.word);
  }
}

TEST_F(PageEditorViewTest, RightClickKeepsTheSelectionItFallsOn) {
  editor.SetText("Muskie Mike - 05/10/2004");
  struct Case {
    const char* name;
    std::size_t column;
    bool keeps;
  };
  const std::vector<Case> cases = {
      {"on the selection", 9, true},
      {"on its first letter", 7, true},
      {"outside it", 20, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Set again for each case, because a click outside the selection clears it.
    editor.Select(7, 11);  // "Mike"
    QTest::mouseClick(view.viewport(), Qt::RightButton, {}, CellPoint(0, c.column));
    EXPECT_EQ(editor.HasSelection(), c.keeps);
    // A click on the selection leaves the caret at its end, 11. Elsewhere the caret goes to the
    // clicked column, which is also the byte offset in this ASCII line.
    EXPECT_EQ(editor.Caret(), c.keeps ? 11U : c.column);
  }
}

TEST_F(PageEditorViewTest, CtrlEndBringsTheLastOfManyLinesIntoView) {
  std::string text;
  const std::size_t lines = 100000;
  for (std::size_t i = 0; i < lines; ++i)
    text += "Bluegill Bob - 05/11/2004 " + std::to_string(i) + "\n";
  editor.SetText(text);
  QScrollBar& bar = *view.verticalScrollBar();
  EXPECT_EQ(bar.value(), 0);
  // The bar's range and one page together must cover all the lines, or the last ones could not be
  // scrolled to.
  EXPECT_GE(static_cast<std::size_t>(bar.maximum() + bar.pageStep()), lines);

  Press(Qt::Key_End, Qt::ControlModifier);
  EXPECT_EQ(bar.value(), bar.maximum());
  EXPECT_TRUE(CaretInSight());
  Press(Qt::Key_Up);
  // The text ends with a line break, so Ctrl+End stands on an empty line with index 100000, and Up
  // leads to index 99999, the last one with text.
  EXPECT_EQ(editor.DisplayLineOf(editor.Caret()), lines - 1);
  EXPECT_TRUE(CaretInSight());

  Press(Qt::Key_Home, Qt::ControlModifier);
  EXPECT_EQ(bar.value(), 0);
  // The program's own paste at the end shows the end too; Clear All the start.
  editor.PasteAtEnd("pasted");
  EXPECT_EQ(bar.value(), bar.maximum());
  EXPECT_TRUE(CaretInSight());
  editor.Clear();
  // An empty text needs no scrolling, so the bar's range shrinks to nothing.
  EXPECT_EQ(bar.maximum(), 0);
}

TEST_F(PageEditorViewTest, EndOfAFiveMegabyteLineScrollsThereAndTypingAppends) {
  const std::size_t length = 5 * 1000 * 1000;
  editor.SetText(std::string(length, 'x') + "\nshort");
  QScrollBar& bar = *view.horizontalScrollBar();

  Press(Qt::Key_End);
  EXPECT_EQ(editor.Caret(), length);
  // The bar counts columns, not pixels: its value must lie at or before column 5,000,000, and its
  // value plus a page beyond it, so that the end of the line is between the two.
  EXPECT_GT(static_cast<std::size_t>(bar.value() + bar.pageStep()), length);
  EXPECT_LE(static_cast<std::size_t>(bar.value()), length);
  EXPECT_TRUE(CaretInSight());

  QTest::keyClicks(&view, QStringLiteral("yz"));
  // DisplayLine gives a line without its break, so the typed letters come last.
  EXPECT_EQ(editor.DisplayLine(0), std::string(length, 'x') + "yz");
  EXPECT_EQ(editor.DisplayLine(1), "short");
  EXPECT_TRUE(CaretInSight());

  // The column aimed for is far beyond "short", so the caret stops at that line's end, which is
  // the end of the text, and the view has to scroll all the way back to show it.
  Press(Qt::Key_Down);
  EXPECT_EQ(bar.value(), 0);
  EXPECT_EQ(editor.Caret(), editor.Lines().Text().size());
}

TEST_F(PageEditorViewTest, NoBreakSpaceKeepsItsBytesThroughTheClipboardAndTyping) {
  // The no-break space is the two bytes C2 A0. Were it turned into a plain space on the way, the
  // byte comparisons below would fail.
  const std::string name = "Zo\xC3\xAB\xC2\xA0Smith";
  QGuiApplication::clipboard()->setText(QString::fromUtf8(name.data()));
  Press(Qt::Key_V, Qt::ControlModifier);
  // The same character comes in a second time as a key press, so typing is tested as well as
  // pasting.
  QTest::keyClicks(&view, QString(QChar(0x00A0)));
  EXPECT_EQ(editor.Text(), name + "\xC2\xA0");

  Press(Qt::Key_A, Qt::ControlModifier);
  Press(Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), name + "\xC2\xA0");
}

TEST_F(PageEditorViewTest, TheSelectionIsDrawnInTheHighlightColours) {
  editor.SetText("ab    cd\n  ef");
  // The selection starts at the second of the four spaces, and 9 is where the next line starts, so
  // it ends just after the line break at 8.
  editor.Select(3, 9);  // spaces, the line break, nothing of "  ef"
  const QImage image = view.viewport()->grab().toImage();
  const auto colourAt = [&](std::size_t line, std::size_t column) {
    // Only cells without a letter are sampled, as a point inside a letter could show the text's
    // colour instead of the background. That is why columns 6 and 7, "cd", are left out.
    const QPoint point = CellPoint(line, column);
    return image.pixelColor(point.x(), point.y());
  };
  const QPalette palette = view.palette();
  EXPECT_EQ(colourAt(0, 2), palette.color(QPalette::Base));
  EXPECT_EQ(colourAt(0, 3), palette.color(QPalette::Highlight));
  EXPECT_EQ(colourAt(0, 5), palette.color(QPalette::Highlight));
  // The selected line break is drawn as one highlighted cell after the last letter; the cell after
  // that, column 9, is plain again.
  EXPECT_EQ(colourAt(0, 8), palette.color(QPalette::Highlight));  // the line break
  EXPECT_EQ(colourAt(0, 9), palette.color(QPalette::Base));
  EXPECT_EQ(colourAt(1, 0), palette.color(QPalette::Base));
}

// Works without the fixture because Tab needs a second widget to go to, in the same window. The
// editor is declared before the window, which owns the view, so it is destroyed after it.
TEST(PageEditorViewFocusTest, TabMovesTheFocusOnWithoutTyping) {
  PageEditor editor;
  QWidget window;
  auto* layout = new QVBoxLayout(&window);
  auto* view = new PageEditorView(editor, &window);
  auto* next = new QLineEdit(&window);
  layout->addWidget(view);
  layout->addWidget(next);
  window.show();
  window.activateWindow();
  // Widgets get the keyboard focus only in an active window, so the test stops here if the window
  // does not become active.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  view->setFocus();
  ASSERT_TRUE(view->hasFocus());
  QTest::keyClick(view, Qt::Key_Tab);
  EXPECT_TRUE(next->hasFocus());
  // The focus moving on is not enough: a Tab character must not have been typed on the way.
  EXPECT_TRUE(editor.Text().empty());
}

}  // namespace
}  // namespace quorvex
