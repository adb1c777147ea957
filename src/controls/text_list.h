#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace quorvex {

// A header section of a multi-column list: caption and width in pixels.
struct HeaderSection {
  std::string caption;
  int width = 0;
};

// The list box that the logic drives: ordered text lines of ';'-separated
// fields, a sorted mode in list text order, a selected flag per line and header
// sections. The window only draws it and forwards clicks.
class TextList {
 public:
  enum class Change { Lines, Selection, Headers };
  using Observer = std::function<void(Change)>;

  explicit TextList(int sectionCount = 0);

  std::size_t Count() const { return lines_.size(); }
  bool Empty() const { return lines_.empty(); }
  const std::string& Line(std::size_t i) const { return lines_[i]; }
  const std::vector<std::string>& Lines() const { return lines_; }

  void Clear();
  // In sorted mode the line goes to its place in list text order (after equal lines).
  void Add(std::string line);
  // Adds many lines at once; in sorted mode the result is the same as adding them one by one.
  void AddLines(std::vector<std::string> lines);
  void Insert(std::size_t index, std::string line);
  void Replace(std::size_t i, std::string line);
  // Replaces every line by a copy of another list's lines, in order.
  void Assign(const TextList& other);
  void SetLines(std::vector<std::string> lines);
  // Turns the lines from `from` up to `to` round in place (sorted mode off).
  void ReverseRange(std::size_t from, std::size_t to);
  void Reverse() { ReverseRange(0, Count()); }

  bool Sorted() const { return sorted_; }
  // Switching the sorted mode on re-sorts the lines; switching it off keeps their order.
  void SetSorted(bool sorted);

  // Every replace, insert or re-sort clears the selected flags.
  bool IsSelected(std::size_t i) const { return i < selected_.size() && selected_[i]; }
  void SetSelected(std::size_t i, bool selected);
  void ClearSelection();
  std::size_t SelectedCount() const;

  // The focused line, the one the user last clicked: the first line while no
  // line has been clicked since the lines last changed, -1 for an empty list.
  int ItemIndex() const;
  // The view reports a click; a line outside the list means no click.
  void SetItemIndex(int index) { itemIndex_ = index; }

  int SectionCount() const { return static_cast<int>(sections_.size()); }
  // Sections are numbered from 0 here; the program's captions name them.
  const HeaderSection& Section(int k) const { return sections_[static_cast<std::size_t>(k)]; }
  void SetSection(int k, HeaderSection section);
  void SetSections(std::vector<HeaderSection> sections);

  // The window reports a click on header section k; the owner decides what it does.
  void SetHeaderClickHandler(std::function<void(const HeaderSection&)> handler);
  void HeaderClick(int k);

  // Notifications for the view; BeginUpdate/EndUpdate fold a batch into one.
  void SetObserver(Observer observer);
  void BeginUpdate();
  void EndUpdate();

 private:
  void Notify(Change change);
  void LinesChanged();
  void SortLines();

  std::vector<std::string> lines_;
  std::vector<bool> selected_;
  std::vector<HeaderSection> sections_;
  bool sorted_ = false;
  int itemIndex_ = -1;
  std::function<void(const HeaderSection&)> headerClick_;
  Observer observer_;
  int updateDepth_ = 0;
  bool pendingLines_ = false;
  bool pendingSelection_ = false;
  bool pendingHeaders_ = false;
};

}  // namespace quorvex
