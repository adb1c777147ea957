#include "text_lines.h"

#include <algorithm>
#include <cstring>

#if defined(__SSE2__)
#include <immintrin.h>
#endif

#include "byte_search.h"
#include "simd_level.h"

namespace quorvex {
namespace {

using LineStarts = std::vector<std::size_t, BigAllocator<std::size_t>>;

// Pasted pages run at about forty bytes a line: a guess that saves most of the
// index's regrowth.
constexpr std::size_t kBytesPerLineGuess = 32;

// Records the start that follows the line break at `b`. The LF of a CR LF
// moves the start its CR recorded instead of adding one.
inline void OnBreak(const char* text, std::size_t b, LineStarts& starts) {
  if (text[b] == '\n' && b > 0 && text[b - 1] == '\r' && starts.back() == b) {
    starts.back() = b + 1;
  } else {
    starts.push_back(b + 1);
  }
}

void ScanBreaksTail(const char* data, std::size_t i, std::size_t to, LineStarts& starts) {
  for (; i < to; ++i) {
    if (data[i] == '\n' || data[i] == '\r') OnBreak(data, i, starts);
  }
}

#if defined(__x86_64__)
// Thirty-two bytes a step, for processors that have AVX2.
__attribute__((target("avx2"))) void ScanBreaksAvx2(const char* data, std::size_t i,
                                                     std::size_t to, LineStarts& starts) {
  const __m256i lf = _mm256_set1_epi8('\n');
  const __m256i cr = _mm256_set1_epi8('\r');
  for (; i + 32 <= to; i += 32) {
    const __m256i chunk = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(data + i));
    auto mask = static_cast<unsigned>(_mm256_movemask_epi8(
        _mm256_or_si256(_mm256_cmpeq_epi8(chunk, lf), _mm256_cmpeq_epi8(chunk, cr))));
    while (mask != 0) {
      OnBreak(data, i + static_cast<std::size_t>(__builtin_ctz(mask)), starts);
      mask &= mask - 1;
    }
  }
  ScanBreaksTail(data, i, to, starts);
}
#endif

// Appends the start after every line break in text[from, to).
void ScanBreaks(std::string_view text, std::size_t from, std::size_t to, LineStarts& starts) {
  const char* data = text.data();
  std::size_t i = from;
#if defined(__x86_64__)
  if (CurrentSimdLevel() == SimdLevel::Avx2) return ScanBreaksAvx2(data, i, to, starts);
#endif
#if defined(__SSE2__)
  const __m128i lf = _mm_set1_epi8('\n');
  const __m128i cr = _mm_set1_epi8('\r');
  for (; i + 16 <= to; i += 16) {
    const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + i));
    auto mask = static_cast<unsigned>(
        _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(chunk, lf), _mm_cmpeq_epi8(chunk, cr))));
    while (mask != 0) {
      OnBreak(data, i + static_cast<std::size_t>(__builtin_ctz(mask)), starts);
      mask &= mask - 1;
    }
  }
#endif
  ScanBreaksTail(data, i, to, starts);
}

// The starts of the lines from `from` (a line start) to the end of the text,
// then the end of the text.
void IndexFrom(std::string_view text, std::size_t from, LineStarts& starts) {
  starts.push_back(from);
  ScanBreaks(text, from, text.size(), starts);
  // A start at the very end (after a final break) is the end marker itself.
  if (starts.back() != text.size()) starts.push_back(text.size());
}

// Where the line from `start` ends without its line break, given where the next one starts.
inline std::size_t ContentEnd(const char* data, std::size_t start, std::size_t next) {
  std::size_t end = next;
  if (end > start && data[end - 1] == '\n') {
    --end;
    if (end > start && data[end - 1] == '\r') --end;
  } else if (end > start && data[end - 1] == '\r') {
    --end;
  }
  return end;
}

}  // namespace

TextLines::TextLines() : starts_{0} {}

TextLines::TextLines(ByteBuffer text, LineIndex when) {
  Assign(std::move(text), when);
}

void TextLines::Assign(ByteBuffer text, LineIndex when) {
  text_ = std::move(text);
  // The memory of an index left for later goes now, not when it is built.
  Index().swap(starts_);
  if (when == LineIndex::Now) BuildIndex();
}

void TextLines::BuildIndex() const {
  starts_.clear();
  starts_.reserve(text_.size() / kBytesPerLineGuess + 2);
  if (text_.empty()) {
    starts_.push_back(0);
    return;
  }
  IndexFrom(text_.View(), 0, starts_);
}

bool TextLines::HasLines(std::size_t lines) const {
  if (Indexed()) return Count() >= lines;
  const std::string_view text = text_.View();
  std::size_t found = 0;
  std::size_t start = 0;
  // Each line starts before the end: an empty line after the last break does not count.
  while (found < lines && start < text.size()) {
    ++found;
    start = NextLineStart(text, start);
  }
  return found >= lines;
}

std::string_view TextLines::operator[](std::size_t i) const {
  const char* data = text_.data();
  const Index& starts = Starts();
  const std::size_t start = starts[i];
  return {data + start, ContentEnd(data, start, starts[i + 1]) - start};
}

