#include "byte_search.h"

#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace quorvex {
namespace {

std::size_t FindEitherByteTail(const char* data, std::size_t i, std::size_t size, char a, char b) {
  for (; i < size; ++i) {
    if (data[i] == a || data[i] == b) return i;
  }
  return size;
}

}  // namespace

std::size_t FindEitherByte(std::string_view text, std::size_t pos, char a, char b) {
  const char* data = text.data();
  const std::size_t size = text.size();
  std::size_t i = pos;
#if defined(__SSE2__)
  const __m128i wantA = _mm_set1_epi8(a);
  const __m128i wantB = _mm_set1_epi8(b);
  for (; i + 16 <= size; i += 16) {
    const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + i));
    const int mask =
        _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(chunk, wantA), _mm_cmpeq_epi8(chunk, wantB)));
    if (mask != 0) return i + static_cast<std::size_t>(__builtin_ctz(static_cast<unsigned>(mask)));
  }
#endif
  return FindEitherByteTail(data, i, size, a, b);
}

// Sixteen starts at a time keep only those where both the needle's first and
// its last byte stand; a name's first letter alone (the "p" of "poster0113")
// stands at nearly every line of a paste, so finding it first stops at each.
std::size_t FindText(std::string_view text, std::string_view needle) {
  if (needle.empty() || needle.size() > text.size()) return std::string_view::npos;
  const char* data = text.data();
  const std::size_t last = text.size() - needle.size();  // the last start there is
  const std::size_t back = needle.size() - 1;            // from the first byte to the last
  const auto matchesAt = [&](std::size_t i) {
    return std::memcmp(data + i + 1, needle.data() + 1, back) == 0;
  };
  std::size_t i = 0;
#if defined(__SSE2__)
  const __m128i first = _mm_set1_epi8(needle.front());
  const __m128i lastByte = _mm_set1_epi8(needle.back());
  for (; i + 16 <= last + 1; i += 16) {
    const __m128i starts = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + i));
    const __m128i ends = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + i + back));
    auto both = static_cast<unsigned>(_mm_movemask_epi8(
        _mm_and_si128(_mm_cmpeq_epi8(starts, first), _mm_cmpeq_epi8(ends, lastByte))));
    for (; both != 0; both &= both - 1) {
      const std::size_t at = i + static_cast<std::size_t>(__builtin_ctz(both));
      if (matchesAt(at)) return at;
    }
  }
#endif
  for (; i <= last; ++i) {
    if (data[i] == needle.front() && data[i + back] == needle.back() && matchesAt(i)) return i;
  }
  return std::string_view::npos;
}

}  // namespace quorvex
