/*
 * Finds the opening parentheses, backslashes and line breaks of a text and stores them as bit
 * masks, one bit per byte in blocks of 64. Blocks are sorted a chunk at a time when first asked
 * for, and a fixed number of chunks is kept, each in the slot its number maps to. Sorting also
 * notes whether a byte of 0x80 or above has turned up and which run of consecutive chunks has been
 * covered, from which MayHoldHighBytes answers without reading the text.
 */
#include "byte_map.h"

#include <algorithm>
#include <cstring>

#if defined(__SSE2__)
#include <immintrin.h>
#endif

#include "simd_level.h"

namespace quorvex {
namespace {

// Stands for "no chunk", both in the list of kept chunks and for the first one sorted.
constexpr std::size_t kNone = static_cast<std::size_t>(-1);
constexpr std::size_t kBytes = 64;  // a block

// Each function sorts `count` whole blocks from `p` into `out` (the map's
// masks, marks and breaks) and tells whether any of their bytes is 0x80 or
// above. A chunk is sorted in one loop: a call per block cost more than the
// sorting.

#if !defined(__SSE2__)
template <class Masks>
bool SortPlain(const char* p, std::size_t count, Masks* out) {
  bool high = false;
  for (std::size_t block = 0; block < count; ++block, p += kBytes) {
    Masks& masks = out[block];
    // The masks may still hold an earlier chunk's bits, and the loop only adds to them.
    masks = {};
    for (std::size_t i = 0; i < kBytes; ++i) {
      const char c = p[i];
      // Bit i stands for byte i: a block that starts with "a(b" and a newline gets marks 2 and
      // breaks 8.
      if (c == '(' || c == '\\') masks.marks |= std::uint64_t{1} << i;
      if (c == '\n' || c == '\r') masks.breaks |= std::uint64_t{1} << i;
      if ((static_cast<unsigned char>(c) & 0x80U) != 0) high = true;
    }
  }
  return high;
}
#endif

#if defined(__x86_64__)
// Compiled for AVX2 whatever the build's baseline, so it may run only where the processor has it.
__attribute__((target("avx2"))) std::uint64_t EitherAvx2(__m256i lo, __m256i hi, char a, char b) {
  const __m256i wantA = _mm256_set1_epi8(a);
  const __m256i wantB = _mm256_set1_epi8(b);
  const auto low = static_cast<std::uint32_t>(_mm256_movemask_epi8(
      _mm256_or_si256(_mm256_cmpeq_epi8(lo, wantA), _mm256_cmpeq_epi8(lo, wantB))));
  // The cast to 32 unsigned bits matters: a match in the last byte makes the int negative, and
  // widening that would set bits that belong to other bytes.
  const auto high = static_cast<std::uint32_t>(_mm256_movemask_epi8(
      _mm256_or_si256(_mm256_cmpeq_epi8(hi, wantA), _mm256_cmpeq_epi8(hi, wantB))));
  return low | (std::uint64_t{high} << 32);
}

// Thirty-two bytes a step, for processors that have AVX2.
template <class Masks>
__attribute__((target("avx2"))) bool SortAvx2(const char* p, std::size_t count, Masks* out) {
  __m256i any = _mm256_setzero_si256();
  for (std::size_t block = 0; block < count; ++block, p += kBytes) {
    const __m256i lo = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
    const __m256i hi = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + 32));
    out[block].marks = EitherAvx2(lo, hi, '(', '\\');
    out[block].breaks = EitherAvx2(lo, hi, '\n', '\r');
    any = _mm256_or_si256(any, _mm256_or_si256(lo, hi));
  }
  // movemask takes the top bit of each byte, which after the OR is set if some block had a byte of
  // 0x80 or above in that place.
  return _mm256_movemask_epi8(any) != 0;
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
    // Byte 37 is byte 5 of chunk 2, so its bit moves up by 32 to bit 37.
    bits |= std::uint64_t{found} << (16 * i);
  }
  return bits;
}

template <class Masks>
bool SortSse2(const char* p, std::size_t count, Masks* out) {
  __m128i any = _mm_setzero_si128();
  for (std::size_t block = 0; block < count; ++block, p += kBytes) {
    const auto* bytes = reinterpret_cast<const __m128i*>(p);
    const __m128i front = _mm_or_si128(_mm_loadu_si128(bytes), _mm_loadu_si128(bytes + 1));
    const __m128i back = _mm_or_si128(_mm_loadu_si128(bytes + 2), _mm_loadu_si128(bytes + 3));
    any = _mm_or_si128(any, _mm_or_si128(front, back));
    out[block].marks = EitherSse2(p, '(', '\\');
    out[block].breaks = EitherSse2(p, '\n', '\r');
  }
  return _mm_movemask_epi8(any) != 0;
}
#endif

