#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "controls/page_editor.h"

namespace quorvex {

// How pages are collected from the web, as the settings file may give it:
//   [Collect]
//   NextPageWords=Next Page   (the words a next-page link's text holds)
//   PauseSeconds=1            (the pause before each next page, 0 to 60)
struct CollectSettings {
  std::vector<std::string> nextPageWords = {"Next", "Page"};
  int pauseMilliseconds = 1000;
};

// The keys of the settings file that CollectSettings reads, as "Section/Key".
const std::vector<std::string>& CollectSettingKeys();

// Takes `value` for `key` when the setting can hold it; otherwise the
// setting keeps its value and the reason comes back.
std::optional<std::string> SetCollectSetting(CollectSettings& settings, std::string_view key,
                                             std::string_view value);

// The lines of a page's text, and its posts: the header lines with a view
// count "(views: N)" that Make List counts.
struct PageCount {
  std::size_t lines = 0;
  std::size_t posts = 0;
};
PageCount CountPage(std::string_view text);

// Where a page's next-page link leads, as the page in sight gives it.
struct NextLink {
  enum class Kind {
    None,    // the page has no next-page link: it is the last page
    Web,     // an http or https address
    NotWeb,  // an address the collection does not open (mailto:, file:, javascript: ...)
  };
  Kind kind = Kind::None;
  std::string address;

  static NextLink Web(std::string address) { return {Kind::Web, std::move(address)}; }
  static NextLink NotWeb(std::string address) { return {Kind::NotWeb, std::move(address)}; }
};

// The pages gathered from the web into the page editor: the page in sight,
// or it and the next N pages, each added at the end of the editor as a page
// of its own (one step to undo). The editor's text is only ever added to.
//
// The collection remembers the address of every page it added, so that a page
// added once is not added again, until the editor's text is replaced (a load,
// Clear All) or emptied. The window loads the pages and waits between them;
// this object decides what is added, where a run goes next and what the
// status line says.
class PageCollector {
 public:
  static constexpr int kMostFollowing = 1000;

  // What comes after a page: the address to open next (after the pause),
  // the end of the run, or neither (the run goes on as it was); and the
  // status line.
  struct Step {
    std::optional<std::string> open;
    std::string status;
    bool ended = false;
  };

  explicit PageCollector(PageEditor& editor) : editor_(editor) {}

  // Begins a run that adds the page in sight and then follows `following`
  // next-page links (0 to 1000; 0 adds the page in sight alone).
  void Begin(int following);
  bool Running() const { return running_; }
  // Pages the run has taken (added or skipped), of the most it may take.
  int PagesDone() const { return done_; }
  int PagesPlanned() const { return following_ + 1; }

  // The page in sight has loaded, at `address`, with `text`.
  Step PageArrived(const std::string& address, std::string_view text, const NextLink& next);
  // The same, the page's lines and posts counted (CountPage) beforehand.
  Step PageArrived(const std::string& address, std::string_view text, const PageCount& count,
                   const NextLink& next);
  // The status line while the page in sight at `address` is read, before
  // PageArrived.
  static std::string ReadingStatus(const std::string& address);
  // The page at `address` did not load.
  Step LoadFailed(const std::string& address);
  // The user pressed Stop. While a page's text is on its way, the run ends
  // once it is added (`now` false); otherwise at once.
  Step Stop(bool now);
  bool StopAsked() const { return stopAsked_; }

  // Whether the collection has added the page at `address` already.
  bool WasAdded(const std::string& address);

 private:
  void ForgetIfReplaced();
  Step End(std::string why);
  static Step Ended(std::string status);
  std::string Totals() const;

  PageEditor& editor_;
  std::unordered_set<std::string> added_;
  std::uint64_t replacementsSeen_ = 0;
  bool running_ = false;
  bool stopAsked_ = false;
  int following_ = 0;
  int done_ = 0;
  // What this run added, and the addresses it took.
  int pagesAdded_ = 0;
  int pagesSkipped_ = 0;
  PageCount addedCount_;
  std::unordered_set<std::string> runAddresses_;
};

}  // namespace quorvex
