/*
 * Holds a pane's text as lines plus a flag for a final line break, along with the caret, selection
 * and display settings. Changes made by the program are announced through Notify, while
 * EditFromView and SelectFromView stay silent because the view already shows them. Positions are a
 * block number and a byte column, and Clamp brings them inside the text. Program changes to the
 * text reset the selection, whereas edits from the view only clamp it.
 */
#include "text_pane.h"

#include <algorithm>
#include <iterator>

#include "core/text_lines.h"
#include "core/utf8.h"

namespace quorvex {
namespace {

// Block returns a reference, so its answer for an index out of range must outlive the call.
const std::string kEmptyBlock;

}  // namespace

std::string TextPane::Text() const {
  std::size_t size = 0;
  for (const std::string& line : lines_) size += line.size() + 1;
  std::string text;
  text.reserve(size);
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    if (i > 0) text += '\n';
    text += lines_[i];
  }
  return text;
}

std::string TextPane::BlockText() const {
  std::string text = Text();
  // Lines "a" and "b" with a final break give "a\nb\n". An empty pane has a single empty block and
  // so gets no break.
  if (endsWithBreak_ && !lines_.empty()) text += '\n';
  return text;
}

void TextPane::Clear() {
  lines_.clear();
  endsWithBreak_ = true;
  TextChanged();
}

void TextPane::Append(std::string line) {
  lines_.push_back(std::move(line));
  endsWithBreak_ = true;
  TextChanged();
}

void TextPane::SetLines(std::vector<std::string> lines) {
  lines_ = std::move(lines);
  endsWithBreak_ = true;
  TextChanged();
}

void TextPane::SetText(std::string_view text) {
  const std::vector<std::string_view> lines = SplitLines(text);
  lines_.assign(lines.begin(), lines.end());
  endsWithBreak_ = text.empty() || text.back() == '\n' || text.back() == '\r';
  TextChanged();
}

void TextPane::BeginUpdate() {
  ++updateDepth_;
}

void TextPane::EndUpdate() {
  if (updateDepth_ == 0 || --updateDepth_ > 0) return;
  std::vector<Change> pending;
  // The queue is emptied before the observer is called, so changes it makes cannot disturb the
  // loop below.
  pending.swap(pending_);
  for (const Change change : pending) Notify(change);
}

const std::string& TextPane::Block(std::size_t i) const {
  return i < lines_.size() ? lines_[i] : kEmptyBlock;
}

void TextPane::EditFromView(std::size_t first, std::size_t removed,
                            std::vector<std::string> blocks) {
  // The empty last block exists only as a flag, so it is made a real line for the view's block
  // numbers to match. In "a\n", typing "b" replaces block 1 and leaves the lines "a" and "b" with
  // no final break.
  if (endsWithBreak_) lines_.emplace_back();
  first = std::min(first, lines_.size());
  // Relies on `first` being limited already, or the subtraction could wrap.
  removed = std::min(removed, lines_.size() - first);
  const auto at = lines_.begin() + static_cast<std::ptrdiff_t>(first);
  lines_.erase(at, at + static_cast<std::ptrdiff_t>(removed));
  lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(first),
                std::make_move_iterator(blocks.begin()), std::make_move_iterator(blocks.end()));
  // The view always holds at least one block, the last one after the final break.
  endsWithBreak_ = lines_.empty() || lines_.back().empty();
  // Turns one empty last block back into the flag; any empty line before it stays a line.
  if (!lines_.empty() && lines_.back().empty()) lines_.pop_back();
  anchor_ = Clamp(anchor_);
  caret_ = Clamp(caret_);
}

std::string TextPane::SelectedText() const {
  const PanePosition start = SelectionStart();
  const PanePosition end = SelectionEnd();
  // Within one line a single substr must cut both ends. Across lines, (0,2) to (2,1) in "abcd",
  // "ef", "gh" gives "cd\nef\ng".
  if (start.line == end.line) {
    return Block(start.line).substr(start.column, end.column - start.column);
  }
  std::string text = Block(start.line).substr(start.column);
  for (std::size_t line = start.line + 1; line < end.line; ++line) {
    text += '\n';
    text += Block(line);
  }
  text += '\n';
  text += Block(end.line).substr(0, end.column);
  return text;
}

void TextPane::Select(PanePosition anchor, PanePosition caret) {
  SelectFromView(anchor, caret);
  Notify(Change::Selection);
}

void TextPane::SelectAll() {
  // The flag is set whenever there are no lines, so there is at least one block and this cannot
  // wrap.
  const std::size_t last = BlockCount() - 1;
  Select({0, 0}, {last, Block(last).size()});
}

void TextPane::SelectFromView(PanePosition anchor, PanePosition caret) {
  anchor_ = Clamp(anchor);
  caret_ = Clamp(caret);
}

std::size_t TextPane::ScreenLineLength(PanePosition at) const {
  at = Clamp(at);
  if (screen_ != nullptr) return screen_->ScreenLineLength(at.line, at.column);
  return CountLeadBytes(Block(at.line));
}

void TextPane::SetWordWrap(bool on) {
  wordWrap_ = on;
  Notify(Change::WordWrap);
}

void TextPane::SetLayout(PaneRect normal, PaneRect expanded) {
  normal_ = normal;
  expanded_ = expanded;
  Notify(Change::Bounds);
}

void TextPane::SetExpanded(bool expanded) {
  isExpanded_ = expanded;
  Notify(Change::Bounds);
}

void TextPane::SetFontFamily(std::string family) {
  fontFamily_ = std::move(family);
  Notify(Change::Font);
}

PanePosition TextPane::Clamp(PanePosition at) const {
  const std::size_t blocks = BlockCount();
  if (at.line >= blocks) at = {blocks - 1, Block(blocks - 1).size()};
  const std::string& block = Block(at.line);
  at.column = std::min(at.column, block.size());
  // Steps back to the start of a UTF-8 character: column 1 inside a two-byte character becomes 0.
  // The end of the block is left alone, as there is no byte to test there.
  while (at.column > 0 && at.column < block.size() && IsContinuationByte(block[at.column])) {
    --at.column;
  }
  return at;
}

void TextPane::TextChanged() {
  anchor_ = {};
  caret_ = {};
  Notify(Change::Text);
}

void TextPane::Notify(Change change) {
  if (updateDepth_ > 0) {
    // A new text replaces any selection the batch made before it.
    if (change == Change::Text) std::erase(pending_, Change::Selection);
    // Each kind is queued once, in order of first arrival. Select, Append, Select inside a batch
    // is delivered as Text, then Selection.
    if (std::find(pending_.begin(), pending_.end(), change) == pending_.end()) {
      pending_.push_back(change);
    }
    return;
  }
  if (observer_) observer_(change);
}

}  // namespace quorvex
