#include "name_index.h"

#include <algorithm>
#include <cstring>

namespace quorvex {
namespace {

constexpr std::uint64_t kSeedA = 0xA0761D6478BD642FULL;
constexpr std::uint64_t kSeedB = 0xE7037ED1A0B428DBULL;

// The two halves of the 128-bit product, folded together.
std::uint64_t Fold(std::uint64_t x, std::uint64_t y) {
  __extension__ using Wide = unsigned __int128;
  const Wide product = static_cast<Wide>(x) * y;
  return static_cast<std::uint64_t>(product) ^ static_cast<std::uint64_t>(product >> 64);
}

}  // namespace

// At most half full, so that a lookup mostly ends at its first probe (a
// third full would double the memory a big forum's index takes, and fresh
// memory costs more than a second probe).
std::size_t NameIndex::TableSize(int names) {
  std::size_t size = 16;
  while (size < static_cast<std::size_t>(names) * 2) size *= 2;
  return size;
}

NameIndex::NameIndex(int capacity) {
  const std::size_t size = TableSize(capacity);
  entries_.resize(size);
  mask_ = size - 1;
}

void NameIndex::Reserve(int names) {
  if (const std::size_t size = TableSize(names); size > entries_.size()) Rebuild(size);
  names_.reserve(static_cast<std::size_t>(names));
}

void NameIndex::Clear() {
  std::fill(entries_.begin(), entries_.end(), Entry{});
  names_.clear();
  text_.clear();
}

void NameIndex::Add(std::string_view name, int slot) {
  if ((names_.size() + 1) * 2 > entries_.size()) Grow();
  const std::uint64_t hash = Hash(name);
  Entry entry{static_cast<std::uint32_t>(hash), slot, kLongName, {}};
  if (name.size() <= kInlineNameBytes) {
    entry.length = static_cast<std::uint32_t>(name.size());
    std::memcpy(entry.bytes, name.data(), name.size());
  }
  Place(hash, entry);
  const auto index = static_cast<std::size_t>(slot);
  if (names_.size() <= index) names_.resize(index + 1);
  Name& known = names_[index];
  // A name held in its entry needs no copy here.
  known = {hash, text_.size(), name.size(),
           name.size() > kInlineNameBytes && name.size() <= kCopiedNameBytes};
  if (known.copied) text_ += name;
}

void NameIndex::Place(std::uint64_t hash, const Entry& entry) {
  std::size_t at = Home(hash);
  while (entries_[at].slot >= 0) at = (at + 1) & mask_;
  entries_[at] = entry;
}

// Every entry is placed again by its name's kept hash.
void NameIndex::Rebuild(std::size_t size) {
  std::vector<Entry> old(size);
  old.swap(entries_);
  mask_ = entries_.size() - 1;
  for (const Entry& entry : old) {
    if (entry.slot >= 0) Place(names_[static_cast<std::size_t>(entry.slot)].hash, entry);
  }
}

std::uint64_t NameIndex::Hash(std::string_view name) {
  // Names are short: the first and last eight bytes (overlapping when the name
  // is shorter than sixteen), then what lies between in sixteen-byte steps,
  // the last step ending where the last eight bytes begin, so that every byte
  // counts ("poster 2004 x" and "poster 2005 x" must not meet); each pair is
  // folded by one wide multiplication.
  const char* p = name.data();
  const std::size_t n = name.size();
  std::uint64_t a = 0;
  std::uint64_t b = 0;
  if (n >= 8) {
    std::memcpy(&a, p, 8);
    std::memcpy(&b, p + n - 8, 8);
  } else if (n >= 4) {
    std::uint32_t x = 0;
    std::uint32_t y = 0;
    std::memcpy(&x, p, 4);
    std::memcpy(&y, p + n - 4, 4);
    a = x;
    b = y;
  } else if (n > 0) {
    a = (std::uint64_t{static_cast<unsigned char>(p[0])} << 16) |
        (std::uint64_t{static_cast<unsigned char>(p[n / 2])} << 8) |
        static_cast<unsigned char>(p[n - 1]);
  }
  std::uint64_t h = Fold(a ^ kSeedA, b ^ kSeedB ^ n);
  if (n > 16) {
    for (std::size_t i = 8; i < n - 8; i += 16) {
      std::uint64_t x = 0;
      std::uint64_t y = 0;
      std::memcpy(&x, p + std::min(i, n - 16), 8);
      std::memcpy(&y, p + std::min(i + 8, n - 16), 8);
      h = Fold(x ^ h, y ^ kSeedB);
    }
  }
  return h;
}

NameIndex::ProbeLengths NameIndex::Probes() const {
  ProbeLengths probes;
  if (names_.empty()) return probes;
  std::size_t total = 0;
  for (std::size_t at = 0; at < entries_.size(); ++at) {
    if (entries_[at].slot < 0) continue;
    const std::uint64_t hash = names_[static_cast<std::size_t>(entries_[at].slot)].hash;
    const std::size_t length = ((at - Home(hash)) & mask_) + 1;
    total += length;
    probes.longest = std::max(probes.longest, length);
  }
  probes.mean = static_cast<double>(total) / static_cast<double>(names_.size());
  return probes;
}

}  // namespace quorvex
