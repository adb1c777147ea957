#pragma once

#include <QFrame>

class QLabel;
class QVBoxLayout;

namespace quorvex {

// A panel that covers the whole of its parent, the window's client area,
// whatever its size: a light background, margins, and a column of rows laid
// out from the top. Hidden until it is opened.
class FullPanel : public QFrame {
  Q_OBJECT

 public:
  FullPanel(QWidget* parent, const char* name);

 protected:
  QVBoxLayout& Column() { return *column_; }
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QVBoxLayout* column_;
};

// A bold caption, of `pixelSize` pixels where one is given, shown as typed
// (PlainLabel): a caption may be a poster's name.
QLabel* BoldCaption(const QString& text, QWidget& parent, int pixelSize = 0);

}  // namespace quorvex
