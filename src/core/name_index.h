#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace quorvex {

// Finds a poster's slot by name in constant time: an open-addressing hash
// table of slot numbers. A name of up to kInlineNameBytes is held in its entry
// itself, so that looking it up reads one small entry, most often one cache
// line, while a long paste streams through the cache. Longer names have a
// compact copy of their own; a name longer than kCopiedNameBytes is not
// copied (a name may be as long as a page): Find asks its owner for it.
// Slots are numbered from 0 in the order names are added; the table grows
// when it is half full.
class NameIndex {
 public:
  static constexpr std::size_t kCopiedNameBytes = 256;
  static constexpr std::size_t kInlineNameBytes = 20;

  NameIndex() : NameIndex(16) {}
  // Room for `capacity` names before it first grows.
  explicit NameIndex(int capacity);

  void Clear();
  // Room for `names` names in all, made at once rather than by doubling.
  void Reserve(int names);
  // The slot holding exactly this name, or -1. `nameOf(slot)` gives the name
  // of a slot whose name was too long to copy.
  template <typename NameOf>
  int Find(std::string_view name, const NameOf& nameOf) const {
    return Find(name, Hash(name), nameOf);
  }
  // The same with the name's Hash worked out already.
  template <typename NameOf>
  int Find(std::string_view name, std::uint64_t hash, const NameOf& nameOf) const;
  // Asks the processor to fetch the entry a name of this hash looks at first,
  // so that lookups of several names can wait for memory at once.
  void Prefetch(std::uint64_t hash) const { __builtin_prefetch(&entries_[Home(hash)]); }
  static std::uint64_t Hash(std::string_view name);
  // Records a name that Find did not find, as the next slot.
  void Add(std::string_view name, int slot);
  int Count() const { return static_cast<int>(names_.size()); }

  // How far the names lie from where their hash points: the mean and the
  // longest number of entries a lookup of a known name reads.
  struct ProbeLengths {
    double mean = 0;
    std::size_t longest = 0;
  };
  ProbeLengths Probes() const;

 private:
  // An entry's length of a name longer than kInlineNameBytes.
  static constexpr std::uint32_t kLongName = 0xFFFFFFFFU;
  struct alignas(32) Entry {
    std::uint32_t hash = 0;
    std::int32_t slot = -1;
    std::uint32_t length = 0;              // or kLongName
    char bytes[kInlineNameBytes] = {};     // the name, when it fits
  };
  static_assert(sizeof(Entry) == 32);
  // Where a slot's name lies in text_, or its length alone when it was not copied.
  struct Name {
    std::uint64_t hash = 0;
    std::size_t offset = 0;
    std::size_t length = 0;
    bool copied = false;
  };

  static bool SameBytes(const char* a, const char* b, std::size_t n);
  void Place(std::uint64_t hash, const Entry& entry);
  void Grow() { Rebuild(entries_.size() * 2); }
  // Places every entry again in a table of `size` entries (a power of two).
  void Rebuild(std::size_t size);
  static std::size_t TableSize(int names);
  std::size_t Home(std::uint64_t hash) const {
    return static_cast<std::size_t>(hash >> 40) & mask_;
  }

  std::vector<Entry> entries_;
  std::size_t mask_ = 0;
  std::vector<Name> names_;  // by slot
  std::string text_;
};

namespace name_index_detail {

// Whether the first and the last sizeof(Word) bytes of two runs of `n` bytes
// are equal (which covers every byte when n is at most twice that).
template <typename Word>
bool SameEnds(const char* a, const char* b, std::size_t n) {
  Word headA = 0, headB = 0, tailA = 0, tailB = 0;
  std::memcpy(&headA, a, sizeof(Word));
  std::memcpy(&headB, b, sizeof(Word));
  std::memcpy(&tailA, a + n - sizeof(Word), sizeof(Word));
  std::memcpy(&tailB, b + n - sizeof(Word), sizeof(Word));
  return ((headA ^ headB) | (tailA ^ tailB)) == 0;
}

}  // namespace name_index_detail

// Whether two runs of `n` bytes are equal; names are short, so up to
// twenty-four bytes are compared as overlapping words without a call. Inline,
// with Find, for a lookup is made at nearly every post.
inline bool NameIndex::SameBytes(const char* a, const char* b, std::size_t n) {
  using name_index_detail::SameEnds;
  if (n > 24) return std::memcmp(a, b, n) == 0;
  if (n > 16) return SameEnds<std::uint64_t>(a, b, 16) && SameEnds<std::uint64_t>(a, b, n);
  if (n >= 8) return SameEnds<std::uint64_t>(a, b, n);
  if (n >= 4) return SameEnds<std::uint32_t>(a, b, n);
  for (std::size_t i = 0; i < n; ++i) {
    if (a[i] != b[i]) return false;
  }
  return true;
}

template <typename NameOf>
[[gnu::always_inline]] inline int NameIndex::Find(std::string_view name, std::uint64_t hash,
                                                  const NameOf& nameOf) const {
  const auto hash32 = static_cast<std::uint32_t>(hash);
  const bool inlined = name.size() <= kInlineNameBytes;
  const auto length = inlined ? static_cast<std::uint32_t>(name.size()) : kLongName;
  for (std::size_t at = Home(hash);; at = (at + 1) & mask_) {
    const Entry& entry = entries_[at];
    if (entry.slot < 0) return -1;
    if (entry.hash != hash32 || entry.length != length) continue;
    if (inlined) {
      if (SameBytes(entry.bytes, name.data(), name.size())) return entry.slot;
      continue;
    }
    const Name& known = names_[static_cast<std::size_t>(entry.slot)];
    if (known.length != name.size()) continue;
    if (known.copied) {
      if (SameBytes(text_.data() + known.offset, name.data(), known.length)) return entry.slot;
    } else if (known.hash == hash && nameOf(entry.slot) == name) {
      return entry.slot;
    }
  }
}

}  // namespace quorvex
