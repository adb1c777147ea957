/*
 * Picks a starting folder: examples beside the program's folder if it exists, else the documents
 * folder, else programDir as given.
 */
#include "ui/pages_folder.h"

#include <QDir>
#include <QStandardPaths>
#include <QString>

namespace quorvex {

std::string PagesFolder(const std::string& programDir) {
  // Joined as plain text, so programDir must end with a slash.
  const QDir examples(QString::fromStdString(programDir) + QStringLiteral("../examples"));
  QString folder = examples.exists()
                       ? examples.absolutePath()
                       : QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (folder.isEmpty()) return programDir;
  if (!folder.endsWith(QLatin1Char('/'))) folder += QLatin1Char('/');
  return folder.toStdString();
}

}  // namespace quorvex
