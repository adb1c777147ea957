/*
 * Folds the sought part once, and each name as it is tested, into lower-case code points, then
 * looks for the one inside the other.
 */
#include "name_search.h"

#include <locale.h>
#include <wctype.h>

#include <algorithm>

#include "utf8.h"

namespace quorvex {
namespace {

char32_t Lower(char32_t cp) {
  if (cp < 0x80U) return cp >= 'A' && cp <= 'Z' ? cp - 'A' + 'a' : cp;
  static const locale_t locale = newlocale(LC_CTYPE_MASK, "C.UTF-8", locale_t{});
  // Without the locale, only ASCII letters are matched regardless of case.
  if (locale == locale_t{}) return cp;
  return static_cast<char32_t>(towlower_l(static_cast<wint_t>(cp), locale));
}

std::u32string Folded(std::string_view text) {
  std::u32string folded;
  folded.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) folded.push_back(Lower(DecodeAt(text, i)));
  return folded;
}

}  // namespace

NameSearch::NameSearch(std::string_view part) : part_(Folded(part)) {}

bool NameSearch::Matches(std::string_view name) const {
  // find places an empty part at 0, which would match every name.
  if (part_.empty()) return false;
  return Folded(name).find(part_) != std::u32string::npos;
}

}  // namespace quorvex
