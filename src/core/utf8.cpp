#include "utf8.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <thread>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace quorvex {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

unsigned char ByteAt(std::string_view text, std::size_t i) {
  return static_cast<unsigned char>(text[i]);
}

bool IsContinuation(unsigned char b) {
  return (b & 0xC0U) == 0x80U;
}

// Length of the well-formed UTF-8 sequence starting at byte i, or 0 when the
// bytes there do not form one (overlong forms, surrogates, values above
// U+10FFFF, truncated sequences and stray continuation bytes).
std::size_t ValidSequenceLength(std::string_view text, std::size_t i) {
  const unsigned char lead = ByteAt(text, i);
  if (lead < 0x80U) return 1;
  std::size_t length = 0;
  unsigned char low = 0x80U;   // bounds of the second byte, which rule out
  unsigned char high = 0xBFU;  // overlongs, surrogates and values past U+10FFFF
  if (lead >= 0xC2U && lead <= 0xDFU) {
    length = 2;
  } else if (lead >= 0xE0U && lead <= 0xEFU) {
    length = 3;
    if (lead == 0xE0U) low = 0xA0U;
    if (lead == 0xEDU) high = 0x9FU;
  } else if (lead >= 0xF0U && lead <= 0xF4U) {
    length = 4;
    if (lead == 0xF0U) low = 0x90U;
    if (lead == 0xF4U) high = 0x8FU;
  } else {
    return 0;
  }
  if (text.size() - i < length) return 0;
  const unsigned char second = ByteAt(text, i + 1);
  if (second < low || second > high) return 0;
  for (std::size_t k = 2; k < length; ++k) {
    if (!IsContinuation(ByteAt(text, i + k))) return 0;
  }
  return length;
}

// Bytes the character at i takes: a well-formed sequence, or one invalid byte.
std::size_t CharLength(std::string_view text, std::size_t i) {
  const std::size_t length = ValidSequenceLength(text, i);
  return length == 0 ? 1 : length;
}

// Writes the code point (below U+10000: all that Windows-1252 needs) at `out`
// and returns the end of what it wrote.
char* AppendUtf8(char* out, char32_t cp) {
  const auto byte = [](std::uint32_t value) { return static_cast<char>(value); };
  const auto c = static_cast<std::uint32_t>(cp);
  if (c < 0x80U) {
    *out++ = byte(c);
  } else if (c < 0x800U) {
    *out++ = byte(0xC0U | (c >> 6));
    *out++ = byte(0x80U | (c & 0x3FU));
  } else {
    *out++ = byte(0xE0U | (c >> 12));
    *out++ = byte(0x80U | ((c >> 6) & 0x3FU));
    *out++ = byte(0x80U | (c & 0x3FU));
  }
  return out;
}

// Code points of Windows-1252 bytes 0x80..0x9F; the five bytes the code page
// leaves undefined keep their value, as the C1 control of that number.
constexpr std::array<char16_t, 32> kCp1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Words of eight bytes, for the counting loops.
constexpr std::size_t kWordBytes = 8;
constexpr std::uint64_t kTopBitOfEachByte = 0x8080808080808080ULL;

std::uint64_t LoadWord(const char* bytes) {
  std::uint64_t word = 0;
  std::memcpy(&word, bytes, sizeof word);
  return word;
}

// How many of the word's eight bytes start a character: a continuation byte
// has its top bit set and the next bit clear.
std::size_t LeadBytesInWord(std::uint64_t word) {
  const std::uint64_t continuations = word & ~(word << 1) & kTopBitOfEachByte;
  // The flags sit at bit 7 of each byte; the multiplication adds them into the top byte.
  const std::uint64_t count = ((continuations >> 7) * 0x0101010101010101ULL) >> 56;
  return kWordBytes - static_cast<std::size_t>(count);
}

}  // namespace

std::size_t CharCount(std::string_view text) {
  std::size_t count = 0;
  for (std::size_t i = 0; i < text.size(); i += CharLength(text, i)) ++count;
  return count;
}

