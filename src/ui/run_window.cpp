#include "ui/run_window.h"

#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QObject>
#include <QString>

#include "ui/main_form.h"
#include "ui/qt_desktop.h"
#include "ui/window_geometry.h"

namespace quorvex {
namespace {

// The installed icon of the desktop's theme, else the one built in.
QIcon ProgramIcon() {
  QIcon builtIn;
  for (const char* size : {"32x32", "64x64", "256x256"}) {
    builtIn.addFile(QStringLiteral(":/quorvex/icons/%1/apps/org.quorvex.Quorvex.png")
                        .arg(QString::fromLatin1(size)));
  }
  return QIcon::fromTheme(QStringLiteral("org.quorvex.Quorvex"), builtIn);
}

}  // namespace

int RunWindow(int argc, char** argv, const std::string& programDir, const std::string& fileToLoad) {
  // The web view of the test browser shares OpenGL contexts with the widgets.
  QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
  QApplication app(argc, argv);
  QCoreApplication::setApplicationName(QStringLiteral("Quorvex"));
  QGuiApplication::setDesktopFileName(QStringLiteral("org.quorvex.Quorvex"));
  QApplication::setWindowIcon(ProgramIcon());

  QtDesktop desktop;
  TForm1 form(desktop, programDir);
  if (!fileToLoad.empty()) form.Logic().MainWindow().LoadFile(fileToLoad);
  RestoreWindowGeometry(form);
  QObject::connect(&app, &QCoreApplication::aboutToQuit, &form,
                   [&form] { SaveWindowGeometry(form); });
  form.show();
  return QApplication::exec();
}

}  // namespace quorvex
