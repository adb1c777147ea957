// quorvex_screenshot PAGES_FILE OUTPUT_PNG
//
// Draws the main window after Make List on a file of pasted pages, without a
// screen, and saves the picture. Messages go to standard error; no dialog opens.
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QPixmap>
#include <QString>
#include <cstdlib>
#include <iostream>
#include <string>

#include "controls/null_desktop.h"
#include "ui/main_form.h"

namespace {

// Messages go to standard error; every dialog is cancelled.
class SilentDesktop : public quorvex::NullDesktop {
 public:
  void ShowMessage(const std::string& text) override { std::cerr << text << '\n'; }
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: quorvex_screenshot PAGES_FILE OUTPUT_PNG\n";
    return 2;
  }
  const std::string pagesFile = argv[1];
  const QString outputPng = QString::fromLocal8Bit(argv[2]);
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
  QCoreApplication::setAttribute(Qt::AA_Use96Dpi);
  QApplication app(argc, argv);

  SilentDesktop desktop;
  quorvex::TForm1 form(desktop, QDir::tempPath().toStdString() + "/");
  if (!form.Logic().MainWindow().LoadFile(pagesFile)) return 1;
  form.Logic().MakeListButtonClick();
  form.show();
  QCoreApplication::processEvents();
  if (!form.grab().save(outputPng)) {
    std::cerr << "could not write " << argv[2] << '\n';
    return 1;
  }
  return 0;
}
