/*
 * Serves the rows of a multi-column list box from a shared, read-only source and keeps the
 * selection flags, focused row and header sections beside it. Clear and Reverse go through
 * SetRows, which swaps the source and resets the state tied to the old row numbers. New rows,
 * selection changes made here and new sections reach the view through Notify. It calls the
 * observer at once or, inside BeginUpdate/EndUpdate, sets one flag per kind for the outermost
 * EndUpdate to deliver.
 */
#include "text_list.h"

#include <algorithm>
#include <utility>

namespace quorvex {
namespace {

constexpr char kLineDelimiter = ';';

// One shared empty source, made on the first call. It stands in for a null source, so Count() can
// use rows_ without a check.
std::shared_ptr<const ListRows> NoRows() {
  static const std::shared_ptr<const ListRows> none =
      std::make_shared<TextRows>(std::vector<std::vector<std::string>>{});
  return none;
}

// Another source's rows from the last to the first.
class ReversedRows : public ListRows {
 public:
  explicit ReversedRows(std::shared_ptr<const ListRows> rows) : rows_(std::move(rows)) {}
  std::size_t Count() const override { return rows_->Count(); }
  void AppendField(std::size_t row, int field, std::string& out) const override {
    rows_->AppendField(Mirror(row), field, out);
  }
  int Slot(std::size_t row) const override { return rows_->Slot(Mirror(row)); }
  const TPostrecord* Poster(std::size_t row) const override { return rows_->Poster(Mirror(row)); }

 private:
  // With 5 rows, row 0 maps to 4 and row 4 to 0. The row must be below Count(), or the unsigned
  // subtraction wraps; TextList's readers check that before they ask the source.
  std::size_t Mirror(std::size_t row) const { return rows_->Count() - 1 - row; }

  std::shared_ptr<const ListRows> rows_;
};

}  // namespace

void TextRows::AppendField(std::size_t row, int field, std::string& out) const {
  // Rows may hold fewer fields than the list has columns; a field past the end of its row adds
  // nothing.
  if (row >= rows_.size() || field < 0) return;
  const std::vector<std::string>& fields = rows_[row];
  if (static_cast<std::size_t>(field) < fields.size()) out += fields[static_cast<std::size_t>(field)];
}

TextList::TextList(int fieldCount) : fieldCount_(fieldCount), rows_(NoRows()) {
  // A negative count is raised to 0 first, as the cast would turn it into a huge size.
  sections_.resize(static_cast<std::size_t>(std::max(fieldCount, 0)));
}

std::string TextList::Field(std::size_t row, int field) const {
  std::string text;
  if (row < Count()) rows_->AppendField(row, field, text);
  return text;
}

void TextList::AppendLine(std::size_t row, std::string& out) const {
  if (row >= Count()) return;
  for (int field = 0; field < fieldCount_; ++field) {
    // Empty fields keep their delimiters, so "a", "" and "c" give "a;;c".
    if (field > 0) out += kLineDelimiter;
    rows_->AppendField(row, field, out);
  }
}

std::string TextList::Line(std::size_t row) const {
  std::string line;
  AppendLine(row, line);
  return line;
}

std::vector<std::string> TextList::Lines() const {
  std::vector<std::string> lines;
  lines.reserve(Count());
  for (std::size_t row = 0; row < Count(); ++row) lines.push_back(Line(row));
  return lines;
}

void TextList::Clear() {
  SetRows(NoRows());
}

void TextList::Reverse() {
  // Wraps the current source instead of copying its rows; a second Reverse wraps the wrapper and
  // so restores the order.
  SetRows(std::make_shared<ReversedRows>(rows_));
}

void TextList::SetRows(std::shared_ptr<const ListRows> rows) {
  rows_ = rows ? std::move(rows) : NoRows();
  selected_.assign(Count(), false);
  itemIndex_ = -1;
  Notify(Change::Lines);
}

void TextList::SetSelected(std::size_t i, bool selected) {
  if (i >= Count()) return;
  // Flags sized for another row count are dropped, which also keeps the index below within range.
  if (selected_.size() != Count()) selected_.assign(Count(), false);
  if (selected_[i] == selected) return;
  selected_[i] = selected;
  Notify(Change::Selection);
}

void TextList::ClearSelection() {
  if (SelectedCount() == 0) return;
  selected_.assign(Count(), false);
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
  // The flags are taken and cleared before the observer runs, so a batch it opens itself starts
  // with none pending.
  const bool lines = std::exchange(pendingLines_, false);
  const bool selection = std::exchange(pendingSelection_, false);
  const bool headers = std::exchange(pendingHeaders_, false);
  if (lines) Notify(Change::Lines);
  // A Lines notification covers the selection too, so the view must read the flags again when it
  // gets one.
  if (selection && !lines) Notify(Change::Selection);
  if (headers) Notify(Change::Headers);
}

// SetItemIndex stores its value unchecked, so the range is tested here: index 7 in a list of 3
// rows gives 0.
int TextList::ItemIndex() const {
  if (itemIndex_ >= 0 && static_cast<std::size_t>(itemIndex_) < Count()) return itemIndex_;
  return Count() == 0 ? -1 : 0;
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
