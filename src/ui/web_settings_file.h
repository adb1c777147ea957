#pragma once

#include <QString>

#include "web/web_settings.h"

namespace quorvex {

// The user's settings file: quorvex.ini in the Quorvex folder of the user's
// configuration folder (~/.config/Quorvex/quorvex.ini on Linux).
QString WebSettingsPath();

// The addresses of the settings file where it gives them, the defaults
// elsewhere. A missing file, one that cannot be read and empty values all
// mean the defaults.
//
//   [Search]
//   EngineAddress=https://www.google.com
//   ForumSite1=rumormillnews.com        (ForumSite2, ForumSite3)
//   [Browser]
//   StartAddress1=https://www.google.com/   (up to StartAddress6)
WebSettings LoadWebSettings();

}  // namespace quorvex
