/*
 * Checks what a screen reader can read, change and hear of a page editor view through Qt's
 * accessibility interfaces. The editor keeps its text in UTF-8 bytes with whatever line breaks it
 * was given, while the accessible side counts UTF-16 units with each break as one LF, so the tests
 * keep converting between the two. One fixture pairs an editor with a shown view and reads it
 * through the view's accessible object. A second adds a recorder of accessibility events, and its
 * tests mostly load a text, clear the recorder, act, then compare what was told.
 */
#include "ui/page_editor_accessible.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QTest>
#include <functional>
#include <string>
#include <vector>

#include "core/text_lines.h"
#include "screen_reader_recorder.h"
#include "ui/page_editor_view.h"

namespace quorvex {
namespace {

using testing::ScreenReaderRecorder;
using testing::ToldEvent;

// "Zoë – Ann 😀" CR LF "Bob (views: 3)" CR "café" LF: letters of two, three
// and four bytes, and each kind of line break.
const std::string kMixed =
    "Zo\xC3\xAB \xE2\x80\x93 Ann \xF0\x9F\x98\x80\r\nBob (views: 3)\rcaf\xC3\xA9\n";

// The text as a screen reader must read it, found apart from the program's
// own counting: Qt's UTF-8 decoder, after every line break is made one LF.
QString Readable(std::string_view bytes) {
  // Breaks are normalized before decoding, so a CR LF pair counts once and a lone CR also reads as
  // LF.
  return QString::fromStdString(NormalizeLineBreaks(bytes));
}

// Gives UTF-16 units, the count the accessible interface uses, cut to the int it takes. A part
// that is not there gives -1, so callers pass only parts they know are in the text.
int IndexOf(const QString& text, const QString& part) {
  return static_cast<int>(text.indexOf(part));
}

// One character outside the basic plane: four bytes in UTF-8, a surrogate pair of two units in a
// QString.
const QString kSmile = QStringLiteral("\U0001F600");

// Holds a fresh editor and view for each test. The helpers reach the accessible object through
// Qt's own lookup, as a screen reader would, and turn byte offsets of the editor into the units
// expected from it.
class PageEditorAccessibleTest : public ::testing::Test {
 protected:
  PageEditorAccessibleTest() : view(editor) {
    view.resize(400, 300);
    view.show();
  }

  // Looked up anew on each call and dereferenced at once, so the view must have an accessible
  // interface or the test cannot go on.
  QAccessibleInterface& Accessible() { return *QAccessible::queryAccessibleInterface(&view); }
  // Types text as a keyboard does, letters beyond ASCII too.
  void Type(const QString& text) {
    // The key code says nothing here, so the view has to take what is typed from the event's text.
    QTest::sendKeyEvent(QTest::Click, &view, Qt::Key_unknown, text, Qt::NoModifier);
  }
  QAccessibleTextInterface& Text() { return *Accessible().textInterface(); }

  // The places the editor can stand on, the end included.
  std::vector<std::size_t> Positions() {
    // Starting with 0 keeps back() valid for an empty text, which then has that one position. The
    // loop ends only because NextPosition moves forward until it reaches the end.
    std::vector<std::size_t> positions{0};
    const std::size_t end = editor.Lines().Text().size();
    while (positions.back() < end) positions.push_back(editor.NextPosition(positions.back()));
    return positions;
  }

  int UnitsBefore(std::size_t offset) {
    // Decodes the whole prefix and counts its units: in kMixed the 8 bytes of "Zoë –" give 5. The
    // offset must fall between characters, since half a UTF-8 sequence would decode to something
    // else.
    return static_cast<int>(Readable(editor.Lines().Text().substr(0, offset)).size());
  }

