/*
 * Offers the choice of the days to count and turns it into a PeriodChoice. Each item of the list
 * carries its kind and month as data, which Choice() reads back, adding the two date fields when
 * the kind is FromTo. ShowPaste() rebuilds the list for a new paste through FillChoices(), which
 * keeps the former choice where it can. The flag filling_ is set during a rebuild, so that the
 * rebuild itself emits no choiceChanged.
 */
#include "ui/period_bar.h"

#include <QComboBox>
#include <QDate>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QFont>
#include <QLabel>
#include <QLocale>
#include <QSignalBlocker>
#include <QVariant>
#include <algorithm>

#include "ui/accessible.h"
#include "ui/plain_text.h"

namespace quorvex {
namespace {

// The most calendar months the list offers: fifty years of them.
constexpr std::size_t kMostMonths = 600;

// The data of a choice's item: its kind, and the month's first day for a month.
QVariant ItemData(PeriodKind kind, DayNumber month = 0) {
  // Two entries for every kind, with 0 as the month where none applies: Choice() takes a list of
  // another size for no item.
  return QVariantList{static_cast<int>(kind), month};
}

QDate ToQDate(DayNumber day) {
  const CivilDate date = CivilFromDays(day);
  return {date.year, static_cast<int>(date.month), static_cast<int>(date.day)};
}

DayNumber FromQDate(const QDate& date) {
  return DaysFromCivil(date.year(), static_cast<unsigned>(date.month()),
                       static_cast<unsigned>(date.day()));
}

QDateEdit* MakeDateEdit(QWidget* parent, const char* name, const char* readable) {
  auto* edit = new QDateEdit(parent);
  edit->setObjectName(QString::fromLatin1(name));
  edit->setCalendarPopup(true);
  edit->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
  edit->setDate(QDate(2004, 1, 1));
  Describe(*edit, readable, "A day of the period, counted in it");
  return edit;
}

}  // namespace

QString MonthCaption(DayNumber month) {
  // The name is English whatever the system's language. Only the month and year are used, so any
  // day of a month gives the same caption.
  const CivilDate date = CivilFromDays(month);
  return QLocale(QLocale::English).monthName(static_cast<int>(date.month)) + QLatin1Char(' ') +
         QString::number(date.year);
}

PeriodBar::PeriodBar(QWidget* parent)
    : QWidget(parent),
      choices_(new QComboBox(this)),
      from_(MakeDateEdit(this, "PeriodFrom", "Period from")),
      to_(MakeDateEdit(this, "PeriodTo", "Period to")),
      pasteDates_(PlainLabel(QString(), *this)) {
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(0, 0, 0, 0);
  choices_->setObjectName(QStringLiteral("PeriodCombo"));
  Describe(*choices_, "Period", "The days Make List counts");
  pasteDates_->setObjectName(QStringLiteral("PasteDatesLabel"));
  pasteDates_->setToolTip(QStringLiteral("The first and the last date of the pages"));
  // Two short lines where one does not fit beside the date fields.
  pasteDates_->setWordWrap(true);
  QFont small = pasteDates_->font();
  small.setPixelSize(10);
  pasteDates_->setFont(small);
  choices_->setToolTip(QStringLiteral("The days Make List counts"));
  row->addWidget(choices_);
  row->addWidget(from_);
  row->addWidget(PlainLabel(QStringLiteral("to"), *this));
  row->addWidget(to_);
  row->addWidget(pasteDates_, 1);
  FillChoices({});
  ShowPaste(PostLog());
  connect(choices_, &QComboBox::currentIndexChanged, this, [this] {
    EnableDates();
    if (!filling_) emit choiceChanged();
  });
  for (QDateEdit* edit : {from_, to_}) {
    connect(edit, &QDateEdit::dateChanged, this, [this] {
      // The date fields have a say only in a FromTo period; under another kind a new date changes
      // nothing that is counted.
      if (!filling_ && Choice().kind == PeriodKind::FromTo) emit choiceChanged();
    });
  }
}

void PeriodBar::FillChoices(const std::vector<DayNumber>& months) {
  // Read before clear() drops the items. The first call finds an empty list and starts from a
  // default PeriodChoice.
  const PeriodChoice before = choices_->count() > 0 ? Choice() : PeriodChoice{};
  filling_ = true;
  choices_->clear();
  choices_->addItem(QStringLiteral("All dates"), ItemData(PeriodKind::AllDates));
  choices_->addItem(QStringLiteral("Last 7 days"), ItemData(PeriodKind::Last7Days));
  choices_->addItem(QStringLiteral("Last 30 days"), ItemData(PeriodKind::Last30Days));
  choices_->addItem(QStringLiteral("Last 365 days"), ItemData(PeriodKind::Last365Days));
  // The latest months only: pages that name dates centuries apart would
  // fill the list with thousands; "From ... to ..." reaches the others.
  const std::size_t shown = std::min(months.size(), kMostMonths);
  // Takes the tail of the list, so months must come oldest first: of 700 months the first 100 are
  // skipped.
  for (auto month = months.end() - static_cast<std::ptrdiff_t>(shown); month != months.end();
       ++month) {
    choices_->addItem(MonthCaption(*month), ItemData(PeriodKind::Month, *month));
  }
  choices_->addItem(QStringLiteral("From ... to ..."), ItemData(PeriodKind::FromTo));
  // Index 0, "All dates", stands when the former month is not in the new list. Months share one
  // kind, so they are told apart by their day number too.
  int keep = 0;
  for (int k = 0; k < choices_->count(); ++k) {
    const QVariantList item = choices_->itemData(k).toList();
    if (item[0].toInt() == static_cast<int>(before.kind) &&
        (before.kind != PeriodKind::Month || item[1].toInt() == before.month)) {
      keep = k;
    }
  }
  choices_->setCurrentIndex(keep);
  filling_ = false;
  // In the constructor nothing is connected yet when the list is filled, so the fields are set
  // here and not left to the signal.
  EnableDates();
}

void PeriodBar::EnableDates() {
  const bool fromTo = Choice().kind == PeriodKind::FromTo;
  from_->setEnabled(fromTo);
  to_->setEnabled(fromTo);
}

PeriodChoice PeriodBar::Choice() const {
  const QVariantList item = choices_->currentData().toList();
  PeriodChoice choice;
  // There is no current item while clear() runs and its signal reaches EnableDates(); the default
  // choice is returned then.
  if (item.size() != 2) return choice;
  choice.kind = static_cast<PeriodKind>(item[0].toInt());
  choice.month = item[1].toInt();
  if (choice.kind == PeriodKind::FromTo) {
    choice.from = FromQDate(from_->date());
    choice.to = FromQDate(to_->date());
  }
  return choice;
}

// Emits no choiceChanged, even when the chosen month is gone and the choice falls back to "All
// dates"; a caller has to read Choice() afterwards.
void PeriodBar::ShowPaste(const PostLog& posts) {
  FillChoices(MonthsWithPosts(posts));
  if (!posts.HasDates()) {
    pasteDates_->setText(QStringLiteral("no dates"));
    return;
  }
  pasteDates_->setText(QStringLiteral("%1 – %2").arg(QString::fromStdString(IsoDate(posts.first)),
                                                     QString::fromStdString(IsoDate(posts.last))));
  // The date fields start on the paste's days until the user sets them.
  if (Choice().kind != PeriodKind::FromTo) {
    const QSignalBlocker blockFrom(from_);
    const QSignalBlocker blockTo(to_);
    from_->setDate(ToQDate(posts.first));
    to_->setDate(ToQDate(posts.last));
  }
}

}  // namespace quorvex
