#pragma once

#include <array>
#include <string>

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

}  // namespace quorvex
