#include "poster_stats.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <exception>
#include <string_view>
#include <thread>
#include <unordered_map>
#include <utility>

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

// The number an order compares first, a whole number or the value a real
// number's text shows, as one unsigned key that orders as the number does.
using Number = std::uint64_t;

Number Whole(std::int64_t value) {
  return static_cast<std::uint64_t>(value) ^ (std::uint64_t{1} << 63);
}

Number Real(double value) {
  if (value == 0) value = 0;  // -0 shows as 0 and ties with it
  std::uint64_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  // Negative numbers run the other way; every other gets above them.
  return (bits >> 63) != 0 ? ~bits : bits | (std::uint64_t{1} << 63);
}

// Eight bytes of a key from `from` as a number that orders as they do, a
// shorter key's missing bytes as zero: a smaller number is a smaller key.
std::uint64_t KeyWord(std::string_view key, std::size_t from) {
  std::uint64_t word = 0;
  for (std::size_t i = from; i < from + sizeof word; ++i) {
    word <<= 8;
    if (i < key.size()) word |= static_cast<unsigned char>(key[i]);
  }
  return word;
}

// A slot and the number an order compares first.
struct Keyed {
  Number number;
  int slot;
};

// Sorts by number, smallest first, keeping equal numbers in the order they
// came: one pass a byte, the lowest first, but for the bytes every number
// shares (counts and views leave most of the high ones alike).
void StableSortByNumber(std::vector<Keyed>& keyed) {
  constexpr std::size_t kValues = 256;
  if (keyed.size() < 2) return;
  Number differs = 0;
  for (const Keyed& k : keyed) differs |= k.number ^ keyed.front().number;
  if (differs == 0) return;
  std::vector<Keyed> sorted(keyed.size());
  for (std::size_t shift = 0; shift < 8 * sizeof(Number); shift += 8) {
    if (((differs >> shift) & (kValues - 1)) == 0) continue;
    const auto byteOf = [shift](const Keyed& k) {
      return static_cast<std::size_t>((k.number >> shift) & (kValues - 1));
    };
    std::array<std::size_t, kValues> next{};
    for (const Keyed& k : keyed) ++next[byteOf(k)];
    std::size_t start = 0;
    for (std::size_t& count : next) start += std::exchange(count, start);
    for (const Keyed& k : keyed) sorted[next[byteOf(k)]++] = k;
    keyed.swap(sorted);
  }
}

// The text after each poster's name in a post list's lines, and its sort key,
// each made when first compared. An order of its own uses it, so that two
// orders can be sorted at once.
class RestTexts {
 public:
  struct Rest {
    bool made = false;
    std::string raw;
    std::string key;
  };

  RestTexts(const TPosterTable& table, ListLayout layout)
      : table_(table), layout_(layout), rests_(static_cast<std::size_t>(table.PosterCount())) {}

  const Rest& Of(int slot) {
    Rest& rest = rests_[static_cast<std::size_t>(slot)];
    if (!rest.made) {
      for (int field = 2; field < kPostListFields; ++field) {
        rest.raw += kFieldDelimiter;
        AppendPostListField(table_[slot], layout_, field, rest.raw);
      }
      rest.key = ListSortKey(rest.raw);
      rest.made = true;
    }
    return rest;
  }

