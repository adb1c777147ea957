#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorvex {

// The addresses the web search and the browser panel use. The defaults stand
// here; a user's settings file may replace each of them.
struct WebSettings {
  // The search engine: scheme and host, no path. It must serve the query
  // forms "/search?as_q=..." and "/search?hl=en&...&q=...".
  std::string SearchEngineAddress = "https://www.google.com";
  // The domain each forum site of the search dialog is searched in, in the
  // dialog's order: Rumor Mill News Service, Surfing the Apocalypse, Bring 'em On.
  std::array<std::string, 3> ForumSiteDomain = {"rumormillnews.com", "surfingtheapocalypse.net",
                                                "bringemon.com"};
  // The address box's list: the search engine's home page, two web portals,
  // then the three forum sites' home pages in the dialog's order.
  std::array<std::string, 6> BrowserStartAddresses = {"https://www.google.com/",
                                                      "https://www.yahoo.com/",
                                                      "https://www.msn.com/",
                                                      "https://rumormillnews.com/",
                                                      "https://surfingtheapocalypse.net/",
                                                      "https://bringemon.com/"};
};

// Whether `text` is a host name: letters, digits, '-' and '.' only, at least
// one letter or digit.
bool IsHostName(std::string_view text);

// Why `address` is not one the program opens (nothing when it is): it must be
// http:// or https://, name a host (ASCII letters, digits, '-' and '.', or an
// IPv6 address in brackets) with an optional port from 1 to 65535, hold no
// user name or password, no backslash, no blank, control or invisible
// character (zero-width, soft hyphen, byte-order mark, bidi controls), no
// right-to-left character, and, where the program adds a query itself
// (`queryAllowed` false), no '?' or '#'. Anything a browser could read as
// another host than the one written is refused.
std::optional<std::string> WebAddressFault(std::string_view address, bool queryAllowed);

// The host of an address that WebAddressFault takes, in lower case (an IPv6
// address without its brackets).
std::string WebAddressHost(std::string_view address);

// How the browser that opens an address reads its host (in lower case), or
// nothing when it would not open the address as written. The window reads
// with the same parser that opens the address (HostAsOpened); tests may give
// their own reading.
using AddressReader = std::function<std::optional<std::string>(std::string_view address)>;

// WebAddressFault, and then whether the browser, reading `address` with
// `opener`, opens the host the check saw.
std::optional<std::string> OpenedAddressFault(std::string_view address, bool queryAllowed,
                                              const AddressReader& opener);

// The keys of the settings file that hold addresses, as "Section/Key", in
// the order a message lists them.
const std::vector<std::string>& WebSettingKeys();

// Takes `value` for `key` ("Search/EngineAddress", "Search/ForumSite1" ...)
// when the setting can hold it; otherwise the setting keeps its value and the
// reason comes back. An address is read with `opener` as OpenedAddressFault
// says. A key that is not an address key is left alone.
std::optional<std::string> SetWebSetting(WebSettings& settings, std::string_view key,
                                         std::string_view value, const AddressReader& opener);

// A setting of the file that was not taken, and why.
struct IgnoredSetting {
  std::string key;
  std::string value;
  std::string reason;
};

// The one message that names each ignored setting of `file` and why. A value
// is quoted as written, except that each control, invisible or right-to-left
// character in it shows as <U+XXXX>: such characters would hide, or turn
// round, what the line says.
std::string IgnoredSettingsMessage(const std::string& file,
                                   const std::vector<IgnoredSetting>& ignored);

}  // namespace quorvex
