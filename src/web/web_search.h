#pragma once

#include <string>
#include <string_view>

#include "controls/choice_dialog.h"
#include "web/web_settings.h"

namespace quorvex {

// The sites of the search dialog, in its order; the last searches the whole web.
inline constexpr int kWholeWebSite = 3;
// The search types: the exact phrase, or any and all of its words.
enum class SearchType { ExactPhrase = 0, AnyAndAllWords = 1 };

// The search dialog (Form4) as start-up makes it: the first site, the exact phrase.
ChoiceDialog MakeSearchDialog();

// The text without its leading and trailing blanks, every other space a "+".
std::string ReplaceSpacesWithPluses(std::string_view text);

// A query value in the HTML form encoding: the text trimmed; every byte of its
// UTF-8 other than ASCII letters, digits, the space and - _ . * written as "%"
// and two upper-case hexadecimal digits; then the spaces turned into "+".
std::string FormQueryValue(std::string_view text);

// The search address for a header line's search text, on site 0 to 3.
std::string SearchAddress(const WebSettings& settings, int site, SearchType type,
                          std::string_view searchText);

}  // namespace quorvex
