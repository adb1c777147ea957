#include "list_order.h"

#include <locale.h>
#include <wctype.h>

#include <algorithm>
#include <array>
#include <cstdint>

#include "utf8.h"

namespace quorvex {
namespace {

// Each character compares by a sort key: its class in the high bits
// (punctuation, digit, ASCII letter, other letter), then a code point in the
// low 21 bits (lower-cased for letters).
enum CharClass : std::uint32_t { kPunctuation = 0, kDigit = 1, kAsciiLetter = 2, kOtherLetter = 3 };

constexpr std::uint32_t MakeKey(CharClass charClass, char32_t cp) {
  return (static_cast<std::uint32_t>(charClass) << 21) |
         (static_cast<std::uint32_t>(cp) & 0x1FFFFFU);
}

constexpr std::uint32_t AsciiKey(char32_t c) {
  if (c >= '0' && c <= '9') return MakeKey(kDigit, c);
  if (c >= 'a' && c <= 'z') return MakeKey(kAsciiLetter, c);
  if (c >= 'A' && c <= 'Z') return MakeKey(kAsciiLetter, c - 'A' + 'a');
  return MakeKey(kPunctuation, c);
}

constexpr std::array<std::uint32_t, 128> MakeAsciiKeys() {
  std::array<std::uint32_t, 128> keys{};
  for (char32_t c = 0; c < 128; ++c) keys[c] = AsciiKey(c);
  return keys;
}

constexpr std::array<std::uint32_t, 128> kAsciiKeys = MakeAsciiKeys();

// Letter test and lower-case mapping come from the C library's UTF-8 locale,
// which does not depend on the user's locale settings.
locale_t Utf8Locale() {
  static const locale_t locale = newlocale(LC_CTYPE_MASK, "C.UTF-8", locale_t{});
  return locale;
}

std::uint32_t NonAsciiKey(char32_t cp) {
  const locale_t locale = Utf8Locale();
  if (locale == locale_t{}) return MakeKey(kPunctuation, cp);
  const auto wide = static_cast<wint_t>(cp);
  if (iswalpha_l(wide, locale) == 0) return MakeKey(kPunctuation, cp);
  return MakeKey(kOtherLetter, static_cast<char32_t>(towlower_l(wide, locale)));
}

// Sort key of the character at byte i; advances i past it.
std::uint32_t NextKey(std::string_view text, std::size_t& i) {
  const auto byte = static_cast<unsigned char>(text[i]);
  if (byte < 0x80U) {
    ++i;
    return kAsciiKeys[byte];
  }
  return NonAsciiKey(DecodeAt(text, i));
}

// The byte codes of the sort keys. ASCII punctuation, digits and letters take
// one byte each, in key order; a non-ASCII punctuation character or other
// letter takes a marker byte and three bytes of its code point. No one-byte
// code equals a marker, so the first differing byte decides as the keys would.
constexpr unsigned char kOtherPunctuationMarker = 0x43;
constexpr unsigned char kOtherLetterMarker = 0x68;

constexpr std::array<unsigned char, 128> MakeAsciiCodes() {
  std::array<unsigned char, 128> codes{};
  unsigned char next = 0x01;
  for (char32_t c = 0; c < 128; ++c) {
    if (AsciiKey(c) >> 21 == kPunctuation) codes[c] = next++;
  }
  next = kOtherPunctuationMarker + 1;
  for (char32_t c = '0'; c <= '9'; ++c) codes[c] = next++;
  for (char32_t c = 'a'; c <= 'z'; ++c) {
    codes[c] = next;
    codes[c - 'a' + 'A'] = next++;
  }
  return codes;
}

constexpr std::array<unsigned char, 128> kAsciiCodes = MakeAsciiCodes();
static_assert(kAsciiCodes['~'] < kOtherPunctuationMarker);
static_assert(kAsciiCodes['z'] < kOtherLetterMarker);

void AppendKeyCode(std::string& key, std::uint32_t sortKey) {
  const auto charClass = sortKey >> 21;
  const std::uint32_t cp = sortKey & 0x1FFFFFU;
  if (cp < 0x80U && charClass != kOtherLetter) {
    key += static_cast<char>(kAsciiCodes[cp]);
    return;
  }
  key +=
      static_cast<char>(charClass == kOtherLetter ? kOtherLetterMarker : kOtherPunctuationMarker);
  key += static_cast<char>((cp >> 16) & 0xFFU);
  key += static_cast<char>((cp >> 8) & 0xFFU);
  key += static_cast<char>(cp & 0xFFU);
}

}  // namespace

bool IsLetterOrDigit(char32_t cp) {
  if (cp < 0x80U) {
    return (cp >= '0' && cp <= '9') || (cp >= 'a' && cp <= 'z') || (cp >= 'A' && cp <= 'Z');
  }
  const locale_t locale = Utf8Locale();
  return locale != locale_t{} && iswalnum_l(static_cast<wint_t>(cp), locale) != 0;
}

namespace {

// Appends the sort key of a line to `keys`.
void AppendSortKey(std::string_view line, std::string& keys) {
  const std::size_t start = keys.size();
  // Room for the ASCII case, one byte a character, written without a check per byte.
  keys.resize(start + line.size());
  char* out = keys.data() + start;
  std::size_t i = 0;
  for (; i < line.size(); ++i) {
    const auto byte = static_cast<unsigned char>(line[i]);
    if (byte >= 0x80U) break;
    *out++ = static_cast<char>(kAsciiCodes[byte]);
  }
  keys.resize(start + i);
  while (i < line.size()) {
    const auto byte = static_cast<unsigned char>(line[i]);
    if (byte < 0x80U) {
      keys += static_cast<char>(kAsciiCodes[byte]);
      ++i;
    } else {
      AppendKeyCode(keys, NextKey(line, i));
    }
  }
}

}  // namespace

std::string ListSortKey(std::string_view line) {
  std::string key;
  AppendSortKey(line, key);
  return key;
}

int CompareJoined(std::string_view a1, std::string_view a2, std::string_view b1,
                  std::string_view b2) {
  // Walk both in steps that end where either side's first part ends.
  while (true) {
    if (a1.empty()) {
      a1 = a2;
      a2 = {};
    }
    if (b1.empty()) {
      b1 = b2;
      b2 = {};
    }
    if (a1.empty() || b1.empty()) break;
    const std::size_t n = std::min(a1.size(), b1.size());
    const int c = a1.substr(0, n).compare(b1.substr(0, n));
    if (c != 0) return c < 0 ? -1 : 1;
    a1.remove_prefix(n);
    b1.remove_prefix(n);
  }
  if (!a1.empty()) return 1;
  if (!b1.empty()) return -1;
  return 0;
}

int CompareListText(std::string_view a, std::string_view b) {
  std::size_t i = 0;
  std::size_t j = 0;
  while (i < a.size() && j < b.size()) {
    const std::uint32_t keyA = NextKey(a, i);
    const std::uint32_t keyB = NextKey(b, j);
    if (keyA != keyB) return keyA < keyB ? -1 : 1;
  }
  if (i < a.size()) return 1;   // b is a prefix of a
  if (j < b.size()) return -1;  // a is a prefix of b
  const int plain = a.compare(b);
  return plain < 0 ? -1 : (plain > 0 ? 1 : 0);
}

}  // namespace quorvex
