#include "ui/window_geometry.h"

#include <QByteArray>
#include <QString>
#include <QWidget>

#include "ui/user_settings.h"

namespace quorvex {
namespace {

QString GeometryKey() {
  return QStringLiteral("Window/Geometry");
}

}  // namespace

void RestoreWindowGeometry(QWidget& window) {
  const QByteArray saved = UserSettings().value(GeometryKey()).toByteArray();
  if (!saved.isEmpty()) window.restoreGeometry(saved);
}

void SaveWindowGeometry(const QWidget& window) {
  UserSettings().setValue(GeometryKey(), window.saveGeometry());
}

}  // namespace quorvex
