/*
 * Provides a frame that fills its parent and follows the parent's size through an event filter,
 * and a helper for bold captions.
 */
#include "ui/full_panel.h"

#include <QColor>
#include <QEvent>
#include <QFont>
#include <QLabel>
#include <QPalette>
#include <QVBoxLayout>

#include "ui/plain_text.h"

namespace quorvex {
namespace {

constexpr int kMargin = 12;
constexpr int kSpacing = 8;
const QColor kPanelColor(0xF7, 0xF8, 0xFA);

}  // namespace

FullPanel::FullPanel(QWidget* parent, const char* name)
    : QFrame(parent), column_(new QVBoxLayout(this)) {
  setObjectName(QString::fromLatin1(name));
  setFrameShape(QFrame::NoFrame);
  QPalette colors = palette();
  colors.setColor(QPalette::Window, kPanelColor);
  setPalette(colors);
  setAutoFillBackground(true);
  column_->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
  column_->setSpacing(kSpacing);
  // An explicit hide keeps the panel from appearing along with its parent.
  hide();
  if (parent != nullptr) {
    setGeometry(parent->rect());
    // A child is not told when its parent is resized, so the parent's events are watched; the line
    // above covers the present size.
    parent->installEventFilter(this);
  }
}

bool FullPanel::eventFilter(QObject* watched, QEvent* event) {
  if (watched == parentWidget() && event->type() == QEvent::Resize) {
    setGeometry(parentWidget()->rect());
  }
  // The event is passed on, so the parent still handles its own resize.
  return QFrame::eventFilter(watched, event);
}

QLabel* BoldCaption(const QString& text, QWidget& parent, int pixelSize) {
  QLabel* label = PlainLabel(text, parent);
  QFont font = label->font();
  font.setBold(true);
  if (pixelSize > 0) font.setPixelSize(pixelSize);
  label->setFont(font);
  return label;
}

}  // namespace quorvex
