#include "text_list.h"

#include <algorithm>
#include <utility>

#include "core/list_order.h"

namespace quorvex {

TextList::TextList(int sectionCount) : sections_(static_cast<std::size_t>(sectionCount)) {}

void TextList::Clear() {
  lines_.clear();
  LinesChanged();
}

void TextList::Add(std::string line) {
  if (sorted_) {
    const auto at = std::upper_bound(
        lines_.begin(), lines_.end(), line,
        [](const std::string& a, const std::string& b) { return ListTextLess(a, b); });
    lines_.insert(at, std::move(line));
  } else {
    lines_.push_back(std::move(line));
  }
  LinesChanged();
}

void TextList::AddLines(std::vector<std::string> lines) {
  lines_.reserve(lines_.size() + lines.size());
  for (std::string& line : lines) lines_.push_back(std::move(line));
  // A stable sort places each line after its equals, as adding them one by one does.
  if (sorted_) SortLines();
  LinesChanged();
}

void TextList::Insert(std::size_t index, std::string line) {
  index = std::min(index, lines_.size());
  lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(index), std::move(line));
  LinesChanged();
}

void TextList::Replace(std::size_t i, std::string line) {
  if (i >= lines_.size()) return;
  lines_[i] = std::move(line);
  LinesChanged();
}

void TextList::Assign(const TextList& other) {
  if (&other == this) return;
  SetLines(other.lines_);
}

void TextList::SetLines(std::vector<std::string> lines) {
  lines_ = std::move(lines);
  if (sorted_) SortLines();
  LinesChanged();
}

void TextList::ReverseRange(std::size_t from, std::size_t to) {
  to = std::min(to, lines_.size());
  if (from >= to) return;
  std::reverse(lines_.begin() + static_cast<std::ptrdiff_t>(from),
               lines_.begin() + static_cast<std::ptrdiff_t>(to));
  LinesChanged();
}

void TextList::SetSorted(bool sorted) {
  if (sorted == sorted_) return;
  sorted_ = sorted;
  if (sorted_) {
    SortLines();
    LinesChanged();
  }
}

void TextList::SortLines() {
  SortListText(lines_);
}

void TextList::SetSelected(std::size_t i, bool selected) {
  if (i >= lines_.size()) return;
  if (selected_.size() != lines_.size()) selected_.assign(lines_.size(), false);
  if (selected_[i] == selected) return;
  selected_[i] = selected;
  Notify(Change::Selection);
}

void TextList::ClearSelection() {
  if (SelectedCount() == 0) return;
  selected_.assign(lines_.size(), false);
  Notify(Change::Selection);
}

std::size_t TextList::SelectedCount() const {
  return static_cast<std::size_t>(std::count(selected_.begin(), selected_.end(), true));
}

void TextList::SetSection(int k, HeaderSection section) {
  if (k < 0 || k >= SectionCount()) return;
  sections_[static_cast<std::size_t>(k)] = std::move(section);
  Notify(Change::Headers);
}

void TextList::SetSections(std::vector<HeaderSection> sections) {
  sections_ = std::move(sections);
  Notify(Change::Headers);
}

void TextList::SetHeaderClickHandler(std::function<void(const HeaderSection&)> handler) {
  headerClick_ = std::move(handler);
}

void TextList::HeaderClick(int k) {
  if (k < 0 || k >= SectionCount() || !headerClick_) return;
  // A copy: the handler may rename the sections it was called for.
  const HeaderSection section = sections_[static_cast<std::size_t>(k)];
  headerClick_(section);
}

void TextList::SetObserver(Observer observer) {
  observer_ = std::move(observer);
}

void TextList::BeginUpdate() {
  ++updateDepth_;
}

void TextList::EndUpdate() {
  if (updateDepth_ == 0) return;
  if (--updateDepth_ > 0) return;
  const bool lines = std::exchange(pendingLines_, false);
  const bool selection = std::exchange(pendingSelection_, false);
  const bool headers = std::exchange(pendingHeaders_, false);
  if (lines) Notify(Change::Lines);
  if (selection && !lines) Notify(Change::Selection);
  if (headers) Notify(Change::Headers);
}

int TextList::ItemIndex() const {
  if (itemIndex_ >= 0 && static_cast<std::size_t>(itemIndex_) < lines_.size()) return itemIndex_;
  return lines_.empty() ? -1 : 0;
}

void TextList::LinesChanged() {
  selected_.assign(lines_.size(), false);
  itemIndex_ = -1;
  Notify(Change::Lines);
}

void TextList::Notify(Change change) {
  if (updateDepth_ > 0) {
    switch (change) {
      case Change::Lines:
        pendingLines_ = true;
        break;
      case Change::Selection:
        pendingSelection_ = true;
        break;
      case Change::Headers:
        pendingHeaders_ = true;
        break;
    }
    return;
  }
  if (observer_) observer_(change);
}

}  // namespace quorvex
