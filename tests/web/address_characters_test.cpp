/*
 * Pins down how single code points are sorted into the kinds of AddressCharacter, and how a code
 * point is written out as text. The first test walks a table of code points and expected kinds,
 * chosen mostly at the edges of ranges, where an off-by-one would show. The second checks the
 * naming function, which the first also uses to label its failures.
 */
#include "web/address_characters.h"

#include <gtest/gtest.h>

namespace quorvex {
namespace {

// Neighbours with different kinds fix the borders: U+200A is a blank but U+200B invisible, U+058F
// plain but U+0590 right-to-left, U+FEFE right-to-left but U+FEFF invisible. U+061C lies between
// right-to-left rows yet counts as invisible, so that check has to win over the wider range.
TEST(AddressCharactersTest, EachClassFromItsFirstToItsLastCharacter) {
  const struct {
    char32_t c;
    AddressCharacter kind;
  } cases[] = {
      {U'a', AddressCharacter::Plain},
      {U'/', AddressCharacter::Plain},
      {U'~', AddressCharacter::Plain},
      {0x00E9, AddressCharacter::Plain},   // é
      {0x4E2D, AddressCharacter::Plain},   // a Chinese character
      {0x1F600, AddressCharacter::Plain},  // an emoji
      {0x0000, AddressCharacter::BlankOrControl},
      {0x0020, AddressCharacter::BlankOrControl},
      {0x007F, AddressCharacter::BlankOrControl},
      {0x0080, AddressCharacter::BlankOrControl},
      {0x009F, AddressCharacter::BlankOrControl},
      {0x00A0, AddressCharacter::BlankOrControl},
      {0x2000, AddressCharacter::BlankOrControl},
      {0x200A, AddressCharacter::BlankOrControl},
      {0x2029, AddressCharacter::BlankOrControl},
      {0x3000, AddressCharacter::BlankOrControl},
      {U'\\', AddressCharacter::Backslash},
      {0x00AD, AddressCharacter::Invisible},   // soft hyphen
      {0x061C, AddressCharacter::Invisible},   // Arabic letter mark
      {0x200B, AddressCharacter::Invisible},   // zero-width space
      {0x200F, AddressCharacter::Invisible},   // right-to-left mark
      {0x202A, AddressCharacter::Invisible},   // left-to-right embedding
      {0x202E, AddressCharacter::Invisible},   // right-to-left override
      {0x2060, AddressCharacter::Invisible},   // word joiner
      {0x2069, AddressCharacter::Invisible},   // pop directional isolate
      {0xFE0F, AddressCharacter::Invisible},   // variation selector 16
      {0xFEFF, AddressCharacter::Invisible},   // byte-order mark
      {0xE0001, AddressCharacter::Invisible},  // language tag
      {0x058F, AddressCharacter::Plain},       // Armenian dram sign, before Hebrew
      {0x0590, AddressCharacter::RightToLeft},
      {0x05D0, AddressCharacter::RightToLeft},  // Hebrew alef
      {0x0627, AddressCharacter::RightToLeft},  // Arabic alef
      {0x08FF, AddressCharacter::RightToLeft},
      {0x0900, AddressCharacter::Plain},  // Devanagari
      {0xFB1C, AddressCharacter::Plain},
      {0xFB1D, AddressCharacter::RightToLeft},
      {0xFDFF, AddressCharacter::RightToLeft},
      {0xFE70, AddressCharacter::RightToLeft},
      {0xFEFE, AddressCharacter::RightToLeft},
      {0x10800, AddressCharacter::RightToLeft},
      {0x1E900, AddressCharacter::RightToLeft},  // Adlam
  };
  for (const auto& c : cases) {
    // EXPECT lets the loop go on after a mismatch, so one run reports every wrong row, each by its
    // code point.
    EXPECT_EQ(ClassifyAddressCharacter(c.c), c.kind) << CodePointName(c.c);
  }
}

// Four digits are a minimum, not a fixed width: 0x9 is padded with zeros, 0x202E fits exactly, and
// 0xE0001 keeps all five.
TEST(AddressCharactersTest, ACodePointIsNamedWithAtLeastFourHexDigits) {
  EXPECT_EQ(CodePointName(0x9), "U+0009");
  EXPECT_EQ(CodePointName(0x202E), "U+202E");
  EXPECT_EQ(CodePointName(0xE0001), "U+E0001");
}

}  // namespace
}  // namespace quorvex
