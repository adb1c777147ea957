/*
 * Checks how the poster table gathers posts under names. Posts come in one at a time through
 * UpdateArray, with the views as text, or CountPost, with the views as a number; sums come through
 * AddPosts and AddPostsTakingName, and a whole set of records through Adopt. IsInArray answers
 * with record numbers counted from 1, and -1 for an absent name, while the subscript takes slots
 * counted from 0, so record n is table[n - 1]. Tests that look at error messages hand UpdateArray
 * a Recorder's callback and read the messages afterwards.
 */
#include "core/poster_table.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace quorvex {
namespace {

struct Recorder {
  std::vector<std::string> messages;
  // The callback holds a pointer to this Recorder, so the Recorder must outlive it and stay where
  // it is.
  ShowMessageFn fn() {
    return [this](const std::string& m) { messages.push_back(m); };
  }
};

TEST(PosterTable, NamesCompareExactlyAndRecordsKeepOrderOfFirstAppearance) {
  TPosterTable table;
  Recorder rec;
  // Six calls open five records: the second "Alice" finds the first, which ends with 2 posts and
  // 20 views, while a change of case, a trailing blank or an empty name makes a poster of its own.
  for (const char* name : {"Alice", "alice", "bob", "bob ", "", "Alice"}) {
    EXPECT_TRUE(table.UpdateArray(name, "10", rec.fn()));
  }
  ASSERT_EQ(table.PosterCount(), 5);
  EXPECT_EQ(table[0].Name, "Alice");
  EXPECT_EQ(table[0].Posts, 2);
  EXPECT_EQ(table[0].Views, 20);
  EXPECT_EQ(table[1].Name, "alice");
  EXPECT_EQ(table[3].Name, "bob ");
  EXPECT_EQ(table[4].Name, "");
  EXPECT_EQ(table.IsInArray("bob ").record, 4);
  EXPECT_EQ(table.IsInArray("").record, 5);
  EXPECT_FALSE(table.IsInArray("ALICE").found);
  EXPECT_EQ(table.IsInArray("ALICE").record, -1);
  EXPECT_TRUE(rec.messages.empty());
}

TEST(PosterTable, EmptyTableFindsNothing) {
  TPosterTable table;
  const auto result = table.IsInArray("");
  EXPECT_FALSE(result.found);
  EXPECT_EQ(result.record, -1);
}

TEST(PosterTable, ViewsTextIsTrimmedAndMustBeAWholeNumber) {
  struct Case {
    const char* text;
    bool counted;
    std::int64_t views;
  };
  // One post's views must fit 32 signed bits: 2147483647 is counted and 2147483648, one more, is
  // refused, although the sums are kept in 64 bits.
  const std::vector<Case> cases = {
      {" 12 ", true, 12},     {"-3", true, -3},           {"+7", true, 7},
      {"\t5\r", true, 5},     {"2147483647", true, 2147483647},
      {"12)", false, 0},      {"", false, 0},             {"2147483648", false, 0},
      {"1 2", false, 0},      {"0x10", false, 0},         {"-", false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // A fresh table for each case, so that a count of 1 or 0 tells whether this very text opened a
    // record.
    TPosterTable table;
    Recorder rec;
    const auto result = table.UpdateArray("bob", c.text, rec.fn());
    if (c.counted) {
      EXPECT_TRUE(result);
      ASSERT_EQ(table.PosterCount(), 1);
      EXPECT_EQ(table[0].Views, c.views);
      EXPECT_TRUE(rec.messages.empty());
    } else {
      EXPECT_FALSE(result);
      EXPECT_EQ(table.PosterCount(), 0);
      ASSERT_EQ(rec.messages.size(), 1u);
      // The message carries the text as it was passed in, untrimmed.
      EXPECT_EQ(rec.messages[0], std::string("error in UpdateArray: viewstr=") + c.text);
    }
  }
}

// The refused text must not count as a post either: Posts stays 1, so the views are read before
// anything is added.
TEST(PosterTable, BadViewsOfAKnownPosterLeaveTheRecordAlone) {
  TPosterTable table;
  Recorder rec;
  table.UpdateArray("bob", "5", rec.fn());
  table.UpdateArray("bob", "x", rec.fn());
  EXPECT_EQ(table[0].Posts, 1);
  EXPECT_EQ(table[0].Views, 5);
}

// Each text is the largest one accepted; three of them make 6442450941, past what 32 bits hold.
// The expected product is written with LL so that it does not overflow int.
TEST(PosterTable, ViewsAddUpBeyondThirtyTwoBits) {
  TPosterTable table;
  for (int i = 0; i < 3; ++i) table.UpdateArray("busy", "2147483647", nullptr);
  EXPECT_EQ(table[0].Views, 3LL * 2147483647LL);
}

TEST(PosterTable, ClearArrayResetsEverySlotAndTheIndex) {
  TPosterTable table;
  table.UpdateArray("a", "1", nullptr);
  // These values mark slot 0, so that anything left behind by clearArray would show when "b" takes
  // the same slot.
  table[0].Selected = true;
  table[0].PostsRank = 4;
  table[0].PostsViewsFactor = 2.5;
  table.clearArray();
  EXPECT_EQ(table.PosterCount(), 0);
  EXPECT_FALSE(table.IsInArray("a").found);
  table.UpdateArray("b", "1", nullptr);
  EXPECT_EQ(table.IsInArray("b").record, 1);
  EXPECT_EQ(table[0].Name, "b");
  EXPECT_FALSE(table[0].Selected);
  EXPECT_EQ(table[0].PostsRank, 0);
  EXPECT_EQ(table[0].PostsViewsFactor, 0.0);
}

// The table has no poster limit: a forum of 100,000 posters keeps every one,
// each found again by its name.
TEST(PosterTable, TakesAHundredThousandPosters) {
  TPosterTable table;
  // The second round meets only known names, so the count stays at 100,000 and poster i ends with
  // 2 posts and 2 * i views.
  for (int round = 0; round < 2; ++round) {
    for (int i = 0; i < 100000; ++i) table.CountPost("poster" + std::to_string(i), i);
  }
  ASSERT_EQ(table.PosterCount(), 100000);
  for (const int i : {0, 4999, 5000, 5001, 99999}) {
    SCOPED_TRACE(i);
    const auto found = table.IsInArray("poster" + std::to_string(i));
    ASSERT_TRUE(found.found);
    EXPECT_EQ(found.record, i + 1);
    EXPECT_EQ(table[i].Posts, 2);
    EXPECT_EQ(table[i].Views, 2 * i);
  }
}

// A name longer than the index copies is found by its record's own text.
TEST(PosterTable, LongNamesAreFoundByTheirWholeText) {
  TPosterTable table;
  const std::string a(NameIndex::kCopiedNameBytes + 1, 'x');
  const std::string b = a.substr(1) + "y";  // as long, differing at its end
  table.CountPost(a, 1);
  table.CountPost(b, 2);
  table.CountPost(a, 3);
  ASSERT_EQ(table.PosterCount(), 2);
  EXPECT_EQ(table.IsInArray(a).record, 1);
  EXPECT_EQ(table.IsInArray(b).record, 2);
  EXPECT_EQ(table[0].Views, 4);
  // One byte shorter than both names and a prefix of each: a match on the leading bytes alone
  // would wrongly find it.
  EXPECT_FALSE(table.IsInArray(a.substr(1)).found);
}

// Posters counted elsewhere with an index of their own join the table whole:
// found at their slots by every kind of name, and counted on as any other.
TEST(PosterTable, AdoptedPostersAreFoundAndCountedOn) {
  // One name for each kind of length: short, one byte past kInlineNameBytes, one byte past
  // kCopiedNameBytes, and empty.
  const std::vector<std::string> names = {
      "ann", std::string(NameIndex::kInlineNameBytes + 1, 'm'),
      std::string(NameIndex::kCopiedNameBytes + 1, 'x'), ""};
  // Builds a new pair on each call, because Adopt is handed both by move. The slots given to the
  // index count from 0 and must match the places in records.
  const auto adopted = [&names] {
    NameIndex index;
    std::vector<TPostrecord> records(names.size());
    for (std::size_t slot = 0; slot < names.size(); ++slot) {
      index.Add(names[slot], static_cast<int>(slot));
      records[slot].Name = names[slot];
      records[slot].Posts = 1;
      records[slot].Views = static_cast<std::int64_t>(slot);
    }
    return std::make_pair(std::move(records), std::move(index));
  };
  // In an empty table the adopted slots stay as they are; behind "first" each moves up by one, so
  // "ann" is record 1 in one round and record 2 in the other.
  for (const bool emptyFirst : {true, false}) {
    TPosterTable table;
    if (!emptyFirst) table.CountPost("first", 5);
    auto [records, index] = adopted();
    table.Adopt(std::move(records), std::move(index));
    const int before = emptyFirst ? 0 : 1;
    ASSERT_EQ(table.PosterCount(), before + static_cast<int>(names.size()));
    for (std::size_t slot = 0; slot < names.size(); ++slot) {
      EXPECT_EQ(table.IsInArray(names[slot]).record, before + static_cast<int>(slot) + 1);
    }
    // This poster came with 1 post and 2 views, its slot number, so one more post of 10 views
    // gives 2 and 12.
    table.CountPost(names[2], 10);
    table.CountPost("new", 1);
    EXPECT_EQ(table[before + 2].Posts, 2);
    EXPECT_EQ(table[before + 2].Views, 12);
    EXPECT_EQ(table.IsInArray("new").record, before + static_cast<int>(names.size()) + 1);
    EXPECT_FALSE(table.IsInArray("an").found);
  }
}

// A name given to the table is taken, not copied, when its poster is new (a
// name of a hundred megabytes must not be held twice); a known poster keeps
// its own. Either way the counts add up as AddPosts's do.
TEST(PosterTable, ANewPosterTakesTheNameItIsGiven) {
  TPosterTable table;
  table.AddPosts("ann", 1, 2);
  std::string longName(NameIndex::kCopiedNameBytes + 100, 'z');
  // Remembered before the move: the same address afterwards proves that the buffer changed hands.
  // The name has to be long for this, since a short std::string may keep its bytes inside the
  // object, where a move copies them.
  const char* const bytes = longName.data();
  // The return value is the slot, counted from 0; IsInArray gives 2 for the same poster.
  EXPECT_EQ(table.AddPostsTakingName(std::move(longName), 3, 4), 1);
  EXPECT_EQ(table[1].Name.data(), bytes);
  std::string known = "ann";
  EXPECT_EQ(table.AddPostsTakingName(std::move(known), 5, 6), 0);
  ASSERT_EQ(table.PosterCount(), 2);
  EXPECT_EQ(table[0].Posts, 6);
  EXPECT_EQ(table[0].Views, 8);
  EXPECT_EQ(table[1].Posts, 3);
  EXPECT_EQ(table.IsInArray(std::string(NameIndex::kCopiedNameBytes + 100, 'z')).record, 2);
}

}  // namespace
}  // namespace quorvex