// A count of 0 reads nothing and gives false, which Sort relies on for a chunk without a whole
// block.
template <class Masks>
bool SortBlocks(const char* p, std::size_t count, Masks* out, [[maybe_unused]] bool avx2) {
#if defined(__x86_64__)
  if (avx2) return SortAvx2(p, count, out);
#endif
#if defined(__SSE2__)
  return SortSse2(p, count, out);
#else
  return SortPlain(p, count, out);
#endif
}

}  // namespace

ByteMap::ByteMap(std::string_view text, unsigned chunkShift)
    : text_(text),
      chunkShift_(std::min(chunkShift, kChunkShift)),
      chunkMask_((std::size_t{1} << chunkShift_) - 1),
      // No chunk yet: every block lies past the end of this one.
      currentFirst_(std::size_t{0} - (chunkMask_ + 1)),
      firstSorted_(kNone),
      avx2_(CurrentSimdLevel() == SimdLevel::Avx2) {
  static_assert(kBytes == kBlock);
  // Otherwise a slot that was never filled could pass for a chunk already sorted.
  keptChunk_.fill(kNone);
}

void ByteMap::Sort(std::size_t chunk) {
  // Takes the low bits of the chunk number, so kKept must be a power of two. Chunks kKept apart
  // share a slot and push each other out.
  const std::size_t at = chunk & (kKept - 1);
  Masks* masks = kept_[at].data();
  const std::size_t blocks = chunkMask_ + 1;
  const std::size_t begin = std::min(chunk * blocks * kBlock, text_.size());
  // A text of 150 bytes has two whole blocks in its first chunk, if the chunk is that long; the
  // other 22 bytes go through the padded copy.
  const std::size_t whole = std::min(blocks, (text_.size() - begin) / kBlock);
  bool high = SortBlocks(text_.data() + begin, whole, masks, avx2_);
  const std::size_t tail = begin + whole * kBlock;
  std::size_t sorted = whole;
  if (sorted < blocks && tail < text_.size()) {
    // The last, short block, read from a copy padded with zero bytes, which
    // are neither marks nor breaks.
    char padded[kBlock] = {};
    std::memcpy(padded, text_.data() + tail, text_.size() - tail);
    high = SortBlocks(padded, 1, masks + sorted, avx2_) || high;
    ++sorted;
  }
  // Blocks past the end of the text get empty masks instead of what an earlier chunk left in the
  // slot.
  std::fill(masks + sorted, masks + blocks, Masks{});
  keptChunk_[at] = chunk;
  // Stays set when the chunk is pushed out of its slot, so the answer covers everything sorted so
  // far.
  highBytes_ = highBytes_ || high;
  // Only one unbroken run is tracked. Sorting chunks 0, 1, 5 and 2 in that order leaves it at 0 up
  // to but not including 3; chunk 5 does not count.
  if (firstSorted_ == kNone) {
    firstSorted_ = chunk;
    sortedEnd_ = chunk + 1;
  } else if (chunk == sortedEnd_) {
    ++sortedEnd_;
  }
}

// Makes the block's chunk the current one, sorting it if its slot holds another. The reference
// points into that slot, so it shows other masks once a chunk with the same slot is sorted.
const ByteMap::Masks& ByteMap::OtherBlockMasks(std::size_t block) {
  const std::size_t chunk = block >> chunkShift_;
  const std::size_t at = chunk & (kKept - 1);
  if (keptChunk_[at] != chunk) Sort(chunk);
  current_ = kept_[at].data();
  currentFirst_ = chunk << chunkShift_;
  return current_[block & chunkMask_];
}

// False is certain; true may only mean that part of the range lies outside the sorted run, or that
// the high byte was seen elsewhere in the text.
bool ByteMap::MayHoldHighBytes(std::size_t from, std::size_t to) const {
  if (from >= to) return false;
  const std::size_t chunkBytes = (chunkMask_ + 1) * kBlock;
  // With chunks of 1,024 bytes, the range 1,500 to 3,000 needs a run that starts at chunk 1 or
  // earlier and ends at 3 or later.
  const bool allSorted = firstSorted_ != kNone && firstSorted_ <= from / chunkBytes &&
                         sortedEnd_ * chunkBytes >= to;
  return !allSorted || highBytes_;
}

}  // namespace quorvex
