#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace quorvex {

struct TPostrecord;

// A header section of a multi-column list: caption and width in pixels.
struct HeaderSection {
  std::string caption;
  int width = 0;
};

// Where a list's rows come from: how many there are, the text of each field,
// and the poster (table slot) each row stands for. A list of posters renders
// its rows from the records on demand; nothing is kept as text to be read
// back.
class ListRows {
 public:
  virtual ~ListRows() = default;
  virtual std::size_t Count() const = 0;
  // Appends the text of field `field` (from 0) of row `row`.
  virtual void AppendField(std::size_t row, int field, std::string& out) const = 0;
  // The table slot of the poster on the row; -1 for a row of no poster (a heading).
  virtual int Slot(std::size_t row) const = 0;
  // The record of the poster on the row, as the rows were made from it; none
  // for a row of no poster.
  virtual const TPostrecord* Poster(std::size_t /*row*/) const { return nullptr; }

 protected:
  ListRows() = default;
  ListRows(const ListRows&) = default;
  ListRows& operator=(const ListRows&) = default;
};

// Rows of fixed texts, no poster on any.
class TextRows : public ListRows {
 public:
  explicit TextRows(std::vector<std::vector<std::string>> rows) : rows_(std::move(rows)) {}
  std::size_t Count() const override { return rows_.size(); }
  void AppendField(std::size_t row, int field, std::string& out) const override;
  int Slot(std::size_t /*row*/) const override { return -1; }

 private:
  std::vector<std::vector<std::string>> rows_;
};

// The list box that the logic drives: rows of fields shown in columns under
// header sections, a selected flag per row and the focused row. The window
// only draws it and forwards clicks. A row's line is its fields joined by
// ';', as the list is copied and printed.
class TextList {
 public:
  enum class Change { Lines, Selection, Headers };
  using Observer = std::function<void(Change)>;

  // `fieldCount` fields a row, the list's columns.
  explicit TextList(int fieldCount);

  std::size_t Count() const { return rows_->Count(); }
  bool Empty() const { return Count() == 0; }
  int FieldCount() const { return fieldCount_; }
  // Field `field` (from 0) of a row.
  std::string Field(std::size_t row, int field) const;
  void AppendField(std::size_t row, int field, std::string& out) const {
    if (row < Count()) rows_->AppendField(row, field, out);
  }
  void AppendLine(std::size_t row, std::string& out) const;
  std::string Line(std::size_t row) const;
  std::vector<std::string> Lines() const;
  // The poster on a row: its slot (-1 for none) and its record (none for none).
  int Slot(std::size_t row) const { return row < Count() ? rows_->Slot(row) : -1; }
  const TPostrecord* Poster(std::size_t row) const {
    return row < Count() ? rows_->Poster(row) : nullptr;
  }

  void Clear();
  // The same rows from the last to the first.
  void Reverse();
  // The list shows these rows; the selection and the focused row go.
  void SetRows(std::shared_ptr<const ListRows> rows);
  const std::shared_ptr<const ListRows>& Rows() const { return rows_; }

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

  int fieldCount_;
  std::shared_ptr<const ListRows> rows_;
  std::vector<bool> selected_;
  std::vector<HeaderSection> sections_;
  int itemIndex_ = -1;
  std::function<void(const HeaderSection&)> headerClick_;
  Observer observer_;
  int updateDepth_ = 0;
  bool pendingLines_ = false;
  bool pendingSelection_ = false;
  bool pendingHeaders_ = false;
};

}  // namespace quorvex
