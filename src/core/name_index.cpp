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
}

void NameIndex::Clear() { std::fill(entries_.begin(), entries_.end(), Entry{}); }

void NameIndex::Add(std::string_view name, int slot) {
  const std::uint64_t hash = Hash(name);
  std::size_t at = Home(hash);
  while (entries_[at].slot >= 0) at = (at + 1) & mask_;
  entries_[at] = {static_cast<std::uint32_t>(hash), slot};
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
