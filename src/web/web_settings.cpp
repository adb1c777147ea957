/*
 * Checks the addresses and host names a settings file gives and stores the ones that pass.
 * SetWebSetting finds the field for a key and has the value checked: a forum site by IsHostName,
 * an address by OpenedAddressFault, which applies the written rules of WebAddressFault and then
 * compares the host with the opener's reading. A fault travels back as a reason text, and an empty
 * optional means none was found. IgnoredSettingsMessage turns the collected reasons into one
 * message.
 */
#include "web/web_settings.h"

#include <algorithm>
#include <cctype>

#include "core/utf8.h"
#include "web/address_characters.h"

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
    return std::tolower(static_cast<unsigned char>(a)) ==
           std::tolower(static_cast<unsigned char>(b));
  });
}

// The authority of an address split as the check reads it: the host as
// written (brackets and all) and the port's digits, if any.
struct Authority {
  std::string_view host;
  // Empty optional without a colon, but an empty text when the colon ends the authority. Both
  // fields are views into the caller's address and must not outlive it.
  std::optional<std::string_view> port;
};

Authority SplitAuthority(std::string_view authority) {
  // For a bracketed host the search for the port's colon starts at the "]", so the colons of an
  // IPv6 address are passed over: "[::1]:8080" splits into "[::1]" and "8080". Without a closing
  // bracket the first colon counts.
  const std::size_t close = authority.starts_with('[') ? authority.find(']') : 0;
  const std::size_t colon = authority.find(':', close == std::string_view::npos ? 0 : close);
  if (colon == std::string_view::npos) return {authority, std::nullopt};
  return {authority.substr(0, colon), authority.substr(colon + 1)};
}

// A host name of ASCII letters, digits, '-' and '.', or an IPv6 address in brackets.
bool IsHost(std::string_view host) {
  if (!host.starts_with('[')) return IsHostName(host);
  // At least one character has to stand between the brackets, so "[]" is refused.
  if (host.size() < 3 || !host.ends_with(']')) return false;
  const std::string_view inside = host.substr(1, host.size() - 2);
  return std::all_of(inside.begin(), inside.end(), [](char c) {
    return std::isxdigit(static_cast<unsigned char>(c)) != 0 || c == ':' || c == '.';
  });
}

bool IsPort(std::string_view port) {
  // The limit of five digits also keeps std::stoi in range, as the largest text that reaches it is
  // 99999. "0" and "65536" then fail the range below, while "00080" passes as 80.
  if (port.empty() || port.size() > 5 ||
      !std::all_of(port.begin(), port.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    return false;
  }
  const int number = std::stoi(std::string(port));
  return number >= 1 && number <= 65535;
}

// The first character of `address` that it must not hold, as a reason.
std::optional<std::string> CharacterFault(std::string_view address) {
  // The loop has no step of its own: DecodeAt moves i past the character it reads.
  for (std::size_t i = 0; i < address.size();) {
    const char32_t c = DecodeAt(address, i);
    switch (ClassifyAddressCharacter(c)) {
      case AddressCharacter::Plain:
        break;
      case AddressCharacter::BlankOrControl:
        return "it holds a blank or a control character";
      case AddressCharacter::Backslash:
        return "it holds a backslash";
      case AddressCharacter::Invisible:
        return "it holds an invisible character (" + CodePointName(c) + ")";
      case AddressCharacter::RightToLeft:
        return "it holds a right-to-left character (" + CodePointName(c) + ")";
    }
  }
  return std::nullopt;
}

// What follows "http://" or "https://", or nothing for another scheme.
std::optional<std::string_view> AfterScheme(std::string_view address) {
  if (StartsWithNoCase(address, "https://")) return address.substr(8);
  if (StartsWithNoCase(address, "http://")) return address.substr(7);
  return std::nullopt;
}

std::string_view AuthorityOf(std::string_view rest) {
  // Where no path, query or fragment follows, find_first_of gives npos and the whole rest is the
  // authority. "example.com:80/a?b" gives "example.com:80".
  return rest.substr(0, rest.find_first_of("/?#"));
}

std::string Lower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

// A value as a message line quotes it: what cannot be seen as itself by its code point.
std::string ShownValue(std::string_view value) {
  std::string shown;
  for (std::size_t i = 0; i < value.size();) {
    const std::size_t start = i;
    const char32_t c = DecodeAt(value, i);
    const AddressCharacter kind = ClassifyAddressCharacter(c);
    // A space and a backslash are faults in an address but can be seen as themselves, so a message
    // shows them unchanged.
    const bool plain =
        kind == AddressCharacter::Plain || kind == AddressCharacter::Backslash || c == U' ';
    if (plain) {
      shown.append(value.substr(start, i - start));
    } else {
      shown += "<" + CodePointName(c) + ">";
    }
  }
  return shown;
}

}  // namespace

bool IsHostName(std::string_view text) {
  // The second test is what refuses an empty text, for which all_of is true, and texts such as "."
  // or "--".
  return std::all_of(text.begin(), text.end(), IsHostChar) &&
         std::any_of(text.begin(), text.end(), IsAsciiAlnum);
}

