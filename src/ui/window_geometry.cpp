#include "ui/window_geometry.h"

#include <QByteArray>
#include <QDir>
#include <QFileInfo>
#include <QString>
#include <QVariant>
#include <QWidget>
#include <cstdint>
#include <optional>
#include <string>

#include "core/ini_text.h"
#include "core/text_file.h"
#include "ui/user_settings.h"

namespace quorvex {
namespace {

constexpr const char* kSection = "Window";
constexpr const char* kKey = "Geometry";
// A settings file larger than this is no file a person edits; it is left alone.
constexpr std::uint64_t kMostSettingsBytes = 1U << 20U;

// What the file holds: the Base64 text this window writes, or the
// @ByteArray(...) value that QSettings wrote in earlier versions.
QByteArray SavedGeometry() {
  const QVariant value = UserSettings().value(QStringLiteral("Window/Geometry"));
  if (value.typeId() == QMetaType::QByteArray) return value.toByteArray();
  const QByteArray::FromBase64Result decoded = QByteArray::fromBase64Encoding(
      value.toString().toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
  return decoded ? *decoded : QByteArray();
}

// The file's bytes as they are ("" where there is no file), or nothing when a
// file (or a link) is there but cannot be read.
std::optional<std::string> SettingsBytes(const QString& path) {
  const QFileInfo info(path);
  if (!info.exists() && !info.isSymLink()) return std::string();
  const ReadResult read = ReadFileBytes(path.toStdString(), kMostSettingsBytes);
  if (!read) return std::nullopt;
  return std::string(read->View());
}

}  // namespace

void RestoreWindowGeometry(QWidget& window) {
  const QByteArray saved = SavedGeometry();
  if (!saved.isEmpty()) window.restoreGeometry(saved);
}

void SaveWindowGeometry(const QWidget& window) {
  const QByteArray geometry = window.saveGeometry();
  if (geometry == SavedGeometry()) return;
  const QString path = UserSettings().fileName();
  const std::optional<std::string> before = SettingsBytes(path);
  if (!before) return;
  const std::optional<std::string> after =
      SetIniValue(*before, kSection, kKey, geometry.toBase64().toStdString());
  if (!after) return;
  QDir().mkpath(QFileInfo(path).absolutePath());
  // At the program's end there is no one to tell of a failure; the file stays as it was.
  (void)WriteTextFile(path.toStdString(), *after);
}

}  // namespace quorvex
