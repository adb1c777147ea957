#include "post_reader.h"

#include <algorithm>
#include <string.h>  // memrchr

#include <cstring>
#include <optional>
#include <string>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "byte_map.h"
#include "byte_search.h"
#include "number_format.h"
#include "utf8.h"

namespace quorvex {
namespace {

// How often a run that reports to no tracker publishes how far it has come.
constexpr std::size_t kPublishEvery = 4096;
// The same for a run that walks bytes, not lines.
constexpr std::size_t kPublishBytesEvery = std::size_t{1} << 18;

constexpr std::string_view kViewsMarker = "(views: ";
constexpr std::string_view kParMark = "\\par";
// What ends a poster's name on the line below a header, before the date.
constexpr std::string_view kNameEnd = " - ";

// Where the last character of a text starts.
std::size_t LastCharStart(std::string_view text) {
  if (!text.empty() && static_cast<unsigned char>(text.back()) < 0x80U) return text.size() - 1;
  return PrevCharStart(text, text.size());
}

// The count after "(views: ", up to but not including the line's last character
// (normally the closing parenthesis).
std::string_view ViewsText(std::string_view header, std::size_t marker) {
  const std::size_t start = marker + kViewsMarker.size();
  const std::size_t end = LastCharStart(header);
  if (start >= end) return {};
  return header.substr(start, end - start);
}

// Whether the sixteen bytes from `p` hold a '-', in one compare where the
// processor can.
bool HasDashInSixteen(const char* p) {
#if defined(__SSE2__)
  const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
  return _mm_movemask_epi8(_mm_cmpeq_epi8(bytes, _mm_set1_epi8('-'))) != 0;
#else
  return std::memchr(p, '-', 16) != nullptr;
#endif
}

// Where the last " - " of a poster line starts, the one before the date; npos
// when the line has none.
std::size_t LastNameEnd(std::string_view nameLine) {
  // Mostly the line ends " - MM/DD/YYYY HH:MM": when the sixteen bytes after
  // that " - " hold no '-', no later " - " can be, and that one is the last.
  constexpr std::size_t kUsualDate = 16;
  if (nameLine.size() >= kUsualDate + kNameEnd.size() &&
      nameLine.substr(nameLine.size() - kUsualDate - kNameEnd.size(), kNameEnd.size()) == kNameEnd &&
      !HasDashInSixteen(nameLine.data() + nameLine.size() - kUsualDate)) {
    return nameLine.size() - kUsualDate - kNameEnd.size();
  }
  std::size_t end = nameLine.size();
  while (end >= 3) {
    const auto* dash = static_cast<const char*>(::memrchr(nameLine.data() + 1, '-', end - 2));
    if (dash == nullptr) return std::string_view::npos;
    const auto at = static_cast<std::size_t>(dash - nameLine.data());
    if (nameLine[at - 1] == ' ' && nameLine[at + 1] == ' ') return at - 1;
    end = at + 1;
  }
  return std::string_view::npos;
}

// The poster's name: everything before the last " - " (the one before the
// date; `nameEnd` is where it starts, from LastNameEnd), so that a hyphen in
// a name stays. A line without " - " ends the name one character before its
// first "-".
std::string_view PosterName(std::string_view nameLine, std::size_t nameEnd) {
  if (nameLine.empty()) return {};
  if (nameEnd != std::string_view::npos) return nameLine.substr(0, nameEnd);
  const auto* dash = static_cast<const char*>(std::memchr(nameLine.data(), '-', nameLine.size()));
  if (dash == nullptr) return {};
  const auto at = static_cast<std::size_t>(dash - nameLine.data());
  const std::size_t cut = at > 0 && static_cast<unsigned char>(nameLine[at - 1]) < 0x80U
                              ? at - 1
                              : PrevCharStart(nameLine, at);
  return nameLine.substr(0, cut);
}

// A line with its first "\par" mark removed (with the character after it);
// the bytes are copied only when the mark is there, which needs a backslash.
class ParFree {
 public:
  ParFree(std::string_view line, bool mayHaveMark) : view_(line) {
    if (!mayHaveMark || FindText(line, kParMark) == std::string_view::npos) return;
    copy_ = RemoveParMark(line, true);
    view_ = copy_;
  }
  ParFree(const ParFree&) = delete;
  ParFree& operator=(const ParFree&) = delete;
  std::string_view view() const { return view_; }
  // Whether the line was copied to clean it: a view into it lives no longer than this.
  bool Copied() const { return view_.data() == copy_.data() && !copy_.empty(); }

