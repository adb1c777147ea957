#pragma once

#include <QSettings>

namespace quorvex {

// The user's settings file, ~/.config/Quorvex/quorvex.ini: the web addresses
// and the window's place.
inline QSettings UserSettings() {
  return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Quorvex"),
                   QStringLiteral("quorvex"));
}

}  // namespace quorvex
