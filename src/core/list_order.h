#pragma once

#include <string>
#include <string_view>
#include <vector>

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

// Whether a code point is a letter or a digit, by the same character table the
// order uses (the C library's UTF-8 locale, whatever the user's settings).
bool IsLetterOrDigit(char32_t cp);

// A byte string whose plain byte order is the list text order of the lines it
// was made from (before the fall-back to code-point order): sorting many lines
// by their keys costs one pass per line plus fast comparisons.
std::string ListSortKey(std::string_view line);

// Compares the byte strings a1 + a2 and b1 + b2 (each joined) without joining
// them: -1, 0 or 1.
int CompareJoined(std::string_view a1, std::string_view a2, std::string_view b1,
                  std::string_view b2);

}  // namespace quorvex
