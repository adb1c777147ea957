/*
 * Converts between byte offsets and UTF-16 unit counts using an ordered list of checkpoints, each
 * pairing an offset with the units before it. A query extends the list as far as it needs, finds
 * the last checkpoint not past its target by binary search and counts on from there. Edited
 * recounts from the current text, so it must be called after the text has changed. Queries are
 * const but may grow the list, which ends the life of earlier Checkpoint references.
 */
#include "controls/utf16_index.h"

#include <algorithm>
#include <iterator>

#include "controls/editor_utf16.h"

namespace quorvex {

Utf16Index::Utf16Index(const TextLines& lines)
    : lines_(lines), checkpoints_{Checkpoint{}}, complete_(lines.Text().empty()) {}

std::size_t Utf16Index::UnitsAt(std::size_t offset) const {
  offset = std::min(offset, Text().size());
  const Checkpoint& from = CheckpointBefore(offset);
  // From a checkpoint at offset 32768 with 30000 units, offset 32778 needs only 10 bytes counted;
  // if they are ASCII the answer is 30010.
  return from.units + Utf16Length(Text(), from.offset, offset);
}

std::size_t Utf16Index::OffsetAt(std::size_t units) const {
  const Checkpoint& from = CheckpointBeforeUnits(units);
  return SkipUtf16(Text(), from.offset, Text().size(), units - from.units).offset;
}

std::size_t Utf16Index::Total() const {
  return CheckpointBefore(Text().size()).units;
}

std::optional<std::size_t> Utf16Index::KnownTotal() const {
  if (!complete_) return std::nullopt;
  return checkpoints_.back().units;
}

void Utf16Index::Reset() {
  checkpoints_.assign(1, Checkpoint{});
  complete_ = Text().empty();
}

// Checkpoints before `pos` keep their counts, as the bytes before them stay.
// The first one past the removed bytes keeps the bytes around it, so it stays
// where the editor can stand; the stretch between the two is counted again,
// and that one and every later one move by the change in bytes and units.
void Utf16Index::Edited(std::size_t pos, std::size_t removed, std::size_t inserted) {
  // The search skips the first checkpoint, so there is one to start from even when `pos` is 0.
  // With checkpoints at 0, 32768, 65536 and 98304, removing 32768 bytes at 32768 drops the middle
  // two and recounts from 0 to the moved last one.
  const auto before = std::lower_bound(
      checkpoints_.begin() + 1, checkpoints_.end(), pos,
      [](const Checkpoint& checkpoint, std::size_t at) { return checkpoint.offset < at; });
  const auto after = std::upper_bound(
      before, checkpoints_.end(), pos + removed,
      [](std::size_t at, const Checkpoint& checkpoint) { return at < checkpoint.offset; });
  const Checkpoint start = *std::prev(before);
  if (after == checkpoints_.end()) {
    // Nothing known beyond the edit: found again when asked.
    checkpoints_.erase(before, checkpoints_.end());
    complete_ = false;
    return;
  }
  // Saved now because the loop below overwrites this checkpoint too. If its units go from 50 to
  // 53, a later one goes from 80 to 83.
  const std::size_t oldUnits = after->units;
  const std::size_t end = after->offset - removed + inserted;
  std::size_t units = 0;
  const std::vector<Checkpoint> counted = Recount(start, end, units);
  for (auto moved = after; moved != checkpoints_.end(); ++moved) {
    moved->offset = moved->offset - removed + inserted;
    moved->units = moved->units - oldUnits + units;
  }
  // Erasing comes after the move, as it invalidates `after`.
  const auto kept = checkpoints_.erase(before, after);
  checkpoints_.insert(kept, counted.begin(), counted.end());
}

std::size_t Utf16Index::NextStop(std::size_t from) const {
  return PositionFrom(Text(), from + kSpacing);
}

void Utf16Index::AddCheckpoint() const {
  const Checkpoint last = checkpoints_.back();
  const std::size_t stop = NextStop(last.offset);
  checkpoints_.push_back({stop, last.units + Utf16Length(Text(), last.offset, stop)});
  // Reaching the end makes the last checkpoint's units the total, which KnownTotal may then
  // report.
  complete_ = stop == Text().size();
}

const Utf16Index::Checkpoint& Utf16Index::CheckpointBefore(std::size_t offset) const {
  while (checkpoints_.back().offset < offset && !complete_) AddCheckpoint();
  const auto after = std::upper_bound(
      checkpoints_.begin(), checkpoints_.end(), offset,
      [](std::size_t at, const Checkpoint& checkpoint) { return at < checkpoint.offset; });
  return *std::prev(after);
}

const Utf16Index::Checkpoint& Utf16Index::CheckpointBeforeUnits(std::size_t units) const {
  while (checkpoints_.back().units <= units && !complete_) AddCheckpoint();
  // The first checkpoint has 0 units, so the result is past the beginning and std::prev is valid.
  const auto after = std::upper_bound(
      checkpoints_.begin(), checkpoints_.end(), units,
      [](std::size_t at, const Checkpoint& checkpoint) { return at < checkpoint.units; });
  return *std::prev(after);
}

std::vector<Utf16Index::Checkpoint> Utf16Index::Recount(Checkpoint from, std::size_t to,
                                                        std::size_t& units) const {
  std::vector<Checkpoint> counted;
  // Stops short of `to`, where the caller keeps its own checkpoint, so none is added twice.
  for (std::size_t stop = NextStop(from.offset); stop < to; stop = NextStop(stop)) {
    from = {stop, from.units + Utf16Length(Text(), from.offset, stop)};
    counted.push_back(from);
  }
  // Counts from the start of the text, since `from.units` carries everything before the stretch.
  units = from.units + Utf16Length(Text(), from.offset, to);
  return counted;
}

}  // namespace quorvex
