#include "page_parser.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <exception>
#include <string>
#include <thread>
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

namespace {

// Counts straight into the poster table.
class TableCounter : public PostCounter {
 public:
  explicit TableCounter(TPosterTable& table) : table_(table) {}

  void Count(std::string_view name, std::int32_t views) override { table_.CountPost(name, views); }
  void CountText(std::string_view name, std::string_view viewsText,
                 const ShowMessageFn& showMessage) override {
    table_.UpdateArray(name, viewsText, showMessage);
  }

 private:
  TPosterTable& table_;
};

// The tally of one part of the paste: posts and views per poster, posters in
// the order the part first names them.
class PartCounter : public PostCounter {
 public:
  struct Tally {
    std::string name;
    std::int64_t posts = 0;
    std::int64_t views = 0;
  };

  void Count(std::string_view name, std::int32_t views) override {
    int slot = index_.Find(name, [this](int s) -> std::string_view {
      return tallies_[static_cast<std::size_t>(s)].name;
    });
    if (slot < 0) {
      slot = index_.Count();
      tallies_.push_back({std::string(name), 0, 0});
      index_.Add(tallies_.back().name, slot);
    }
    Tally& tally = tallies_[static_cast<std::size_t>(slot)];
    tally.posts += 1;
    tally.views += views;
  }
  void CountText(std::string_view name, std::string_view viewsText,
                 const ShowMessageFn& showMessage) override {
    if (const auto views = ReadViewsText(viewsText, showMessage)) Count(name, *views);
  }

  std::vector<Tally>& Tallies() { return tallies_; }

 private:
  NameIndex index_;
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

// The most-viewed post with its poster found in the table.
HighestPost InTable(const RunHighest& run, const TPosterTable& table) {
  HighestPost highest;
  highest.HighestPostViews = run.views;
  highest.HighestPostHeader = run.header;
  if (run.views > 0) highest.HighestPostSlot = table.IsInArray(run.Poster()).record - 1;
  return highest;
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
  return InTable(ReadPosts(lines, 0, n, counter, showMessage, {&tracker}), table);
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
  RunHighest secondHighest;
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
  RunHighest highest;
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
  for (PartCounter::Tally& tally : second.Tallies()) {
    table.AddPosts(tally.name, tally.posts, tally.views);
    // A long name is held once: the tally's copy goes as the table takes it.
    std::string().swap(tally.name);
  }
  if (secondHighest.views > highest.views) highest = std::move(secondHighest);
  return InTable(highest, table);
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
