#include "web/web_settings.h"

#include <algorithm>
#include <cctype>

namespace quorvex {
namespace {

bool IsAsciiAlnum(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

bool IsHostChar(char c) {
  return IsAsciiAlnum(c) || c == '-' || c == '.';
}

bool StartsWithNoCase(std::string_view text, std::string_view start) {
  if (text.size() < start.size()) return false;
  return std::equal(start.begin(), start.end(), text.begin(), [](char a, char b) {
    return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
  });
}

// A host as an address names it: a name, or an IPv6 address in brackets,
// then an optional port.
bool IsHostAndPort(std::string_view authority) {
  std::string_view host = authority;
  std::string_view port;
  if (authority.starts_with('[')) {
    const std::size_t close = authority.find(']');
    if (close == std::string_view::npos || close == 1) return false;
    const std::string_view inside = authority.substr(1, close - 1);
    if (!std::all_of(inside.begin(), inside.end(), [](char c) {
          return std::isxdigit(static_cast<unsigned char>(c)) != 0 || c == ':' || c == '.';
        })) {
      return false;
    }
    const std::string_view rest = authority.substr(close + 1);
    if (!rest.empty() && !rest.starts_with(':')) return false;
    port = rest.empty() ? rest : rest.substr(1);
    host = {};
  } else if (const std::size_t colon = authority.find(':'); colon != std::string_view::npos) {
    host = authority.substr(0, colon);
    port = authority.substr(colon + 1);
  }
  if (!authority.starts_with('[') && !IsHostName(host)) return false;
  return std::all_of(port.begin(), port.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

bool IsHostName(std::string_view text) {
  return std::all_of(text.begin(), text.end(), IsHostChar) &&
         std::any_of(text.begin(), text.end(), IsAsciiAlnum);
}

std::optional<std::string> WebAddressFault(std::string_view address, bool queryAllowed) {
  std::string_view rest;
  if (StartsWithNoCase(address, "https://")) {
    rest = address.substr(8);
  } else if (StartsWithNoCase(address, "http://")) {
    rest = address.substr(7);
  } else {
    return "it is not an http:// or https:// address";
  }
  if (std::any_of(address.begin(), address.end(),
                  [](char c) { return static_cast<unsigned char>(c) <= 0x20 || c == 0x7F; })) {
    return "it holds a blank or a control character";
  }
  const std::string_view authority = rest.substr(0, rest.find_first_of("/?#\\"));
  if (authority.find('@') != std::string_view::npos) {
    return "it holds a user name or password";
  }
  if (!IsHostAndPort(authority)) return "it names no host";
  if (!queryAllowed && rest.find_first_of("?#") != std::string_view::npos) {
    return "it holds '?' or '#': the search adds its own query to this address";
  }
  return std::nullopt;
}

const std::vector<std::string>& WebSettingKeys() {
  static const std::vector<std::string> keys = [] {
    std::vector<std::string> all = {"Search/EngineAddress"};
    for (int i = 1; i <= 3; ++i) all.push_back("Search/ForumSite" + std::to_string(i));
    for (int i = 1; i <= 6; ++i) all.push_back("Browser/StartAddress" + std::to_string(i));
    return all;
  }();
  return keys;
}

std::optional<std::string> SetWebSetting(WebSettings& settings, std::string_view key,
                                         std::string_view value) {
  constexpr std::string_view kForumSite = "Search/ForumSite";
  constexpr std::string_view kStartAddress = "Browser/StartAddress";
  std::string* target = nullptr;
  std::optional<std::string> fault;
  if (key == "Search/EngineAddress") {
    target = &settings.SearchEngineAddress;
    fault = WebAddressFault(value, false);
  } else if (key.starts_with(kForumSite) && key.size() == kForumSite.size() + 1) {
    const int n = key.back() - '1';
    if (n < 0 || n >= static_cast<int>(settings.ForumSiteDomain.size())) return std::nullopt;
    target = &settings.ForumSiteDomain[static_cast<std::size_t>(n)];
    if (!IsHostName(value)) fault = "it is not a host name (letters, digits, '-' and '.' only)";
  } else if (key.starts_with(kStartAddress) && key.size() == kStartAddress.size() + 1) {
    const int n = key.back() - '1';
    if (n < 0 || n >= static_cast<int>(settings.BrowserStartAddresses.size())) return std::nullopt;
    target = &settings.BrowserStartAddresses[static_cast<std::size_t>(n)];
    fault = WebAddressFault(value, true);
  }
  if (target == nullptr || fault) return fault;
  *target = std::string(value);
  return std::nullopt;
}

std::string IgnoredSettingsMessage(const std::string& file,
                                   const std::vector<IgnoredSetting>& ignored) {
  std::string message = "These settings in " + file + " were ignored; Quorvex uses its own:";
  for (const IgnoredSetting& setting : ignored) {
    message += "\n" + setting.key + "=" + setting.value + " : " + setting.reason;
  }
  return message;
}

}  // namespace quorvex
