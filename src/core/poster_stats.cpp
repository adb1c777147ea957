#include "poster_stats.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>
#include <tuple>

#include "list_order.h"
#include "number_format.h"
#include "poster_texts.h"
#include "statistics.h"
#include "text_fields.h"

namespace quorvex {
namespace {

// The rank field of each category, in category order.
constexpr std::array<std::int32_t TPostrecord::*, kCategoryCount> kRankFields = {
    &TPostrecord::PostsRank,       &TPostrecord::ViewsRank,        &TPostrecord::PostPercentRank,
    &TPostrecord::ViewPercentRank, &TPostrecord::ViewsPerPostRank, &TPostrecord::PostsViewsRank};

// The number an order compares first: a whole number or the value a real
// number's text shows.
struct Number {
  std::int64_t whole = 0;
  double real = 0;

  friend bool operator<(const Number& a, const Number& b) {
    return std::tie(a.whole, a.real) < std::tie(b.whole, b.real);
  }
  friend bool operator==(const Number& a, const Number& b) {
    return a.whole == b.whole && a.real == b.real;
  }
};

// Sorts slots by a number, then by the text that follows it in the order's
// line: the name, and in the post list's orders the fields after it. The
// text compares by its list sort key (letters without regard to case), then
// by its plain bytes, exactly as the sorted lists compared whole lines.
class SlotSorter {
 public:
  explicit SlotSorter(const TPosterTable& table) : table_(table) {
    nameKeys_.reserve(static_cast<std::size_t>(table.PosterCount()));
    for (const TPostrecord& record : table) nameKeys_.push_back(ListSortKey(record.Name));
  }

  // The text after the name in the post list's line of each poster.
  void SetRest(ListLayout layout) {
    restRaw_.clear();
    restKeys_.clear();
    for (const TPostrecord& record : table_) {
      std::string rest;
      for (int field = 2; field < kPostListFields; ++field) {
        rest += kFieldDelimiter;
        AppendPostListField(record, layout, field, rest);
      }
      restKeys_.push_back(ListSortKey(rest));
      restRaw_.push_back(std::move(rest));
    }
  }
  void ClearRest() {
    restRaw_.clear();
    restKeys_.clear();
  }

  // -1, 0 or 1: the texts of two slots.
  int CompareText(int a, int b) const {
    const int byKey = CompareJoined(nameKeys_[Index(a)], RestKey(a), nameKeys_[Index(b)], RestKey(b));
    if (byKey != 0) return byKey;
    return CompareJoined(table_[a].Name, RestRaw(a), table_[b].Name, RestRaw(b));
  }

  // Every slot with `number`, ascending by number and text, then reversed:
  // the largest first, as a sorted list read from its end.
  std::vector<int> Descending(const std::vector<Number>& numbers) const {
    std::vector<int> slots = AllSlots();
    std::sort(slots.begin(), slots.end(), [&](int a, int b) {
      if (!(numbers[Index(a)] == numbers[Index(b)])) return numbers[Index(a)] < numbers[Index(b)];
      return CompareText(a, b) < 0;
    });
    std::reverse(slots.begin(), slots.end());
    return slots;
  }

  std::vector<int> AscendingText() const {
    std::vector<int> slots = AllSlots();
    std::sort(slots.begin(), slots.end(), [&](int a, int b) { return CompareText(a, b) < 0; });
    return slots;
  }

  std::vector<int> AllSlots() const {
    std::vector<int> slots(static_cast<std::size_t>(table_.PosterCount()));
    for (std::size_t i = 0; i < slots.size(); ++i) slots[i] = static_cast<int>(i);
    return slots;
  }

 private:
  static std::size_t Index(int slot) { return static_cast<std::size_t>(slot); }
  std::string_view RestKey(int slot) const {
    return restKeys_.empty() ? std::string_view() : restKeys_[Index(slot)];
  }
  std::string_view RestRaw(int slot) const {
    return restRaw_.empty() ? std::string_view() : restRaw_[Index(slot)];
  }

