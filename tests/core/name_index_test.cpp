#include "core/name_index.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quorvex {
namespace {

// Names of every length up to 40, and for each the same name with one byte
// changed at every place: each must be found at its own slot only.
TEST(NameIndexTest, FindsEachNameExactlyWhateverItsLength) {
  NameIndex index(16);  // small, so that it grows many times
  std::vector<std::string> names;
  for (std::size_t length = 0; length <= 40; ++length) {
    const std::string base(length, 'n');
    names.push_back(base);
    for (std::size_t at = 0; at < length; ++at) {
      std::string changed = base;
      changed[at] = 'N';
      names.push_back(changed);
    }
  }
  for (const std::string& name : names) {
    ASSERT_EQ(index.Find(name), -1) << name;
    index.Add(name, index.Count());
  }
  ASSERT_EQ(index.Count(), static_cast<int>(names.size()));
  for (std::size_t slot = 0; slot < names.size(); ++slot) {
    EXPECT_EQ(index.Find(names[slot]), static_cast<int>(slot)) << names[slot];
  }
  EXPECT_EQ(index.Find("not there"), -1);
  index.Clear();
  EXPECT_EQ(index.Find(names.back()), -1);
  EXPECT_EQ(index.Count(), 0);
}

}  // namespace
}  // namespace quorvex
