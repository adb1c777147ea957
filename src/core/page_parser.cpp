#include "page_parser.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <exception>
#include <string>
#include <thread>
#include <unordered_set>
#include <vector>

#include "name_index.h"
#include "post_reader.h"
#include "utf8.h"

namespace quorvex {
namespace {

constexpr std::string_view kParMark = "\\par";

std::string StripAndTrim(std::string text, std::string_view mark) {
  const std::size_t at = text.find(mark);
  if (at != std::string::npos) text.erase(at, mark.size());
  return std::string(Trim(text));
}

}  // namespace

void updateTrackBar(long long i, long long m, const ProgressFn& progress,
                    const ShowMessageFn& showMessage) {
  if (m == 0) {
    if (showMessage) showMessage("Error in updateTrackBar ");
    return;
  }
  if (progress) progress(static_cast<int>(100 * i / m));
}

std::string OverflowMessage(const Overflow& overflow) {
  return "The poster table is full (" + std::to_string(TPosterTable::kCapacity) +
         " posters): " + std::to_string(overflow.posts) + " posts of " +
         std::to_string(overflow.posters) + " further posters were left out.";
}

namespace {

// Counts straight into the poster table, keeping account of the posts a full
// table leaves out.
class TableCounter : public PostCounter {
 public:
  explicit TableCounter(TPosterTable& table) : table_(table) {}

  void Count(std::string_view name, std::int32_t views) override {
    Note(name, 1, table_.CountPost(name, views));
  }
  void CountText(std::string_view name, std::string_view viewsText,
                 const ShowMessageFn& showMessage) override {
    Note(name, 1, table_.UpdateArray(name, viewsText, showMessage));
  }
  // Adds a tally of posts made elsewhere.
  void Add(std::string_view name, std::int64_t posts, std::int64_t views) {
    Note(name, posts, table_.AddPosts(name, posts, views));
  }

  const Overflow& LeftOut() const { return overflow_; }

 private:
  void Note(std::string_view name, std::int64_t posts, TPosterTable::Result result) {
    if (result != TPosterTable::Result::TableFull) return;
    overflow_.posts += posts;
    if (leftOut_.emplace(name).second) ++overflow_.posters;
  }

  TPosterTable& table_;
  Overflow overflow_;
  std::unordered_set<std::string> leftOut_;
};

// The tally of one part of the paste: posts and views per poster, posters in
// the order the part first names them. It has no capacity: only the table
// decides who is left out, when the parts are joined.
class PartCounter : public PostCounter {
 public:
  struct Tally {
    std::string name;
    std::int64_t posts = 0;
    std::int64_t views = 0;
  };

  void Count(std::string_view name, std::int32_t views) override {
    int slot = index_.Find(name);
    if (slot < 0) {
      slot = index_.Count();
      index_.Add(name, slot);
      tallies_.push_back({std::string(name), 0, 0});
    }
    Tally& tally = tallies_[static_cast<std::size_t>(slot)];
    tally.posts += 1;
    tally.views += views;
  }
  void CountText(std::string_view name, std::string_view viewsText,
                 const ShowMessageFn& showMessage) override {
    if (const auto views = ReadViewsText(viewsText, showMessage)) Count(name, *views);
  }

  const std::vector<Tally>& Tallies() const { return tallies_; }

 private:
  NameIndex index_{TPosterTable::kCapacity};
  std::vector<Tally> tallies_;
};

// The messages of a part, kept until the parts before it have spoken.
ShowMessageFn Collect(std::vector<std::string>& messages) {
  return [&messages](const std::string& message) { messages.push_back(message); };
}

void SayAll(const std::vector<std::string>& messages, const ShowMessageFn& showMessage) {
  if (!showMessage) return;
  for (const std::string& message : messages) showMessage(message);
}

void SayLeftOut(const Overflow& overflow, const ShowMessageFn& showMessage) {
  if (overflow.posts > 0 && showMessage) showMessage(OverflowMessage(overflow));
}

}  // namespace

HighestPost FillArrayButtonClick(const TextLines& lines, TPosterTable& table,
                                 const ShowMessageFn& showMessage, const ProgressFn& progress) {
  const std::size_t n = lines.Count();
  if (n >= kParseInPartsLines)
    return FillArrayInTwoParts(lines, table, showMessage, progress, n / 2);
  table.clearArray();
  TableCounter counter(table);
  ProgressTracker tracker(n, progress, showMessage);
  const HighestPost highest = ReadPosts(lines, 0, n, counter, showMessage, {&tracker});
  SayLeftOut(counter.LeftOut(), showMessage);
  return highest;
}

HighestPost FillArrayInTwoParts(const TextLines& lines, TPosterTable& table,
                                const ShowMessageFn& showMessage, const ProgressFn& progress,
                                std::size_t splitAt) {
  table.clearArray();
  const std::size_t n = lines.Count();
  splitAt = std::min(splitAt, n);
  std::vector<std::string> firstMessages;
  std::vector<std::string> secondMessages;
  TableCounter counter(table);
  PartCounter second;
  std::atomic<std::size_t> secondDone{0};
  HighestPost secondHighest;
  std::exception_ptr secondFailure;

  // The second part on a thread of its own; the first here, where progress is
  // reported, counting the lines both parts have read.
  std::thread worker([&] {
    try {
      secondHighest = ReadPosts(lines, splitAt, n, second, Collect(secondMessages),
                                {nullptr, nullptr, &secondDone});
    } catch (...) {
      secondFailure = std::current_exception();
    }
  });
  ProgressTracker tracker(n, progress, showMessage);
  HighestPost highest;
  try {
    highest = ReadPosts(lines, 0, splitAt, counter, Collect(firstMessages),
                        {&tracker, &secondDone, nullptr});
  } catch (...) {
    worker.join();
    throw;
  }
  worker.join();
  if (secondFailure) std::rethrow_exception(secondFailure);
  if (n > 0) tracker.BeforeLine(n - 1);

  // Joined in the order of the lines: the second part's posters follow the
  // first part's, its messages and its most-viewed post come after theirs.
  SayAll(firstMessages, showMessage);
  SayAll(secondMessages, showMessage);
  for (const PartCounter::Tally& tally : second.Tallies()) {
    counter.Add(tally.name, tally.posts, tally.views);
  }
  if (secondHighest.HighestPostViews > highest.HighestPostViews) highest = std::move(secondHighest);
  SayLeftOut(counter.LeftOut(), showMessage);
  return highest;
}

std::string CleanViewsMarker(std::string_view text) {
  const std::size_t at = text.find("(views");
  if (at != std::string_view::npos) text = text.substr(0, at);
  return std::string(Trim(text));
}

std::string CleanRTFetc(std::string_view text) {
  std::string result = StripAndTrim(std::string(text), kParMark);
  for (const std::string_view marker : {"NEW:", "*PIC*", "*NM*", "*LINK*"}) {
    result = StripAndTrim(std::move(result), marker);
  }
  return result;
}

}  // namespace quorvex
