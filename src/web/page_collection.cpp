/*
 * Decides which web pages go into the editor, where a run goes next and what the status line says,
 * and checks the settings for it. Begin resets the run; each loaded page then goes through
 * PageArrived, which returns a Step with either the next address to open or the end of the run.
 * LoadFailed and Stop can end a run too. The addresses in added_ outlast a run, while
 * runAddresses_ and the counters start afresh with each Begin. A page, failure or stop reported
 * outside a run gives an ended Step with an empty status.
 */
#include "web/page_collection.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "core/page_parser.h"
#include "core/poster_table.h"
#include "core/text_lines.h"

namespace quorvex {
namespace {

constexpr int kMostPauseSeconds = 60;

bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}

std::vector<std::string> SplitWords(std::string_view text) {
  std::vector<std::string> words;
  std::size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && IsBlank(text[i])) ++i;
    const std::size_t start = i;
    while (i < text.size() && !IsBlank(text[i])) ++i;
    // Trailing blanks leave start at the end of the text, so no empty word is stored.
    if (i > start) words.emplace_back(text.substr(start, i - start));
  }
  return words;
}

std::string Counted(std::size_t n, const char* one, const char* many) {
  return std::to_string(n) + ' ' + (n == 1 ? one : many);
}

std::string PageFigures(const PageCount& count) {
  return Counted(count.lines, "line", "lines") + ", " + Counted(count.posts, "post", "posts");
}

}  // namespace

const std::vector<std::string>& CollectSettingKeys() {
  static const std::vector<std::string> keys = {"Collect/NextPageWords", "Collect/PauseSeconds"};
  return keys;
}

std::optional<std::string> SetCollectSetting(CollectSettings& settings, std::string_view key,
                                             std::string_view value) {
  if (key == "Collect/NextPageWords") {
    std::vector<std::string> words = SplitWords(value);
    // Checked before the assignment, so a blank value leaves the old words in place.
    if (words.empty()) return "it holds no word";
    settings.nextPageWords = std::move(words);
    return std::nullopt;
  }
  if (key == "Collect/PauseSeconds") {
    double seconds = -1;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), seconds);
    // The whole value must be read, so "1s" fails. The negated comparison also turns away NaN, and
    // the upper limit infinity.
    if (error != std::errc() || end != value.data() + value.size() || !(seconds >= 0) ||
        seconds > kMostPauseSeconds) {
      return "it is no number of seconds from 0 to 60";
    }
    // 1.5 becomes 1500; rounding keeps a product just under a whole number from losing a
    // millisecond.
    settings.pauseMilliseconds = static_cast<int>(std::lround(seconds * 1000));
    return std::nullopt;
  }
  return std::nullopt;
}

PageCount CountPage(std::string_view text) {
  PageCount count;
  for (std::size_t start = 0; start < text.size(); start = NextLineStart(text, start)) {
    ++count.lines;
  }
  // The posts are what Make List will count: the parser's own reading.
  TPosterTable table;
  FillArrayFromText(text, table, nullptr, nullptr);
  for (const TPostrecord& poster : table) count.posts += static_cast<std::size_t>(poster.Posts);
  return count;
}

// Nothing tells the collector of a replacement, so it compares the editor's counter with the last
// one seen whenever an address is looked up.
void PageCollector::ForgetIfReplaced() {
  if (editor_.Replacements() != replacementsSeen_ || editor_.Lines().Text().empty()) {
    added_.clear();
    replacementsSeen_ = editor_.Replacements();
  }
}

bool PageCollector::WasAdded(const std::string& address) {
  ForgetIfReplaced();
  return added_.contains(address);
}

void PageCollector::Begin(int following) {
  running_ = true;
  stopAsked_ = false;
  // Keeps PagesPlanned() between 1 and 1001, so the first page always fits the run.
  following_ = std::clamp(following, 0, kMostFollowing);
  done_ = 0;
  pagesAdded_ = 0;
  pagesSkipped_ = 0;
  addedCount_ = {};
  runAddresses_.clear();
}

