/*
 * Draws post counts as bars and the other series as lines over one value axis, with date marks, a
 * legend, an optional shaded period and a tooltip for the step under the mouse. SetSeries stores
 * the figures and derives the ticks; painting and mouse lookup then share PlotRect and XOf, so the
 * step found is the one drawn there. Once there are more steps than pixels across, bars and lines
 * are gathered by pixel column. XOf divides by the span of days, so painting and lookup turn an
 * empty series away first.
 */
#include "ui/activity_chart.h"

#include <QColor>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QPen>
#include <QPixmap>
#include <QPolygonF>
#include <QStringList>
#include <QToolTip>
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <utility>

#include "ui/chart_axis.h"
#include "ui/plain_text.h"

namespace quorvex {
namespace {

constexpr int kMargin = 10;
constexpr int kTickLength = 4;
constexpr int kSwatch = 12;
constexpr int kLegendGap = 18;
constexpr int kSmallestTickGap = 70;  // pixels between date marks, at least
constexpr int kMostValueTicks = 5;

const QColor kBars(0x9E, 0xC5, 0xE8);
const QColor kBarsHovered(0x5B, 0x9B, 0xD5);
const QColor kPosters(0xE0, 0x7B, 0x24);
const QColor kGridLine(0xE3, 0xE3, 0xE3);
const QColor kAxis(0x70, 0x70, 0x70);
// The fourth number is the alpha: 0x70 is 112 of 255, so the white background shows through.
const QColor kShade(0xFF, 0xE0, 0x82, 0x70);
const QColor kHoverBand(0x00, 0x00, 0x00, 0x14);
// The chosen posters' lines, in turn.
const std::array<QColor, 6> kPosterColors = {QColor(0x2E, 0x7D, 0x32), QColor(0x8E, 0x24, 0xAA),
                                             QColor(0xC6, 0x28, 0x28), QColor(0x00, 0x83, 0x8F),
                                             QColor(0x5D, 0x40, 0x37), QColor(0x30, 0x3F, 0x9F)};

// Series from 2 on take the six colours in turn: 2 gets the first, 7 the sixth and 8 the first
// again. The subtraction is unsigned, so the two tests before it must catch 0 and 1.
QColor SeriesColor(std::size_t k) {
  if (k == ActivitySeries::kPosts) return kBars;
  if (k == ActivitySeries::kPosters) return kPosters;
  return kPosterColors[(k - 2) % kPosterColors.size()];
}

QString Text(const std::string& text) {
  return QString::fromStdString(text);
}

}  // namespace

ActivityChart::ActivityChart(QWidget* parent) : QWidget(parent) {
  // Without tracking, moves would arrive only while a button is held, and hovering would show
  // nothing.
  setMouseTracking(true);
  // The automatic fill uses the palette's Window colour, so the white set below depends on it.
  setAutoFillBackground(true);
  QPalette colors = palette();
  colors.setColor(QPalette::Window, Qt::white);
  setPalette(colors);
  ticks_ = RoundTicks(0, kMostValueTicks);
}

// The ticks are read from `series_`, so the move has to come first. The hovered index belongs to
// the old rows and must be dropped, as DrawHovered uses it without a range check.
void ActivityChart::SetSeries(ActivitySeries series) {
  series_ = std::move(series);
  ticks_ = RoundTicks(series_.Highest(), kMostValueTicks);
  hovered_.reset();
  update();
}

QSize ActivityChart::sizeHint() const {
  return {900, 300};
}
QSize ActivityChart::minimumSizeHint() const {
  return {400, 200};
}

int ActivityChart::LegendHeight() const {
  return fontMetrics().height() + kMargin;
}

// Measures only the last tick, taking it as the widest; the 6 extra pixels keep the labels off the
// edge and the tick marks.
int ActivityChart::ValueAxisWidth() const {
  const QString widest = QString::number(ticks_.empty() ? 0 : ticks_.back());
  return fontMetrics().horizontalAdvance(widest) + kTickLength + 6;
}

QRect ActivityChart::PlotRect() const {
  // Asked for at every step drawn: the text measures behind it are taken once
  // for each size and value axis.
  const std::int64_t widest = ticks_.empty() ? 0 : ticks_.back();
  // An invalid rectangle means nothing is cached. changeEvent relies on this to force new
  // measuring after a font change, which neither the size nor the widest tick would reveal.
  if (plot_.isValid() && plotFor_ == size() && plotWidest_ == widest) return plot_;
  const int left = kMargin + ValueAxisWidth();
  const int top = kMargin + LegendHeight();
  const int bottom = height() - kMargin - fontMetrics().height() - kTickLength - 2;
  plot_ = QRect(QPoint(left, top), QPoint(width() - kMargin - 1, bottom));
  plotFor_ = size();
  plotWidest_ = widest;
  return plot_;
}

void ActivityChart::changeEvent(QEvent* event) {
  if (event->type() == QEvent::FontChange) plot_ = QRect();
  QWidget::changeEvent(event);
}

// Never below 1, so YOf can divide by it even when every value is zero.
std::int64_t ActivityChart::Top() const {
  return ticks_.empty() ? 1 : std::max<std::int64_t>(ticks_.back(), 1);
}

// Maps a day linearly onto the plot: with left 60, width 600 and a span of 30 days, the tenth day
// after the first lies at 260. EndDay() itself maps to left plus width, one pixel beyond the
// plot's last column.
double ActivityChart::XOf(DayNumber day) const {
  const QRect plot = PlotRect();
  const double span = static_cast<double>(series_.EndDay() - series_.FirstDay());
  return plot.left() + plot.width() * static_cast<double>(day - series_.FirstDay()) / span;
}

// Pixel rows count downwards, so the height is taken off the bottom. With a top of 200 and a plot
// 150 high, 50 gives 37.5, rounded to 38 pixels above the bottom.
int ActivityChart::YOf(std::int64_t value) const {
  const QRect plot = PlotRect();
  const double share = static_cast<double>(value) / static_cast<double>(Top());
  return plot.bottom() - static_cast<int>(std::lround(share * plot.height()));
}

std::optional<std::size_t> ActivityChart::StepAt(QPoint point) const {
  if (series_.Empty() || !PlotRect().contains(point)) return std::nullopt;
  // The search needs rows in ascending order of start. With starts at x 60, 80 and 100, a point at
  // 85 finds the third row as the first beyond it, and one less is step 1. The added 0.5 compares
  // from the pixel's centre.
  const std::vector<ActivityRow>& rows = series_.rows;
  // The last step that starts at or left of the point.
  const auto after =
      std::upper_bound(rows.begin(), rows.end(), point.x() + 0.5,
                       [this](double x, const ActivityRow& row) { return x < XOf(row.start); });
  if (after == rows.begin()) return std::nullopt;
  return static_cast<std::size_t>(after - rows.begin()) - 1;
}

// Halfway between this step's start and the next one's, so months of unequal length are still
// centred. The height is merely the plot's middle; the line drawing takes only x from here. An
// index out of range throws.
QPoint ActivityChart::StepCentre(std::size_t k) const {
  const ActivityRow& row = series_.rows.at(k);
  const double middle = (XOf(row.start) + XOf(NextStep(row.start, series_.step))) / 2;
  return QPoint(static_cast<int>(middle), PlotRect().center().y());
}

QString ActivityChart::HoverText(QPoint point) const {
  const std::optional<std::size_t> step = StepAt(point);
  if (!step) return {};
  QStringList lines;
  for (const std::string& line : HoverLines(series_, *step)) lines << Text(line);
  return lines.join(QLatin1Char('\n'));
}

QImage ActivityChart::Picture() {
  return grab().toImage();
}

void ActivityChart::mouseMoveEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  const std::optional<std::size_t> step = StepAt(at);
  // Repaints only when the step changes, while the tooltip below is refreshed on every move.
  if (step != hovered_) {
    hovered_ = step;
    update();
  }
  if (step) {
    // The lines name posters.
    QToolTip::showText(event->globalPosition().toPoint(), PlainToolTip(HoverText(at)), this);
  } else {
    QToolTip::hideText();
  }
}