 private:
  std::string copy_;
  std::string_view view_;
};

// A views text of up to nine plain digits reads the same trimmed or not, so
// one reading serves both of the parser's readings; anything else is read the
// long way.
std::optional<std::int32_t> ReadPlainDigits(std::string_view text) {
  if (text.empty() || text.size() > 9) return std::nullopt;
  std::int32_t value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return value;
}

// The same for a views text that lies in `header` after its eight bytes of
// "(views: ": up to eight digits are read as one word, the eight bytes that
// end with the last digit, the bytes before the digits taken as leading
// zeros. A loop over digits of changing length missed its end at most posts.
std::optional<std::int32_t> ReadPlainCount(std::string_view header, std::string_view text) {
  constexpr std::uint64_t kZeros = 0x3030303030303030ULL;
  constexpr std::uint64_t kHighNibbles = 0xF0F0F0F0F0F0F0F0ULL;
  const std::size_t n = text.size();
  const auto offset = static_cast<std::size_t>(text.data() - header.data());
  if (n == 0 || n > sizeof(std::uint64_t) || offset + n < sizeof(std::uint64_t)) {
    return ReadPlainDigits(text);
  }
  std::uint64_t word = 0;
  std::memcpy(&word, text.data() + n - sizeof word, sizeof word);
  // The bytes before the digits (the low ones) become '0'.
  const std::uint64_t digits = ~std::uint64_t{0} << (8 * (sizeof word - n));
  word = (word & digits) | (kZeros & ~digits);
  // Every byte 0x30 to 0x39: its high half is 3, and stays 3 with 6 added.
  if ((word & kHighNibbles) != kZeros || ((word + 0x0606060606060606ULL) & kHighNibbles) != kZeros) {
    return std::nullopt;
  }
  word -= kZeros;
  // Pairs, then fours, then all eight: each step joins neighbours by their weights.
  word = (word * 10 + (word >> 8)) & 0x00FF00FF00FF00FFULL;
  word = (word * 100 + (word >> 16)) & 0x0000FFFF0000FFFFULL;
  word = (word * 10000 + (word >> 32)) & 0xFFFFFFFFULL;
  return static_cast<std::int32_t>(word);
}

// Whether "(views: " stands at `at` in the line: its eight bytes compared as one number.
bool IsViewsMarkerAt(std::string_view line, std::size_t at) {
  static_assert(kViewsMarker.size() == sizeof(std::uint64_t));
  if (at + sizeof(std::uint64_t) > line.size()) return false;
  std::uint64_t here = 0;
  std::uint64_t marker = 0;
  std::memcpy(&here, line.data() + at, sizeof here);
  std::memcpy(&marker, kViewsMarker.data(), sizeof marker);
  return here == marker;
}

// What a line holds of the two bytes that matter to the parser.
struct LineMarks {
  bool backslash = false;                      // it may hold an RTF mark
  std::size_t views = std::string_view::npos;  // where its first "(views: " starts
};

// Walks the '(' and '\\' bytes of the whole text in order: the only bytes that
// can start a view count or an RTF mark. Lines without either, most of them,
// are passed over by comparing two numbers.
class MarkScanner {
 public:
  // Starts at `from`, the start of the first line to be read.
  MarkScanner(std::string_view text, std::size_t from) : map_(text), next_(map_.NextMark(from)) {}

  // Whether the next mark lies before `offset`.
  bool Before(std::size_t offset) const { return next_ < offset; }
  // Where the next mark lies (the end of the text when there is none).
  std::size_t Next() const { return next_; }
  // The line breaks, found in the same blocks of bytes as the marks.
  ByteMap& Map() { return map_; }

  // The marks of `line`, which ends (with its line break) at `lineEnd`.
  LineMarks Take(std::string_view line, std::size_t lineEnd) {
    LineMarks marks;
    const std::string_view text = map_.Text();
    const auto lineStart = static_cast<std::size_t>(line.data() - text.data());
    for (; next_ < lineEnd; next_ = map_.NextMark(next_ + 1)) {
      if (text[next_] == '\\') {
        marks.backslash = true;
      } else if (marks.views == std::string_view::npos &&
                 IsViewsMarkerAt(line, next_ - lineStart)) {
        marks.views = next_ - lineStart;
      }
    }
    return marks;
  }

