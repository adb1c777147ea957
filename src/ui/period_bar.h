#pragma once

#include <QWidget>
#include <vector>

#include "core/post_log.h"
#include "core/post_period.h"

class QComboBox;
class QDateEdit;
class QLabel;

namespace quorvex {

// The period Make List counts: "All dates", the last 7, 30 or 365 days of the
// paste, a calendar month found in it, or "From ... to ..." with two date
// fields; and the paste's first and last dates beside it.
class PeriodBar : public QWidget {
  Q_OBJECT

 public:
  explicit PeriodBar(QWidget* parent = nullptr);

  PeriodChoice Choice() const;
  // The months and dates of a new paste; the choice stays where it still can.
  void ShowPaste(const PostLog& posts);

 signals:
  // The user chose another period.
  void choiceChanged();

 private:
  void FillChoices(const std::vector<DayNumber>& months);
  void EnableDates();

  QComboBox* choices_;
  QDateEdit* from_;
  QDateEdit* to_;
  QLabel* pasteDates_;
  bool filling_ = false;
};

// What the choice list says for a calendar month: "March 2004".
QString MonthCaption(DayNumber month);

}  // namespace quorvex