PageCollector::Step PageCollector::PageArrived(const std::string& address, std::string_view text,
                                               const NextLink& next) {
  // Counting parses the whole text, so it is left out for a page whose count would be dropped
  // anyway.
  const bool counted = running_ && !WasAdded(address);
  return PageArrived(address, text, counted ? CountPage(text) : PageCount{}, next);
}

std::string PageCollector::ReadingStatus(const std::string& address) {
  return "Reading " + address + "\xE2\x80\xA6";
}

PageCollector::Step PageCollector::PageArrived(const std::string& address, std::string_view text,
                                               const PageCount& pageCount, const NextLink& next) {
  if (!running_) return Ended({});
  ++done_;
  runAddresses_.insert(address);
  // Must come before the insertion below: the lookup may clear added_, and would then take this
  // page's address with it.
  const bool addedBefore = WasAdded(address);
  // A page skipped as added before is not counted: nothing of it is added.
  PageCount count;
  if (addedBefore) {
    ++pagesSkipped_;
  } else {
    count = pageCount;
    if (!text.empty()) editor_.AddPage(text);
    added_.insert(address);
    ++pagesAdded_;
    addedCount_.lines += count.lines;
    addedCount_.posts += count.posts;
  }
  // A run of one page names that page instead of giving totals, even when Stop was asked
  // meanwhile.
  if (following_ == 0) {
    running_ = false;
    if (addedBefore) return Ended("Not added: " + address + " was added before.");
    return Ended("Added " + PageFigures(count) + " from " + address + '.');
  }
  if (stopAsked_) return End("Stopped.");
  // Skipped pages count as well: with following_ at 2 the run ends at the third page, whether or
  // not it was added.
  if (done_ == PagesPlanned()) {
    return End("Done: the " + Counted(static_cast<std::size_t>(PagesPlanned()), "page", "pages") +
               " asked for.");
  }
  switch (next.kind) {
    case NextLink::Kind::None:
      return End("Done: the last page, it has no next-page link.");
    case NextLink::Kind::NotWeb:
      return End("Done: the next-page link leads to " + next.address +
                 ", not an http or https address.");
    case NextLink::Kind::Web:
      break;
  }
  // The current page is in the set already, so a link to itself ends the run too. A page added by
  // an earlier run does not: it is opened, skipped and its link followed.
  if (runAddresses_.contains(next.address)) {
    return End("Done: the next-page link leads back to " + next.address + ", a page of this run.");
  }
  const std::string took = addedBefore ? "skipped " + address + ", added before"
                                       : "added " + PageFigures(count) + " from " + address;
  return {next.address,
          "Page " + std::to_string(done_) + " of up to " + std::to_string(PagesPlanned()) + ": " +
              took + '.',
          false};
}

PageCollector::Step PageCollector::LoadFailed(const std::string& address) {
  if (!running_) return Ended({});
  return End("Stopped: " + address + " could not be loaded.");
}

PageCollector::Step PageCollector::Stop(bool now) {
  if (!running_) return Ended({});
  stopAsked_ = true;
  // The run stays active here; PageArrived sees stopAsked_ once the page has been taken and ends
  // it.
  if (!now) return {std::nullopt, "Stopping after this page\xE2\x80\xA6", false};
  return End("Stopped.");
}

PageCollector::Step PageCollector::End(std::string why) {
  running_ = false;
  return Ended(why + ' ' + Totals());
}

PageCollector::Step PageCollector::Ended(std::string status) {
  return {std::nullopt, std::move(status), true};
}

// Gives, for example, "2 pages added (340 lines, 12 posts), 1 skipped as added before."
std::string PageCollector::Totals() const {
  std::string totals = Counted(static_cast<std::size_t>(pagesAdded_), "page", "pages") +
                       " added (" + PageFigures(addedCount_) + ")";
  if (pagesSkipped_ > 0) {
    totals += ", " + std::to_string(pagesSkipped_) + " skipped as added before";
  }
  return totals + '.';
}

}  // namespace quorvex