 private:
  ByteMap map_;
  std::size_t next_;
};

// Where "(views: " starts in the trimmed line, given where it starts in the
// whole line; npos when trimming cut into it (its blank ended the line).
std::size_t ViewsMarkerIn(std::string_view line, std::string_view trimmed, std::size_t inLine) {
  const auto lead = static_cast<std::size_t>(trimmed.data() - line.data());
  if (inLine == std::string_view::npos || inLine < lead) return std::string_view::npos;
  const std::size_t at = inLine - lead;
  if (at + kViewsMarker.size() > trimmed.size()) return std::string_view::npos;
  return at;
}

}  // namespace

std::string RemoveParMark(std::string_view text, bool andNextChar) {
  std::string result(text);
  const std::size_t at = result.find(kParMark);
  if (at == std::string::npos) return result;
  std::size_t end = at + kParMark.size();
  if (andNextChar && end < result.size()) DecodeAt(result, end);
  result.erase(at, end - at);
  return result;
}

void updateTrackBar(long long i, long long m, const ProgressFn& progress,
                    const ShowMessageFn& showMessage) {
  if (m == 0) {
    if (showMessage) showMessage("Error in updateTrackBar ");
    return;
  }
  if (progress) progress(static_cast<int>(100 * i / m));
}

void ProgressTracker::Report(std::size_t i) {
  if (m_ == 0) {
    // One line: no position to compute, so every line says so.
    updateTrackBar(static_cast<long long>(i), 0, progress_, showMessage_);
    return;
  }
  const std::size_t position = 100 * i / m_;
  updateTrackBar(static_cast<long long>(i), static_cast<long long>(m_), progress_, showMessage_);
  // The first line whose position is one higher: ceil((position + 1) x m / 100).
  nextChange_ = ((position + 1) * m_ + 99) / 100;
}

namespace {

// A view-count line found by either reader, with the line below it.
struct PostLines {
  std::string_view line;        // the whole line, without its line break
  LineMarks marks;              // what it holds of '(' and '\\'
  std::string_view nameSource;  // the line below; empty when there is none
  bool nameMayHaveMark = false; // whether a backslash stands in the line below
  std::size_t at = 0;           // where the line starts in the text read
};

// Reads one line that holds a '(' or a backslash: when it is a view-count
// line, counts its post and keeps it when it is the most viewed so far.
void ReadPost(const PostLines& post, bool keepPosts, PostCounter& counter,
              const ShowMessageFn& showMessage, RunHighest& highest) {
  const std::string_view trimmed = Trim(post.line);
  // A line with an RTF mark is cleaned (a copy) before it is read; any
  // other line is read where it lies.
  const ParFree header(trimmed, post.marks.backslash);
  const std::size_t marker = post.marks.backslash
                                 ? FindText(header.view(), kViewsMarker)
                                 : ViewsMarkerIn(post.line, trimmed, post.marks.views);
  if (marker == std::string_view::npos) return;

  const std::string_view viewsText = ViewsText(header.view(), marker);
  const ParFree nameLine(post.nameSource, post.nameMayHaveMark);
  const std::size_t nameEnd = LastNameEnd(nameLine.view());
  const std::string_view name = PosterName(nameLine.view(), nameEnd);

  // The post is counted with the trimmed reading; the most-viewed post is
  // found with a second reading that does not trim. The date follows the
  // same " - " that ends the name.
  const WrittenDate date = keepPosts && nameEnd != std::string_view::npos
                               ? ReadWrittenDate(nameLine.view().substr(nameEnd + kNameEnd.size()))
                               : WrittenDate{};
  std::optional<std::int32_t> views = ReadPlainCount(header.view(), viewsText);
  if (views && !nameLine.Copied()) {
    counter.CountInText(name, *views, post.at, date);
  } else if (views) {
    counter.Count(name, *views, post.at, date);
  } else {
    counter.CountText(name, viewsText, showMessage, post.at, date);
    views = ParseInt32(viewsText, true);
  }
  if (!views) {
    if (showMessage) showMessage("error in val in : FillArrayButtonClick ");
  } else if (*views > highest.views) {
    highest.views = *views;
    highest.header = std::string(header.view());
    highest.copied = nameLine.Copied();
    highest.poster = highest.copied ? std::string_view() : name;
    highest.posterCopy = highest.copied ? std::string(name) : std::string();
  }
}

// Tells the tracker, or publishes, that lines [first, last] of a run that
// started at `from` are being read.
void AdvanceOver(const RunProgress& progress, std::size_t from, std::size_t first,
                 std::size_t last) {
  if (progress.tracker != nullptr) {
    const std::size_t others =
        progress.othersDone != nullptr ? progress.othersDone->load(std::memory_order_relaxed) : 0;
    progress.tracker->ThroughLine(last + others);
  } else if (progress.done != nullptr &&
             (first == from || (first - 1 - from) / kPublishEvery != (last - from) / kPublishEvery)) {
    progress.done->store(last - from, std::memory_order_relaxed);
  }
}

}  // namespace

void TellRunProgress(const RunProgress& progress, std::size_t from, std::size_t at,
                     bool publish) {
  const std::size_t read = at - from + progress.before;
  if (progress.tracker != nullptr) {
    const std::size_t others =
        progress.othersDone != nullptr ? progress.othersDone->load(std::memory_order_relaxed) : 0;
    progress.tracker->BeforeLine(read + others);
  } else if (progress.done != nullptr && publish) {
    progress.done->store(read, std::memory_order_relaxed);
  }
}

RunHighest ReadPosts(const TextLines& lines, std::size_t from, std::size_t to,
                     PostCounter& counter, const ShowMessageFn& showMessage,
                     const RunProgress& progress) {
  RunHighest highest;
  const std::size_t n = lines.Count();
  MarkScanner marks(lines.Text(), lines.LineStart(from));
  const bool keepPosts = counter.KeepsPosts();
  for (std::size_t i = from; i < to; ++i) {
    // Lines without a mark are passed over; progress is told for them all.
    const std::size_t skipFrom = i;
    while (i < to && !marks.Before(lines.LineStart(i + 1))) ++i;
    AdvanceOver(progress, from, skipFrom, std::min(i, to - 1));
    if (i == to) break;
    PostLines post;
    post.line = lines[i];
    post.marks = marks.Take(post.line, lines.LineStart(i + 1));
    post.at = lines.LineStart(i);
    if (i + 1 < n) {
      post.nameSource = lines[i + 1];
      post.nameMayHaveMark = marks.Before(lines.LineStart(std::min(i + 2, n)));
    }
    ReadPost(post, keepPosts, counter, showMessage, highest);
  }
  counter.Flush();
  if (progress.done != nullptr) progress.done->store(to - from, std::memory_order_relaxed);
  return highest;
}

RunHighest ReadPostsInText(std::string_view text, std::size_t from, std::size_t to,
                           PostCounter& counter, const ShowMessageFn& showMessage,
                           const RunProgress& progress, bool* highBytes) {
  RunHighest highest;
  MarkScanner marks(text, from);
  // A line start at or before every mark still to come, and where that line
  // ends (once known): the lines are walked forward from there to the mark,
  // mostly none of them, since the line below a post ends where it was read.
  std::size_t floor = from;
  std::size_t floorEnd = std::string_view::npos;
  std::size_t published = from;
  TellRunProgress(progress, from, from, true);
  const bool tellsProgress = progress.tracker != nullptr || progress.done != nullptr;
  const bool keepPosts = counter.KeepsPosts();
  ByteMap& map = marks.Map();
  while (marks.Before(to)) {
    const std::size_t at = marks.Next();
    PostLines post;
    std::size_t start = floor;
    std::size_t end = floorEnd != std::string_view::npos ? floorEnd : map.NextBreak(start);
    while (end < at) {
      start = AfterLineBreak(text, end);
      end = map.NextBreak(start);
    }
    const std::size_t next = AfterLineBreak(text, end);
    // A run read through a window has no one to tell, most of them.
    if (tellsProgress) {
      const bool publish = start - published >= kPublishBytesEvery;
      if (publish) published = start;
      TellRunProgress(progress, from, start, publish);
    }
    post.line = text.substr(start, end - start);
    post.marks = marks.Take(post.line, end);
    post.at = start;
    floorEnd = std::string_view::npos;
    if (next < text.size()) {
      const std::size_t nameEnd = map.NextBreak(next);
      post.nameSource = text.substr(next, nameEnd - next);
      post.nameMayHaveMark = marks.Before(nameEnd);
      floorEnd = nameEnd;
    }
    ReadPost(post, keepPosts, counter, showMessage, highest);
    floor = next;
  }
  if (highBytes != nullptr) *highBytes = map.MayHoldHighBytes(from, to);
  counter.Flush();
  if (progress.done != nullptr) {
    progress.done->store(to - from + progress.before, std::memory_order_relaxed);
  }
  return highest;
}

}  // namespace quorvex
