// Arbitrary bytes as the header line under the caret when "Search Google" is
// chosen, on each of the four sites in both search types. The address holds
// only characters that stand for themselves in a query, and the query value
// decodes back to the search text.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/page_parser.h"
#include "core/utf8.h"
#include "fuzz_support.h"
#include "web/web_search.h"
#include "web/web_settings.h"

namespace {

using quorvex::fuzz::Require;

bool IsAddressChar(char c) {
  const auto u = static_cast<unsigned char>(c);
  return u > 0x20 && u < 0x7F && c != '"' && c != '#' && c != '<' && c != '>' && c != '\\' &&
         c != '^' && c != '`' && c != '{' && c != '|' && c != '}' && c != ' ';
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The form-encoded value read back: "+" a space, "%XX" a byte.
std::string DecodeQueryValue(std::string_view value) {
  std::string text;
  for (std::size_t i = 0; i < value.size(); ++i) {
    const char c = value[i];
    if (c == '+') {
      text += ' ';
    } else if (c == '%') {
      Require(i + 2 < value.size());
      const int high = HexValue(value[i + 1]);
      const int low = HexValue(value[i + 2]);
      Require(high >= 0 && low >= 0);
      text += static_cast<char>(high * 16 + low);
      i += 2;
    } else {
      Require(IsAddressChar(c) && c != '&' && c != '=' && c != '%');
      text += c;
    }
  }
  return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view line(reinterpret_cast<const char*>(data), size);
  // The pane holds UTF-8; a file that is not is read as Windows-1252.
  const std::string text = quorvex::IsValidUtf8(line)
                               ? std::string(line)
                               : std::string(quorvex::Windows1252ToUtf8(line).View());
  const std::string searchText = quorvex::CleanViewsMarker(text);
  const std::string value = quorvex::FormQueryValue(searchText);
  Require(DecodeQueryValue(value) == std::string(quorvex::Trim(searchText)));

  const quorvex::WebSettings settings;
  for (int site = 0; site <= quorvex::kWholeWebSite; ++site) {
    for (const auto type :
         {quorvex::SearchType::ExactPhrase, quorvex::SearchType::AnyAndAllWords}) {
      const std::string address = quorvex::SearchAddress(settings, site, type, searchText);
      for (const char c : address) Require(IsAddressChar(c));
      Require(address.find(value) != std::string::npos);
    }
  }
  return 0;
}