std::size_t CountLeadBytes(std::string_view text) {
  const std::size_t size = text.size();
  std::size_t count = 0;
  std::size_t i = 0;
  for (; size - i >= kWordBytes; i += kWordBytes) {
    count += LeadBytesInWord(LoadWord(text.data() + i));
  }
  for (; i < size; ++i) {
    if (!IsContinuation(ByteAt(text, i))) ++count;
  }
  return count;
}

CharSkip SkipChars(std::string_view text, std::size_t count) {
  const std::size_t size = text.size();
  CharSkip skip;
  std::size_t i = 0;
  // Whole words while the character sought lies beyond them.
  for (; size - i >= kWordBytes; i += kWordBytes) {
    const std::size_t leads = LeadBytesInWord(LoadWord(text.data() + i));
    if (skip.passed + leads > count) break;
    skip.passed += leads;
  }
  for (; i < size; ++i) {
    if (IsContinuation(ByteAt(text, i))) continue;
    if (skip.passed == count) {
      skip.offset = i;
      return skip;
    }
    ++skip.passed;
  }
  skip.offset = size;
  return skip;
}

std::string_view CutToChars(std::string_view text, std::size_t n) {
  std::size_t i = 0;
  for (std::size_t taken = 0; taken < n && i < text.size(); ++taken) {
    i += CharLength(text, i);
  }
  return text.substr(0, i);
}

std::size_t PrevCharStart(std::string_view text, std::size_t pos) {
  if (pos > text.size()) pos = text.size();
  if (pos == 0) return 0;
  // A character takes at most four bytes: try the starts that could end at pos.
  for (std::size_t back = 2; back <= 4 && back <= pos; ++back) {
    const std::size_t start = pos - back;
    if (ValidSequenceLength(text, start) == back) return start;
  }
  return pos - 1;
}

std::size_t CharEnd(std::string_view text, std::size_t i) {
  ++i;
  while (i < text.size() && IsContinuation(ByteAt(text, i))) ++i;
  return i;
}

char32_t CodePointOf(std::string_view character) {
  constexpr char32_t kReplacementCharacter = 0xFFFD;
  std::size_t end = 0;
  const char32_t codePoint = DecodeAt(character, end);
  const bool wellFormed = end == character.size() && (codePoint < 0x80 || character.size() > 1);
  return wellFormed ? codePoint : kReplacementCharacter;
}

char32_t DecodeAt(std::string_view text, std::size_t& i) {
  if (i >= text.size()) return 0;
  const std::size_t length = ValidSequenceLength(text, i);
  const unsigned char lead = ByteAt(text, i);
  if (length <= 1) {
    ++i;
    return lead;
  }
  static constexpr std::array<unsigned char, 5> kLeadMask = {0, 0, 0x1F, 0x0F, 0x07};
  char32_t cp = lead & kLeadMask[length];
  for (std::size_t k = 1; k < length; ++k) {
    cp = (cp << 6) | (ByteAt(text, i + k) & 0x3FU);
  }
  i += length;
  return cp;
}

namespace {

// Where the first byte of 0x80 or above lies at or after i, or the end.
std::size_t SkipAscii(std::string_view bytes, std::size_t i) {
  const std::size_t size = bytes.size();
#if defined(__SSE2__)
  // Pages are mostly ASCII: pass over 64 such bytes at a time.
  const char* data = bytes.data();
  for (; i + 64 <= size; i += 64) {
    const auto* block = reinterpret_cast<const __m128i*>(data + i);
    const __m128i any =
        _mm_or_si128(_mm_or_si128(_mm_loadu_si128(block), _mm_loadu_si128(block + 1)),
                     _mm_or_si128(_mm_loadu_si128(block + 2), _mm_loadu_si128(block + 3)));
    if (_mm_movemask_epi8(any) != 0) break;
  }
#endif
  while (i < size && ByteAt(bytes, i) < 0x80U) ++i;
  return i;
}

// A text this big is checked in two halves at once.
constexpr std::size_t kCheckInPartsBytes = std::size_t{4} << 20;

bool IsValidUtf8Run(std::string_view bytes) {
  constexpr std::uint64_t kHighBits = 0x8080808080808080ULL;
  const std::size_t size = bytes.size();
  std::size_t i = 0;
  while (i < size) {
    i = SkipAscii(bytes, i);
    if (i >= size) break;
    // Eight ASCII bytes at a time between the characters that are not.
    if (size - i >= 8) {
      std::uint64_t word = 0;
      std::memcpy(&word, bytes.data() + i, sizeof word);
      if ((word & kHighBits) == 0) {
        i += 8;
        continue;
      }
    }
    if (ByteAt(bytes, i) < 0x80U) {
      ++i;
      continue;
    }
    const std::size_t length = ValidSequenceLength(bytes, i);
    if (length == 0) return false;
    i += length;
  }
  return true;
}

}  // namespace

