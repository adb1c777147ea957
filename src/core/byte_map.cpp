#include "byte_map.h"

#include <algorithm>
#include <cstring>

#if defined(__SSE2__)
#include <immintrin.h>
#endif

#include "simd_level.h"

namespace quorvex {
namespace {

constexpr std::size_t kNone = static_cast<std::size_t>(-1);
constexpr std::size_t kPrefetchAhead = 2048;

struct BlockBits {
  std::uint64_t marks = 0;
  std::uint64_t breaks = 0;
  bool high = false;  // a byte of 0x80 or above
};

#if !defined(__SSE2__)
BlockBits ClassifyPlain(const char* p) {
  BlockBits bits;
  for (std::size_t i = 0; i < 64; ++i) {
    const char c = p[i];
    if (c == '(' || c == '\\') bits.marks |= std::uint64_t{1} << i;
    if (c == '\n' || c == '\r') bits.breaks |= std::uint64_t{1} << i;
    if ((static_cast<unsigned char>(c) & 0x80U) != 0) bits.high = true;
  }
  return bits;
}
#endif

#if defined(__x86_64__)
__attribute__((target("avx2"))) std::uint64_t EitherAvx2(__m256i lo, __m256i hi, char a, char b) {
  const __m256i wantA = _mm256_set1_epi8(a);
  const __m256i wantB = _mm256_set1_epi8(b);
  const auto low = static_cast<std::uint32_t>(_mm256_movemask_epi8(
      _mm256_or_si256(_mm256_cmpeq_epi8(lo, wantA), _mm256_cmpeq_epi8(lo, wantB))));
  const auto high = static_cast<std::uint32_t>(_mm256_movemask_epi8(
      _mm256_or_si256(_mm256_cmpeq_epi8(hi, wantA), _mm256_cmpeq_epi8(hi, wantB))));
  return low | (std::uint64_t{high} << 32);
}

// Thirty-two bytes a step, for processors that have AVX2.
__attribute__((target("avx2"))) BlockBits ClassifyAvx2(const char* p) {
  const __m256i lo = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
  const __m256i hi = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + 32));
  const bool high = _mm256_movemask_epi8(_mm256_or_si256(lo, hi)) != 0;
  return {EitherAvx2(lo, hi, '(', '\\'), EitherAvx2(lo, hi, '\n', '\r'), high};
}
#endif

#if defined(__SSE2__)
std::uint64_t EitherSse2(const char* p, char a, char b) {
  const __m128i wantA = _mm_set1_epi8(a);
  const __m128i wantB = _mm_set1_epi8(b);
  std::uint64_t bits = 0;
  for (std::size_t i = 0; i < 4; ++i) {
    const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16 * i));
    const auto found = static_cast<std::uint16_t>(
        _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(chunk, wantA), _mm_cmpeq_epi8(chunk, wantB))));
    bits |= std::uint64_t{found} << (16 * i);
  }
  return bits;
}
#endif

BlockBits Classify(const char* p, [[maybe_unused]] bool avx2) {
#if defined(__x86_64__)
  if (avx2) return ClassifyAvx2(p);
#endif
#if defined(__SSE2__)
  const auto* block = reinterpret_cast<const __m128i*>(p);
  const __m128i any =
      _mm_or_si128(_mm_or_si128(_mm_loadu_si128(block), _mm_loadu_si128(block + 1)),
                   _mm_or_si128(_mm_loadu_si128(block + 2), _mm_loadu_si128(block + 3)));
  return {EitherSse2(p, '(', '\\'), EitherSse2(p, '\n', '\r'), _mm_movemask_epi8(any) != 0};
#else
  return ClassifyPlain(p);
#endif
}

}  // namespace

ByteMap::ByteMap(std::string_view text)
    : text_(text), firstSorted_(kNone), avx2_(CurrentSimdLevel() == SimdLevel::Avx2) {
  keptBlock_.fill(kNone);
}

void ByteMap::Sort(std::size_t block) {
  const std::size_t start = block * kBlock;
  BlockBits bits;
  if (start + kBlock <= text_.size()) {
    // The text is read front to back: ask for the bytes a little ahead.
    __builtin_prefetch(text_.data() + std::min(start + kPrefetchAhead, text_.size() - 1));
    bits = Classify(text_.data() + start, avx2_);
  } else {
    // The last, short block, read from a copy padded with zero bytes, which
    // are neither marks nor breaks.
    char padded[kBlock] = {};
    std::memcpy(padded, text_.data() + start, text_.size() - start);
    bits = Classify(padded, avx2_);
  }
  keptBlock_[block & (kKept - 1)] = block;
  kept_[block & (kKept - 1)] = {bits.marks, bits.breaks};
  highBytes_ = highBytes_ || bits.high;
  if (firstSorted_ == kNone) {
    firstSorted_ = block;
    sortedEnd_ = block + 1;
  } else if (block == sortedEnd_) {
    ++sortedEnd_;
  }
}

bool ByteMap::MayHoldHighBytes(std::size_t from, std::size_t to) const {
  if (from >= to) return false;
  const bool allSorted =
      firstSorted_ != kNone && firstSorted_ <= from / kBlock && sortedEnd_ * kBlock >= to;
  return !allSorted || highBytes_;
}

std::size_t ByteMap::LastBreakBefore(std::size_t floor, std::size_t at) {
  if (at <= floor) return kNone;
  std::size_t block = (at - 1) / kBlock;
  const std::size_t within = at - block * kBlock;  // 1 to 64 bits below `at`
  std::uint64_t bits = BlockMasks(block).breaks;
  if (within < kBlock) bits &= (std::uint64_t{1} << within) - 1;
  while (bits == 0) {
    if (block * kBlock <= floor) return kNone;
    --block;
    bits = BlockMasks(block).breaks;
  }
  const std::size_t last = block * kBlock + 63 - static_cast<std::size_t>(__builtin_clzll(bits));
  return last >= floor ? last : kNone;
}

}  // namespace quorvex
