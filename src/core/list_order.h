#pragma once

#include <string_view>

namespace quorvex {

// The list text order of every sorted list: whole lines compared character by
// character; blanks and punctuation (by code) before digits, digits before
// letters, letters without regard to case. Non-ASCII letters follow every ASCII
// letter (by their lower-case code point); other non-ASCII characters count as
// punctuation. A prefix comes first. Lines that still compare equal fall back to
// plain code-point order, so "Alice" comes before "alice".
int CompareListText(std::string_view a, std::string_view b);

inline bool ListTextLess(std::string_view a, std::string_view b) {
  return CompareListText(a, b) < 0;
}

}  // namespace quorvex