void ActivityChart::leaveEvent(QEvent* event) {
  QWidget::leaveEvent(event);
  hovered_.reset();
  update();
}

void ActivityChart::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing, false);
  if (series_.Empty()) return DrawNothingToShow(painter);
  // Painted from back to front: the shade lies under the grid, the bars cover the grid, and the
  // lines stay readable over both the bars and the hover band.
  DrawShade(painter);
  DrawValueAxis(painter);
  DrawBars(painter);
  DrawHovered(painter);
  // Lines over columns of pixels are drawn straight up and down, where
  // smoothing adds nothing but time.
  painter.setRenderHint(QPainter::Antialiasing, !NarrowSteps());
  DrawLines(painter);
  painter.setRenderHint(QPainter::Antialiasing, false);
  DrawDateAxis(painter);
  DrawLegend(painter);
}

void ActivityChart::DrawNothingToShow(QPainter& painter) const {
  painter.setPen(kAxis);
  painter.drawText(rect(), Qt::AlignCenter,
                   QStringLiteral("No dated post to show: make the list of pages whose poster "
                                  "lines carry dates."));
}

void ActivityChart::DrawLegend(QPainter& painter) const {
  const QFontMetrics metrics = fontMetrics();
  int left = kMargin + ValueAxisWidth();
  const int top = kMargin;
  for (std::size_t k = 0; k < series_.series.size(); ++k) {
    const QRect swatch(left, top + (metrics.height() - kSwatch) / 2, kSwatch, kSwatch);
    if (k == ActivitySeries::kPosts) {
      painter.fillRect(swatch, SeriesColor(k));
    } else {
      // Trims the 12-pixel square by 5 above and 4 below, leaving a strip 3 pixels high that
      // stands for a line rather than a bar.
      painter.fillRect(swatch.adjusted(0, kSwatch / 2 - 1, 0, -(kSwatch / 2 - 2)), SeriesColor(k));
    }
    left += kSwatch + 4;
    const QString name = Text(series_.series[k].name);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(QRect(left, top, metrics.horizontalAdvance(name) + 2, metrics.height()),
                     Qt::AlignLeft | Qt::AlignVCenter, name);
    left += metrics.horizontalAdvance(name) + kLegendGap;
  }
}

