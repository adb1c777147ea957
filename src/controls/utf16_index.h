#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "core/text_lines.h"

namespace quorvex {

// Where the page editor's positions (bytes) fall among the UTF-16 units that
// Qt and screen readers count (see editor_utf16.h), for a text of any size.
// Counting from the start at every question would read hundreds of megabytes
// for each move of the caret, so the index keeps checkpoints: the units before
// a position about every kSpacing bytes. They are found lazily, only as far as
// the questions reach, and each edit recounts the stretch it falls in and
// moves the checkpoints after it along. A question then counts at most about
// one stretch, and an edit about two stretches and what it inserts.
class Utf16Index {
 public:
  static constexpr std::size_t kSpacing = std::size_t{32} << 10;

  // The index reads the lines it is given, which must outlive it.
  explicit Utf16Index(const TextLines& lines);

  // The units before `offset` (a position of the editor; beyond the end, the end).
  std::size_t UnitsAt(std::size_t offset) const;
  // The position `units` units from the start: inside a surrogate pair, the
  // start of its character; beyond the end, the end.
  std::size_t OffsetAt(std::size_t units) const;
  // The units of the whole text: counted once, then kept up to date.
  std::size_t Total() const;
  // The same, but only when it is known without counting. Until Edited or
  // Reset hears of a change of the text, this is the total from before it.
  std::optional<std::size_t> KnownTotal() const;

  // `removed` bytes at `pos` have become `inserted` bytes.
  void Edited(std::size_t pos, std::size_t removed, std::size_t inserted);
  // The whole text has been replaced.
  void Reset();

 private:
  struct Checkpoint {
    std::size_t offset = 0;
    std::size_t units = 0;
  };

  std::string_view Text() const { return lines_.Text(); }
  // The position about kSpacing bytes after `from` where the next checkpoint goes.
  std::size_t NextStop(std::size_t from) const;
  void AddCheckpoint() const;
  // The last checkpoint at or before `offset`, with checkpoints found that far.
  const Checkpoint& CheckpointBefore(std::size_t offset) const;
  // The last checkpoint whose units are at most `units`, found that far.
  const Checkpoint& CheckpointBeforeUnits(std::size_t units) const;
  // Counts text[from.offset, to) afresh, with checkpoints on the way.
  std::vector<Checkpoint> Recount(Checkpoint from, std::size_t to, std::size_t& units) const;

  const TextLines& lines_;
  // Never empty: the first is the start of the text. Found on demand, hence mutable.
  mutable std::vector<Checkpoint> checkpoints_;
  // Whether the last checkpoint is the end of the text.
  mutable bool complete_;
};

}  // namespace quorvex
