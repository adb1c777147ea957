#include "ui/picture_window.h"

#include <QLabel>
#include <QPixmap>
#include <QString>

#include "ui/plain_text.h"

namespace quorvex {

PictureWindow::PictureWindow(Panel& panel, QWidget* parent)
    : QWidget(parent, Qt::Window), panel_(panel) {
  setObjectName(QStringLiteral("Form2"));
  setWindowTitle(QStringLiteral("Form2"));
  setGeometry(162, 87, 792, 556);
  auto* image = PlainLabel(QString(), *this);
  image->setObjectName(QStringLiteral("MainPicImage"));
  image->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  image->setPixmap(QPixmap(QStringLiteral(":/quorvex/picture.png")));
  image->setGeometry(408, 16, 361, 441);
  panel_.SetObserver([this] { Refresh(); });
  Refresh();
}

PictureWindow::~PictureWindow() {
  panel_.SetObserver({});
}

// A window of its own in front of the main window, the one the keyboard and
// the "pause" box go to.
void PictureWindow::Refresh() {
  setVisible(panel_.Visible());
  if (!isVisible()) return;
  raise();
  activateWindow();
}

}  // namespace quorvex