bool IsValidUtf8(std::string_view bytes) {
  if (bytes.size() < kCheckInPartsBytes) return IsValidUtf8Run(bytes);
  // Split where a character starts: a character of valid text cannot cross
  // there, and an invalid one fails in one half or the other. The second half
  // is read on its own thread (the first touch of a mapped file's pages is
  // shared out too).
  std::size_t split = bytes.size() / 2;
  while (split < bytes.size() && IsContinuationByte(bytes[split])) ++split;
  bool secondValid = true;
  std::thread second([&] { secondValid = IsValidUtf8Run(bytes.substr(split)); });
  const bool firstValid = IsValidUtf8Run(bytes.substr(0, split));
  second.join();
  return firstValid && secondValid;
}

ByteBuffer Windows1252ToUtf8(std::string_view bytes) {
  // A byte becomes at most three: room for the worst case, written once.
  ByteBuffer out;
  char* const start = out.AppendSpace(bytes.size() * 3);
  char* at = start;
  for (const char ch : bytes) {
    const auto b = static_cast<unsigned char>(ch);
    if (b < 0x80U) {
      *at++ = ch;
    } else {
      at = AppendUtf8(at, b < 0xA0U ? kCp1252High[b - 0x80U] : char32_t{b});
    }
  }
  out.Commit(static_cast<std::size_t>(at - start));
  return out;
}

bool DecodesAsTheyAre(std::string_view bytes) {
  return !bytes.starts_with(kByteOrderMark) && IsValidUtf8(bytes);
}

ByteBuffer DecodeFileText(ByteBuffer bytes) {
  if (!IsValidUtf8(bytes.View())) return Windows1252ToUtf8(bytes.View());
  // Most files are UTF-8 already: their buffer is kept, not copied.
  if (bytes.View().starts_with(kByteOrderMark)) bytes.DropFront(kByteOrderMark.size());
  return bytes;
}

namespace {

// How many bytes of 0x20 or below a text starts with, counted sixteen at a
// time while sixteen remain: indented lines start with a varying number of
// blanks, and one count replaces a loop whose end is hard to predict.
std::size_t LeadingBlanks(std::string_view text) {
  std::size_t begin = 0;
#if defined(__SSE2__)
  constexpr std::size_t kStep = 16;
  const __m128i firstVisible = _mm_set1_epi8(0x21);
  while (text.size() - begin >= kStep) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text.data() + begin));
    // A byte of 0x21 or above is its own maximum with 0x21.
    const auto visible = static_cast<unsigned>(
        _mm_movemask_epi8(_mm_cmpeq_epi8(_mm_max_epu8(bytes, firstVisible), bytes)));
    if (visible != 0) return begin + static_cast<std::size_t>(__builtin_ctz(visible));
    begin += kStep;
  }
#endif
  while (begin < text.size() && ByteAt(text, begin) <= 0x20U) ++begin;
  return begin;
}

}  // namespace

std::string_view Trim(std::string_view text) {
  // Bytes up to 0x20 are always whole characters in UTF-8, so trimming bytewise is safe.
  const std::size_t begin = LeadingBlanks(text);
  std::size_t end = text.size();
  while (end > begin && ByteAt(text, end - 1) <= 0x20U) --end;
  return text.substr(begin, end - begin);
}

}  // namespace quorvex
