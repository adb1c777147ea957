#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "controls/update_scope.h"

namespace quorvex {

// A place in a pane's text: a line, counted from 0, and a byte offset in it.
struct PanePosition {
  std::size_t line = 0;
  std::size_t column = 0;
  friend bool operator==(const PanePosition&, const PanePosition&) = default;
  friend auto operator<=>(const PanePosition&, const PanePosition&) = default;
};

// A pane's rectangle in pixels within its parent.
struct PaneRect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  friend bool operator==(const PaneRect&, const PaneRect&) = default;
};

// What only the view of a pane knows: where its lines break on the screen.
class PaneScreen {
 public:
  virtual ~PaneScreen() = default;
  // How many characters the screen line holds that shows byte `column` of
  // line `line` (a line the pane has).
  virtual std::size_t ScreenLineLength(std::size_t line, std::size_t column) const = 0;
};

// A multi-line text pane (the output panes): the program writes its lines,
// the user may edit them by hand, and commands read the caret, the selection
// and the screen lines. The view draws the pane and reports the user's edits
// and caret moves back, so the model always holds what the screen shows.
//
// Lines() are the pane's lines; a final line break makes no empty line after
// it. The view also holds that empty line, where the caret can stand: the
// view's lines, the blocks, are Lines() and then, when the text ends with a
// line break (or is empty), one empty block.
class TextPane {
 public:
  enum class Change {
    Text,       // the whole text (and with it the selection, put back to the start)
    Selection,  // the caret or the selection
    WordWrap,
    Bounds,  // the rectangle: expanded or normal
    Font,
  };
  using Observer = std::function<void(Change)>;

  const std::vector<std::string>& Lines() const { return lines_; }
  std::size_t Count() const { return lines_.size(); }
  // The lines joined by '\n'.
  std::string Text() const;

  // Every program change of the text puts the caret back to the start.
  void Clear();
  // Adds a line after the last one; an unended last line typed by the user
  // stays a line of its own.
  void Append(std::string line);
  void SetLines(std::vector<std::string> lines);
  // The whole text from a file: lines end at CR LF, LF or a lone CR.
  void SetText(std::string_view text);

  // Folds the notifications of a batch of changes into one for each kind.
  void BeginUpdate();
  void EndUpdate();

  std::size_t BlockCount() const { return lines_.size() + (endsWithBreak_ ? 1 : 0); }
  // The blocks joined by '\n': the text as the view holds it.
  std::string BlockText() const;
  const std::string& Block(std::size_t i) const;
  // The view reports the user's edit: `removed` blocks from `first` on are now
  // `blocks`. Nothing is told to the view, which already shows it.
  void EditFromView(std::size_t first, std::size_t removed, std::vector<std::string> blocks);

  PanePosition Anchor() const { return anchor_; }
  PanePosition Caret() const { return caret_; }
  bool HasSelection() const { return anchor_ != caret_; }
  PanePosition SelectionStart() const { return anchor_ < caret_ ? anchor_ : caret_; }
  PanePosition SelectionEnd() const { return anchor_ < caret_ ? caret_ : anchor_; }
  // The selected text, line breaks written as '\n'.
  std::string SelectedText() const;
  // Places outside the text are brought to its nearest place.
  void Select(PanePosition anchor, PanePosition caret);
  void SetCaret(PanePosition caret) { Select(caret, caret); }
  void SelectAll();
  // The view reports where the user put the caret; nothing is told back.
  void SelectFromView(PanePosition anchor, PanePosition caret);

  // The screen line that shows a place: how many characters it holds. Without
  // a view every line is one screen line.
  std::size_t ScreenLineLength(PanePosition at) const;
  void SetScreen(const PaneScreen* screen) { screen_ = screen; }

  bool WordWrap() const { return wordWrap_; }
  void SetWordWrap(bool on);

  // The two rectangles as the window lays the pane out, and which one it takes.
  void SetLayout(PaneRect normal, PaneRect expanded);
  PaneRect NormalBounds() const { return normal_; }
  PaneRect ExpandedBounds() const { return expanded_; }
  bool Expanded() const { return isExpanded_; }
  void SetExpanded(bool expanded);
  PaneRect Bounds() const { return isExpanded_ ? expanded_ : normal_; }

  const std::string& FontFamily() const { return fontFamily_; }
  void SetFontFamily(std::string family);

  void SetObserver(Observer observer) { observer_ = std::move(observer); }

 private:
  PanePosition Clamp(PanePosition at) const;
  void TextChanged();
  void Notify(Change change);

  std::vector<std::string> lines_;
  bool endsWithBreak_ = true;
  PanePosition anchor_;
  PanePosition caret_;
  const PaneScreen* screen_ = nullptr;
  bool wordWrap_ = false;
  PaneRect normal_;
  PaneRect expanded_;
  bool isExpanded_ = false;
  std::string fontFamily_;
  Observer observer_;
  int updateDepth_ = 0;
  std::vector<Change> pending_;
};

// Folds a pane's notifications for as long as it lives.
using PaneUpdate = UpdateScope<TextPane>;

}  // namespace quorvex
