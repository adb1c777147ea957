#pragma once

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <optional>

#include "core/activity.h"

namespace quorvex {

// The posts of a week's hours as a heat map: a row per weekday from Monday
// to Sunday, a column per hour from 0 to 23, each cell from pale to strong
// by its count. The tooltip of a cell gives its count.
class HourMapView : public QWidget {
  Q_OBJECT

 public:
  explicit HourMapView(QWidget* parent = nullptr);

  void SetHours(const HourMap& hours);
  const HourMap& Hours() const { return hours_; }
  std::int64_t Count(unsigned weekday, unsigned hour) const { return hours_.at(weekday).at(hour); }

  // Where a cell is drawn, and the cell (weekday, hour) under a point.
  QRect CellRect(unsigned weekday, unsigned hour) const;
  struct Cell {
    unsigned weekday = 0;
    unsigned hour = 0;
  };
  std::optional<Cell> CellAt(QPoint point) const;
  // "Tuesday 10:00-10:59: 3 posts"; empty off the cells.
  QString CellText(QPoint point) const;
  // A cell's colour: the palest for none, the strongest for the busiest.
  QColor CellColor(std::int64_t count) const;

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  bool event(QEvent* event) override;

 private:
  int LabelWidth() const;
  int HeaderHeight() const;
  QSize CellSize() const;

  HourMap hours_{};
  std::int64_t busiest_ = 0;
};

}  // namespace quorvex