 private:
  const TPosterTable& table_;
  ListLayout layout_;
  std::vector<Rest> rests_;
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
    RankNames();
  }

  // The names in ascending order: their sort keys, then their plain bytes.
  const std::vector<int>& Alphabetical() const { return alphabetical_; }

  // -1, 0 or 1: the texts of two slots, each its name and, with `rest`, the
  // post list's fields after it; without, the line ends with the name.
  int CompareText(int a, int b, RestTexts* rest = nullptr) const {
    const std::size_t i = Index(a);
    const std::size_t j = Index(b);
    // Names whose keys differ before either ends decide alone, as their
    // places in the name order tell; only names of one prefix group (one a
    // prefix of the other) go on into the rest of their lines.
    if (rest == nullptr || group_[i] != group_[j]) {
      return nameRank_[i] < nameRank_[j] ? -1 : (nameRank_[i] > nameRank_[j] ? 1 : 0);
    }
    const RestTexts::Rest& restA = rest->Of(a);
    const RestTexts::Rest& restB = rest->Of(b);
    const int byKey = CompareJoined(nameKeys_[i], restA.key, nameKeys_[j], restB.key);
    if (byKey != 0) return byKey;
    return CompareJoined(table_[a].Name, restA.raw, table_[b].Name, restB.raw);
  }

  // Every slot with `number`, ascending by number and text, then reversed:
  // the largest first, as a sorted list read from its end.
  std::vector<int> Descending(const std::vector<Number>& numbers, RestTexts* rest = nullptr) const {
    // Taken in name order and sorted stably by number, equal numbers stay in
    // name order; only names of one prefix group need the rest of the line.
    std::vector<Keyed> keyed;
    keyed.reserve(alphabetical_.size());
    for (const int slot : alphabetical_) keyed.push_back({numbers[Index(slot)], slot});
    StableSortByNumber(keyed);
    if (rest != nullptr) OrderGroupsByRest(keyed, *rest);
    std::vector<int> slots;
    slots.reserve(keyed.size());
    for (auto it = keyed.rbegin(); it != keyed.rend(); ++it) slots.push_back(it->slot);
    return slots;
  }

 private:
  static std::size_t Index(int slot) { return static_cast<std::size_t>(slot); }

  // Runs of equal numbers whose names fall in one prefix group are in name
  // order; the rest of their lines puts them in their place.
  void OrderGroupsByRest(std::vector<Keyed>& keyed, RestTexts& rest) const {
    const auto sameRun = [this](const Keyed& a, const Keyed& b) {
      return a.number == b.number && group_[Index(a.slot)] == group_[Index(b.slot)];
    };
    for (auto begin = keyed.begin(); begin != keyed.end();) {
      auto end = std::next(begin);
      while (end != keyed.end() && sameRun(*begin, *end)) ++end;
      if (std::distance(begin, end) > 1) {
        std::sort(begin, end, [this, &rest](const Keyed& a, const Keyed& b) {
          return CompareText(a.slot, b.slot, &rest) < 0;
        });
      }
      begin = end;
    }
  }

  // The name order, each name's place in it, and its prefix group: a run of
  // names in that order whose keys all begin with the key of the run's first.
  void RankNames() {
    // The keys' first sixteen bytes as two numbers decide most comparisons
    // (names often share a first word).
    struct Named {
      std::uint64_t head;
      std::uint64_t next;
      int slot;
    };
    std::vector<Named> named;
    named.reserve(nameKeys_.size());
    for (std::size_t slot = 0; slot < nameKeys_.size(); ++slot) {
      const std::string& key = nameKeys_[slot];
      named.push_back({KeyWord(key, 0), KeyWord(key, 8), static_cast<int>(slot)});
    }
    std::sort(named.begin(), named.end(), [this](const Named& a, const Named& b) {
      if (a.head != b.head) return a.head < b.head;
      if (a.next != b.next) return a.next < b.next;
      const int byKey = nameKeys_[Index(a.slot)].compare(nameKeys_[Index(b.slot)]);
      if (byKey != 0) return byKey < 0;
      return table_[a.slot].Name < table_[b.slot].Name;
    });
    alphabetical_.clear();
    alphabetical_.reserve(named.size());
    for (const Named& n : named) alphabetical_.push_back(n.slot);
    nameRank_.resize(alphabetical_.size());
    group_.resize(alphabetical_.size());
    std::string_view groupKey;
    int group = -1;
    for (std::size_t place = 0; place < alphabetical_.size(); ++place) {
      const std::size_t slot = Index(alphabetical_[place]);
      const std::string_view key = nameKeys_[slot];
      if (group < 0 || !key.starts_with(groupKey)) {
        groupKey = key;
        ++group;
      }
      nameRank_[slot] = static_cast<int>(place);
      group_[slot] = group;
    }
  }

  const TPosterTable& table_;
  std::vector<std::string> nameKeys_;
  std::vector<int> alphabetical_;
  std::vector<int> nameRank_;
  std::vector<int> group_;
};

