#include "file_post_reader.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>

#include "big_memory.h"
#include "text_lines.h"

namespace quorvex {
namespace {

// The lines of a window that can be read: `end` is where its last whole line
// ends (after its line break), `lastStart` where that line starts. A line
// pair is whole up to it: every line before the last has its line below.
struct WholeLines {
  std::size_t end = 0;
  std::size_t lastStart = 0;
};

// The whole lines of `bytes`, the start of the file's bytes from a line start
// on, more of which follow. The last whole line is only read as the line
// below another, up to its first break byte: a CR that ends the bytes may be
// half of a CR LF without changing what is read.
WholeLines WholeLinesOf(std::string_view bytes) {
  const std::size_t end = LineStartBefore(bytes, 0, bytes.size());
  if (end == 0) return {};
  return {end, static_cast<std::size_t>(LineBefore(bytes, end).data() - bytes.data())};
}

// Reads `size` bytes of the file from `at` (a place in the text) into
// `into`; returns how many it gave before it ended or failed.
std::size_t ReadAt(const FileBytes& file, std::size_t at, char* into, std::size_t size) {
  std::size_t held = 0;
  while (held < size) {
    const ::ssize_t got = ::pread(file.fd, into + held, size - held,
                                  static_cast<::off_t>(file.offset + at + held));
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) break;
    held += static_cast<std::size_t>(got);
  }
  return held;
}

// A window on the file: the bytes from `at` (a line start of the text) on,
// `held` of them, in a block that grows when it must.
class Window {
 public:
  Window(const FileBytes& file, std::size_t at, FileWindow sizes)
      : file_(file), sizes_(sizes), block_(std::max<std::size_t>(sizes.first, 1)), at_(at) {}

  std::size_t At() const { return at_; }
  std::string_view Bytes() const { return {block_.data(), held_}; }

  // Reads on until the window is full or holds the text's last byte; false
  // when the file ends early or cannot be read.
  bool Fill(std::size_t textSize) {
    const std::size_t want = std::min(block_.size(), textSize - at_);
    if (held_ < want) held_ += ReadAt(file_, at_ + held_, block_.data() + held_, want - held_);
    return held_ == want;
  }

  // Twice the room, keeping the bytes held; false at the most a window may take.
  bool Grow() {
    if (block_.size() >= sizes_.most) return false;
    ByteBlock bigger(std::min(block_.size() * 2, sizes_.most));
    std::memcpy(bigger.data(), block_.data(), held_);
    block_ = std::move(bigger);
    return true;
  }

  // Moves the window on by `count` bytes it holds.
  void Advance(std::size_t count) {
    std::memmove(block_.data(), block_.data() + count, held_ - count);
    held_ -= count;
    at_ += count;
  }

 private:
  FileBytes file_;
  FileWindow sizes_;
  ByteBlock block_;
  std::size_t at_;
  std::size_t held_ = 0;
};

// The most-viewed post of a run joins the earlier runs': the first of equal
// views stays. The poster's name of a run read in the window is copied, for
// the window changes; the text's own bytes stay.
void KeepHighest(RunHighest& highest, RunHighest run, bool inWindow) {
  if (run.views <= highest.views) return;
  highest = std::move(run);
  if (inWindow) highest.CopyPoster();
}

}  // namespace

RunHighest ReadPostsInFile(std::string_view text, const FileBytes& file, std::size_t from,
                           std::size_t to, PostCounter& counter, const ShowMessageFn& showMessage,
                           const RunProgress& progress, bool* highBytes, FileWindow sizes) {
  RunHighest highest;
  bool high = false;
  to = std::min(to, text.size());
  Window window(file, from, sizes);
  // A file that gives nothing leaves the whole run to the text.
  if (from < to && !window.Fill(text.size())) {
    return ReadPostsInText(text, from, to, counter, showMessage, progress, highBytes);
  }
  // Told once before anything is read, as the reading of the text does.
  TellRunProgress(progress, from, from, true);
  while (window.At() < to) {
    if (!window.Fill(text.size())) break;
    const std::string_view bytes = window.Bytes();
    WholeLines lines{bytes.size(), bytes.size()};
    if (window.At() + bytes.size() < text.size()) {
      lines = WholeLinesOf(bytes);
      // Not one whole line pair yet: a bigger window, or the text itself.
      if (lines.lastStart == 0) {
        if (window.Grow()) continue;
        break;
      }
    }
    const std::size_t runTo = std::min(lines.lastStart, to - window.At());
    bool runHigh = false;
    counter.SetTextBase(window.At());
    KeepHighest(highest,
                ReadPostsInText(bytes.substr(0, lines.end), 0, runTo, counter, showMessage, {},
                                &runHigh),
                true);
    high = high || runHigh;
    counter.SetTextBase(0);
    window.Advance(runTo);
    if (window.At() < to) TellRunProgress(progress, from, window.At(), true);
  }
  if (window.At() < to) {
    // The rest from the text: its progress told to the tracker as it goes,
    // and published once it is read.
    bool restHigh = false;
    KeepHighest(highest,
                ReadPostsInText(text, window.At(), to, counter, showMessage,
                                {progress.tracker, progress.othersDone, nullptr,
                                 progress.before + (window.At() - from)},
                                &restHigh),
                false);
    high = high || restHigh;
  }
  counter.Flush();
  if (progress.done != nullptr) {
    progress.done->store(to - from + progress.before, std::memory_order_relaxed);
  }
  if (highBytes != nullptr) *highBytes = high;
  return highest;
}

std::size_t NextLineStartIn(std::string_view text, const std::optional<FileBytes>& file,
                            std::size_t at) {
  if (!file || at >= text.size()) return NextLineStart(text, at);
  // A few pages past `at` mostly hold its line's end and the byte after it.
  constexpr std::size_t kLook = 4096;
  char bytes[kLook];
  const std::size_t want = std::min(kLook, text.size() - at);
  const std::size_t held = ReadAt(*file, at, bytes, want);
  const std::string_view seen(bytes, held);
  const std::size_t lineBreak = seen.find_first_of("\r\n");
  // A break whose CR LF question the bytes read cannot answer, or no break:
  // the text answers.
  if (held < want || lineBreak == std::string_view::npos || lineBreak + 1 >= held) {
    return NextLineStart(text, at);
  }
  return at + AfterLineBreak(seen, lineBreak);
}

}  // namespace quorvex
