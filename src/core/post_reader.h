#pragma once

#include <algorithm>
#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include <string>

#include "messages.h"
#include "parse_results.h"
#include "post_date.h"
#include "poster_table.h"
#include "text_lines.h"

namespace quorvex {

// Where the posts that a run of lines holds are counted: the poster table
// itself, or a part's own tally when two parts of a big paste are read at once.
// Each post comes with where its view-count line starts (a byte offset into
// the text) and, when the counter keeps posts, the date its poster line
// writes. Posts are counted in the order they come, whether at once or after
// waiting.
class PostCounter {
 public:
  virtual ~PostCounter() = default;
  // Whether the posts' dates are wanted: reading them costs a little.
  virtual bool KeepsPosts() const { return false; }
  // Where the bytes a reader is given start in the text: a reader that holds
  // a window on the file gives offsets into the window, this makes them the
  // text's.
  void SetTextBase(std::size_t base) { base_ = base; }
  // A post whose view count has been read already, counted at once.
  void Count(std::string_view name, std::int32_t views, std::size_t at, const WrittenDate& date) {
    Flush();
    CountOne(name, views, base_ + at, date);
  }
  // A post whose name is a view into the text being read: it waits to be
  // counted with the next few (so that their lookups wait for memory at
  // once), until Flush or the next other call. Called for nearly every post,
  // so it is no virtual call.
  void CountInText(std::string_view name, std::int32_t views, std::size_t at,
                   const WrittenDate& date) {
    waiting_[waitingCount_++] = {name, views, base_ + at, date};
    if (waitingCount_ == kWaiting) Flush();
  }
  // Counts every post that waits; a run of lines ends with it.
  void Flush() {
    if (waitingCount_ == 0) return;
    const std::size_t count = waitingCount_;
    waitingCount_ = 0;
    CountWaiting(std::span<const Waiting>(waiting_.data(), count));
  }
  // A post whose views text is read the long way: trimmed, and refused with
  // the message "error in UpdateArray: viewstr=" when it is no whole number.
  void CountText(std::string_view name, std::string_view viewsText,
                 const ShowMessageFn& showMessage, std::size_t at, const WrittenDate& date) {
    if (const auto views = ReadViewsText(viewsText, showMessage)) Count(name, *views, at, date);
  }

 protected:
  struct Waiting {
    std::string_view name;
    std::int32_t views = 0;
    std::size_t at = 0;  // in the text
    WrittenDate date;
  };
  static constexpr std::size_t kWaiting = 16;

  // `at` is the text's offset, the base added.
  virtual void CountOne(std::string_view name, std::int32_t views, std::size_t at,
                        const WrittenDate& date) = 0;
  // The waiting posts, in their order; one by one unless a counter knows better.
  virtual void CountWaiting(std::span<const Waiting> posts) {
    for (const Waiting& post : posts) CountOne(post.name, post.views, post.at, post.date);
  }

 private:
  std::array<Waiting, kWaiting> waiting_{};
  std::size_t waitingCount_ = 0;
  std::size_t base_ = 0;
};

// Reports the progress position 100 x i / m before line i, but calls out only
// when the position changes: a division and a call per line would cost more
// than the parse itself on a big paste.
class ProgressTracker {
 public:
  ProgressTracker(std::size_t lines, const ProgressFn& progress, const ShowMessageFn& showMessage)
      : m_(lines == 0 ? 0 : lines - 1), progress_(progress), showMessage_(showMessage) {}

  void BeforeLine(std::size_t i) {
    if (i < nextChange_) return;
    // A run that starts where the other run ends counts what that one read,
    // and so may come past the last position.
    Report(std::min(i, m_));
  }
  // As BeforeLine for every line up to and including `i`: each change of the
  // position is reported, none twice.
  void ThroughLine(std::size_t i) {
    // One line: BeforeLine reports at every call, so once is all.
    if (m_ == 0) return BeforeLine(i);
    while (i >= nextChange_) Report(nextChange_);
  }

 private:
  void Report(std::size_t i);

  std::size_t m_;
  std::size_t nextChange_ = 0;
  const ProgressFn& progress_;
  const ShowMessageFn& showMessage_;
};

// How a run of lines tells how far it has come: through the tracker (which
// also hears how far another run has come), or by publishing its own count.
// A run of bytes that carries on from earlier runs of the same reader counts
// what they read, `before`, in what it tells.
struct RunProgress {
  ProgressTracker* tracker = nullptr;
  const std::atomic<std::size_t>* othersDone = nullptr;
  std::atomic<std::size_t>* done = nullptr;
  std::size_t before = 0;
};

// Tells the tracker, or publishes when `publish` says so, that a run that
// started at `from` has come to `at` (a line or a byte): it has read
// `at - from` then, after the `before` of the earlier runs.
void TellRunProgress(const RunProgress& progress, std::size_t from, std::size_t at,
                     bool publish);

// The most-viewed post of a run of lines, its poster by name: a view into the
// text, or a copy where the name line had to be cleaned of an RTF mark or the
// bytes it was read from are about to go.
struct RunHighest {
  std::int32_t views = 0;
  std::string header;
  std::string_view poster;
  std::string posterCopy;
  bool copied = false;

  std::string_view Poster() const { return copied ? std::string_view(posterCopy) : poster; }
  // Holds the poster's name itself from now on.
  void CopyPoster() {
    if (copied) return;
    posterCopy = std::string(poster);
    poster = {};
    copied = true;
  }
};

// Deletes the first RTF paragraph mark "\\par"; with `andNextChar` the
// character after it goes too (pasted RTF puts a blank or line character there).
std::string RemoveParMark(std::string_view text, bool andNextChar);

// Reads the view-count lines among lines [from, to) of the text, each with the
// line below it (which may lie at or beyond `to`), counts every post, and
// returns the most-viewed post of the run. Messages go to `showMessage` in the
// order of the lines.
RunHighest ReadPosts(const TextLines& lines, std::size_t from, std::size_t to,
                      PostCounter& counter, const ShowMessageFn& showMessage,
                      const RunProgress& progress);

// The same for the lines that start in text[from, to), walking the bytes with
// no line index: `from` is a line start and `to` a line start or the end.
// It finds the marks and then the lines around them, so most lines are never
// looked at one by one. A post's place is the offset of its view-count line
// in `text` (and the counter's base), and its date is read when the counter
// keeps posts. Progress is told in bytes, not lines.
// With `highBytes`, it also tells whether a byte of 0x80 or above may lie in
// text[from, to): false means the run is plain ASCII, so valid UTF-8.
RunHighest ReadPostsInText(std::string_view text, std::size_t from, std::size_t to,
                           PostCounter& counter, const ShowMessageFn& showMessage,
                           const RunProgress& progress, bool* highBytes = nullptr);

}  // namespace quorvex