void ActivityChart::DrawValueAxis(QPainter& painter) const {
  const QRect plot = PlotRect();
  const QFontMetrics metrics = fontMetrics();
  for (const std::int64_t tick : ticks_) {
    const int y = YOf(tick);
    painter.setPen(tick == 0 ? kAxis : kGridLine);
    painter.drawLine(plot.left(), y, plot.right(), y);
    painter.setPen(kAxis);
    // The box ends 6 pixels left of the plot, which leaves the widest label its measured width
    // plus 4.
    const QRect label(kMargin, y - metrics.height() / 2, plot.left() - kMargin - kTickLength - 2,
                      metrics.height());
    painter.drawText(label, Qt::AlignRight | Qt::AlignVCenter, QString::number(tick));
  }
}

void ActivityChart::DrawDateAxis(QPainter& painter) const {
  const QRect plot = PlotRect();
  const QFontMetrics metrics = fontMetrics();
  // A plot 600 pixels wide allows 8 marks; a very narrow one still asks for one.
  const int most = std::max(plot.width() / kSmallestTickGap, 1);
  const DateTickUnit unit = TickUnitFor(series_.EndDay() - series_.FirstDay(), most);
  // Starts a full gap left of the plot because the first caption is centred on its mark and may
  // begin before the plot does.
  int freeFrom = plot.left() - kSmallestTickGap;  // where the next caption may start
  painter.setPen(kAxis);
  for (const DayNumber day : DateTicks(series_.FirstDay(), series_.EndDay() - 1, unit)) {
    const int x = static_cast<int>(std::lround(XOf(day)));
    painter.drawLine(x, plot.bottom(), x, plot.bottom() + kTickLength);
    const QString caption = Text(TickText(day, unit));
    const int captionWidth = metrics.horizontalAdvance(caption);
    // Keeps captions inside the widget. The inner maximum matters when a caption is wider than the
    // widget: std::clamp is undefined if its upper bound is below the lower.
    const int left = std::clamp(x - captionWidth / 2, 0, std::max(width() - captionWidth, 0));
    // The mark is already drawn by now, so only the caption is left out.
    if (left < freeFrom) continue;  // too close to the last caption to read
    painter.drawText(
        QRect(left, plot.bottom() + kTickLength + 1, captionWidth + 2, metrics.height()),
        Qt::AlignLeft | Qt::AlignTop, caption);
    freeFrom = left + captionWidth + metrics.horizontalAdvance(QLatin1Char(' ')) * 2;
  }
}

void ActivityChart::DrawShade(QPainter& painter) const {
  if (!series_.shaded) return;
  const QRect plot = PlotRect();
  const double from = std::max(XOf(series_.shaded->from), static_cast<double>(plot.left()));
  // Adding a day takes in the whole of the last one: a period from day 10 to day 12 shades three
  // days. Both ends are cut to the plot, and a period wholly outside it draws nothing.
  const double to = std::min(XOf(series_.shaded->to + 1), static_cast<double>(plot.right()));
  if (to <= from) return;
  const QRect band(static_cast<int>(from), plot.top(), std::max(static_cast<int>(to - from), 1),
                   plot.height());
  painter.fillRect(band, kShade);
}

// On a plot 600 pixels wide, 600 steps are still drawn one by one and 601 are gathered.
bool ActivityChart::NarrowSteps() const {
  // Two steps or more to a pixel: each column of pixels shows the steps in it at once.
  return series_.rows.size() > static_cast<std::size_t>(std::max(PlotRect().width(), 1));
}

