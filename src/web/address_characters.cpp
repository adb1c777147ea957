#include "web/address_characters.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace quorvex {
namespace {

struct Range {
  char32_t first;
  char32_t last;
};

template <std::size_t N>
bool InRanges(const std::array<Range, N>& ranges, char32_t c) {
  return std::any_of(ranges.begin(), ranges.end(),
                     [c](const Range& r) { return c >= r.first && c <= r.last; });
}

// The C1 controls, the spaces other than U+0020, and the line and paragraph
// separators.
constexpr std::array<Range, 8> kBlanks = {{{0x0080, 0x009F},
                                           {0x00A0, 0x00A0},
                                           {0x1680, 0x1680},
                                           {0x2000, 0x200A},
                                           {0x2028, 0x2029},
                                           {0x202F, 0x202F},
                                           {0x205F, 0x205F},
                                           {0x3000, 0x3000}}};

// Characters that show nothing: the default-ignorable code points (soft
// hyphen, zero-width characters, bidi marks, embeddings, overrides and
// isolates, fillers, variation selectors, byte-order mark, tags) and the
// interlinear annotation controls, and the two noncharacters of the plane.
constexpr std::array<Range, 18> kInvisible = {{{0x00AD, 0x00AD},
                                               {0x034F, 0x034F},
                                               {0x061C, 0x061C},
                                               {0x115F, 0x1160},
                                               {0x17B4, 0x17B5},
                                               {0x180B, 0x180F},
                                               {0x200B, 0x200F},
                                               {0x202A, 0x202E},
                                               {0x2060, 0x206F},
                                               {0x3164, 0x3164},
                                               {0xFE00, 0xFE0F},
                                               {0xFEFF, 0xFEFF},
                                               {0xFFA0, 0xFFA0},
                                               {0xFFF0, 0xFFFB},
                                               {0x1BCA0, 0x1BCA3},
                                               {0x1D173, 0x1D17A},
                                               {0xE0000, 0xE0FFF},
                                               {0xFFFE, 0xFFFF}}};

// The blocks of the scripts written from right to left: Hebrew, Arabic,
// Syriac, Thaana, N'Ko, Samaritan, Mandaic and their supplements and
// presentation forms; the historic right-to-left scripts of the
// supplementary planes.
constexpr std::array<Range, 5> kRightToLeft = {
    {{0x0590, 0x08FF}, {0xFB1D, 0xFDFF}, {0xFE70, 0xFEFE}, {0x10800, 0x10FFF}, {0x1E800, 0x1EFFF}}};

}  // namespace

AddressCharacter ClassifyAddressCharacter(char32_t c) {
  if (c <= 0x20 || c == 0x7F || InRanges(kBlanks, c)) return AddressCharacter::BlankOrControl;
  if (c == '\\') return AddressCharacter::Backslash;
  if (InRanges(kInvisible, c)) return AddressCharacter::Invisible;
  if (InRanges(kRightToLeft, c)) return AddressCharacter::RightToLeft;
  return AddressCharacter::Plain;
}

std::string CodePointName(char32_t c) {
  std::array<char, 16> text{};
  std::snprintf(text.data(), text.size(), "U+%04X", static_cast<unsigned>(c));
  return text.data();
}

}  // namespace quorvex
