#include "ui/run_window.h"

#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QObject>
#include <QString>

#include "ui/main_form.h"
#include "ui/qt_desktop.h"
#include "ui/window_geometry.h"

namespace quorvex {
int RunWindow(int argc, char** argv, const std::string& programDir, const std::string& fileToLoad) {
  // The web view of the test browser shares OpenGL contexts with the widgets.
  QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
  QApplication app(argc, argv);
  QCoreApplication::setApplicationName(QStringLiteral("Quorvex"));
  QGuiApplication::setDesktopFileName(QStringLiteral("org.quorvex.Quorvex"));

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
