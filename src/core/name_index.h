#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quorvex {

// Finds a poster's slot by name in constant time: an open-addressing hash
// table of slot numbers, with its own compact copy of the names, so that a
// lookup touches a few small arrays that stay in the cache rather than the
// poster records themselves. Slots are numbered from 0 in the order names are
// added; the table grows when it is a third full.
class NameIndex {
 public:
  // Room for `capacity` names before it first grows.
  explicit NameIndex(int capacity);

  void Clear();
  // The slot holding exactly this name, or -1.
  int Find(std::string_view name) const;
  // Records a name that Find did not find, as the next slot.
  void Add(std::string_view name, int slot);
  int Count() const { return static_cast<int>(spans_.size()); }

 private:
  struct Entry {
    std::uint32_t hash = 0;
    std::int32_t slot = -1;
  };
  struct Span {
    std::size_t offset = 0;
    std::size_t length = 0;
  };

  static std::uint64_t Hash(std::string_view name);
  void Place(std::uint64_t hash, int slot);
  void Grow();
  std::size_t Home(std::uint64_t hash) const {
    return static_cast<std::size_t>(hash >> 40) & mask_;
  }

  std::vector<Entry> entries_;
  std::size_t mask_ = 0;
  std::vector<Span> spans_;  // by slot: where its name lies in names_
  std::string names_;
};

}  // namespace quorvex
