/*
 * Resolves a row number to a poster record or a heading through one vector of entries, where the
 * sign tells the two apart. AppendField writes heading cells itself and passes poster rows to the
 * render function, with Slot and Poster doing the range checks.
 */
#include "lists/poster_rows.h"

#include <utility>

namespace quorvex {

PosterRows::PosterRows(std::shared_ptr<const PosterStats> stats, std::vector<int> entries,
                       Render render, std::vector<std::vector<std::string>> headings)
    : stats_(std::move(stats)),
      entries_(std::move(entries)),
      render_(std::move(render)),
      headings_(std::move(headings)) {}

int PosterRows::Slot(std::size_t row) const {
  if (row >= entries_.size()) return -1;
  const int entry = entries_[row];
  // Headings and slots at or past the poster count both give -1, which Poster turns into null.
  return entry >= 0 && entry < stats_->PosterTable.PosterCount() ? entry : -1;
}

const TPostrecord* PosterRows::Poster(std::size_t row) const {
  const int slot = Slot(row);
  return slot < 0 ? nullptr : &stats_->PosterTable[slot];
}

void PosterRows::AppendField(std::size_t row, int field, std::string& out) const {
  if (row >= entries_.size() || field < 0) return;
  const int entry = entries_[row];
  if (entry < 0) {
    // Entry -1 gives heading 0 and entry -3 heading 2. A missing heading or cell appends nothing.
    const auto k = static_cast<std::size_t>(-1 - entry);
    if (k < headings_.size() && static_cast<std::size_t>(field) < headings_[k].size()) {
      out += headings_[k][static_cast<std::size_t>(field)];
    }
    return;
  }
  if (const TPostrecord* record = Poster(row)) render_(*record, row, field, out);
}

}  // namespace quorvex
