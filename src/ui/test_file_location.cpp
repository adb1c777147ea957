/*
 * Works out the full path for one HTML file from what the file system allows at the moment of the
 * call; the file itself is not created.
 */
#include "ui/test_file_location.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QString>

namespace quorvex {

std::string TestFileLocation(const std::string& programDir) {
  const QFileInfo folder(QString::fromStdString(programDir));
  if (folder.isDir() && folder.isWritable()) return programDir + "testfile.htm";
  const QString dataDir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
  QDir().mkpath(dataDir);
  return QDir(dataDir).filePath(QStringLiteral("testfile.htm")).toStdString();
}

}  // namespace quorvex