std::size_t TextLines::LineAt(std::size_t offset) const {
  const Index& starts = Starts();
  const auto realStarts = starts.end() - 1;
  const auto after = std::upper_bound(starts.begin(), realStarts, offset);
  if (after == starts.begin()) return 0;
  const auto line = static_cast<std::size_t>(after - starts.begin()) - 1;
  // The end of a text that ends in a line break is on the uncounted last line.
  if (line + 1 == Count() && offset >= starts.back() && offset > 0) {
    const char last = text_.View().back();
    if (last == '\n' || last == '\r') return Count();
  }
  return line;
}

std::size_t TextLines::LongestLine() const {
  const Index& starts = Starts();
  std::size_t longest = 0;
  for (std::size_t i = 0; i + 1 < starts.size(); ++i) {
    longest = std::max(longest, starts[i + 1] - starts[i]);
  }
  return longest;
}

void TextLines::Replace(std::size_t pos, std::size_t count, std::string_view with) {
  pos = std::min(pos, text_.size());
  count = std::min(count, text_.size() - pos);
  Starts();
  const std::size_t lines = Count();
  const auto realEnd = starts_.begin() + static_cast<std::ptrdiff_t>(lines);
  // A line start depends only on the bytes just before and at it, so every
  // start before the line holding `pos` stays; the one line before it is
  // scanned again in case a CR LF pair is split or joined at `pos`.
  const std::size_t holding =
      lines == 0 ? 0
                 : static_cast<std::size_t>(std::upper_bound(starts_.begin(), realEnd, pos) -
                                            starts_.begin()) -
                       1;
  const std::size_t first = holding > 0 ? holding - 1 : 0;
  const std::size_t from = lines == 0 ? 0 : starts_[first];
  // Starts beyond the replaced bytes stay too, shifted by the change in size.
  const auto firstKept =
      std::upper_bound(starts_.begin() + static_cast<std::ptrdiff_t>(first), realEnd, pos + count);

  text_.Replace(pos, count, with);
  const std::string_view text = text_.View();

  LineStarts scanned;
  if (firstKept == realEnd) {
    if (text.empty()) {
      scanned.push_back(0);
    } else {
      IndexFrom(text, from, scanned);
    }
    starts_.erase(starts_.begin() + static_cast<std::ptrdiff_t>(first), starts_.end());
    starts_.insert(starts_.end(), scanned.begin(), scanned.end());
    return;
  }
  const std::size_t keptFrom = static_cast<std::size_t>(firstKept - starts_.begin());
  const std::size_t until = starts_[keptFrom] - count + with.size();
  scanned.push_back(from);
  ScanBreaks(text, from, until, scanned);
  scanned.pop_back();  // the first kept start, found again at the end of the scan
  for (auto it = firstKept; it != starts_.end(); ++it) *it = *it - count + with.size();
  starts_.erase(starts_.begin() + static_cast<std::ptrdiff_t>(first), firstKept);
  starts_.insert(starts_.begin() + static_cast<std::ptrdiff_t>(first), scanned.begin(),
                 scanned.end());
}

std::vector<std::string_view> SplitLines(std::string_view text) {
  LineStarts starts;
  std::vector<std::string_view> views;
  if (text.empty()) return views;
  starts.reserve(text.size() / kBytesPerLineGuess + 2);
  IndexFrom(text, 0, starts);
  views.reserve(starts.size() - 1);
  for (std::size_t i = 0; i + 1 < starts.size(); ++i) {
    views.push_back(
        text.substr(starts[i], ContentEnd(text.data(), starts[i], starts[i + 1]) - starts[i]));
  }
  return views;
}

std::string NormalizeLineBreaks(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  std::size_t from = 0;
  while (from < text.size()) {
    const auto* cr =
        static_cast<const char*>(std::memchr(text.data() + from, '\r', text.size() - from));
    const std::size_t at = cr == nullptr ? text.size() : static_cast<std::size_t>(cr - text.data());
    out.append(text, from, at - from);
    if (cr == nullptr) break;
    out += '\n';
    from = at + 1;
    if (from < text.size() && text[from] == '\n') ++from;
  }
  return out;
}

std::string JoinLinesCrLf(const std::vector<std::string>& lines) {
  std::size_t total = 0;
  for (const std::string& line : lines) total += line.size() + 2;
  std::string out;
  out.reserve(total);
  for (const std::string& line : lines) {
    out += line;
    out += "\r\n";
  }
  return out;
}

std::size_t LineBreakAt(std::string_view text, std::size_t from) {
  return FindEitherByte(text, from, '\n', '\r');
}

std::size_t NextLineStart(std::string_view text, std::size_t from) {
  return AfterLineBreak(text, LineBreakAt(text, from));
}

std::size_t LineStartBefore(std::string_view text, std::size_t floor, std::size_t at) {
  while (at > floor && text[at - 1] != '\n' && text[at - 1] != '\r') --at;
  return at;
}

std::string_view LineBefore(std::string_view text, std::size_t start) {
  std::size_t end = start - 1;
  // A CR LF is one break.
  if (text[end] == '\n' && end > 0 && text[end - 1] == '\r') --end;
  const std::size_t begin = LineStartBefore(text, 0, end);
  return text.substr(begin, end - begin);
}

std::string CrLfText(const TextLines& lines) {
  std::string out;
  out.reserve(lines.Text().size() + lines.Count() + 2);
  for (std::size_t i = 0; i < lines.Count(); ++i) {
    out += lines[i];
    out += "\r\n";
  }
  return out;
}

}  // namespace quorvex
