#include "ui/qt_desktop.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileInfo>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHeaderView>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QRect>
#include <QScreen>
#include <QSize>
#include <QStandardPaths>
#include <QString>
#include <QTreeView>
#include <algorithm>

#include "controls/message_text.h"
#include "ui/choice_dialog_box.h"

namespace quorvex {
namespace {

QString ToQString(const std::string& text) {
  return QString::fromStdString(text);
}

constexpr QSize kFileDialogSize(860, 520);

// Hands the focus back to the window a modal dialog stood over once the dialog
// closes: the window is made the active one again and its focus goes back to
// the control that had it. The desktop is to do this itself, but Qt's X
// platform gives up on the window when no focus-in for it arrives shortly
// after the dialog is gone, as can happen while a screen reader queries the
// program at length: the window then stayed inactive and Tab did nothing
// until it was minimised and restored.
class FocusHandBack {
 public:
  explicit FocusHandBack(QWidget* parent)
      : window_(parent != nullptr ? parent->window() : nullptr),
        focus_(QApplication::focusWidget()) {
    if (focus_ == nullptr && window_ != nullptr) focus_ = window_->focusWidget();
  }
  ~FocusHandBack() {
    if (window_ == nullptr || !window_->isVisible()) return;
    window_->activateWindow();
    if (focus_ != nullptr && focus_->window() == window_ && focus_->isVisible() &&
        focus_->isEnabled()) {
      focus_->setFocus(Qt::ActiveWindowFocusReason);
    }
  }
  FocusHandBack(const FocusHandBack&) = delete;
  FocusHandBack& operator=(const FocusHandBack&) = delete;

 private:
  QPointer<QWidget> window_;
  QPointer<QWidget> focus_;
};

// An empty path means the user cancelled the dialog.
std::optional<std::string> ChosenPath(const QString& path) {
  if (path.isEmpty()) return std::nullopt;
  return path.toStdString();
}

// As much of a message as its box can show on the screen: a run without a
// blank at most a third of the screen wide in average letters (the widest
// take twice as much), a line three times that, and rows for half the screen's
// height, a line counted as the three rows it may wrap into.
std::string MessageForScreen(const std::string& text, const QWidget* parent) {
  const QScreen* screen = parent != nullptr ? parent->screen() : QGuiApplication::primaryScreen();
  if (screen == nullptr) return text;
  const QRect area = screen->availableGeometry();
  const QFontMetrics metrics(QApplication::font("QMessageBox"));
  const int wordChars = std::max(20, area.width() / 3 / std::max(1, metrics.averageCharWidth()));
  const int lines = std::max(3, area.height() / 2 / std::max(1, metrics.lineSpacing()) / 3);
  MessageLimits limits;
  limits.wordChars = static_cast<std::size_t>(wordChars);
  limits.lineChars = limits.wordChars * 3;
  limits.lines = static_cast<std::size_t>(lines);
  return ShortenForScreen(text, limits);
}

// A file dialog that shows its files with their size, type and date, every
// column wide enough for what it holds. (A desktop's own dialog, where the
// platform gives one, lays itself out.)
// A save's `suffix` ends a name typed without one, before the dialog asks
// whether to replace a file of that name.
std::vector<std::string> ChooseFiles(QFileDialog::AcceptMode mode, QFileDialog::FileMode files,
                                     const QString& folder, const QString& suffix = QString()) {
  QWidget* parent = DialogParent();
  const FocusHandBack handBack(parent);
  QFileDialog dialog(parent, QString(), folder);
  dialog.setAcceptMode(mode);
  dialog.setFileMode(files);
  dialog.setDefaultSuffix(suffix);
  dialog.setViewMode(QFileDialog::Detail);
  dialog.resize(kFileDialogSize);
  if (auto* view = dialog.findChild<QTreeView*>()) {
    view->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    view->header()->setStretchLastSection(false);
  }
  std::vector<std::string> chosen;
  if (dialog.exec() != QDialog::Accepted) return chosen;
  for (const QString& file : dialog.selectedFiles()) {
    if (auto path = ChosenPath(file)) chosen.push_back(std::move(*path));
  }
  return chosen;
}

std::optional<std::string> ChooseFile(QFileDialog::AcceptMode mode, const QString& folder,
                                      const QString& suffix = QString()) {
  std::vector<std::string> chosen = ChooseFiles(
      mode, mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile,
      folder, suffix);
  if (chosen.empty()) return std::nullopt;
  return std::move(chosen.front());
}

}  // namespace

int TitleBarWidth(const QString& title) {
  // Window managers draw titles in a bold type of about the window's size,
  // beside an icon and three buttons.
  constexpr int kTitleBarControls = 200;
  QFont font = QApplication::font();
  font.setBold(true);
  return QFontMetrics(font).horizontalAdvance(title) + kTitleBarControls;
}

QWidget* DialogParent() {
  const auto shownWindow = [](const QWidget* window) {
    return window->windowType() == Qt::Window && window->isVisible();
  };
  QWidget* parent = QApplication::activeModalWidget();
  if (parent == nullptr) parent = QApplication::activeWindow();
  // Between one window's deactivation and the next one's activation none is
  // active: the program's main window stands in.
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (parent != nullptr) break;
    if (shownWindow(window) && window->parentWidget() == nullptr) parent = window;
  }
  for (bool deeper = parent != nullptr; deeper;) {
    deeper = false;
    for (QWidget* window : QApplication::topLevelWidgets()) {
      if (shownWindow(window) && window->parentWidget() == parent) {
        parent = window;
        deeper = true;
        break;
      }
    }
  }
  return parent;
}

