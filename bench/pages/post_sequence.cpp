#include "post_sequence.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <string_view>
#include <vector>

namespace quorvex::bench {
namespace {

// splitmix64: small, fast and the same everywhere, unlike the standard
// distributions whose output differs between libraries.
class SplitMix64 {
 public:
  explicit SplitMix64(std::uint64_t seed) : state_(seed) {}

  std::uint64_t Next() {
    state_ += 0x9E3779B97F4A7C15ULL;
    std::uint64_t z = state_;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
  }

  // A number in [0, bound); bound must be above 0. The modulo bias is far too
  // small to matter for test pages.
  std::uint64_t Below(std::uint64_t bound) { return Next() % bound; }

  std::size_t Index(std::size_t size) { return static_cast<std::size_t>(Below(size)); }

 private:
  std::uint64_t state_;
};

constexpr std::size_t kPostsPerDay = kPostsPerBlock * kBlocksPerDay;
constexpr unsigned kMinutesPerDay = 24 * 60;
constexpr unsigned kMinuteStep = kMinutesPerDay / kPostsPerDay;

constexpr std::array<std::string_view, 32> kTopics = {
    "Question about the new rules",
    "Pictures from the spring meeting",
    "Which glue for styrene?",
    "Layout wiring, part 3",
    "Anyone going to the swap meet?",
    "Track cleaning tips",
    "My first kit build",
    "Paint thinning ratios",
    "Lost my instruction sheet",
    "Best airbrush under $150",
    "Scenery foam sources",
    "Weathering with pastels",
    "Decal setting solution",
    "Club dues for next year",
    "Help identifying an old locomotive",
    "Show us your workbench",
    "Humidity and balsa",
    "Magnifier lamp recommendations",
    "Soldering iron tip won't tin",
    "New hobby shop opening downtown",
    "Photo contest results",
    "Printing signs for the layout",
    "Resin casting for beginners",
    "Storage boxes that actually work",
    "Finished the bridge at last",
    "Scale conversions cheat sheet",
    "Masking tape that doesn't lift paint",
    "Forum software upgrade this weekend",
    "Cutting mats: worth the money?",
    "Static grass applicators",
    "Rust effects on metal parts",
    "Link collection for beginners",
};

constexpr std::array<std::string_view, 10> kSideSubjects = {
    "Thanks!",  "Agreed", "Same problem here", "Photos as promised", "Nice work", "Not quite right",
    "Found it", "Update", "Count me in",       "Try this instead",
};

constexpr std::array<std::string_view, 16> kFirstWords = {
    "Old",   "Silver", "Quiet", "Rusty", "Happy",  "Little", "Night", "Grey",
    "Lucky", "Salty",  "Busy",  "Tall",  "Yellow", "Lazy",   "Brave", "Iron",
};

constexpr std::array<std::string_view, 16> kSecondWords = {
    "Heron", "Fox",    "Tinker", "Otter",  "Builder", "Badger",  "Sparrow", "Pilot",
    "Miner", "Gadget", "Hammer", "Walrus", "Comet",   "Painter", "Rover",   "Beaver",
};

constexpr std::array<std::string_view, 7> kWeekdays = {
    "Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday",
};

constexpr std::array<std::string_view, 12> kMonths = {
    "January", "February", "March",     "April",   "May",      "June",
    "July",    "August",   "September", "October", "November", "December",
};

struct Date {
  std::int64_t year;
  unsigned month;  // 1..12
  unsigned day;    // 1..31
};

// Days since 1970-01-01 of a date in the proleptic Gregorian calendar.
constexpr std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
  y -= m <= 2 ? 1 : 0;
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const auto yoe = static_cast<unsigned>(y - era * 400);
  const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

constexpr Date CivilFromDays(std::int64_t z) {
  z += 719468;
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const auto doe = static_cast<unsigned>(z - era * 146097);
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  const unsigned d = doy - (153 * mp + 2) / 5 + 1;
  const unsigned m = mp < 10 ? mp + 3 : mp - 9;
  const std::int64_t y = static_cast<std::int64_t>(yoe) + era * 400 + (m <= 2 ? 1 : 0);
  return {y, m, d};
}

// 0 is Sunday; 1970-01-01 was a Thursday.
constexpr std::size_t Weekday(std::int64_t z) {
  return static_cast<std::size_t>(((z % 7) + 7 + 4) % 7);
}

// The newest post of the pages is on this day; older posts go back from it.
constexpr std::int64_t kNewestDay = DaysFromCivil(2004, 5, 10);
static_assert(kNewestDay == 12548);
static_assert(Weekday(kNewestDay) == 1);

void AppendSigned(std::string& out, std::int64_t n) {
  std::array<char, 24> buf{};
  const auto result = std::to_chars(buf.data(), buf.data() + buf.size(), n);
  out.append(buf.data(), result.ptr);
}

void AppendTwoDigits(std::string& out, unsigned n) {
  out.push_back(static_cast<char>('0' + n / 10 % 10));
  out.push_back(static_cast<char>('0' + n % 10));
}

// "poster0001" style names, with every fourth poster given a multi-word name
// such as "Quiet Heron" instead ("Quiet Heron 2" once the word pairs run out).
// The names are all distinct: the numbered ones have no blank, the multi-word
// ones differ in their pair or their number.
std::vector<std::string> MakeNames(std::size_t posters) {
  std::vector<std::string> names;
  names.reserve(posters);
  constexpr std::size_t kPairs = kFirstWords.size() * kSecondWords.size();
  for (std::size_t i = 0; i < posters; ++i) {
    std::string name;
    if (i % 4 == 2) {
      const std::size_t k = i / 4;
      name.append(kFirstWords[k % kFirstWords.size()]);
      name.push_back(' ');
      // The second word moves with the first as well, so neighbouring names
      // differ in both words; for each first word the second still runs through
      // all of kSecondWords before any pair repeats.
      name.append(kSecondWords[(k * 7 + k / kFirstWords.size()) % kSecondWords.size()]);
      if (k >= kPairs) {
        name.push_back(' ');
        AppendNumber(name, k / kPairs + 1);
      }
    } else {
      name = "poster";
      std::string digits;
      AppendNumber(digits, i + 1);
      if (digits.size() < 4) name.append(4 - digits.size(), '0');
      name.append(digits);
    }
    names.push_back(std::move(name));
  }
  return names;
}

// Cumulative Zipf weights (exponent 1) in integers, so that the choice of a
// poster does not depend on the platform's floating-point library.
std::vector<std::uint64_t> ZipfCumulative(std::size_t posters) {
  std::vector<std::uint64_t> cumulative;
  cumulative.reserve(posters);
  std::uint64_t sum = 0;
  for (std::size_t r = 0; r < posters; ++r) {
    sum += (std::uint64_t{1} << 32) / (r + 1);
    cumulative.push_back(sum);
  }
  return cumulative;
}

// A view count: mostly tens and hundreds, some below ten, a few thousands.
std::uint64_t DrawViews(SplitMix64& rng, bool reply) {
  const std::uint64_t bucket = rng.Below(100);
  std::uint64_t views = 0;
  if (bucket < 8) {
    views = rng.Below(10);
  } else if (bucket < 70) {
    views = 10 + rng.Below(290);
  } else if (bucket < 95) {
    views = 300 + rng.Below(1200);
  } else {
    views = 1500 + rng.Below(3500);
  }
  return reply ? views / 3 : views;
}

}  // namespace

void AppendNumber(std::string& out, std::uint64_t n) {
  std::array<char, 24> buf{};
  const auto result = std::to_chars(buf.data(), buf.data() + buf.size(), n);
  out.append(buf.data(), result.ptr);
}

std::int64_t BlockDay(std::size_t block) {
  return kNewestDay - static_cast<std::int64_t>(block / kBlocksPerDay);
}

void AppendDayHeading(std::string& out, std::int64_t day) {
  const Date date = CivilFromDays(day);
  out.append(kWeekdays[Weekday(day)]);
  out.append(", ");
  AppendNumber(out, date.day);
  out.push_back(' ');
  out.append(kMonths[date.month - 1]);
  out.push_back(' ');
  AppendSigned(out, date.year);
}

void AppendPostDate(std::string& out, std::int64_t day, unsigned minute) {
  const Date date = CivilFromDays(day);
  AppendTwoDigits(out, date.month);
  out.push_back('/');
  AppendTwoDigits(out, date.day);
  out.push_back('/');
  AppendSigned(out, date.year);
  out.push_back(' ');
  AppendTwoDigits(out, minute / 60);
  out.push_back(':');
  AppendTwoDigits(out, minute % 60);
}

void GeneratePosts(std::size_t posts, std::size_t posters, std::uint32_t seed,
                   PostVisitor& visitor) {
  if (posts == 0) return;
  posters = std::max<std::size_t>(posters, 1);

  SplitMix64 rng(0x51A7E5EEDULL ^ (std::uint64_t{seed} << 17) ^ seed);

  const std::vector<std::string> names = MakeNames(posters);
  const std::vector<std::uint64_t> cumulative = ZipfCumulative(posters);
  // Which poster holds which Zipf rank, so that the heavy posters are spread
  // over the names rather than always poster0001, poster0002, ...
  std::vector<std::size_t> byRank(posters);
  for (std::size_t i = 0; i < posters; ++i) byRank[i] = i;
  for (std::size_t i = posters - 1; i > 0; --i) std::swap(byRank[i], byRank[rng.Index(i + 1)]);

  const std::size_t blocks = (posts + kPostsPerBlock - 1) / kPostsPerBlock;
  const std::size_t pageCount = (blocks + kBlocksPerPage - 1) / kBlocksPerPage;

  std::size_t topic = 0;
  GeneratedPost post;
  for (std::size_t i = 0; i < posts; ++i) {
    if (i % kPostsPerBlock == 0) visitor.BlockStart(i / kPostsPerBlock, pageCount);
    post.index = i;

    // About a third of the posts start a thread; the rest reply in it, one
    // level deeper than the post before at most.
    const bool reply = i % kPostsPerBlock != 0 && rng.Below(3) != 0;
    if (reply) {
      post.depth = 1 + rng.Index(std::min<std::size_t>(post.depth + 1, 4));
    } else {
      topic = rng.Index(kTopics.size());
      post.depth = 0;
    }

    post.isNew = i < kPostsPerDay;
    post.re = false;
    if (reply && rng.Below(10) == 0) {
      post.subject = kSideSubjects[rng.Index(kSideSubjects.size())];
    } else {
      post.re = reply;
      post.subject = kTopics[topic];
    }
    const std::uint64_t mark = rng.Below(100);
    post.marker = mark < 5 ? "*PIC*" : mark < 8 ? "*LINK*" : reply && mark < 20 ? "*NM*" : "";
    post.views = DrawViews(rng, reply);

    const std::uint64_t pick = rng.Below(cumulative.back());
    const auto rank = static_cast<std::size_t>(
        std::upper_bound(cumulative.begin(), cumulative.end(), pick) - cumulative.begin());
    post.name = names[byRank[rank]];
    const std::size_t inDay = i % kPostsPerDay;
    post.day = kNewestDay - static_cast<std::int64_t>(i / kPostsPerDay);
    // Newest first within the day, as on an index page.
    post.minute = kMinutesPerDay - 1 - static_cast<unsigned>(inDay) * kMinuteStep -
                  static_cast<unsigned>(rng.Below(kMinuteStep));
    visitor.Post(post);
  }
}

}  // namespace quorvex::bench
