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

// Counts straight into the poster table, and keeps each post in the log when given one.
class TableCounter : public PostCounter {
 public:
  TableCounter(TPosterTable& table, PostLog* log) : table_(table), log_(log) {}

  bool KeepsPosts() const override { return log_ != nullptr; }
  void Count(std::string_view name, std::int32_t views, std::size_t line,
             const WrittenDate& date) override {
    const int slot = table_.CountPost(name, views);
    if (log_ != nullptr) log_->posts.push_back({line, slot, views, date});
  }
  void CountText(std::string_view name, std::string_view viewsText,
                 const ShowMessageFn& showMessage, std::size_t line,
                 const WrittenDate& date) override {
    if (const auto views = ReadViewsText(viewsText, showMessage)) Count(name, *views, line, date);
  }

 private:
  TPosterTable& table_;
  PostLog* log_;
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

  explicit PartCounter(bool keepPosts) : keepPosts_(keepPosts) {}

  bool KeepsPosts() const override { return keepPosts_; }
  void Count(std::string_view name, std::int32_t views, std::size_t line,
             const WrittenDate& date) override {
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
    // The slot is the part's own until the parts are joined.
    if (keepPosts_) posts_.push_back({line, slot, views, date});
  }
  void CountText(std::string_view name, std::string_view viewsText,
                 const ShowMessageFn& showMessage, std::size_t line,
                 const WrittenDate& date) override {
    if (const auto views = ReadViewsText(viewsText, showMessage)) Count(name, *views, line, date);
  }

  std::vector<Tally>& Tallies() { return tallies_; }
  std::vector<PostEntry>& Posts() { return posts_; }

 private:
  bool keepPosts_;
  NameIndex index_;
  std::vector<Tally> tallies_;
  std::vector<PostEntry> posts_;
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
                                 const ShowMessageFn& showMessage, const ProgressFn& progress,
                                 PostLog* log) {
  const std::size_t n = lines.Count();
  if (n >= kParseInPartsLines)
    return FillArrayInTwoParts(lines, table, showMessage, progress, n / 2, log);
  table.clearArray();
  if (log != nullptr) {
    *log = PostLog();
    // A post takes two lines at least; room reserved is only touched as used.
    log->posts.reserve(n / 2);
  }
  TableCounter counter(table, log);
  ProgressTracker tracker(n, progress, showMessage);
  return InTable(ReadPosts(lines, 0, n, counter, showMessage, {&tracker}), table);
}

HighestPost FillArrayInTwoParts(const TextLines& lines, TPosterTable& table,
                                const ShowMessageFn& showMessage, const ProgressFn& progress,
                                std::size_t splitAt, PostLog* log) {
  table.clearArray();
  if (log != nullptr) {
    *log = PostLog();
    log->posts.reserve(lines.Count() / 2);
  }
  const std::size_t n = lines.Count();
  splitAt = std::min(splitAt, n);
  std::vector<std::string> firstMessages;
  std::vector<std::string> secondMessages;
  TableCounter counter(table, log);
  PartCounter second(log != nullptr);
  if (log != nullptr) second.Posts().reserve((n - splitAt) / 2);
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
  std::vector<int> tableSlots;
  if (log != nullptr) tableSlots.reserve(second.Tallies().size());
  for (PartCounter::Tally& tally : second.Tallies()) {
    const int slot = table.AddPosts(tally.name, tally.posts, tally.views);
    if (log != nullptr) tableSlots.push_back(slot);
    // A long name is held once: the tally's copy goes as the table takes it.
    std::string().swap(tally.name);
  }
  if (log != nullptr) {
    log->posts.reserve(log->posts.size() + second.Posts().size());
    for (PostEntry post : second.Posts()) {
      post.slot = tableSlots[static_cast<std::size_t>(post.slot)];
      log->posts.push_back(post);
    }
  }
  if (secondHighest.views > highest.views) highest = std::move(secondHighest);
  return InTable(highest, table);
}

std::string PostHeader(std::string_view line) {
  const std::string_view trimmed = Trim(line);
  if (trimmed.find(kParMark) == std::string_view::npos) return std::string(trimmed);
  return RemoveParMark(trimmed, true);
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
