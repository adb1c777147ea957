/*
 * Searches for a part of a name inside the whole name, ignoring case in ASCII, accented Latin and
 * Cyrillic letters, with an empty part finding nothing.
 */
#include "core/name_search.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

namespace quorvex {
namespace {

TEST(NameSearch, FindsAnyPartOfTheNameWithoutRegardToCase) {
  // part, name, found
  const std::vector<std::tuple<std::string, std::string, bool>> cases = {
      {"uskie", "Muskie Mike", true},
      {"MUSKIE", "Muskie Mike", true},
      {"e m", "Muskie Mike", true},
      {"Muskie Mike!", "Muskie Mike", false},
      {"jean", "Jean-Luc", true},
      {"-l", "Jean-Luc", true},
      {"\xC3\x89LO\xC3\x8F", "h\xC3\xA9lo\xC3\xAF", true},        // ÉLOÏ in héloï
      {"\xD0\x9C\xD0\x98\xD0\xA0", "\xD0\xBC\xD0\xB8\xD1\x80", true},  // МИР in мир
      {"x", "", false},
      {"", "anything", false},
      {";", "a;b", true},
      {"<script>", "x<SCRIPT>y", true},
  };
  for (const auto& [part, name, found] : cases) {
    SCOPED_TRACE(part + " in " + name);
    EXPECT_EQ(NameSearch(part).Matches(name), found);
  }
}

TEST(NameSearch, BytesThatAreNotUtf8NeitherMatchWronglyNorStopTheSearch) {
  // The literal is split because a hex escape takes every hex digit that follows, so a "b" written
  // straight after \xFF would join the escape.
  EXPECT_TRUE(NameSearch("b").Matches("a\xFF" "b"));
  // \xC3 is only the first byte of é, and half a character must not match.
  EXPECT_FALSE(NameSearch("\xC3").Matches("\xC3\xA9"));
}

}  // namespace
}  // namespace quorvex
