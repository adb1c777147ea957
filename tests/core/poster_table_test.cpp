#include "core/poster_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quorvex {
namespace {

struct Recorder {
  std::vector<std::string> messages;
  ShowMessageFn fn() {
    return [this](const std::string& m) { messages.push_back(m); };
  }
};

TEST(PosterTable, NamesCompareExactlyAndRecordsKeepOrderOfFirstAppearance) {
  TPosterTable table;
  Recorder rec;
  for (const char* name : {"Alice", "alice", "bob", "bob ", "", "Alice"}) {
    EXPECT_EQ(table.UpdateArray(name, "10", rec.fn()), TPosterTable::Result::Counted);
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
  const std::vector<Case> cases = {
      {" 12 ", true, 12},     {"-3", true, -3},           {"+7", true, 7},
      {"\t5\r", true, 5},     {"2147483647", true, 2147483647},
      {"12)", false, 0},      {"", false, 0},             {"2147483648", false, 0},
      {"1 2", false, 0},      {"0x10", false, 0},         {"-", false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    TPosterTable table;
    Recorder rec;
    const auto result = table.UpdateArray("bob", c.text, rec.fn());
    if (c.counted) {
      EXPECT_EQ(result, TPosterTable::Result::Counted);
      ASSERT_EQ(table.PosterCount(), 1);
      EXPECT_EQ(table[0].Views, c.views);
      EXPECT_TRUE(rec.messages.empty());
    } else {
      EXPECT_EQ(result, TPosterTable::Result::BadViews);
      EXPECT_EQ(table.PosterCount(), 0);
      ASSERT_EQ(rec.messages.size(), 1u);
      // The message carries the text as it was passed in, untrimmed.
      EXPECT_EQ(rec.messages[0], std::string("error in UpdateArray: viewstr=") + c.text);
    }
  }
}

TEST(PosterTable, BadViewsOfAKnownPosterLeaveTheRecordAlone) {
  TPosterTable table;
  Recorder rec;
  table.UpdateArray("bob", "5", rec.fn());
  table.UpdateArray("bob", "x", rec.fn());
  EXPECT_EQ(table[0].Posts, 1);
  EXPECT_EQ(table[0].Views, 5);
}

TEST(PosterTable, ViewsAddUpBeyondThirtyTwoBits) {
  TPosterTable table;
  for (int i = 0; i < 3; ++i) table.UpdateArray("busy", "2147483647", nullptr);
  EXPECT_EQ(table[0].Views, 3LL * 2147483647LL);
}

TEST(PosterTable, ClearArrayResetsEverySlotAndTheIndex) {
  TPosterTable table;
  table.UpdateArray("a", "1", nullptr);
  table[0].Selected = true;
  table[0].PostsRank = 4;
  table[0].PostsViewsFactor = 2.5;
  table.clearArray();
  EXPECT_EQ(table.PosterCount(), 0);
  EXPECT_FALSE(table.IsInArray("a").found);
  EXPECT_EQ(table[0].Name, "");
  EXPECT_FALSE(table[0].Selected);
  EXPECT_EQ(table[0].PostsRank, 0);
  EXPECT_EQ(table[0].PostsViewsFactor, 0.0);
  table.UpdateArray("b", "1", nullptr);
  EXPECT_EQ(table.IsInArray("b").record, 1);
}

TEST(PosterTable, FullTableCountsKnownPostersButNoNewOnes) {
  TPosterTable table;
  for (int i = 0; i < TPosterTable::kCapacity; ++i) {
    ASSERT_EQ(table.UpdateArray("p" + std::to_string(i), "1", nullptr),
              TPosterTable::Result::Counted);
  }
  EXPECT_EQ(table.UpdateArray("newcomer", "1", nullptr), TPosterTable::Result::TableFull);
  EXPECT_EQ(table.PosterCount(), TPosterTable::kCapacity);
  EXPECT_FALSE(table.IsInArray("newcomer").found);
  EXPECT_EQ(table.UpdateArray("p4999", "9", nullptr), TPosterTable::Result::Counted);
  EXPECT_EQ(table[4999].Posts, 2);
  EXPECT_EQ(table[4999].Views, 10);
}

}  // namespace
}  // namespace quorvex
