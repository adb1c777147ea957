/*
 * Reads the settings file into a LoadedWebSettings that starts out with the defaults. Each value
 * passes through RawValue and then the check for its kind; refused ones gather in one list, across
 * all sections, which becomes a single message at the end.
 */
#include "ui/web_settings_file.h"

#include <QSettings>
#include <QStringList>
#include <QVariant>
#include <string>

#include "ui/user_settings.h"
#include "ui/web_address.h"

namespace quorvex {
namespace {

// The value of `key` as the file writes it. The file's format reads a value
// with a comma as a list; it is joined back, so that "a,b" stays "a,b".
std::string RawValue(const QSettings& file, const QString& key) {
  const QVariant value = file.value(key);
  const QString text = value.typeId() == QMetaType::QStringList
                           ? value.toStringList().join(QLatin1Char(','))
                           : value.toString();
  return text.trimmed().toStdString();
}

}  // namespace

QString WebSettingsPath() {
  return UserSettings().fileName();
}

LoadedWebSettings LoadWebSettings() {
  LoadedWebSettings loaded;
  const QSettings file = UserSettings();
  // A missing file is no error to QSettings: it passes here and every value reads as empty. A file
  // that cannot be read or parsed gives the defaults with no message.
  if (file.status() != QSettings::NoError) return loaded;
  std::vector<IgnoredSetting> ignored;
  for (const std::string& key : WebSettingKeys()) {
    const std::string value = RawValue(file, QString::fromStdString(key));
    if (value.empty()) continue;
    // A returned reason means the value was refused. The loop goes on, so one bad address does not
    // keep the others from being read.
    if (auto reason = SetWebSetting(loaded.settings, key, value, HostAsOpened)) {
      ignored.push_back({key, value, std::move(*reason)});
    }
  }
  for (const std::string& key : CollectSettingKeys()) {
    const std::string value = RawValue(file, QString::fromStdString(key));
    if (value.empty()) continue;
    if (auto reason = SetCollectSetting(loaded.collect, key, value)) {
      ignored.push_back({key, value, std::move(*reason)});
    }
  }
  const std::string order = RawValue(file, QStringLiteral("Dates/Order"));
  if (!order.empty()) {
    // A refused word leaves dateOrder at Detect and joins the ignored values.
    if (const auto choice = ReadDateOrderChoice(order)) {
      loaded.dateOrder = *choice;
    } else {
      ignored.push_back({"Dates/Order", order, "it is none of day-first, month-first and auto"});
    }
  }
  if (!ignored.empty()) {
    loaded.ignoredMessage = IgnoredSettingsMessage(file.fileName().toStdString(), ignored);
  }
  return loaded;
}

}  // namespace quorvex
