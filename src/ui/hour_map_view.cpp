/*
 * Draws a week's counts as a grid of coloured cells and names the cell under the pointer in a
 * tooltip. SetHours keeps the counts with their largest value, the top of CellColor's scale, and
 * asks for a repaint. CellRect turns a cell into pixels and CellAt turns pixels back, so both must
 * take their sizes from LabelWidth, HeaderHeight and CellSize. These are worked out afresh on each
 * call, so a resize leaves nothing stale.
 */
#include "ui/hour_map_view.h"

#include <QColor>
#include <QEvent>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>
#include <algorithm>
#include <cmath>

namespace quorvex {
namespace {

constexpr unsigned kWeekdays = 7;
constexpr unsigned kHours = 24;
constexpr int kMargin = 6;
constexpr int kSmallestCell = 12;

const QColor kPale(0xF3, 0xF7, 0xFB);
const QColor kStrong(0x08, 0x45, 0x94);

// Share 0 gives from and share 1 gives to; rounding avoids the cast's cut towards zero.
int Mix(int from, int to, double share) {
  return from + static_cast<int>(std::lround((to - from) * share));
}

QString TwoDigits(unsigned value) {
  return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

}  // namespace

HourMapView::HourMapView(QWidget* parent) : QWidget(parent) {
  setMouseTracking(true);
}

void HourMapView::SetHours(const HourMap& hours) {
  hours_ = hours;
  // Restarts at 0 so that a quieter map gets its own scale, not the old maximum.
  busiest_ = 0;
  for (const auto& day : hours_) {
    for (const std::int64_t count : day) busiest_ = std::max(busiest_, count);
  }
  update();
}

int HourMapView::LabelWidth() const {
  return fontMetrics().horizontalAdvance(QStringLiteral("Wed")) + 2 * kMargin;
}

int HourMapView::HeaderHeight() const {
  return fontMetrics().height() + 2;
}

QSize HourMapView::CellSize() const {
  // The division's remainder, up to 23 pixels, stays blank at the right. The floor of 1 keeps
  // CellAt from dividing by zero in a tiny widget.
  const int cellWidth = std::max((width() - LabelWidth() - kMargin) / static_cast<int>(kHours), 1);
  const int cellHeight =
      std::max((height() - HeaderHeight() - kMargin) / static_cast<int>(kWeekdays), 1);
  return {cellWidth, cellHeight};
}

QRect HourMapView::CellRect(unsigned weekday, unsigned hour) const {
  const QSize cell = CellSize();
  return QRect(LabelWidth() + static_cast<int>(hour) * cell.width(),
               HeaderHeight() + static_cast<int>(weekday) * cell.height(), cell.width(),
               cell.height());
}

std::optional<HourMapView::Cell> HourMapView::CellAt(QPoint point) const {
  const QSize cell = CellSize();
  const int column = (point.x() - LabelWidth()) / cell.width();
  const int row = (point.y() - HeaderHeight()) / cell.height();
  // The division alone can't tell: it truncates towards zero, so with cells 18 wide a point 5
  // pixels left of the grid also gives column 0.
  if (point.x() < LabelWidth() || point.y() < HeaderHeight()) return std::nullopt;
  if (column >= static_cast<int>(kHours) || row >= static_cast<int>(kWeekdays)) return std::nullopt;
  return Cell{static_cast<unsigned>(row), static_cast<unsigned>(column)};
}

QString HourMapView::CellText(QPoint point) const {
  const std::optional<Cell> cell = CellAt(point);
  if (!cell) return {};
  const std::int64_t count = Count(cell->weekday, cell->hour);
  return QStringLiteral("%1 %2:00-%2:59: %3 %4")
      .arg(QString::fromStdString(WeekdayName(cell->weekday)), TwoDigits(cell->hour))
      .arg(count)
      .arg(count == 1 ? QStringLiteral("post") : QStringLiteral("posts"));
}

// With a busiest count of 100, a count of 4 has share 0.2, so red goes from 243 to 243 - 47 = 196.
// The early return also keeps an empty map from dividing by zero.
QColor HourMapView::CellColor(std::int64_t count) const {
  if (busiest_ == 0 || count <= 0) return kPale;
  // A square root keeps quiet hours visible beside a very busy one.
  const double share = std::sqrt(static_cast<double>(count) / static_cast<double>(busiest_));
  return QColor(Mix(kPale.red(), kStrong.red(), share), Mix(kPale.green(), kStrong.green(), share),
                Mix(kPale.blue(), kStrong.blue(), share));
}

QSize HourMapView::sizeHint() const {
  // Reverses CellSize's sum, so at this size the cells come out at exactly 18 by 20 pixels.
  return {LabelWidth() + static_cast<int>(kHours) * 18 + kMargin,
          HeaderHeight() + static_cast<int>(kWeekdays) * 20 + kMargin};
}

QSize HourMapView::minimumSizeHint() const {
  return {LabelWidth() + static_cast<int>(kHours) * kSmallestCell + kMargin,
          HeaderHeight() + static_cast<int>(kWeekdays) * kSmallestCell + kMargin};
}

bool HourMapView::event(QEvent* event) {
  if (event->type() != QEvent::ToolTip) return QWidget::event(event);
  const auto* help = static_cast<QHelpEvent*>(event);
  const std::optional<Cell> cell = CellAt(help->pos());
  if (!cell) {
    QToolTip::hideText();
    event->ignore();
    return true;
  }
  // Given the cell's rectangle, Qt hides the tip once the pointer leaves that cell, so its count
  // doesn't linger over a neighbour.
  QToolTip::showText(help->globalPos(), CellText(help->pos()), this,
                     CellRect(cell->weekday, cell->hour));
  return true;
}

void HourMapView::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  painter.setPen(palette().color(QPalette::WindowText));
  for (unsigned hour = 0; hour < kHours; hour += 3) {
    const QRect cell = CellRect(0, hour);
    // Only every third hour is labelled, so its text may spread over three cells.
    painter.drawText(QRect(cell.left(), 0, cell.width() * 3, HeaderHeight()),
                     Qt::AlignLeft | Qt::AlignVCenter, TwoDigits(hour));
  }
  for (unsigned weekday = 0; weekday < kWeekdays; ++weekday) {
    const QRect first = CellRect(weekday, 0);
    // Cut to three letters because LabelWidth measures "Wed".
    const QString name = QString::fromStdString(WeekdayName(weekday)).left(3);
    painter.drawText(QRect(kMargin, first.top(), LabelWidth() - kMargin * 2, first.height()),
                     Qt::AlignLeft | Qt::AlignVCenter, name);
    for (unsigned hour = 0; hour < kHours; ++hour) {
      // A white line between cells keeps neighbours of one colour apart.
      painter.fillRect(CellRect(weekday, hour).adjusted(0, 0, -1, -1),
                       CellColor(Count(weekday, hour)));
    }
  }
}

}  // namespace quorvex
