#include "ui/window_geometry.h"

#include <QByteArray>
#include <QString>
#include <QWidget>

#include "ui/user_settings.h"

namespace quorvex {
namespace {

const QString kGeometryKey = QStringLiteral("Window/Geometry");

}  // namespace

void RestoreWindowGeometry(QWidget& window) {
  const QByteArray saved = UserSettings().value(kGeometryKey).toByteArray();
  if (!saved.isEmpty()) window.restoreGeometry(saved);
}

void SaveWindowGeometry(const QWidget& window) {
  UserSettings().setValue(kGeometryKey, window.saveGeometry());
}

}  // namespace quorvex
