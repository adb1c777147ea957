#include "ui/qt_desktop.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QStandardPaths>
#include <QString>

#include "ui/choice_dialog_box.h"

namespace quorvex {
namespace {

QString ToQString(const std::string& text) {
  return QString::fromStdString(text);
}

// An empty path means the user cancelled the dialog.
std::optional<std::string> ChosenPath(const QString& path) {
  if (path.isEmpty()) return std::nullopt;
  return path.toStdString();
}

}  // namespace

void QtDesktop::ShowMessage(const std::string& text) {
  QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Quorvex"), ToQString(text), QMessageBox::Ok,
                  QApplication::activeWindow());
  box.exec();
}

std::optional<std::string> QtDesktop::InputQuery(const std::string& caption,
                                                 const std::string& prompt,
                                                 const std::string& initial) {
  bool ok = false;
  const QString text =
      QInputDialog::getText(QApplication::activeWindow(), ToQString(caption), ToQString(prompt),
                            QLineEdit::Normal, ToQString(initial), &ok);
  if (!ok) return std::nullopt;
  return text.toStdString();
}

std::optional<std::string> QtDesktop::OpenFileDialog(const std::string& folder) {
  return ChosenPath(
      QFileDialog::getOpenFileName(QApplication::activeWindow(), QString(), ToQString(folder)));
}

std::optional<std::string> QtDesktop::SaveFileDialog(const std::string& folder) {
  return ChosenPath(
      QFileDialog::getSaveFileName(QApplication::activeWindow(), QString(), ToQString(folder)));
}

bool QtDesktop::ExecuteChoiceDialog(ChoiceDialog& dialog) {
  ChoiceDialogBox box(dialog, QApplication::activeWindow());
  if (box.exec() != QDialog::Accepted) return false;
  box.CopyChoicesTo(dialog);
  return true;
}

std::string QtDesktop::ClipboardText() {
  return QGuiApplication::clipboard()->text().toStdString();
}

void QtDesktop::SetClipboardText(const std::string& text) {
  QGuiApplication::clipboard()->setText(ToQString(text));
}

std::string QtDesktop::TestFileLocation(const std::string& programDir) {
  const QFileInfo folder(ToQString(programDir));
  if (folder.isDir() && folder.isWritable()) return programDir + "testfile.htm";
  const QString dataDir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
  QDir().mkpath(dataDir);
  return QDir(dataDir).filePath(QStringLiteral("testfile.htm")).toStdString();
}

void QtDesktop::SetBusy(bool busy) {
  if (!busy) {
    QApplication::restoreOverrideCursor();
    return;
  }
  QApplication::setOverrideCursor(Qt::BusyCursor);
  // The file dialog has just closed: let the windows under it paint now rather
  // than after the file is read. No input is taken meanwhile.
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

}  // namespace quorvex
