/*
 * Pins down which web addresses and forum host names are taken as settings, and the exact words
 * given when one is refused. WebAddressFault judges the text of an address; OpenedAddressFault
 * also compares its host with the one an AddressReader reports for the browser; SetWebSetting
 * stores a value under its key if no fault is found. Faults come back as an optional string, where
 * std::nullopt means no objection. The readers here are a plain function and lambdas, so no
 * browser runs, and tests that store values build their own WebSettings, so they share no state.
 */
#include "web/web_settings.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

namespace quorvex {
namespace {

// A browser that reads every address as the check does.
std::optional<std::string> ReadsAsWritten(std::string_view address) {
  // Returns the check's own host, so the two readings agree and a fault seen with this reader
  // comes from the other rules.
  return WebAddressHost(address);
}

TEST(WebSettingsTest, AnAddressMustBeHttpOrHttpsWithAHostAndNoUserName) {
  const struct {
    const char* address;
    // False stands for an address to which the search adds its own query, so '?' and '#' are
    // refused; with true, "/?page=1,2#top" is taken.
    bool queryAllowed;
    const char* fault;  // nullptr: taken
  } cases[] = {
      {"https://www.google.com", false, nullptr},
      {"http://search.example:8080", false, nullptr},
      {"HTTPS://WWW.EXAMPLE.ORG/path", false, nullptr},
      {"https://[::1]:8443", false, nullptr},
      {"https://forum.example.org/?page=1,2#top", true, nullptr},
      {"javascript:alert(1)//", false, "it is not an http:// or https:// address"},
      {"file:///etc/passwd#", false, "it is not an http:// or https:// address"},
      {"ftp://example.org", true, "it is not an http:// or https:// address"},
      {"www.google.com", false, "it is not an http:// or https:// address"},
      {"https://www.google.com@evil.example", false, "it holds a user name or password"},
      {"https://user:pw@example.org/", true, "it holds a user name or password"},
      {"https://", true, "it names no host"},
      {"https:///path", true, "it names no host"},
      {"https://exa mple.org", true, "it holds a blank or a control character"},
      {"https://example.org/\ta", true, "it holds a blank or a control character"},
      {"https://exa_mple.org", true, "it names no host"},
      {"https://example.org:80x", true, "it names no host"},
      {"https://www.google.com/#", false,
       "it holds '?' or '#': the search adds its own query to this address"},
      {"https://www.google.com?x=1", false,
       "it holds '?' or '#': the search adds its own query to this address"},
      // A browser may read a backslash as '/' or as part of a user name: the
      // host would be 127.0.0.1 to one of them.
      {"https://www.google.com\\@127.0.0.1:8765", false, "it holds a backslash"},
      {"https://www.google.com\\evil.example", true, "it holds a backslash"},
      {"https://example.org/\x01", true, "it holds a blank or a control character"},
      {"https://example.org/\x7F", true, "it holds a blank or a control character"},
      {"https://example.org/\xC2\x85", true, "it holds a blank or a control character"},
      {"https://example.org/a\xC2\xA0"
       "b",
       true, "it holds a blank or a control character"},
      {"https://example.org/\xE2\x80\xA8", true, "it holds a blank or a control character"},
      {"https://exa\xC2\xADmple.org", true, "it holds an invisible character (U+00AD)"},
      {"https://www.google\xE2\x80\x8B.com", false, "it holds an invisible character (U+200B)"},
      {"https://example.org/\xE2\x80\x8D", true, "it holds an invisible character (U+200D)"},
      {"https://example.org/\xEF\xBB\xBF", true, "it holds an invisible character (U+FEFF)"},
      {"https://example.org/\xE2\x80\xAE"
       "exe.txt",
       true, "it holds an invisible character (U+202E)"},
      {"https://example.org/\xE2\x81\xA6x", true, "it holds an invisible character (U+2066)"},
      {"https://example.org/\xE2\x80\x8F", true, "it holds an invisible character (U+200F)"},
      {"https://example.org/\xF3\xA0\x80\x81", true, "it holds an invisible character (U+E0001)"},
      {"https://\xD7\x90.example.org/", true, "it holds a right-to-left character (U+05D0)"},
      {"https://example.org/\xD8\xA7", true, "it holds a right-to-left character (U+0627)"},
      {"https://example.org/\xEF\xAD\x90", true, "it holds a right-to-left character (U+FB50)"},
      {"https://example.org/\xFF", true, "it is not valid UTF-8 text"},
      {"https://example.org/caf\xC3\xA9", true, nullptr},
      {"https://b\xC3\xBC"
       "cher.example/",
       true, "it names no host"},
      {"https://example.org:65535/", true, nullptr},
      {"https://example.org:65536/", true, "its port is no number from 1 to 65535"},
      {"https://example.org:0/", true, "its port is no number from 1 to 65535"},
      {"https://example.org:/", true, "its port is no number from 1 to 65535"},
      {"https://[::1]:99999", true, "its port is no number from 1 to 65535"},
      {"https://[::1", true, "it names no host"},
      {"https://[]/", true, "it names no host"},
  };
  for (const auto& c : cases) {
    // All rows share the same assertions, so the trace is what tells which address failed.
    SCOPED_TRACE(c.address);
    const std::optional<std::string> fault = WebAddressFault(c.address, c.queryAllowed);
    // A null pointer must not reach the std::string constructor, so rows without a fault take
    // their own branch.
    if (c.fault == nullptr) {
      EXPECT_EQ(fault, std::nullopt);
    } else {
      // Compares the whole text, so rewording a fault in the code means changing the table too.
      EXPECT_EQ(fault, std::optional<std::string>(c.fault));
    }
  }
}

TEST(WebSettingsTest, TheHostIsTheOneWrittenInLowerCase) {
  // Port, path and query are cut off and the case is folded.
  EXPECT_EQ(WebAddressHost("HTTPS://WWW.Example.ORG:8080/Path?q=1"), "www.example.org");
  // The brackets of an IPv6 address are not part of the host returned.
  EXPECT_EQ(WebAddressHost("http://[::1]:8443/"), "::1");
  // With no slash after the host, '#' alone must end it.
  EXPECT_EQ(WebAddressHost("https://forum.example.org#top"), "forum.example.org");
}

// The check takes an address only where the browser that opens it reads the
// same host.
TEST(WebSettingsTest, TheBrowsersReadingMustAgreeWithTheCheck) {
  // An empty result stands for a browser that gets no host out of the address.
  const auto opensNothing = [](std::string_view) { return std::optional<std::string>(); };
  const auto opensElsewhere = [](std::string_view) {
    return std::optional<std::string>("127.0.0.1");
  };
  const struct {
    const char* address;
    AddressReader opener;
    const char* fault;
  } cases[] = {
      {"https://www.google.com", ReadsAsWritten, nullptr},
      {"https://WWW.Google.com", ReadsAsWritten, nullptr},
      {"https://www.google.com", opensNothing, "the browser cannot open it as it is written"},
      {"https://www.google.com", opensElsewhere, "the browser would open another host: 127.0.0.1"},
      // The check's own faults come first; the browser is not asked.
      {"file:///etc/passwd", opensElsewhere, "it is not an http:// or https:// address"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.address);
    const std::optional<std::string> fault = OpenedAddressFault(c.address, false, c.opener);
    EXPECT_EQ(fault, c.fault == nullptr ? std::nullopt : std::optional<std::string>(c.fault));
  }
  WebSettings settings;
  // The address itself is well formed; the reader's answer alone causes the refusal, which shows
  // that SetWebSetting passes its reader on to the comparison.
  EXPECT_EQ(
      SetWebSetting(settings, "Search/EngineAddress", "https://search.example", opensElsewhere),
      std::optional<std::string>("the browser would open another host: 127.0.0.1"));
  // A refused value must leave the setting as it was.
  EXPECT_EQ(settings.SearchEngineAddress, WebSettings().SearchEngineAddress);
}

TEST(WebSettingsTest, TheMessageShowsWhatCannotBeSeenByItsCodePoint) {
  // Bytes are decoded to code points before they are shown: E2 80 AE becomes <U+202E>, and a tab
  // becomes <U+0009>, padded to four digits. The ordinary blank, the backslash and the visible é
  // stay as they are, while the no-break space C2 A0 is spelled out.
  const std::string message = IgnoredSettingsMessage(
      "/home/u/.config/Quorvex/quorvex.ini",
      {{"Browser/StartAddress1",
        "https://example.org/\xE2\x80\xAE"
        "exe.txt",
        "it holds an invisible character (U+202E)"},
       {"Browser/StartAddress2", "https://\xD7\x90.example.org/a\tb c\\d",
        "it holds a right-to-left character (U+05D0)"},
       {"Search/ForumSite1", "caf\xC3\xA9\xC2\xA0x\xC2\x85", "it is not a host name"}});
  // Entries keep their order as key=value : reason, one to a line, with no newline after the last.
  EXPECT_EQ(message,
            "These settings in /home/u/.config/Quorvex/quorvex.ini were ignored; Quorvex uses its "
            "own:\n"
            "Browser/StartAddress1=https://example.org/<U+202E>exe.txt : it holds an invisible "
            "character (U+202E)\n"
            "Browser/StartAddress2=https://<U+05D0>.example.org/a<U+0009>b c\\d : it holds a "
            "right-to-left character (U+05D0)\n"
            "Search/ForumSite1=caf\xC3\xA9<U+00A0>x<U+0085> : it is not a host name");
}

TEST(WebSettingsTest, AForumSiteMustBeAHostName) {
  // A name without a dot, such as localhost, is enough.
  for (const char* good : {"rumormillnews.com", "forum-1.example.org", "localhost"}) {
    EXPECT_TRUE(IsHostName(good)) << good;
  }
  // "..." and "-" use characters that good names also hold, so a test of the characters alone
  // would not do. The empty string is refused too.
  for (const char* bad : {"x.org&as_q=injected#", "a,b", "a b", "", "...", "-", "ex\xC3\xA4mple.de",
                          "example.org/path"}) {
    EXPECT_FALSE(IsHostName(bad)) << bad;
  }
}

TEST(WebSettingsTest, SetTakesAGoodValueAndKeepsTheBuiltInOneForABadOne) {
  WebSettings settings;
  const WebSettings defaults;
  EXPECT_EQ(SetWebSetting(settings, "Search/ForumSite3", "forum.example.org", ReadsAsWritten),
            std::nullopt);
  // Keys count from 1 and the array from 0, so ForumSite3 lands at index 2.
  EXPECT_EQ(settings.ForumSiteDomain[2], "forum.example.org");
  EXPECT_EQ(
      SetWebSetting(settings, "Browser/StartAddress6", "http://localhost:8000/", ReadsAsWritten),
      std::nullopt);
  EXPECT_EQ(settings.BrowserStartAddresses[5], "http://localhost:8000/");

  // EXPECT_TRUE on the optional asks whether there is a fault, not which one.
  EXPECT_TRUE(
      SetWebSetting(settings, "Search/EngineAddress", "file:///etc/passwd#", ReadsAsWritten));
  EXPECT_TRUE(SetWebSetting(settings, "Search/ForumSite1", "a,b", ReadsAsWritten));
  EXPECT_TRUE(
      SetWebSetting(settings, "Browser/StartAddress1", "file:///etc/passwd", ReadsAsWritten));
  // The settings started out equal to the defaults, so equality here means the refused values were
  // not written.
  EXPECT_EQ(settings.SearchEngineAddress, defaults.SearchEngineAddress);
  EXPECT_EQ(settings.ForumSiteDomain[0], defaults.ForumSiteDomain[0]);
  EXPECT_EQ(settings.BrowserStartAddresses[0], defaults.BrowserStartAddresses[0]);

  // Keys that hold no address are not this function's.
  EXPECT_EQ(SetWebSetting(settings, "Search/ForumSite4", "x", ReadsAsWritten), std::nullopt);
  // An unknown key also gives std::nullopt, so that result alone does not tell a caller that
  // something was stored.
  EXPECT_EQ(SetWebSetting(settings, "Window/Geometry", "x", ReadsAsWritten), std::nullopt);
  // Comparing the whole array shows that ForumSite4 changed no entry and that the earlier
  // ForumSite3 value survived.
  EXPECT_EQ(settings.ForumSiteDomain,
            (std::array<std::string, 3>{defaults.ForumSiteDomain[0], defaults.ForumSiteDomain[1],
                                        "forum.example.org"}));
}

TEST(WebSettingsTest, EveryDefaultIsAValueTheChecksTake) {
  WebSettings settings;
  const WebSettings defaults;
  EXPECT_EQ(WebSettingKeys().size(), 10u);
  // The n-th key of a group is paired with the n-th default, so the key list must keep the order
  // of the arrays and hold no more keys than they have entries.
  std::size_t site = 0;
  std::size_t start = 0;
  for (const std::string& key : WebSettingKeys()) {
    // The engine key also starts with "Search/", so it has to be matched before the prefix, or it
    // would use up the first forum site.
    const std::string value = key == "Search/EngineAddress" ? defaults.SearchEngineAddress
                              : key.starts_with("Search/")
                                  ? defaults.ForumSiteDomain[site++]
                                  : defaults.BrowserStartAddresses[start++];
    EXPECT_EQ(SetWebSetting(settings, key, value, ReadsAsWritten), std::nullopt) << key;
  }
}

}  // namespace
}  // namespace quorvex
