#pragma once

#include <QImage>
#include <QPoint>
#include <QPolygonF>
#include <QRect>
#include <QString>
#include <QWidget>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "ui/activity_series.h"

namespace quorvex {

// The activity chart: the paste's posts per step as bars, its distinct
// posters and each chosen poster's posts as lines over them, the chosen
// period shaded, a date axis under them and a value axis of round numbers.
// Hovering over a step names its dates and values. It draws its series and
// computes nothing itself.
class ActivityChart : public QWidget {
  Q_OBJECT

 public:
  explicit ActivityChart(QWidget* parent = nullptr);

  void SetSeries(ActivitySeries series);
  const ActivitySeries& Series() const { return series_; }
  const std::vector<ActivityRow>& Rows() const { return series_.rows; }
  std::size_t SeriesCount() const { return series_.series.size(); }
  // Series k's value per step: 0 the posts, 1 the posters, then the chosen posters.
  const std::vector<std::int64_t>& SeriesValues(std::size_t k) const {
    return series_.series.at(k).values;
  }

  // The step under a point of the chart; nothing outside its plot.
  std::optional<std::size_t> StepAt(QPoint point) const;
  // The middle of step k in the plot.
  QPoint StepCentre(std::size_t k) const;
  // What hovering over a point shows; empty outside the plot.
  QString HoverText(QPoint point) const;
  // The chart as it is drawn, for saving or copying.
  QImage Picture();

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  QRect PlotRect() const;
  int LegendHeight() const;
  int ValueAxisWidth() const;
  // Where a day's start lies across the plot, and a value up it.
  double XOf(DayNumber day) const;
  int YOf(std::int64_t value) const;
  std::int64_t Top() const;

  void DrawLegend(QPainter& painter) const;
  void DrawValueAxis(QPainter& painter) const;
  void DrawDateAxis(QPainter& painter) const;
  void DrawShade(QPainter& painter) const;
  bool NarrowSteps() const;
  void DrawBars(QPainter& painter) const;
  void DrawBarColumns(QPainter& painter, const std::vector<std::int64_t>& posts) const;
  void DrawLines(QPainter& painter) const;
  QPolygonF LinePoints(const std::vector<std::int64_t>& values) const;
  QPolygonF LineColumns(const std::vector<std::int64_t>& values) const;
  void DrawHovered(QPainter& painter) const;
  void DrawNothingToShow(QPainter& painter) const;

  ActivitySeries series_;
  std::vector<std::int64_t> ticks_;  // the value axis' round numbers
  std::optional<std::size_t> hovered_;
  // The plot's rectangle, kept for the size and the widest value it was made for.
  mutable QRect plot_;
  mutable QSize plotFor_;
  mutable std::int64_t plotWidest_ = -1;
};

}  // namespace quorvex