void QtDesktop::ShowMessage(const std::string& text) {
  QWidget* parent = DialogParent();
  const FocusHandBack handBack(parent);
  QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Quorvex"),
                  ToQString(MessageForScreen(text, parent)), QMessageBox::Ok, parent);
  // Messages quote pasted pages: markup in them is text to show, never to
  // render, load or follow.
  box.setTextFormat(Qt::PlainText);
  box.exec();
}

std::optional<std::string> QtDesktop::InputQuery(const std::string& caption,
                                                 const std::string& prompt,
                                                 const std::string& initial) {
  QWidget* parent = DialogParent();
  const FocusHandBack handBack(parent);
  QInputDialog dialog(parent);
  dialog.setInputMode(QInputDialog::TextInput);
  dialog.setWindowTitle(ToQString(caption));
  dialog.setLabelText(ToQString(prompt));
  dialog.setTextValue(ToQString(initial));
  // The dialog's layout fixes its size from its controls: the field is widened.
  if (auto* field = dialog.findChild<QLineEdit*>()) {
    constexpr int kDialogMargins = 2 * 12;
    field->setMinimumWidth(TitleBarWidth(dialog.windowTitle()) - kDialogMargins);
  }
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.textValue().toStdString();
}

std::optional<std::string> QtDesktop::OpenFileDialog(const std::string& folder) {
  return ChooseFile(QFileDialog::AcceptOpen, ToQString(folder));
}

std::vector<std::string> QtDesktop::OpenPagesDialog(const std::string& folder) {
  return ChooseFiles(QFileDialog::AcceptOpen, QFileDialog::ExistingFiles, ToQString(folder));
}

std::optional<std::string> QtDesktop::SaveFileDialog(const std::string& folder,
                                                     const std::string& suffix) {
  return ChooseFile(QFileDialog::AcceptSave, ToQString(folder), ToQString(suffix));
}

bool QtDesktop::ExecuteChoiceDialog(ChoiceDialog& dialog) {
  QWidget* parent = DialogParent();
  const FocusHandBack handBack(parent);
  ChoiceDialogBox box(dialog, parent);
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

// Beside the program while it runs from its build folder; an installed
// program's folder (/usr/bin) is no place for a page, even where it can be
// written, so it and an unwritable folder give the user's data folder.
std::string QtDesktop::TestFileLocation(const std::string& programDir) {
  const QFileInfo folder(ToQString(programDir));
  const bool buildFolder =
      QFileInfo::exists(ToQString(programDir) + QStringLiteral("CMakeCache.txt"));
  if (buildFolder && folder.isDir() && folder.isWritable()) return programDir + "testfile.htm";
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
