/*
 * Draws the posts over time as a chart, a weekday-and-hour map and two lists of posters who are
 * new or have gone quiet. Open stores the chosen posters, and each showing runs Refresh, which
 * reads the program's posts and period and redraws the three parts in turn. The step box holds the
 * chart's step: changing it redraws the chart alone, while code that sets it during a refresh
 * blocks its signal to avoid a second drawing. Saving and copying both take their picture from the
 * chart.
 */
#include "ui/time_panel.h"

#include <QBuffer>
#include <QByteArray>
#include <QClipboard>
#include <QComboBox>
#include <QEvent>
#include <QFont>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "core/text_file.h"
#include "ui/accessible.h"
#include "ui/activity_chart.h"
#include "ui/activity_series.h"
#include "ui/handler_guard.h"
#include "ui/hour_map_view.h"
#include "ui/plain_text.h"
#include "ui/poster_change_rows.h"

namespace quorvex {
namespace {

constexpr int kSpacing = 8;

// Replaces all the rows, keeping the order of `changes`. Clearing deletes the old items, and each
// new item belongs to the list it is created with.
void FillChangeList(QTreeWidget& list, const std::vector<PosterChange>& changes,
                    const TPosterTable& posters) {
  list.clear();
  for (const PosterChange& change : changes) {
    QStringList cells;
    for (const std::string& cell : ChangeRow(change, posters))
      cells << QString::fromStdString(cell);
    auto* item = new QTreeWidgetItem(&list, cells);
    // Column 0 keeps the default alignment; the others are set to the right so that their figures
    // line up.
    for (int column = 1; column < static_cast<int>(kChangeColumns.size()); ++column) {
      item->setTextAlignment(column, Qt::AlignRight | Qt::AlignVCenter);
    }
  }
}

// The bytes of a PNG file of the picture; none where it cannot be made (a
// chart of no size).
std::optional<QByteArray> PngBytes(const QImage& picture) {
  QByteArray png;
  // The buffer writes straight into `png`, which is declared first so that it outlives the buffer.
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  if (!picture.save(&buffer, "PNG")) return std::nullopt;
  return png;
}

}  // namespace

// Only builds the widgets; the figures are first read when the panel shows. The chart and the row
// below it share the spare height equally.
TimePanel::TimePanel(Program& program, Desktop& desktop, QWidget* parent)
    : FullPanel(parent, "TimePanel"), program_(program), desktop_(desktop) {
  QVBoxLayout& layout = Column();
  layout.addWidget(BuildTopRow());
  chart_ = new ActivityChart(this);
  Name(*chart_, "ActivityChart");
  Describe(*chart_, "Activity chart",
           "Posts and posters per step over the paste's dates, the chosen period shaded; hover "
           "over a step for its values");
  layout.addWidget(chart_, 1);
  auto* bottom = new QHBoxLayout;
  bottom->setSpacing(2 * kSpacing);
  // Stretch 0 keeps the map near its own width, and the lists beside it take the spare width.
  bottom->addWidget(BuildHourMap(), 0);
  bottom->addWidget(BuildChanges(), 1);
  layout.addLayout(bottom, 1);
}

void TimePanel::Run(const std::function<void()>& handler) {
  RunHandler(desktop_, handler);
}

QWidget* TimePanel::BuildTopRow() {
  auto* row = new QWidget(this);
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(kSpacing);
  layout->addWidget(BoldCaption(QStringLiteral("Activity over time"), *row, 16));
  layout->addStretch(1);
  auto* stepCaption = PlainLabel(QStringLiteral("Steps:"), *row);
  layout->addWidget(stepCaption);
  stepBox_ = new QComboBox(row);
  Name(*stepBox_, "ActivityStepBox");
  Describe(*stepBox_, "Steps", "Whether the chart counts the posts per day, week or month");
  // Each item carries its step as data. Step and SetStep go by that data and not by position, so
  // the items may be reordered, but a step without an item could not be selected.
  stepBox_->addItem(QStringLiteral("Day"), static_cast<int>(ActivityStep::Day));
  stepBox_->addItem(QStringLiteral("Week"), static_cast<int>(ActivityStep::Week));
  stepBox_->addItem(QStringLiteral("Month"), static_cast<int>(ActivityStep::Month));
  stepCaption->setBuddy(stepBox_);
  // Connected only after the items are added: the first addItem changes the current index, and
  // RefreshChart would then run before the constructor has made chart_.
  connect(stepBox_, &QComboBox::currentIndexChanged, this,
          [this] { Run([this] { RefreshChart(); }); });
  layout->addWidget(stepBox_);
  layout->addSpacing(kSpacing);
  auto* save =
      AddButton(*row, desktop_, "SaveChartButton", "Save as PNG\u2026", [this] { SavePicture(); });
  save->setToolTip(QStringLiteral("Saves the chart as a PNG picture"));
  layout->addWidget(save);
  auto* copy = AddButton(*row, desktop_, "CopyChartButton", "Copy", [this] { CopyPicture(); });
  copy->setToolTip(QStringLiteral("Copies the chart to the clipboard as a picture"));
  layout->addWidget(copy);
  layout->addSpacing(kSpacing);
  // The opener is looked at on each click, so it may be set after the panel is built; until then
  // the button does nothing.
  auto* threads = AddButton(*row, desktop_, "ThreadsButton", "Threads\u2026", [this] {
    if (openThreads_) openThreads_();
  });
  threads->setToolTip(QStringLiteral("The threads of the pages, and who answers whom"));
  layout->addWidget(threads);
  closeButton_ = AddButton(*row, desktop_, "CloseTimePanelButton", "Close", [this] { hide(); });
  layout->addWidget(closeButton_);
  return row;
}

QWidget* TimePanel::BuildHourMap() {
  auto* box = new QWidget(this);
  auto* layout = new QVBoxLayout(box);
  layout->setContentsMargins(0, 0, 0, 0);
  // Empty until RefreshHours writes the poster and the dates into it.
  hoursCaption_ = BoldCaption(QString(), *box);
  Name(*hoursCaption_, "HourMapLabel");
  hoursCaption_->setWordWrap(true);
  layout->addWidget(hoursCaption_);
  hours_ = new HourMapView(box);
  Name(*hours_, "HourMap");
  Describe(*hours_, "Posts by weekday and hour",
           "A row per weekday from Monday, a column per hour from 0 to 23; the darker, the "
           "more posts");
  layout->addWidget(hours_, 1);
  layout->addStretch(0);
  return box;
}

QWidget* TimePanel::BuildChanges() {
  auto* box = new QWidget(this);
  auto* layout = new QVBoxLayout(box);
  layout->setContentsMargins(0, 0, 0, 0);
  comparison_ = PlainLabel(QString(), *box);
  Name(*comparison_, "ComparisonLabel");
  comparison_->setWordWrap(true);
  // Room for the caption's two lines, which a wrapped label does not ask for itself.
  comparison_->setMinimumHeight(2 * comparison_->fontMetrics().lineSpacing() + 2);
  layout->addWidget(comparison_);
  // One over the other, so that each list has the width of its five columns.
  auto* lists = new QVBoxLayout;
  // Puts a caption above its list and ties the two as buddies. Both lists get the same stretch, so
  // they share the height evenly.
  const auto addColumn = [&](const char* caption, QTreeWidget* list) {
    auto* label = BoldCaption(QString::fromUtf8(caption), *box);
    label->setBuddy(list);
    lists->addWidget(label);
    lists->addWidget(list, 1);
  };
  newPosters_ = AddChangeList(*box, "NewPostersList", "New in this period",
                              "Posters who post in the period and did not in the days before it");
  quietPosters_ = AddChangeList(*box, "QuietPostersList", "Gone quiet",
                                "Posters who posted in the days before the period and not in it");
  addColumn("New in this period", newPosters_);
  addColumn("Gone quiet", quietPosters_);
  layout->addLayout(lists, 1);
  return box;
}

QTreeWidget* TimePanel::AddChangeList(QWidget& parent, const char* name, const char* readableName,
                                      const char* description) {
  auto* list = new QTreeWidget(&parent);
  Name(*list, name);
  Describe(*list, readableName, description);
  list->setRootIsDecorated(false);
  list->setUniformRowHeights(true);
  list->setAlternatingRowColors(true);
  // Rows stay in the order FillChangeList adds them; the user cannot re-sort them from the header.
  list->setSortingEnabled(false);
  QStringList captions;
  for (const char* caption : kChangeColumns) captions << QString::fromLatin1(caption);
  list->setHeaderLabels(captions);
  // Off because the last column would otherwise take spare width that is meant for the first.
  list->header()->setStretchLastSection(false);
  list->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
  // Has to follow the call for all sections, which would otherwise set column 0 back to fitting
  // its contents.
  list->header()->setSectionResizeMode(0, QHeaderView::Stretch);
  return list;
}

// The slots are stored before anything is drawn, since both ways to a refresh read them: directly
// here if the panel is visible, or through showEvent if it was hidden. An empty list leaves no
// single poster picked out.
void TimePanel::Open(std::vector<int> chosen) {
  slots_ = std::move(chosen);
  if (isVisible()) Refresh();
  show();
  raise();
}

void TimePanel::showEvent(QShowEvent* event) {
  FullPanel::showEvent(event);
  Run([this] { Refresh(); });
}

// The box is the only place the step is kept, so the chart and the box cannot hold different
// choices.
ActivityStep TimePanel::Step() const {
  return static_cast<ActivityStep>(stepBox_->currentData().toInt());
}

// Selecting another step redraws the chart through the box's signal, unless the caller blocks it.
// Setting the step already selected sends no signal.
void TimePanel::SetStep(ActivityStep step) {
  stepBox_->setCurrentIndex(stepBox_->findData(static_cast<int>(step)));
}

void TimePanel::Refresh() {
  const PostLog& posts = program_.Posts();
  // Compares addresses, not contents, so a step the user picked survives hiding and showing the
  // panel over the same log. The stored pointer is only compared, not read through.
  if (&posts != shownPosts_) {
    shownPosts_ = &posts;
    // Without the block, SetStep would draw the chart through the signal and RefreshChart below
    // would draw it again.
    const QSignalBlocker quiet(stepBox_);
    SetStep(DefaultStep(posts));
  }
  RefreshChart();
  RefreshHours();
  RefreshChanges();
}

// Runs for a full refresh and for each change of the step box. The series may come back with
// another step than the one asked for, and the box is then made to follow it.
void TimePanel::RefreshChart() {
  const PostLog& posts = program_.Posts();
  ActivitySeries series = MakeActivitySeries(posts, program_.PastePosters(), Step(), slots_,
                                             ResolvePeriod(program_.Period(), posts));
  // A step too fine for the paste's dates: the box shows the one drawn, and why.
  const std::string coarser = series.coarserMessage;
  // If Day is asked for and the series comes back in weeks, the box is set to Week. The signal is
  // blocked, as it would otherwise call this method again from within itself.
  if (series.step != Step()) {
    const QSignalBlocker quiet(stepBox_);
    SetStep(series.step);
  }
  chart_->SetSeries(std::move(series));
  // Shown last, so the chart and the box already agree when the user reads why the step changed.
  if (!coarser.empty()) desktop_.ShowMessage(coarser);
}

// The map covers one poster at most, the first chosen, while the chart gets them all. With no
// poster and no period the caption reads "Posts by weekday and hour, all dates".
void TimePanel::RefreshHours() {
  const PostLog& posts = program_.Posts();
  const std::optional<Period> period = ResolvePeriod(program_.Period(), posts);
  const TPosterTable& posters = program_.PastePosters();
  std::vector<int> poster;
  QString caption = QStringLiteral("Posts by weekday and hour");
  // The slot is checked against the present table because it was stored when the panel opened.
  // With 40 posters, slots 0 to 39 pass; any other leaves the filter's list empty and the caption
  // without a name.
  if (!slots_.empty() && slots_.front() >= 0 && slots_.front() < posters.PosterCount()) {
    poster.push_back(slots_.front());
    caption += QStringLiteral(" of ") + QString::fromStdString(posters[slots_.front()].Name);
  }
  const PostFilter filter{period, poster};
  caption += period ? QStringLiteral(", ") + QString::fromStdString(PeriodText(*period))
                    : QStringLiteral(", all dates");
  hoursCaption_->setText(caption);
  hours_->SetHours(PostHours(posts, filter));
}

void TimePanel::RefreshChanges() {
  const PostLog& posts = program_.Posts();
  const std::optional<Comparison> comparison =
      ChooseComparison(ResolvePeriod(program_.Period(), posts), posts);
  // The lists are emptied as well, or rows from an earlier paste would stay under the new message.
  if (!comparison) {
    comparison_->setText(QStringLiteral("The pasted pages hold no dated post to compare."));
    newPosters_->clear();
    quietPosters_->clear();
    return;
  }
  comparison_->setText(QString::fromStdString(comparison->caption));
  // Uses the comparison's own period, not the program's, so that the lists match the caption set
  // just above.
  const PosterChanges changes = ComparePeriods(program_.PastePosters(), posts, comparison->period);
  FillChangeList(*newPosters_, changes.newPosters, program_.PastePosters());
  FillChangeList(*quietPosters_, changes.quietPosters, program_.PastePosters());
}

void TimePanel::SavePicture() {
  const std::optional<std::string> path = desktop_.SaveFileDialog(program_.ProgramDir(), ".png");
  // A cancelled dialog ends here, before any picture is made and without a message.
  if (!path) return;
  // Made in memory, then written as every file is: all or nothing, a link at
  // the path replaced rather than followed, and a failure said with its reason.
  const std::optional<QByteArray> png = PngBytes(chart_->Picture());
  // A picture that cannot be encoded becomes a failed result, so both kinds of failure reach the
  // one message below. The view points into `png` without copying, so `png` must last through the
  // write.
  const WriteResult saved =
      png ? WriteFileBytes(
                *path, std::string_view(png->constData(), static_cast<std::size_t>(png->size())))
          : WriteResult::Failed("The chart could not be made into a PNG picture");
  if (!saved) desktop_.ShowMessage(SaveFailedMessage(*path, saved));
}

void TimePanel::CopyPicture() {
  // Uses the same Picture() as SavePicture, but leaves the clipboard's format to Qt.
  QGuiApplication::clipboard()->setImage(chart_->Picture());
}

}  // namespace quorvex