  // Declared before the view, which is built on it: members are built in this order and destroyed
  // in reverse, so the editor outlives the view.
  PageEditor editor;
  PageEditorView view;
};

TEST_F(PageEditorAccessibleTest, IsAMultiLineEditableTextWithTextInterfaces) {
  QAccessibleInterface& accessible = Accessible();
  EXPECT_EQ(accessible.role(), QAccessible::EditableText);
  EXPECT_TRUE(accessible.state().editable);
  EXPECT_TRUE(accessible.state().multiLine);
  EXPECT_NE(accessible.textInterface(), nullptr);
  EXPECT_NE(accessible.editableTextInterface(), nullptr);
  EXPECT_EQ(accessible.valueInterface(), nullptr);
  // One object: a screen reader reading under the mouse finds the text, not the viewport.
  EXPECT_EQ(accessible.childCount(), 0);
  // The accessible rectangle is in screen coordinates, and so is the point childAt takes.
  EXPECT_EQ(accessible.childAt(accessible.rect().center().x(), accessible.rect().center().y()),
            nullptr);
}

TEST_F(PageEditorAccessibleTest, ReadsTheTextInCharactersWithEveryLineBreakOneLf) {
  // The empty text must count 0 characters, "\r\n\r\n" 2 and "a\rb\r" 4.
  const std::vector<std::string> texts = {"", "Bob (views: 3)", kMixed, "\r\n\r\n", "a\rb\r"};
  for (const std::string& bytes : texts) {
    SCOPED_TRACE(bytes);
    editor.SetText(bytes);
    const QString expected = Readable(bytes);
    EXPECT_EQ(Text().characterCount(), expected.size());
    EXPECT_EQ(Text().text(0, Text().characterCount()), expected);
    // An end of -1 stands for the end of the text.
    EXPECT_EQ(Text().text(0, -1), expected);
  }
}

// Every place the caret can stand, as the editor holds it in bytes, is the
// number of characters before it, both ways; so is every stretch between two.
TEST_F(PageEditorAccessibleTest, CaretSelectionAndStretchesCountCharactersNotBytes) {
  editor.SetText(kMixed);
  const QString readable = Readable(kMixed);
  const std::vector<std::size_t> positions = Positions();
  for (const std::size_t position : positions) {
    const int units = UnitsBefore(position);
    editor.MoveCaret(position, false);
    EXPECT_EQ(Text().cursorPosition(), units) << "byte " << position;
    // The caret is put back to the start so that the next call has to move it. Left where it was,
    // the check after it would pass even if setCursorPosition did nothing.
    editor.MoveCaret(0, false);
    Text().setCursorPosition(units);
    EXPECT_EQ(editor.Caret(), position) << "unit " << units;
    for (const std::size_t to : positions) {
      if (to <= position) continue;
      const int toUnits = UnitsBefore(to);
      // Bytes 8 to 19 of kMixed, for example, are units 5 to 13: the space, "Ann", a space, the
      // two units of the emoji and one LF. ASSERT stops at the first mismatch, as this runs for
      // each pair of positions.
      ASSERT_EQ(Text().text(units, toUnits), readable.mid(units, toUnits - units));
    }
  }
  const std::size_t bob = kMixed.find("Bob");
  // Selected backwards, with the anchor at the end and the caret before "Bob". The accessible
  // selection must still come in rising order, 13 to 33, and only the cursor position shows which
  // end the caret is at.
  editor.Select(kMixed.size(), bob);
  int start = 0;
  int end = 0;
  Text().selection(0, &start, &end);
  EXPECT_EQ(Text().selectionCount(), 1);
  EXPECT_EQ(start, IndexOf(readable, QStringLiteral("Bob")));
  EXPECT_EQ(end, readable.size());
  EXPECT_EQ(Text().cursorPosition(), start);  // the caret at the selection's start
}

TEST_F(PageEditorAccessibleTest, SelectionsAreSetAndRemovedInCharacters) {
  editor.SetText(kMixed);
  const QString readable = Readable(kMixed);
  const int ann = IndexOf(readable, QStringLiteral("Ann"));
  // The first offset becomes the anchor and the second the caret: units 1 to 9 are bytes 1 to 12,
  // and the caret ends after "Ann".
  Text().setSelection(0, 1, ann + 3);
  EXPECT_EQ(editor.SelectedText(), "o\xC3\xAB \xE2\x80\x93 Ann");
  EXPECT_EQ(Text().cursorPosition(), ann + 3);
  Text().addSelection(ann + 3, ann);  // one selection: it takes the place of the other
  EXPECT_EQ(editor.SelectedText(), "Ann");
  EXPECT_EQ(Text().cursorPosition(), ann);
  Text().removeSelection(0);
  EXPECT_FALSE(editor.HasSelection());
  EXPECT_EQ(Text().selectionCount(), 0);
  // Values other than 0 show that selection() really writes both numbers when nothing is selected.
  int start = -1;
  int end = -1;
  Text().selection(0, &start, &end);
  EXPECT_EQ(start, 0);
  EXPECT_EQ(end, 0);
}

TEST_F(PageEditorAccessibleTest, CharactersWordsAndLinesAtBeforeAndAfterAnOffset) {
  editor.SetText(kMixed);
  const QString readable = Readable(kMixed);
  const int smile = IndexOf(readable, kSmile);
  const int bob = IndexOf(readable, QStringLiteral("Bob"));
  const int cafe = IndexOf(readable, QStringLiteral("caf"));
  const int views = IndexOf(readable, QStringLiteral("views"));
  // What is expected at an offset, and in the unit of text just before and just after that one. An
  // empty string means there is no such neighbour.
  struct Case {
    const char* name;
    int offset;
    QAccessible::TextBoundaryType type;
    QString at, before, after;
  };
  // Words run from one word start to the next but not over a line break. From offset 1 the first
  // word takes units 0 to 6, dash included, because a dash starts no word; the next takes 6 to 12
  // and leaves out the LF at 12. After the last line there is only the empty line behind its
  // break, hence the empty string.
  const std::vector<Case> cases = {
      {"a two-unit character is one", smile, QAccessible::CharBoundary, kSmile, QStringLiteral(" "),
       QStringLiteral("\n")},
      {"a CR LF is one LF", smile + 2, QAccessible::CharBoundary, QStringLiteral("\n"), kSmile,
       QStringLiteral("B")},
      {"a word and what follows up to the next", 1, QAccessible::WordBoundary,
       QStringLiteral("Zo\u00EB \u2013 "), QString(), QStringLiteral("Ann ") + kSmile},
      {"a word within its line", views + 2, QAccessible::WordBoundary, QStringLiteral("views: "),
       QStringLiteral("Bob ("), QStringLiteral("3)")},
      {"a line with its break", bob + 4, QAccessible::LineBoundary,
       QStringLiteral("Bob (views: 3)\n"), readable.left(bob), QStringLiteral("caf\u00E9\n")},
      {"the last line", cafe, QAccessible::LineBoundary, QStringLiteral("caf\u00E9\n"),
       QStringLiteral("Bob (views: 3)\n"), QString()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    int start = -1;
    int end = -1;
    const QString at = Text().textAtOffset(c.offset, c.type, &start, &end);
    EXPECT_EQ(at, c.at);
    // The range reported must spell the same text as the one returned, so offsets and string
    // cannot drift apart.
    EXPECT_EQ(readable.mid(start, end - start), at);
    // The range is half open and holds the offset asked for: the emoji at 10 gives 10 to 12, and
    // offset 12 already belongs to the line break.
    EXPECT_LE(start, c.offset);
    EXPECT_GT(end, c.offset);
    const QString before = Text().textBeforeOffset(c.offset, c.type, &start, &end);
    EXPECT_EQ(before, c.before);
    EXPECT_EQ(readable.mid(start, end - start), before);
    const QString after = Text().textAfterOffset(c.offset, c.type, &start, &end);
    EXPECT_EQ(after, c.after);
    EXPECT_EQ(readable.mid(start, end - start), after);
  }
  int start = 0;
  int end = 0;
  EXPECT_EQ(Text().textAtOffset(-1, QAccessible::LineBoundary, &start, &end), QString());
  EXPECT_EQ(start, readable.size());  // -1 is the end, after the last line break
  // The text has 33 units, so 33 is still a place, the end, and 34 is the first that is none.
  EXPECT_EQ(Text().textAtOffset(static_cast<int>(readable.size()) + 1, QAccessible::CharBoundary,
                                &start, &end),
            QString());
  EXPECT_EQ(start, -1);  // past the end is no place
  EXPECT_EQ(end, -1);
}

// Lines, words and characters of a text in thousands of lines are found
// through the line index, wherever they are.
TEST_F(PageEditorAccessibleTest, ALineFarDownATextOfManyLinesIsThatLine) {
  std::string pages;
  for (int i = 0; i < 20000; ++i) pages += "Zo\xC3\xAB " + std::to_string(i) + " (views: 3)\r\n";
  editor.SetText(pages);
  const std::string line = "Zo\xC3\xAB 15000 (views: 3)\r\n";
  const std::size_t at = pages.find(line);
  const int units = UnitsBefore(at);
  int start = 0;
  int end = 0;
  // Asked from inside the line, at the space after "Zoë", so that its start has to be found and
  // not just handed back.
  EXPECT_EQ(Text().textAtOffset(units + 3, QAccessible::LineBoundary, &start, &end),
            Readable(line));
  EXPECT_EQ(start, units);
  EXPECT_EQ(end, units + Readable(line).size());
  EXPECT_EQ(Text().characterCount(), Readable(pages).size());
}

// Each edit is the model's own, so Undo takes it back.
TEST_F(PageEditorAccessibleTest, EditsGoThroughTheEditorOneStepToUndoEach) {
  editor.SetText(kMixed);
  QAccessibleEditableTextInterface& editable = *Accessible().editableTextInterface();
  const QString readable = Readable(kMixed);
  const int ann = IndexOf(readable, QStringLiteral("Ann"));
  struct Case {
    const char* name;
    std::function<void()> edit;
    QString expected;
  };
  // The accessible calls take a start and an end, while QString takes a start and a length:
  // deleting 1 to 6 is remove(1, 5). The offsets are computed once, which works because each case
  // is undone before the next.
  const std::vector<Case> cases = {
      {"insert", [&] { editable.insertText(ann, QStringLiteral("\u00C9")); },
       QString(readable).insert(ann, QStringLiteral("\u00C9"))},
      {"delete", [&] { editable.deleteText(1, ann); }, QString(readable).remove(1, ann - 1)},
      {"replace", [&] { editable.replaceText(ann, ann + 3, kSmile); },
       QString(readable).replace(ann, 3, kSmile)},
      {"replace by nothing", [&] { editable.replaceText(0, 2, QString()); },
       QString(readable).remove(0, 2)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.edit();
    EXPECT_EQ(Text().text(0, -1), c.expected);
    // A single Undo must bring the text back, so a replacement has to be one step and not a
    // deletion followed by an insertion.
    editor.Undo();
    // Text() gives the text with LF breaks, hence the normalized form here, where Lines().Text()
    // holds the bytes as they were set.
    EXPECT_EQ(editor.Text(), NormalizeLineBreaks(kMixed));
  }
}

TEST_F(PageEditorAccessibleTest, ACharactersRectangleIsWhereAPointFindsIt) {
  editor.SetText(kMixed);
  const QString readable = Readable(kMixed);
  // The offsets are the first letter, the two-byte "ë", and a word on the second line, beyond the
  // emoji and the CR LF, where bytes and units no longer agree.
  for (const int offset : {0, 2, int(IndexOf(readable, QStringLiteral("views")))}) {
    const QRect rect = Text().characterRect(offset);
    ASSERT_FALSE(rect.isEmpty());
    EXPECT_TRUE(Accessible().rect().contains(rect)) << offset;
    EXPECT_EQ(Text().offsetAtPoint(rect.center()), offset);
  }
  // A point outside the view is on no character and gives -1, not the nearest offset.
  EXPECT_EQ(Text().offsetAtPoint(Accessible().rect().bottomRight() + QPoint(50, 50)), -1);
}

TEST_F(PageEditorAccessibleTest, AStretchFarDownIsScrolledIntoSight) {
  std::string pages;
  for (int i = 0; i < 500; ++i) pages += "line " + std::to_string(i) + "\n";
  editor.SetText(pages);
  const int far = UnitsBefore(pages.find("line 400"));
  EXPECT_FALSE(Accessible().rect().contains(Text().characterRect(far)));
  Text().scrollToSubstring(far, far + 8);
  EXPECT_TRUE(Accessible().rect().contains(Text().characterRect(far)));
  EXPECT_EQ(Text().offsetAtPoint(Text().characterRect(far).center()), far);
}

// --- What screen readers are told ------------------------------------------

class PageEditorEventsTest : public PageEditorAccessibleTest {
 protected:
  // The keyboard focus goes to the view before each test, as for a user who is typing in it.
  PageEditorEventsTest() { view.setFocus(); }

  // Built after the base fixture and destroyed before it, so the view exists for as long as the
  // recorder does.
  ScreenReaderRecorder readers;
};

TEST_F(PageEditorEventsTest, TypingTellsTheTextInsertedAndTheCaretInCharacters) {
  editor.SetText(kMixed);
  editor.MoveCaret(kMixed.find(" Ann"), false);  // after "Zoë –": five characters, eight bytes
  // Drops what loading the text and moving the caret told, so that the counts below are of the
  // typing alone.
  readers.events.clear();
  Type(QStringLiteral("\u00E9"));
  const std::vector<ToldEvent> inserted = readers.Of(QAccessible::TextInserted);
  ASSERT_EQ(inserted.size(), 1u);
  EXPECT_EQ(inserted[0].object, &view);
  EXPECT_EQ(inserted[0].position, 5);
  EXPECT_EQ(inserted[0].inserted, QStringLiteral("\u00E9"));
  EXPECT_EQ(inserted[0].cursor, 6);
  const std::vector<ToldEvent> moved = readers.Of(QAccessible::TextCaretMoved);
  ASSERT_EQ(moved.size(), 1u);
  EXPECT_EQ(moved[0].cursor, 6);
}

TEST_F(PageEditorEventsTest, ACaretMoveTellsOnlyTheCaretCountingTwoUnitsForAPair) {
  editor.SetText(kMixed);
  const int smile = IndexOf(Readable(kMixed), kSmile);
  Text().setCursorPosition(smile);
  readers.events.clear();
  QTest::keyClick(&view, Qt::Key_Right);
  // Exactly one event in all: a plain move must tell neither a selection nor an edit along with
  // it.
  ASSERT_EQ(readers.events.size(), 1u);
  EXPECT_EQ(readers.events[0].type, QAccessible::TextCaretMoved);
  EXPECT_EQ(readers.events[0].cursor, smile + 2);
  QTest::keyClick(&view, Qt::Key_Right);  // over the CR LF: one character
  EXPECT_EQ(readers.events.back().cursor, smile + 3);
}

TEST_F(PageEditorEventsTest, SelectingTellsTheSelectionAndClearingItTellsNone) {
  editor.SetText(kMixed);
  readers.events.clear();
  QTest::keyClick(&view, Qt::Key_Right, Qt::ShiftModifier);
  QTest::keyClick(&view, Qt::Key_Right, Qt::ShiftModifier);
  QTest::keyClick(&view, Qt::Key_Right, Qt::ShiftModifier);
  std::vector<ToldEvent> selections = readers.Of(QAccessible::TextSelectionChanged);
  ASSERT_EQ(selections.size(), 3u);
  EXPECT_EQ(selections.back().selectionStart, 0);
  EXPECT_EQ(selections.back().selectionEnd, 3);  // "Zoë": four bytes
  EXPECT_EQ(selections.back().cursor, 3);
  // Left without Shift closes the selection, which is told as one more selection event with -1 for
  // both ends.
  QTest::keyClick(&view, Qt::Key_Left);
  selections = readers.Of(QAccessible::TextSelectionChanged);
  ASSERT_EQ(selections.size(), 4u);
  EXPECT_EQ(selections.back().selectionStart, -1);
  EXPECT_EQ(selections.back().selectionEnd, -1);
}

TEST_F(PageEditorEventsTest, EditsTellWhatWentAndWhatCameWhereInCharacters) {
  const QString readable = Readable(kMixed);
  const int ann = IndexOf(readable, QStringLiteral("Ann"));
  struct Case {
    const char* name;
    std::function<void()> edit;
    QAccessible::Event type;
    int position;
    QString removed, inserted;
  };
  // Positions are units of the text before the edit. Deleting the CR LF removes two bytes but
  // tells one LF at 12, and pasting at the end tells the line break that the editor puts before
  // the pasted text. When the whole text is replaced, the old one is told as 33 spaces: its length
  // is right, its letters are not given.
  const std::vector<Case> cases = {
      {"backspace over a two-byte letter",
       [&] {
         Text().setCursorPosition(3);
         QTest::keyClick(&view, Qt::Key_Backspace);
       },
       QAccessible::TextRemoved, 2, QStringLiteral("\u00EB"), QString()},
      {"delete over a CR LF",
       [&] {
         Text().setCursorPosition(IndexOf(readable, QStringLiteral("\n")));
         QTest::keyClick(&view, Qt::Key_Delete);
       },
       QAccessible::TextRemoved, IndexOf(readable, QStringLiteral("\n")), QStringLiteral("\n"),
       QString()},
      {"typing over a selection",
       [&] {
         Text().setSelection(0, ann, ann + 3);
         Type(QStringLiteral("\u00C9"));
       },
       QAccessible::TextUpdated, ann, QStringLiteral("Ann"), QStringLiteral("\u00C9")},
      {"undo",
       [&] {
         Text().setSelection(0, ann, ann + 3);
         QTest::keyClicks(&view, QStringLiteral("x"));
         QTest::keyClick(&view, Qt::Key_Z, Qt::ControlModifier);
       },
       QAccessible::TextUpdated, ann, QStringLiteral("x"), QStringLiteral("Ann")},
      {"paste at the end", [&] { editor.PasteAtEnd("\xF0\x9F\x98\x80"); },
       QAccessible::TextInserted, static_cast<int>(readable.size()), QString(),
       QStringLiteral("\n") + kSmile},
      {"a text set anew: blanks for what went", [&] { editor.SetText("new"); },
       QAccessible::TextUpdated, 0, QString(readable.size(), QLatin1Char(' ')),
       QStringLiteral("new")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    editor.SetText(kMixed);
    // Setting the text is itself told as an edit, so it has to be cleared away before the case's
    // own edit.
    readers.events.clear();
    c.edit();
    const std::vector<ToldEvent> edits = readers.Of(c.type);
    ASSERT_FALSE(edits.empty());
    // The last event counts, since a case may cause several of one type: in the undo case typing
    // "x" over "Ann" is told as an update before the undo is.
    const ToldEvent& told = edits.back();
    EXPECT_EQ(told.position, c.position);
    EXPECT_EQ(told.removed, c.removed);
    EXPECT_EQ(told.inserted, c.inserted);
    EXPECT_EQ(told.cursor, Text().cursorPosition());
  }
}

TEST_F(PageEditorEventsTest, AnEditOfMegabytesTellsItsStartOnly) {
  std::string pages;
  while (pages.size() < (3u << 20)) pages += "Zo\xC3\xAB (views: 3)\r\n";
  editor.SetText("a");
  readers.events.clear();
  editor.PasteAtEnd(pages);
  const std::vector<ToldEvent> inserted = readers.Of(QAccessible::TextInserted);
  ASSERT_EQ(inserted.size(), 1u);
  // The paste goes on a line of its own after "a", so the text inserted begins with a line break.
  const QString whole = Readable("\n" + pages);
  EXPECT_GT(inserted[0].inserted.size(), 0);
  EXPECT_LT(inserted[0].inserted.size(), whole.size());
  // What is told may be cut short but must be the true beginning of the inserted text.
  EXPECT_TRUE(whole.startsWith(inserted[0].inserted));
}

TEST_F(PageEditorEventsTest, NothingIsToldWhileNoScreenReaderListens) {
  readers.listening = false;
  editor.SetText(kMixed);
  QTest::keyClicks(&view, QStringLiteral("ab"));
  QTest::keyClick(&view, Qt::Key_Right, Qt::ShiftModifier);
  EXPECT_TRUE(readers.events.empty());
  readers.listening = true;
  // Unheard, "ab" took the caret to 2 and Shift+Right selected up to 3. Left closes the selection
  // at its start, so the first caret told must be 2: positions stay right across edits nobody
  // listened to.
  QTest::keyClick(&view, Qt::Key_Left);
  ASSERT_FALSE(readers.Of(QAccessible::TextCaretMoved).empty());
  EXPECT_EQ(readers.Of(QAccessible::TextCaretMoved).back().cursor, 2);
}

}  // namespace
}  // namespace quorvex
