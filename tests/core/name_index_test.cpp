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
    // Room taken at once halfway keeps every name placed so far.
    if (index.Count() == static_cast<int>(names.size() / 2)) {
      index.Reserve(static_cast<int>(names.size()) * 2);
      for (int slot = 0; slot < index.Count(); ++slot) {
        ASSERT_EQ(index.Find(names[static_cast<std::size_t>(slot)], nameOf), slot);
      }
    }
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

std::string Numbered(const char* before, std::size_t n, const char* after) {
  std::string number = std::to_string(n);
  if (number.size() < 6) number.insert(0, 6 - number.size(), '0');
  return before + number + after;
}

// A lookup of a known name reads few entries whatever the names are like: a
// forum's numbered names, names that differ only at their end, or only in
// their middle at every length, each family 100,000 posters strong.
TEST(NameIndexTest, ProbeChainsStayShortForEveryKindOfName) {
  struct Family {
    const char* name;
    std::string (*make)(std::size_t);
  };
  const std::vector<Family> families = {
      {"numbered like the page generator's",
       [](std::size_t i) { return Numbered("poster", i, ""); }},
      {"multi-word with a number",
       [](std::size_t i) { return "Quiet Heron " + std::to_string(i); }},
      {"a long shared start, differing at the end",
       [](std::size_t i) {
         return Numbered("The Honourable Member for the Northern Lakes District ", i, "");
       }},
      {"differing only in the middle, 17 bytes",
       [](std::size_t i) { return Numbered("abcdefgh", i, "xyz"); }},
      {"differing only in the middle, 20 bytes",
       [](std::size_t i) { return Numbered("abcdefgh", i, "uvwxyz"); }},
      {"differing only in the middle, 35 bytes",
       [](std::size_t i) { return Numbered("a shared start of it", i, " a shared end"); }},
      {"differing only in the middle, 300 bytes",
       [](std::size_t i) { return Numbered(std::string(150, 's').c_str(), i,
                                           std::string(144, 'e').c_str()); }},
  };
  constexpr std::size_t kPosters = 100000;
  for (const Family& family : families) {
    std::vector<std::string> names;
    names.reserve(kPosters);
    for (std::size_t i = 0; i < kPosters; ++i) names.push_back(family.make(i));
    const auto nameOf = [&names](int slot) -> std::string_view {
      return names[static_cast<std::size_t>(slot)];
    };
    NameIndex index;
    for (const std::string& name : names) {
      ASSERT_EQ(index.Find(name, nameOf), -1) << family.name << ": " << name;
      index.Add(name, index.Count());
    }
    const NameIndex::ProbeLengths probes = index.Probes();
    // At most a third full: a good hash gives about 1.25 on average.
    EXPECT_LT(probes.mean, 1.5) << family.name;
    EXPECT_LE(probes.longest, 40u) << family.name;
    EXPECT_EQ(index.Find(names[kPosters / 2], nameOf), static_cast<int>(kPosters / 2))
        << family.name;
  }
}

}  // namespace
}  // namespace quorvex