  const TPosterTable& table_;
  std::vector<std::string> nameKeys_;
  std::vector<std::string> restKeys_;
  std::vector<std::string> restRaw_;
};

template <typename Value>
std::vector<Number> Numbers(const TPosterTable& table, Value value) {
  std::vector<Number> numbers;
  numbers.reserve(static_cast<std::size_t>(table.PosterCount()));
  for (const TPostrecord& record : table) numbers.push_back(value(record));
  return numbers;
}

Number Whole(std::int64_t value) {
  return {value, 0};
}

Number Shown(double value, int digits) {
  return {0, RoundToSignificant(value, digits)};
}

// The factor list: the factors of 0 and above in the order of the other
// lists (the largest first), then the negative ones, the one nearest 0 first
// and equal ones in ascending order of their line.
std::vector<int> FactorOrder(const TPosterTable& table, SlotSorter& sorter, std::size_t& positives) {
  const std::vector<Number> factors =
      Numbers(table, [](const TPostrecord& r) { return Shown(r.PostsViewsFactor, 5); });
  std::vector<int> order = sorter.Descending(factors);
  const auto negative = std::stable_partition(
      order.begin(), order.end(), [&table](int slot) { return table[slot].PostsViewsFactor >= 0; });
  positives = static_cast<std::size_t>(negative - order.begin());
  std::sort(negative, order.end(), [&](int a, int b) {
    const Number& x = factors[static_cast<std::size_t>(a)];
    const Number& y = factors[static_cast<std::size_t>(b)];
    if (!(x == y)) return y < x;
    return sorter.CompareText(a, b) < 0;
  });
  return order;
}

}  // namespace

std::int32_t& RankField(TPostrecord& record, Category category) {
  return record.*kRankFields[static_cast<std::size_t>(category)];
}

std::int32_t RankField(const TPostrecord& record, Category category) {
  return record.*kRankFields[static_cast<std::size_t>(category)];
}

const std::vector<int>& PosterOrders::OfCategory(Category category) const {
  switch (category) {
    case Category::Posts:
      return NumPosts;
    case Category::Views:
      return Views;
    case Category::PostPercent:
      return PostPercent;
    case Category::ViewPercent:
      return ViewPercent;
    case Category::ViewsPerPost:
      return ViewsPerPost;
    case Category::PostsViews:
      break;
  }
  return PostsViews;
}

const std::string& PosterStats::HighestPostPoster() const {
  const int slot = Highest.HighestPostSlot;
  if (slot < 0 || slot >= PosterTable.PosterCount()) return Highest.KeptPoster;
  return PosterTable[slot].Name;
}

PosterOrders ComputeOrders(const TPosterTable& table) {
  PosterOrders orders;
  SlotSorter sorter(table);
  const std::vector<Number> posts = Numbers(table, [](const TPostrecord& r) { return Whole(r.Posts); });
  const std::vector<Number> views = Numbers(table, [](const TPostrecord& r) { return Whole(r.Views); });

  // The grid's own orders compare the name after the number.
  orders.Alpha = sorter.AscendingText();
  orders.NumPosts = sorter.Descending(posts);
  orders.PostPercent = sorter.Descending(
      Numbers(table, [](const TPostrecord& r) { return Shown(r.PostPercent, 4); }));
  orders.ViewPercent = sorter.Descending(
      Numbers(table, [](const TPostrecord& r) { return Shown(r.ViewPercent, 4); }));
  orders.ViewsPerPost = sorter.Descending(
      Numbers(table, [](const TPostrecord& r) { return Whole(RoundedViewsPerPost(r)); }));
  orders.PostsViews = FactorOrder(table, sorter, orders.PositiveFactors);

  // The post list's lines go on after the name.
  sorter.SetRest(ListLayout::Posts);
  orders.Posts = sorter.Descending(posts);
  sorter.SetRest(ListLayout::Views);
  orders.Views = sorter.Descending(views);
  return orders;
}

void ComputeStatistics(PosterStats& stats) {
  TPosterTable& table = stats.PosterTable;
  const Totals totals = PercentButtonClick(table);
  stats.TotalPosts = totals.TotalPosts;
  stats.TotalViews = totals.TotalViews;
  for (TPostrecord& record : table) {
    record.PostsViewsFactor = record.ViewPercent - record.PostPercent;
    const double ratio = static_cast<double>(record.Views) / static_cast<double>(record.Posts);
    record.ViewsPerPost = static_cast<std::int64_t>(std::trunc(ratio));
  }
  stats.Orders = ComputeOrders(table);
  for (std::size_t c = 0; c < kCategoryCount; ++c) {
    const auto category = static_cast<Category>(c);
    const std::vector<int>& order = stats.Orders.OfCategory(category);
    for (std::size_t i = 0; i < order.size(); ++i) {
      RankField(table[order[i]], category) = static_cast<std::int32_t>(i + 1);
    }
  }
}

}  // namespace quorvex