std::optional<std::string> WebAddressFault(std::string_view address, bool queryAllowed) {
  const std::optional<std::string_view> rest = AfterScheme(address);
  if (!rest) return "it is not an http:// or https:// address";
  // Comes before CharacterFault, which decodes the address character by character and so needs
  // well-formed text.
  if (!IsValidUtf8(address)) return "it is not valid UTF-8 text";
  if (auto fault = CharacterFault(address)) return fault;
  const std::string_view authority = AuthorityOf(*rest);
  if (authority.find('@') != std::string_view::npos) {
    return "it holds a user name or password";
  }
  const Authority parts = SplitAuthority(authority);
  if (!IsHost(parts.host)) return "it names no host";
  if (parts.port) {
    if (!std::all_of(parts.port->begin(), parts.port->end(),
                     [](char c) { return c >= '0' && c <= '9'; })) {
      return "it names no host";
    }
    if (!IsPort(*parts.port)) return "its port is no number from 1 to 65535";
  }
  if (!queryAllowed && rest->find_first_of("?#") != std::string_view::npos) {
    return "it holds '?' or '#': the search adds its own query to this address";
  }
  return std::nullopt;
}

std::string WebAddressHost(std::string_view address) {
  // An address of another scheme falls back to an empty text, so its host comes back empty instead
  // of the call failing.
  const std::string_view host = SplitAuthority(AuthorityOf(AfterScheme(address).value_or(""))).host;
  if (host.starts_with('[') && host.ends_with(']') && host.size() >= 2) {
    return Lower(host.substr(1, host.size() - 2));
  }
  return Lower(host);
}

std::optional<std::string> OpenedAddressFault(std::string_view address, bool queryAllowed,
                                              const AddressReader& opener) {
  // The written rules come first, so the opener is asked only about an address that passed them.
  // Its answer must be in lower case and without IPv6 brackets, as WebAddressHost gives the host,
  // or the comparison below fails.
  if (auto fault = WebAddressFault(address, queryAllowed)) return fault;
  const std::optional<std::string> opened = opener(address);
  if (!opened) return "the browser cannot open it as it is written";
  if (*opened != WebAddressHost(address)) return "the browser would open another host: " + *opened;
  return std::nullopt;
}

const std::vector<std::string>& WebSettingKeys() {
  // Built at the first call and kept, so the returned reference stays valid for later calls. The
  // list holds 1 + 3 + 6 = 10 keys, numbered from 1 as SetWebSetting reads them.
  static const std::vector<std::string> keys = [] {
    std::vector<std::string> all = {"Search/EngineAddress"};
    for (int i = 1; i <= 3; ++i) all.push_back("Search/ForumSite" + std::to_string(i));
    for (int i = 1; i <= 6; ++i) all.push_back("Browser/StartAddress" + std::to_string(i));
    return all;
  }();
  return keys;
}

std::optional<std::string> SetWebSetting(WebSettings& settings, std::string_view key,
                                         std::string_view value, const AddressReader& opener) {
  constexpr std::string_view kForumSite = "Search/ForumSite";
  constexpr std::string_view kStartAddress = "Browser/StartAddress";
  // Stays null for a key that is no address key. The value is written only at the end, once the
  // check has passed, so a refused value leaves the old one in place.
  std::string* target = nullptr;
  std::optional<std::string> fault;
  if (key == "Search/EngineAddress") {
    target = &settings.SearchEngineAddress;
    fault = OpenedAddressFault(value, false, opener);
  } else if (key.starts_with(kForumSite) && key.size() == kForumSite.size() + 1) {
    // The size test allows exactly one character after the prefix, and '1' maps to index 0.
    // "Search/ForumSite0" gives -1 and "Search/ForumSite4" gives 3, both outside the three sites,
    // and are left alone without a reason.
    const int n = key.back() - '1';
    if (n < 0 || n >= static_cast<int>(settings.ForumSiteDomain.size())) return std::nullopt;
    target = &settings.ForumSiteDomain[static_cast<std::size_t>(n)];
    if (!IsHostName(value)) fault = "it is not a host name (letters, digits, '-' and '.' only)";
  } else if (key.starts_with(kStartAddress) && key.size() == kStartAddress.size() + 1) {
    const int n = key.back() - '1';
    if (n < 0 || n >= static_cast<int>(settings.BrowserStartAddresses.size())) return std::nullopt;
    target = &settings.BrowserStartAddresses[static_cast<std::size_t>(n)];
    fault = OpenedAddressFault(value, true, opener);
  }
  // An unknown key arrives with no fault either, so the caller gets the same empty result for it
  // as for a value that was taken.
  if (target == nullptr || fault) return fault;
  *target = std::string(value);
  return std::nullopt;
}

std::string IgnoredSettingsMessage(const std::string& file,
                                   const std::vector<IgnoredSetting>& ignored) {
  std::string message = "These settings in " + file + " were ignored; Quorvex uses its own:";
  // The reason goes through ShownValue like the value, because it can quote the host the opener
  // read.
  for (const IgnoredSetting& setting : ignored) {
    message +=
        "\n" + setting.key + "=" + ShownValue(setting.value) + " : " + ShownValue(setting.reason);
  }
  return message;
}

}  // namespace quorvex
