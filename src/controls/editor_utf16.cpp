#include "controls/editor_utf16.h"

#include <algorithm>

#include "core/utf8.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace quorvex {
namespace {

constexpr char16_t kReplacement = 0xFFFD;

unsigned char ByteAt(std::string_view text, std::size_t i) {
  return static_cast<unsigned char>(text[i]);
}

bool EndsCrLf(std::string_view text, std::size_t i) {
  return text[i] == '\n' && i > 0 && text[i - 1] == '\r';
}

// The units the byte at i adds (see the header).
std::size_t ByteUnits(std::string_view text, std::size_t i) {
  const unsigned char byte = ByteAt(text, i);
  if (IsContinuationByte(text[i]) || EndsCrLf(text, i)) return 0;
  return byte >= 0xF0U ? 2 : 1;
}

#if defined(__SSE2__)
constexpr std::size_t kBlock = 16;
// Blocks whose counts, at most 2 a byte, add up within a byte.
constexpr std::size_t kBlocksPerSum = 255 / 2;

// The units of each of the sixteen bytes at `at`; reads the byte before it too.
__m128i BlockUnitsByByte(const char* at) {
  const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
  const __m128i before = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at - 1));
  // Comparisons give -1 where they hold. Continuation bytes, 0x80 to 0xBF,
  // are the signed bytes below -64.
  const __m128i continuation = _mm_cmplt_epi8(bytes, _mm_set1_epi8(static_cast<char>(0xC0)));
  const __m128i leadOfFour =
      _mm_cmpeq_epi8(_mm_max_epu8(bytes, _mm_set1_epi8(static_cast<char>(0xF0))), bytes);
  const __m128i crLf = _mm_and_si128(_mm_cmpeq_epi8(bytes, _mm_set1_epi8('\n')),
                                     _mm_cmpeq_epi8(before, _mm_set1_epi8('\r')));
  const __m128i units = _mm_add_epi8(_mm_set1_epi8(1), continuation);
  return _mm_add_epi8(_mm_sub_epi8(units, leadOfFour), crLf);
}

std::size_t SumOfBytes(__m128i counts) {
  const __m128i halves = _mm_sad_epu8(counts, _mm_setzero_si128());
  return static_cast<std::size_t>(_mm_cvtsi128_si32(halves)) +
         static_cast<std::size_t>(_mm_cvtsi128_si32(_mm_srli_si128(halves, 8)));
}

std::size_t BlockUnits(const char* at) {
  return SumOfBytes(BlockUnitsByByte(at));
}

// The units of whole blocks from `i` (not the first byte of the text) while
// they end by `to`; moves `i` past them.
std::size_t WholeBlockUnits(const char* data, std::size_t& i, std::size_t to) {
  std::size_t units = 0;
  while (i + kBlock <= to) {
    __m128i counts = _mm_setzero_si128();
    for (std::size_t n = 0; n < kBlocksPerSum && i + kBlock <= to; ++n, i += kBlock) {
      counts = _mm_add_epi8(counts, BlockUnitsByByte(data + i));
    }
    units += SumOfBytes(counts);
  }
  return units;
}
#endif

char16_t* WriteCharacter(std::string_view text, std::size_t i, char16_t* out) {
  const std::string_view bytes = text.substr(i, CharEnd(text, i) - i);
  const char32_t codePoint = CodePointOf(bytes);
  if (ByteAt(text, i) < 0xF0U) {
    *out++ = codePoint < 0x10000 ? static_cast<char16_t>(codePoint) : kReplacement;
  } else if (codePoint >= 0x10000 && codePoint <= 0x10FFFF) {
    const char32_t above = codePoint - 0x10000;
    *out++ = static_cast<char16_t>(0xD800 + (above >> 10));
    *out++ = static_cast<char16_t>(0xDC00 + (above & 0x3FF));
  } else {
    *out++ = kReplacement;
    *out++ = kReplacement;
  }
  return out;
}

}  // namespace

std::size_t Utf16Length(std::string_view text, std::size_t from, std::size_t to) {
  std::size_t units = 0;
  std::size_t i = from;
  if (i == 0 && i < to) units += ByteUnits(text, i++);
#if defined(__SSE2__)
  units += WholeBlockUnits(text.data(), i, to);
#endif
  for (; i < to; ++i) units += ByteUnits(text, i);
  return units;
}

std::size_t WriteUtf16(std::string_view text, std::size_t from, std::size_t to, char16_t* out) {
  char16_t* const start = out;
  std::size_t i = from;
  while (i < to) {
    const unsigned char byte = ByteAt(text, i);
    if (byte < 0x80U) {
      // Pages are mostly ASCII: one byte, one unit, the breaks made LF.
      if (!EndsCrLf(text, i)) *out++ = byte == '\r' ? u'\n' : static_cast<char16_t>(byte);
      ++i;
    } else if (IsContinuationByte(text[i])) {
      ++i;  // one without a lead: it counts nothing
    } else {
      out = WriteCharacter(text, i, out);
      i = CharEnd(text, i);
    }
  }
  return static_cast<std::size_t>(out - start);
}

Utf16Skip SkipUtf16(std::string_view text, std::size_t from, std::size_t to, std::size_t units) {
  Utf16Skip skip;
  std::size_t i = from;
#if defined(__SSE2__)
  // Whole blocks while the place sought lies beyond them.
  if (i > 0) {
    for (; i + kBlock <= to; i += kBlock) {
      const std::size_t block = BlockUnits(text.data() + i);
      if (skip.passed + block >= units) break;
      skip.passed += block;
    }
  }
#endif
  for (; i < to; ++i) {
    const std::size_t size = ByteUnits(text, i);
    if (size == 0) continue;  // not where a character starts
    if (skip.passed + size > units) {
      skip.offset = i;
      return skip;
    }
    skip.passed += size;
  }
  skip.offset = to;
  return skip;
}

bool IsPositionStart(std::string_view text, std::size_t offset) {
  if (offset >= text.size()) return offset == text.size();
  return !IsContinuationByte(text[offset]) && !EndsCrLf(text, offset);
}

std::size_t PositionFrom(std::string_view text, std::size_t offset) {
  offset = std::min(offset, text.size());
  while (!IsPositionStart(text, offset)) ++offset;
  return offset;
}

}  // namespace quorvex
