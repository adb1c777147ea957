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

std::size_t FindText(std::string_view text, std::string_view needle) {
  if (needle.empty() || needle.size() > text.size()) return std::string_view::npos;
  const char* data = text.data();
  const std::size_t last = text.size() - needle.size();
  std::size_t i = 0;
  while (i <= last) {
    const void* hit = std::memchr(data + i, needle.front(), last - i + 1);
    if (hit == nullptr) return std::string_view::npos;
    i = static_cast<std::size_t>(static_cast<const char*>(hit) - data);
    if (std::memcmp(data + i + 1, needle.data() + 1, needle.size() - 1) == 0) return i;
    ++i;
  }
  return std::string_view::npos;
}

}  // namespace quorvex
