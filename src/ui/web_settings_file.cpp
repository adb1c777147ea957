#include "ui/web_settings_file.h"

#include <QSettings>
#include <QVariant>
#include <string>

#include "ui/user_settings.h"

namespace quorvex {
namespace {

// The value of `key` where it is set and not empty; otherwise `value` stays.
void Read(const QSettings& file, const QString& key, std::string& value) {
  const QString text = file.value(key).toString().trimmed();
  if (!text.isEmpty()) value = text.toStdString();
}

}  // namespace

QString WebSettingsPath() {
  return UserSettings().fileName();
}

WebSettings LoadWebSettings() {
  WebSettings settings;
  const QSettings file = UserSettings();
  if (file.status() != QSettings::NoError) return settings;
  Read(file, QStringLiteral("Search/EngineAddress"), settings.SearchEngineAddress);
  for (std::size_t i = 0; i < settings.ForumSiteDomain.size(); ++i) {
    Read(file, QStringLiteral("Search/ForumSite%1").arg(i + 1), settings.ForumSiteDomain[i]);
  }
  for (std::size_t i = 0; i < settings.BrowserStartAddresses.size(); ++i) {
    Read(file, QStringLiteral("Browser/StartAddress%1").arg(i + 1),
         settings.BrowserStartAddresses[i]);
  }
  return settings;
}

}  // namespace quorvex
