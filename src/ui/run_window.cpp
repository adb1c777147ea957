#include "ui/run_window.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QString>

#include "ui/main_form.h"
#include "ui/qt_desktop.h"

namespace quorvex {
namespace {

// The folder of the running program, with a trailing separator.
std::string ProgramFolder() {
  return QDir::toNativeSeparators(QCoreApplication::applicationDirPath() + QLatin1Char('/'))
      .toStdString();
}

}  // namespace

int RunWindow(int argc, char** argv, const std::string& fileToLoad) {
  // The web view of the test browser shares OpenGL contexts with the widgets.
  QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
  QApplication app(argc, argv);
  QCoreApplication::setApplicationName(QStringLiteral("Quorvex"));

  QtDesktop desktop;
  TForm1 form(desktop, ProgramFolder());
  if (!fileToLoad.empty()) form.Logic().LoadFile(fileToLoad);
  form.show();
  return QApplication::exec();
}

}  // namespace quorvex