void ActivityChart::DrawBars(QPainter& painter) const {
  const std::vector<std::int64_t>& posts = series_.series[ActivitySeries::kPosts].values;
  if (NarrowSteps()) {
    DrawBarColumns(painter, posts);
    return;
  }
  for (std::size_t k = 0; k < series_.rows.size(); ++k) {
    if (posts[k] == 0) continue;
    const DayNumber start = series_.rows[k].start;
    const double left = XOf(start);
    const double right = XOf(NextStep(start, series_.step));
    // A pixel between bars while they are wide enough to spare one.
    const double gap = right - left >= 4 ? 1 : 0;
    const int x = static_cast<int>(left);
    // A step from 60 to 80 gives a bar 19 pixels wide and one blank; the minimum of 1 keeps bars
    // narrower than a pixel visible.
    const int barWidth = std::max(static_cast<int>(right - gap) - x, 1);
    const int top = YOf(posts[k]);
    // The height stops just above the row of YOf(0), so the bar does not cover the zero line.
    painter.fillRect(QRect(x, top, barWidth, YOf(0) - top), hovered_ == k ? kBarsHovered : kBars);
  }
}

// Thousands of steps in a few hundred pixels: one bar a column of pixels, as
// high as the highest step in it, so that drawing costs the width, not the steps.
void ActivityChart::DrawBarColumns(QPainter& painter,
                                   const std::vector<std::int64_t>& posts) const {
  const int bottom = YOf(0);
  // No step falls on this starting column, so the first step opens a new one; the flush it
  // triggers draws nothing because `most` is still 0. Steps of 4, 9 and 2 posts in one column then
  // give a single bar of 9.
  int column = std::numeric_limits<int>::min();
  std::int64_t most = 0;
  const auto flush = [&] {
    if (most == 0) return;
    const int top = YOf(most);
    painter.fillRect(QRect(column, top, 1, bottom - top), kBars);
  };
  for (std::size_t k = 0; k < series_.rows.size(); ++k) {
    const int x = static_cast<int>(XOf(series_.rows[k].start));
    if (x != column) {
      flush();
      column = x;
      most = 0;
    }
    most = std::max(most, posts[k]);
  }
  // A column is drawn when the next one begins, so the last needs its own flush.
  flush();
}

void ActivityChart::DrawLines(QPainter& painter) const {
  const bool narrow = NarrowSteps();
  // Starts after the posts, which are already drawn as bars.
  for (std::size_t s = ActivitySeries::kPosters; s < series_.series.size(); ++s) {
    const std::vector<std::int64_t>& values = series_.series[s].values;
    const QPolygonF line = narrow ? LineColumns(values) : LinePoints(values);
    // Over columns of pixels a thin line is as plain to read, and drawn at once.
    painter.setPen(QPen(SeriesColor(s), narrow ? 1 : 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawPolyline(line);
    // A lone step would draw no line: a dot shows it.
    if (values.size() == 1) painter.drawEllipse(QPointF(StepCentre(0).x(), YOf(values[0])), 2, 2);
  }
}

QPolygonF ActivityChart::LinePoints(const std::vector<std::int64_t>& values) const {
  QPolygonF line;
  line.reserve(static_cast<qsizetype>(values.size()));
  for (std::size_t k = 0; k < values.size(); ++k) {
    line.append(QPointF(StepCentre(k).x(), YOf(values[k])));
  }
  return line;
}

// A line over more steps than pixels: in each column of pixels it runs from
// the first value in it through the highest and the lowest to the last.
QPolygonF ActivityChart::LineColumns(const std::vector<std::int64_t>& values) const {
  QPolygonF line;
  int column = std::numeric_limits<int>::min();
  std::int64_t first = 0;
  std::int64_t last = 0;
  std::int64_t low = 0;
  std::int64_t high = 0;
  const auto flush = [&] {
    // Tests the column rather than the values, since a column of zeros must still carry the line
    // along the bottom. Values 3, 8, 1, 5 give exactly those four points.
    if (column == std::numeric_limits<int>::min()) return;
    for (const std::int64_t value : {first, high, low, last}) {
      line.append(QPointF(column + 0.5, YOf(value)));
    }
  };
  line.reserve(static_cast<qsizetype>(PlotRect().width()) * 4 + 4);
  for (std::size_t k = 0; k < values.size(); ++k) {
    const int x = static_cast<int>(XOf(series_.rows[k].start));
    if (x != column) {
      flush();
      column = x;
      // Restarting from this value rather than 0 keeps the low from dragging every column to the
      // bottom.
      first = low = high = values[k];
    }
    low = std::min(low, values[k]);
    high = std::max(high, values[k]);
    last = values[k];
  }
  flush();
  return line;
}

void ActivityChart::DrawHovered(QPainter& painter) const {
  if (!hovered_) return;
  const QRect plot = PlotRect();
  const DayNumber start = series_.rows[*hovered_].start;
  const int left = static_cast<int>(XOf(start));
  const int right = static_cast<int>(XOf(NextStep(start, series_.step)));
  // At least one pixel wide, so a step narrower than that still shows its band.
  painter.fillRect(QRect(left, plot.top(), std::max(right - left, 1), plot.height()), kHoverBand);
}

}  // namespace quorvex
