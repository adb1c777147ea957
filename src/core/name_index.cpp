#include "name_index.h"

#include <algorithm>
#include <cstring>

namespace quorvex {
namespace {

constexpr std::uint64_t kMultiplier = 0x9E3779B97F4A7C15ULL;

std::uint64_t Mix(std::uint64_t h, std::uint64_t word) {
  h = (h ^ word) * kMultiplier;
  return h ^ (h >> 29);
}

}  // namespace

NameIndex::NameIndex(int capacity) {
  // At most a third full, so that a lookup nearly always ends at its first probe.
  std::size_t size = 16;
  while (size < static_cast<std::size_t>(capacity) * 3) size *= 2;
  entries_.resize(size);
  mask_ = size - 1;
  spans_.reserve(static_cast<std::size_t>(capacity));
}

void NameIndex::Clear() {
  std::fill(entries_.begin(), entries_.end(), Entry{});
  spans_.clear();
  names_.clear();
}

int NameIndex::Find(std::string_view name) const {
  const std::uint64_t hash = Hash(name);
  for (std::size_t at = Home(hash);; at = (at + 1) & mask_) {
    const Entry& entry = entries_[at];
    if (entry.slot < 0) return -1;
    if (entry.hash == static_cast<std::uint32_t>(hash) && NameOf(entry.slot) == name) {
      return entry.slot;
    }
  }
}

void NameIndex::Add(std::string_view name, int slot) {
  const std::uint64_t hash = Hash(name);
  std::size_t at = Home(hash);
  while (entries_[at].slot >= 0) at = (at + 1) & mask_;
  entries_[at] = {static_cast<std::uint32_t>(hash), slot};
  const auto index = static_cast<std::size_t>(slot);
  if (spans_.size() <= index) spans_.resize(index + 1);
  spans_[index] = {names_.size(), name.size()};
  names_ += name;
}

std::string_view NameIndex::NameOf(int slot) const {
  const Span span = spans_[static_cast<std::size_t>(slot)];
  return std::string_view(names_).substr(span.offset, span.length);
}

std::uint64_t NameIndex::Hash(std::string_view name) {
  std::uint64_t h = Mix(kMultiplier, name.size());
  const char* p = name.data();
  std::size_t left = name.size();
  for (; left >= 8; left -= 8, p += 8) {
    std::uint64_t word = 0;
    std::memcpy(&word, p, 8);
    h = Mix(h, word);
  }
  std::uint64_t tail = 0;
  if (left > 0) std::memcpy(&tail, p, left);
  return Mix(h, tail) * kMultiplier;
}

}  // namespace quorvex