template <typename Value>
std::vector<Number> Numbers(const TPosterTable& table, Value value) {
  std::vector<Number> numbers;
  numbers.reserve(static_cast<std::size_t>(table.PosterCount()));
  for (const TPostrecord& record : table) numbers.push_back(value(record));
  return numbers;
}

// The value a percentage's text shows. Percentages repeat (every poster of
// the same count has the same share), so each is rounded once.
class ShownPercents {
 public:
  Number operator()(double percent) {
    const auto [at, made] = shown_.try_emplace(percent, 0);
    if (made) at->second = Real(RoundToSignificant(percent, 4));
    return at->second;
  }

 private:
  std::unordered_map<double, Number> shown_;
};

// The factor list: the factors of 0 and above in the order of the other
// lists (the largest first), then the negative ones, the one nearest 0 first
// and equal ones in ascending order of their line.
std::vector<int> FactorOrder(const TPosterTable& table, const SlotSorter& sorter,
                             std::size_t& positives) {
  const std::vector<Number> factors = Numbers(
      table, [](const TPostrecord& r) { return Real(RoundToSignificant(r.PostsViewsFactor, 5)); });
  std::vector<int> order = sorter.Descending(factors);
  const auto negative = std::stable_partition(
      order.begin(), order.end(), [&table](int slot) { return table[slot].PostsViewsFactor >= 0; });
  positives = static_cast<std::size_t>(negative - order.begin());
  std::sort(negative, order.end(), [&](int a, int b) {
    const Number x = factors[static_cast<std::size_t>(a)];
    const Number y = factors[static_cast<std::size_t>(b)];
    if (x != y) return y < x;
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
  static const std::string kNone;
  if (slot < 0 || slot >= PosterTable.PosterCount()) return kNone;
  return PosterTable[slot].Name;
}

namespace {

// From this many posters on, the post list's two orders are sorted on a
// second thread while the others are sorted here.
constexpr int kSortInTwoPosters = 2000;

// The post list's orders: its lines go on after the name.
void PostListOrders(const TPosterTable& table, const SlotSorter& sorter,
                    const std::vector<Number>& posts, const std::vector<Number>& views,
                    PosterOrders& orders) {
  RestTexts postsRest(table, ListLayout::Posts);
  orders.Posts = sorter.Descending(posts, &postsRest);
  RestTexts viewsRest(table, ListLayout::Views);
  orders.Views = sorter.Descending(views, &viewsRest);
}

// The grid's own orders, which compare the name after the number.
void GridOrders(const TPosterTable& table, const SlotSorter& sorter,
                const std::vector<Number>& posts, PosterOrders& orders) {
  orders.Alpha = sorter.Alphabetical();
  orders.NumPosts = sorter.Descending(posts);
  ShownPercents shown;
  orders.PostPercent = sorter.Descending(
      Numbers(table, [&shown](const TPostrecord& r) { return shown(r.PostPercent); }));
  orders.ViewPercent = sorter.Descending(
      Numbers(table, [&shown](const TPostrecord& r) { return shown(r.ViewPercent); }));
  orders.ViewsPerPost = sorter.Descending(
      Numbers(table, [](const TPostrecord& r) { return Whole(RoundedViewsPerPost(r)); }));
  orders.PostsViews = FactorOrder(table, sorter, orders.PositiveFactors);
}

}  // namespace

PosterOrders ComputeOrders(const TPosterTable& table) {
  PosterOrders orders;
  const SlotSorter sorter(table);
  const std::vector<Number> posts =
      Numbers(table, [](const TPostrecord& r) { return Whole(r.Posts); });
  const std::vector<Number> views =
      Numbers(table, [](const TPostrecord& r) { return Whole(r.Views); });
  if (table.PosterCount() < kSortInTwoPosters) {
    GridOrders(table, sorter, posts, orders);
    PostListOrders(table, sorter, posts, views, orders);
    return orders;
  }
  // Each side writes only its own orders.
  std::exception_ptr listFailure;
  std::thread list([&] {
    try {
      PostListOrders(table, sorter, posts, views, orders);
    } catch (...) {
      listFailure = std::current_exception();
    }
  });
  try {
    GridOrders(table, sorter, posts, orders);
  } catch (...) {
    list.join();
    throw;
  }
  list.join();
  if (listFailure) std::rethrow_exception(listFailure);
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
