/*
 * Builds the search dialog and the address that a search opens. SearchAddress encodes the text
 * once through FormQueryValue and sets it between fixed pieces of query. The site picks the
 * whole-web or the forum form, and for a forum the type picks the field that carries the text. The
 * functions share no changing state.
 */
#include "web/web_search.h"

#include <algorithm>

#include "core/utf8.h"

namespace quorvex {
namespace {

bool IsUnreserved(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
         c == '_' || c == '.' || c == '*';
}

// The key-value pairs of the two site search forms around the value and the domain.
constexpr std::string_view kExactPhraseStart =
    "/search?as_q=&num=1000&hl=en&ie=UTF-8&oe=UTF-8&btnG=Google+Search&as_epq=";
constexpr std::string_view kAnyWordsStart = "/search?as_q=";
// Ends in an empty as_epq, as the words already stand in as_q; the exact phrase form does the
// reverse.
constexpr std::string_view kAnyWordsMiddle =
    "&num=1000&hl=en&ie=UTF-8&oe=UTF-8&btnG=Google+Search&as_epq=";
constexpr std::string_view kSiteRest =
    "&as_oq=&as_eq=&lr=&as_ft=i&as_filetype=&as_qdr=all&as_occt=any&as_dt=i&as_sitesearch=";
constexpr std::string_view kSafeImages = "&safe=images";
// The whole web always asks for the exact phrase, in encoded double quotes.
constexpr std::string_view kWholeWebStart = "/search?hl=en&ie=UTF-8&oe=UTF-8&q=%22";
constexpr std::string_view kWholeWebEnd = "%22";

}  // namespace

ChoiceDialog MakeSearchDialog() {
  ChoiceDialog dialog;
  dialog.caption = "Seach which site?";
  dialog.left = 410;
  dialog.top = 170;
  dialog.width = 239;
  dialog.height = 383;
  // SearchGoogle1Click reads group 0 as the site and group 1 as the type, so the items must keep
  // this order: the three forums match ForumSiteDomain and item 3 is kWholeWebSite.
  dialog.groups = {
      {"Site to Search",
       {"Rumor Mill News Service", "Surfing the Apocalypse", "Bring 'em On",
        "Search the WHOLE WEB"},
       0},
      {"Type of Search", {"Exact Phrase", "Any && All Words"}, 0},
  };
  return dialog;
}

std::string ReplaceSpacesWithPluses(std::string_view text) {
  std::string result(Trim(text));
  std::replace(result.begin(), result.end(), ' ', '+');
  return result;
}

std::string FormQueryValue(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string encoded;
  for (const char c : Trim(text)) {
    const auto byte = static_cast<unsigned char>(c);
    // A space passes through here and becomes "+" only at the end, when a "+" of the text is
    // already %2B: "a+b c" gives "a%2Bb+c".
    if (IsUnreserved(byte) || byte == ' ') {
      encoded += c;
    } else {
      encoded += '%';
      encoded += kHex[byte >> 4U];
      encoded += kHex[byte & 0x0FU];
    }
  }
  return ReplaceSpacesWithPluses(encoded);
}

std::string SearchAddress(const WebSettings& settings, int site, SearchType type,
                          std::string_view searchText) {
  const std::string value = FormQueryValue(searchText);
  std::string address = settings.SearchEngineAddress;
  // An index outside 0 to 2 takes the whole-web form, which ignores the type and keeps the array
  // lookup below in range.
  if (site < 0 || site >= kWholeWebSite) {
    address += kWholeWebStart;
    address += value;
    address += kWholeWebEnd;
    return address;
  }
  if (type == SearchType::ExactPhrase) {
    address += kExactPhraseStart;
    address += value;
  } else {
    address += kAnyWordsStart;
    address += value;
    address += kAnyWordsMiddle;
  }
  address += kSiteRest;
  address += settings.ForumSiteDomain[static_cast<std::size_t>(site)];
  address += kSafeImages;
  return address;
}

}  // namespace quorvex
