#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/byte_buffer.h"
#include "core/text_lines.h"

namespace quorvex {

// The page editor Memo1 as the program holds it: the pasted or loaded pages in
// one buffer with its line index (the parser reads the lines straight from it,
// nothing is copied), a caret and a selection, and undo. The window draws it
// and turns keys, mouse and clipboard into these calls; the command line and
// the tests drive it directly.
//
// Positions are byte offsets into Lines().Text(). The editor keeps them on
// character boundaries and never inside a CR LF pair, whatever it is given.
class PageEditor {
 public:
  enum class Change {
    Text,   // the text changed (and with it, perhaps, the caret)
    Caret,  // only the caret or the selection moved
  };
  using Observer = std::function<void(Change)>;

  // What the last change of the text did: `removedLength` bytes at `pos` gave
  // way to `insertedLength` bytes. `removed` holds the bytes that went, for
  // as long as the observer runs; it is empty where the whole text was
  // replaced, as those bytes are gone by then.
  struct TextChange {
    std::size_t pos = 0;
    std::size_t removedLength = 0;
    std::size_t insertedLength = 0;
    std::string_view removed;
  };

  // The lines as the parser reads them.
  const TextLines& Lines() const { return lines_; }
  // The whole text with every line break written as LF.
  std::string Text() const;
  // Replaces the whole text; the caret goes to the start and undo is forgotten.
  void SetText(std::string_view text);
  // The same, taking a loaded buffer as it is (its line breaks are not
  // rewritten). Its line index may be left until something asks for the lines.
  void SetText(ByteBuffer text, LineIndex when = LineIndex::Now);
  void Clear() { SetText(ByteBuffer()); }
  // Cancels any selection, adds one line break at the end, puts the caret at
  // the end and inserts the text there; undo takes it back.
  void PasteAtEnd(std::string_view text);
  // Adds a page of text at the end: after a line break, unless the editor is
  // empty or ends with one already. The caret goes to the end; undo takes the
  // page back in one step.
  void AddPage(std::string_view text);
  // Grows each time the whole text is replaced (a load, Clear All): what was
  // added before is no longer there.
  std::uint64_t Replacements() const { return replacements_; }

  // The lines as the editor shows them: the counted lines, plus the empty
  // line after a final line break (or of an empty text) where the caret can stand.
  std::size_t DisplayLineCount() const;
  std::string_view DisplayLine(std::size_t line) const;
  // Where a display line starts; a line past the last one starts at the end.
  std::size_t DisplayLineStart(std::size_t line) const {
    return lines_.LineStart(line < lines_.Count() ? line : lines_.Count());
  }
  std::size_t DisplayLineOf(std::size_t offset) const { return lines_.LineAt(offset); }
  // The longest line in bytes when the text was last set, widened by edits
  // since. Found when first asked for: the command line never asks.
  std::size_t WidestLine() const {
    if (!widest_) widest_ = lines_.LongestLine();
    return *widest_;
  }

  std::size_t Caret() const { return caret_; }
  std::size_t Anchor() const { return anchor_; }
  bool HasSelection() const { return caret_ != anchor_; }
  std::size_t SelectionStart() const { return caret_ < anchor_ ? caret_ : anchor_; }
  std::size_t SelectionEnd() const { return caret_ < anchor_ ? anchor_ : caret_; }
  // The selected text with every line break written as LF.
  std::string SelectedText() const;

  // Moves the caret; with `extend` the anchor stays, so the selection grows or shrinks.
  void MoveCaret(std::size_t offset, bool extend);
  void Select(std::size_t anchor, std::size_t caret);
  void SelectAll();

  // One character to the right or left; a line break counts as one character.
  std::size_t NextPosition(std::size_t offset) const;
  std::size_t PreviousPosition(std::size_t offset) const;
  // The word around an offset (for a double-click), as [start, end).
  std::size_t WordStart(std::size_t offset) const;
  std::size_t WordEnd(std::size_t offset) const;
  // The start of the next word to the right, and of the word to the left.
  std::size_t NextWordStart(std::size_t offset) const;
  std::size_t PreviousWordStart(std::size_t offset) const;

  // Typing and pasting: the text replaces the selection, the caret follows it.
  void InsertText(std::string_view text);
  // The selection, or else the character before or after the caret.
  void DeleteBackward();
  void DeleteForward();

  bool CanUndo() const { return !undo_.empty(); }
  bool CanRedo() const { return !redo_.empty(); }
  void Undo();
  void Redo();

  void SetObserver(Observer observer) { observer_ = std::move(observer); }
  // Grows with every change of the text: the same number, the same text.
  std::uint64_t TextVersion() const { return textVersion_; }
  // Valid while the observer of a Change::Text runs.
  const TextChange& LastTextChange() const { return lastChange_; }

 private:
  // One undoable change: `removed` was replaced by `insertedLength` bytes at `pos`.
  // The inserted bytes are kept only once the change is undone (for redo), so
  // a big paste is not held twice.
  struct Edit {
    enum class Kind { Other, Typing, Backspace };
    std::size_t pos = 0;
    std::string removed;
    std::size_t insertedLength = 0;
    std::string inserted;
    std::size_t caretBefore = 0;
    std::size_t anchorBefore = 0;
    Kind kind = Kind::Other;
  };

  void Replace(std::size_t pos, std::size_t count, std::string_view with, Edit::Kind kind);
  // Adds the text at the end, after a line break where asked, as one step to undo.
  void AppendStep(std::string_view text, bool lineBreak);
  // Changes the text and the width hint, nothing else.
  void Apply(std::size_t pos, std::size_t count, std::string_view with);
  // Returns the removed bytes of the edit as the undo list now holds them.
  std::string_view Record(Edit edit);
  // Widens the width hint to the lines that `length` bytes at `pos` now cover.
  void Widen(std::size_t pos, std::size_t length);
  void Reset();
  std::size_t Snap(std::size_t offset) const;
  void Notify(Change change);
  void NotifyText(TextChange change);

  TextLines lines_;
  std::size_t caret_ = 0;
  std::size_t anchor_ = 0;
  mutable std::optional<std::size_t> widest_;
  // Whether the next typed character may join the last step to undo.
  bool editsJoin_ = false;
  std::vector<Edit> undo_;
  std::vector<Edit> redo_;
  Observer observer_;
  TextChange lastChange_;
  std::uint64_t textVersion_ = 0;
  std::uint64_t replacements_ = 0;
};

}  // namespace quorvex
