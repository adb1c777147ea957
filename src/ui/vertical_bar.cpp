#include "ui/vertical_bar.h"

#include <QAccessible>
#include <QColor>
#include <QPainter>
#include <QPalette>
#include <QRect>
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "ui/accessible.h"
#include "ui/screen_reader.h"

namespace quorvex {
namespace {

constexpr int kFrameWidth = 1;

QColor ToQColor(Rgb color) {
  return QColor(color.Red(), color.Green(), color.Blue());
}

// The share of the range below the value, 0..1. Worked out in floating point:
// the difference of two 64-bit values may not fit in 64 bits.
double FilledShare(const Gauge& gauge) {
  const double minimum = static_cast<double>(gauge.Minimum());
  const double range = static_cast<double>(gauge.Maximum()) - minimum;
  if (range <= 0) return 0.0;
  return std::clamp((static_cast<double>(gauge.Value()) - minimum) / range, 0.0, 1.0);
}

// The part of `inside` that the bar covers, from its bottom edge up.
QRect BarRect(const QRect& inside, double share) {
  const int height = static_cast<int>(std::lround(share * inside.height()));
  return QRect(inside.left(), inside.bottom() - height + 1, inside.width(), height);
}

}  // namespace

VerticalBar::VerticalBar(Gauge& gauge, QWidget* parent)
    : QWidget(parent), gauge_(gauge), toldValue_(gauge.Value()) {
  InstallAccessibleFactories();
  setAttribute(Qt::WA_OpaquePaintEvent);
  gauge_.SetObserver([this] { OnGaugeChange(); });
}

VerticalBar::~VerticalBar() {
  gauge_.SetObserver({});
}

// Narrow and tall, as the indicator bars are laid out.
QSize VerticalBar::sizeHint() const {
  return {17, 153};
}

QSize VerticalBar::minimumSizeHint() const {
  return {2 * kFrameWidth + 1, 2 * kFrameWidth + 1};
}

void VerticalBar::OnGaugeChange() {
  update();
  if (gauge_.Value() == toldValue_) return;
  toldValue_ = gauge_.Value();
  ScreenReaderChannel& readers = ScreenReaders();
  if (!readers.Listening()) return;
  QAccessibleValueChangeEvent event(this, QVariant::fromValue<qlonglong>(toldValue_));
  readers.Tell(event);
}

void VerticalBar::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  const QRect frame = rect();
  painter.fillRect(frame, palette().color(QPalette::Dark));
  const QRect inside = frame.adjusted(kFrameWidth, kFrameWidth, -kFrameWidth, -kFrameWidth);
  painter.fillRect(inside, ToQColor(gauge_.BackgroundColor()));
  const QRect bar = BarRect(inside, FilledShare(gauge_));
  if (!bar.isEmpty()) painter.fillRect(bar, ToQColor(gauge_.BarColor()));
}

}  // namespace quorvex
