// quorvex_screenshot PAGES_FILE MAIN_PNG [ALL_DATA_PNG]
//
// Draws the main window after Make List on a file of pasted pages, without a
// screen, and saves the picture; with a second file, also the all-data screen
// with its third row selected and its second poster marked. Messages go to
// standard error; no dialog opens.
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
  if (argc != 3 && argc != 4) {
    std::cerr << "usage: quorvex_screenshot PAGES_FILE MAIN_PNG [ALL_DATA_PNG]\n";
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
  if (argc == 4) {
    quorvex::AllDataLogic& allData = form.Logic().AllData();
    allData.SeeAllDataButtonClick();
    quorvex::TextGrid& grid = allData.Controls().StringGrid1;
    grid.SetCurrentRow(2);
    allData.Selection().StringGrid1DblClick();
    grid.SetCurrentRow(3);
    QCoreApplication::processEvents();
    if (!form.grab().save(QString::fromLocal8Bit(argv[3]))) {
      std::cerr << "could not write " << argv[3] << '\n';
      return 1;
    }
  }
  return 0;
}
