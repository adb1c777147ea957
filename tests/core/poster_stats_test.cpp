#include "core/poster_stats.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "core/list_order.h"
#include "core/number_format.h"
#include "core/poster_texts.h"
#include "core/text_fields.h"

namespace quorvex {
namespace {

using Names = std::vector<std::string>;

struct Poster {
  std::string name;
  std::int64_t posts;
  std::int64_t views;
};

PosterStats Stats(const std::vector<Poster>& posters) {
  PosterStats stats;
  for (const Poster& p : posters) stats.PosterTable.AddPosts(p.name, p.posts, p.views);
  ComputeStatistics(stats);
  return stats;
}

Names NamesOf(const PosterStats& stats, const std::vector<int>& order) {
  Names names;
  for (const int slot : order) names.push_back(stats.PosterTable[slot].Name);
  return names;
}

// ---------------------------------------------------------------------------
// Where the numbers fit their padding and are plain decimals, every order is
// exactly the order the lists once made by sorting their text lines. (The
// factor list's unpadded numbers never sorted by value as text; its order
// has tests of its own below.)

// The lines sorted as a list in sorted mode kept them, read from the last.
std::vector<int> DescendingLines(const std::vector<std::string>& lines) {
  std::vector<int> slots(lines.size());
  for (std::size_t i = 0; i < slots.size(); ++i) slots[i] = static_cast<int>(i);
  std::stable_sort(slots.begin(), slots.end(), [&lines](int a, int b) {
    return ListTextLess(lines[static_cast<std::size_t>(a)], lines[static_cast<std::size_t>(b)]);
  });
  std::reverse(slots.begin(), slots.end());
  return slots;
}

template <typename MakeLine>
std::vector<std::string> LinesOf(const TPosterTable& table, MakeLine line) {
  std::vector<std::string> lines;
  for (const TPostrecord& r : table) lines.push_back(line(r));
  return lines;
}

bool PlainTexts(const TPostrecord& r) {
  for (const std::string& text : {PercentText(r.PostPercent), PercentText(r.ViewPercent)}) {
    if (text.find('E') != std::string::npos) return false;
  }
  return r.Posts < 100000 && r.Views < 100000000 && r.Views >= 0;
}

// Every order of the statistics against its text lines sorted as the lists
// sorted them.
void ExpectOrdersOfTheLines(const PosterStats& stats) {
  const TPosterTable& table = stats.PosterTable;
  const PosterOrders& orders = stats.Orders;
  EXPECT_EQ(orders.Posts, DescendingLines(LinesOf(table, [](const TPostrecord& r) {
              return PostListLine(r, ListLayout::Posts);
            })));
  EXPECT_EQ(orders.Views, DescendingLines(LinesOf(table, [](const TPostrecord& r) {
              return PostListLine(r, ListLayout::Views);
            })));
  EXPECT_EQ(orders.NumPosts, DescendingLines(LinesOf(table, [](const TPostrecord& r) {
              return leftZeropad(std::to_string(r.Posts), 8) + ";" + r.Name;
            })));
  std::vector<int> alpha = DescendingLines(LinesOf(table, [](const TPostrecord& r) { return r.Name; }));
  std::reverse(alpha.begin(), alpha.end());
  EXPECT_EQ(orders.Alpha, alpha);
  EXPECT_EQ(orders.PostPercent, DescendingLines(LinesOf(table, [](const TPostrecord& r) {
              return LeftDecimalPad(PercentText(r.PostPercent), 9) + ";" + r.Name;
            })));
  EXPECT_EQ(orders.ViewPercent, DescendingLines(LinesOf(table, [](const TPostrecord& r) {
              return LeftDecimalPad(PercentText(r.ViewPercent), 9) + ";" + r.Name;
            })));
  EXPECT_EQ(orders.ViewsPerPost, DescendingLines(LinesOf(table, [](const TPostrecord& r) {
              return RoundedViewsPerPostText(r) + ";" + r.Name;
            })));
}

// Few distinct counts and names alike but for case, blanks and punctuation,
// so that the tie-breaks carry the orders.
std::vector<Poster> AlikePosters(std::mt19937& random, int tries, int longest) {
  // Letters beyond ASCII whose sort keys differ in a byte on either side of 0x80.
  static const Names kPieces = {"a", "A", "b", "B", " ", ".", ";", "-", "_",
                                "\xC3\xA9", "9", "z", "\xC5\x82", "\xC6\x80"};
  std::uniform_int_distribution<std::size_t> piece(0, kPieces.size() - 1);
  std::uniform_int_distribution<int> length(0, longest);
  std::uniform_int_distribution<int> posts(1, 4);
  std::uniform_int_distribution<int> views(0, 3);
  std::vector<Poster> posters;
  std::set<std::string> seen;
  for (int i = 0; i < tries; ++i) {
    std::string name;
    for (int k = length(random); k > 0; --k) name += kPieces[piece(random)];
    if (!seen.insert(name).second) continue;
    const int p = posts(random);
    posters.push_back({name, p, p * 10 * views(random)});
  }
  return posters;
}

TEST(PosterOrders, WhereTheNumbersFitEveryOrderIsTheOrderOfItsTextLines) {
  std::mt19937 random(17);
  int checked = 0;
  for (int round = 0; round < 200; ++round) {
    const PosterStats stats = Stats(AlikePosters(random, 25, 4));
    const TPosterTable& table = stats.PosterTable;
    if (!std::all_of(table.begin(), table.end(), PlainTexts)) continue;
    ++checked;
    SCOPED_TRACE(round);
    ExpectOrdersOfTheLines(stats);
  }
  EXPECT_GT(checked, 100);
}

// A big forum's orders are sorted two at a time: the same orders.
TEST(PosterOrders, ABigForumsOrdersAreTheOrdersOfItsTextLines) {
  std::mt19937 random(23);
  const PosterStats stats = Stats(AlikePosters(random, 12000, 6));
  ASSERT_GT(stats.PosterTable.PosterCount(), 5000);
  ASSERT_TRUE(std::all_of(stats.PosterTable.begin(), stats.PosterTable.end(), PlainTexts));
  ExpectOrdersOfTheLines(stats);
}

// ---------------------------------------------------------------------------
// Where the text once sorted wrong, the number decides.

TEST(PosterOrders, CountsPastTheirPaddingSortByValue) {
  const PosterStats stats = Stats({{"just under", 99999, 99999999},
                                   {"hundred thousand", 100000, 100000000},
                                   {"twelve thousand", 12000, 12}});
  EXPECT_EQ(NamesOf(stats, stats.Orders.Posts),
            (Names{"hundred thousand", "just under", "twelve thousand"}));
  EXPECT_EQ(NamesOf(stats, stats.Orders.NumPosts),
            (Names{"hundred thousand", "just under", "twelve thousand"}));
  EXPECT_EQ(NamesOf(stats, stats.Orders.Views),
            (Names{"hundred thousand", "just under", "twelve thousand"}));
  // The texts stay as they were: a count wider than its padding is not cut.
  EXPECT_EQ(PostListLine(stats.PosterTable[1], ListLayout::Posts).substr(0, 7), "100000;");
  EXPECT_EQ(PostListLine(stats.PosterTable[1], ListLayout::Views).substr(0, 10), "100000000;");
}

// Numbers that differ in any of their bytes, negative ones among them, with
// many ties: each order is by value, equal values in descending name order.
TEST(PosterOrders, WideNumbersSortByValueWithTiesInDescendingNameOrder) {
  std::mt19937_64 random(29);
  std::vector<std::int64_t> postsPool;
  std::vector<std::int64_t> viewsPool;
  for (int i = 0; i < 40; ++i) {
    const int bits = 1 + i % 48;
    const auto value = static_cast<std::int64_t>(random() >> (64 - bits));
    postsPool.push_back(value + 1);
    viewsPool.push_back(i % 3 == 0 ? -value : value);
  }
  std::vector<Poster> posters;
  for (int i = 0; i < 3000; ++i) {
    char name[16];
    std::snprintf(name, sizeof name, "n%05d", (i * 7919) % 3000);
    posters.push_back({name, postsPool[random() % postsPool.size()],
                       viewsPool[random() % viewsPool.size()]});
  }
  const PosterStats stats = Stats(posters);
  const TPosterTable& table = stats.PosterTable;
  const auto expected = [&table](auto number) {
    std::vector<int> slots(static_cast<std::size_t>(table.PosterCount()));
    for (std::size_t i = 0; i < slots.size(); ++i) slots[i] = static_cast<int>(i);
    std::sort(slots.begin(), slots.end(), [&](int a, int b) {
      if (number(table[a]) != number(table[b])) return number(table[a]) > number(table[b]);
      return table[a].Name > table[b].Name;
    });
    return slots;
  };
  const auto posts = [](const TPostrecord& r) { return r.Posts; };
  const auto views = [](const TPostrecord& r) { return r.Views; };
  EXPECT_EQ(stats.Orders.Posts, expected(posts));
  EXPECT_EQ(stats.Orders.NumPosts, expected(posts));
  EXPECT_EQ(stats.Orders.Views, expected(views));
}

TEST(PosterOrders, NegativeViewsSortBelowZero) {
  const PosterStats stats = Stats({{"ten", 1, 10}, {"minus one", 1, -1}, {"nine", 1, 9},
                                   {"zero", 1, 0}});
  EXPECT_EQ(NamesOf(stats, stats.Orders.Views), (Names{"ten", "nine", "zero", "minus one"}));
  EXPECT_EQ(NamesOf(stats, stats.Orders.ViewsPerPost), (Names{"ten", "nine", "zero", "minus one"}));
}

TEST(PosterOrders, ScientificPercentsAndFactorsSortByTheirValue) {
  // 1 view of 100,000,001 is 1E-0006 percent; the factors run from 49.99 down.
  const PosterStats stats = Stats({{"tiny", 1, 1}, {"big", 1, 100000000}, {"mid", 1, 50000000}});
  const TPosterTable& table = stats.PosterTable;
  EXPECT_EQ(PercentText(table[0].ViewPercent), "6.667E-0007");
  EXPECT_EQ(NamesOf(stats, stats.Orders.ViewPercent), (Names{"big", "mid", "tiny"}));
  EXPECT_EQ(NamesOf(stats, stats.Orders.PostsViews), (Names{"big", "mid", "tiny"}));
  EXPECT_EQ(stats.Orders.PositiveFactors, 1u);

}

// Factors set by hand: the text road listed 2E-5 above 12, 0 above 0.25, 1
// above 1.5 and -1.5 above -1.
TEST(PosterOrders, FactorsSortByTheValueTheirTextShows) {
  TPosterTable table;
  const std::vector<std::pair<std::string, double>> factors = {
      {"twelve", 12},      {"tiny", 2e-5},   {"quarter", 0.25}, {"zero", 0},
      {"one", 1},          {"one and a half", 1.5},
      {"minus one", -1},   {"minus one and a half", -1.5},      {"minus tiny", -2e-5},
      {"same as one", 1},  {"Same as minus one", -1}};
  for (const auto& [name, factor] : factors) {
    table.AddPosts(name, 1, 1);
    table[table.PosterCount() - 1].PostsViewsFactor = factor;
  }
  ASSERT_EQ(FactorText(2e-5), "2E-5");
  const PosterOrders orders = ComputeOrders(table);
  Names names;
  for (const int slot : orders.PostsViews) names.push_back(table[slot].Name);
  // Equal factors: the positive ones in descending name order, the negative
  // ones in ascending order of their line.
  EXPECT_EQ(names, (Names{"twelve", "one and a half", "same as one", "one", "quarter", "tiny",
                          "zero", "minus tiny", "minus one", "Same as minus one",
                          "minus one and a half"}));
  EXPECT_EQ(orders.PositiveFactors, 7u);
}

TEST(PosterOrders, FactorsOfTenAndMoreAndZeroTakeTheirPlaceByValue) {
  // Eight posters of one post each over 800 views: factors 25, 6.25, 0.25, 0 and below.
  const PosterStats stats = Stats({{"big", 1, 300}, {"tiny", 1, 102}, {"zero", 1, 100},
                                   {"six", 1, 150}, {"fives", 1, 50}, {"ones", 1, 0},
                                   {"mid", 1, 48}, {"last", 1, 50}});
  EXPECT_EQ(NamesOf(stats, stats.Orders.PostsViews),
            (Names{"big", "six", "tiny", "zero", "fives", "last", "mid", "ones"}));
  EXPECT_EQ(stats.Orders.PositiveFactors, 4u);
}

TEST(PosterOrders, RanksAreThePlacesInTheCategoryOrders) {
  const PosterStats stats = Stats({{"Alice", 12, 3400}, {"bob", 3, 150}, {"Carol", 3, 2050}});
  for (std::size_t c = 0; c < kCategoryCount; ++c) {
    const auto category = static_cast<Category>(c);
    const std::vector<int>& order = stats.Orders.OfCategory(category);
    for (std::size_t place = 0; place < order.size(); ++place) {
      EXPECT_EQ(RankField(stats.PosterTable[order[place]], category), static_cast<int>(place + 1))
          << "category " << c;
    }
  }
  // The worked example: Carol's factor first, Alice's -5.95 before bob's -14.
  EXPECT_EQ(NamesOf(stats, stats.Orders.PostsViews), (Names{"Carol", "Alice", "bob"}));
  EXPECT_EQ(stats.PosterTable[0].ViewsPerPost, 283);
  EXPECT_NEAR(stats.PosterTable[2].PostsViewsFactor, 19.94048, 1e-5);
}

TEST(PosterOrders, AnEmptyTableHasEmptyOrders) {
  const PosterStats stats = Stats({});
  EXPECT_TRUE(stats.Orders.Posts.empty());
  EXPECT_TRUE(stats.Orders.PostsViews.empty());
  EXPECT_EQ(stats.TotalPosts, 0);
  EXPECT_EQ(stats.HighestPostPoster(), "");
}

}  // namespace
}  // namespace quorvex
