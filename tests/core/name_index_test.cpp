#include "core/name_index.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quorvex {
namespace {

// Names of every length up to 40 and around the longest name the index
// copies, and for each the same name with one byte changed at every place:
// each must be found at its own slot only, also the names it does not copy.
TEST(NameIndexTest, FindsEachNameExactlyWhateverItsLength) {
  NameIndex index(16);  // small, so that it grows many times
  std::vector<std::string> names;
  std::vector<std::size_t> lengths;
  for (std::size_t length = 0; length <= 40; ++length) lengths.push_back(length);
  for (std::size_t length = NameIndex::kCopiedNameBytes - 1;
       length <= NameIndex::kCopiedNameBytes + 2; ++length) {
    lengths.push_back(length);
  }
  for (const std::size_t length : lengths) {
    const std::string base(length, 'n');
    names.push_back(base);
    for (std::size_t at = 0; at < length; ++at) {
      std::string changed = base;
      changed[at] = 'N';
      names.push_back(changed);
    }
  }
  const auto nameOf = [&names](int slot) -> std::string_view {
    return names[static_cast<std::size_t>(slot)];
  };
  for (const std::string& name : names) {
    ASSERT_EQ(index.Find(name, nameOf), -1) << name;
    index.Add(name, index.Count());
  }
  ASSERT_EQ(index.Count(), static_cast<int>(names.size()));
  for (std::size_t slot = 0; slot < names.size(); ++slot) {
    EXPECT_EQ(index.Find(names[slot], nameOf), static_cast<int>(slot)) << names[slot];
  }
  EXPECT_EQ(index.Find("not there", nameOf), -1);
  index.Clear();
  EXPECT_EQ(index.Find(names.back(), nameOf), -1);
  EXPECT_EQ(index.Count(), 0);
}

}  // namespace
}  // namespace quorvex
