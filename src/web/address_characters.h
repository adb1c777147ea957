#pragma once

#include <string>

namespace quorvex {

// The characters an address of the settings file must not hold, because a
// reader could not see them, or would see the address otherwise than a
// browser reads it.
enum class AddressCharacter {
  Plain,
  BlankOrControl,  // up to U+0020, U+007F, the C1 controls, the other spaces, line separators
  Backslash,       // some parsers read it as '/', others as part of a user name
  Invisible,       // zero-width characters, soft hyphen, byte-order mark, bidi controls ...
  RightToLeft,     // Hebrew, Arabic and the other scripts written from the right
};

AddressCharacter ClassifyAddressCharacter(char32_t c);

// "U+200B": how a message names a character it cannot show.
std::string CodePointName(char32_t c);

}  // namespace quorvex
