#include "web/web_settings.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace quorvex {
namespace {

TEST(WebSettingsTest, AnAddressMustBeHttpOrHttpsWithAHostAndNoUserName) {
  const struct {
    const char* address;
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
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.address);
    const std::optional<std::string> fault = WebAddressFault(c.address, c.queryAllowed);
    if (c.fault == nullptr) {
      EXPECT_EQ(fault, std::nullopt);
    } else {
      EXPECT_EQ(fault, std::optional<std::string>(c.fault));
    }
  }
}

TEST(WebSettingsTest, AForumSiteMustBeAHostName) {
  for (const char* good : {"rumormillnews.com", "forum-1.example.org", "localhost"}) {
    EXPECT_TRUE(IsHostName(good)) << good;
  }
  for (const char* bad : {"x.org&as_q=injected#", "a,b", "a b", "", "...", "-", "ex\xC3\xA4mple.de",
                          "example.org/path"}) {
    EXPECT_FALSE(IsHostName(bad)) << bad;
  }
}

TEST(WebSettingsTest, SetTakesAGoodValueAndKeepsTheBuiltInOneForABadOne) {
  WebSettings settings;
  const WebSettings defaults;
  EXPECT_EQ(SetWebSetting(settings, "Search/ForumSite3", "forum.example.org"), std::nullopt);
  EXPECT_EQ(settings.ForumSiteDomain[2], "forum.example.org");
  EXPECT_EQ(SetWebSetting(settings, "Browser/StartAddress6", "http://localhost:8000/"),
            std::nullopt);
  EXPECT_EQ(settings.BrowserStartAddresses[5], "http://localhost:8000/");

  EXPECT_TRUE(SetWebSetting(settings, "Search/EngineAddress", "file:///etc/passwd#"));
  EXPECT_TRUE(SetWebSetting(settings, "Search/ForumSite1", "a,b"));
  EXPECT_TRUE(SetWebSetting(settings, "Browser/StartAddress1", "file:///etc/passwd"));
  EXPECT_EQ(settings.SearchEngineAddress, defaults.SearchEngineAddress);
  EXPECT_EQ(settings.ForumSiteDomain[0], defaults.ForumSiteDomain[0]);
  EXPECT_EQ(settings.BrowserStartAddresses[0], defaults.BrowserStartAddresses[0]);

  // Keys that hold no address are not this function's.
  EXPECT_EQ(SetWebSetting(settings, "Search/ForumSite4", "x"), std::nullopt);
  EXPECT_EQ(SetWebSetting(settings, "Window/Geometry", "x"), std::nullopt);
  EXPECT_EQ(settings.ForumSiteDomain, (std::array<std::string, 3>{defaults.ForumSiteDomain[0],
                                                                  defaults.ForumSiteDomain[1],
                                                                  "forum.example.org"}));
}

TEST(WebSettingsTest, EveryDefaultIsAValueTheChecksTake) {
  WebSettings settings;
  const WebSettings defaults;
  EXPECT_EQ(WebSettingKeys().size(), 10u);
  std::size_t site = 0;
  std::size_t start = 0;
  for (const std::string& key : WebSettingKeys()) {
    const std::string value = key == "Search/EngineAddress" ? defaults.SearchEngineAddress
                              : key.starts_with("Search/") ? defaults.ForumSiteDomain[site++]
                                                           : defaults.BrowserStartAddresses[start++];
    EXPECT_EQ(SetWebSetting(settings, key, value), std::nullopt) << key;
  }
}

}  // namespace
}  // namespace quorvex
