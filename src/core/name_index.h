#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace quorvex {

// Finds a poster's slot by name in constant time: an open-addressing hash
// table of slot numbers beside the poster table. The names themselves stay in
// the table; `nameOf(slot)` reads them back to confirm a match.
class NameIndex {
 public:
  explicit NameIndex(int capacity);

  void Clear();

  template <typename NameOf>
  int Find(std::string_view name, NameOf nameOf) const {
    const std::uint64_t hash = Hash(name);
    for (std::size_t at = Home(hash);; at = (at + 1) & mask_) {
      const Entry& entry = entries_[at];
      if (entry.slot < 0) return -1;
      if (entry.hash == static_cast<std::uint32_t>(hash) && nameOf(entry.slot) == name) {
        return entry.slot;
      }
    }
  }

  // Records a name that Find did not find.
  void Add(std::string_view name, int slot);

 private:
  struct Entry {
    std::uint32_t hash = 0;
    std::int32_t slot = -1;
  };

  static std::uint64_t Hash(std::string_view name);
  std::size_t Home(std::uint64_t hash) const { return static_cast<std::size_t>(hash >> 40) & mask_; }

  std::vector<Entry> entries_;
  std::size_t mask_ = 0;
};

}  // namespace quorvex
