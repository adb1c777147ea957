#pragma once

#include <QString>
#include <string>

#include "core/post_log.h"
#include "web/page_collection.h"
#include "web/web_settings.h"

namespace quorvex {

// The user's settings file: quorvex.ini in the Quorvex folder of the user's
// configuration folder (~/.config/Quorvex/quorvex.ini on Linux).
QString WebSettingsPath();

// The addresses of the settings file, and what it said of the values it did
// not take.
struct LoadedWebSettings {
  WebSettings settings;
  // [Dates] Order: how the poster lines write their dates.
  DateOrderChoice dateOrder = DateOrderChoice::Detect;
  // [Collect]: the words of a next-page link and the pause between pages.
  CollectSettings collect;
  // Names each value that is not an address the program opens, and why;
  // empty when every value was taken.
  std::string ignoredMessage;
};

// The addresses of the settings file where it gives them, the defaults
// elsewhere. A missing file, one that cannot be read and empty values all
// mean the defaults, and so does a value that is not an address of the web
// (EngineAddress, StartAddressN) or not a host name (ForumSiteN).
//
//   [Search]
//   EngineAddress=https://www.google.com
//   ForumSite1=rumormillnews.com        (ForumSite2, ForumSite3)
//   [Browser]
//   StartAddress1=https://www.google.com/   (up to StartAddress6)
//   [Dates]
//   Order=day-first                      (month-first, or auto: found from the dates)
//   [Collect]
//   NextPageWords=Next Page              (the words a next-page link's text holds)
//   PauseSeconds=1                       (the pause before each next page, 0 to 60)
LoadedWebSettings LoadWebSettings();

}  // namespace quorvex
