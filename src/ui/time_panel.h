#pragma once

#include <functional>
#include <vector>

#include "controls/desktop.h"
#include "core/activity.h"
#include "core/post_log.h"
#include "program/program.h"
#include "ui/full_panel.h"

class QComboBox;
class QLabel;
class QPushButton;
class QTreeWidget;

namespace quorvex {

class ActivityChart;
class HourMapView;

// The activity panel over the window: the paste's activity over time with the
// chosen posters' beside it, the posts by weekday and hour, and who is new in
// the period and who has gone quiet. It reads the last Make List's posts from
// the program each time it shows.
class TimePanel : public FullPanel {
  Q_OBJECT

 public:
  TimePanel(Program& program, Desktop& desktop, QWidget* parent = nullptr);

  // Shows the panel with a line for each of the posters in `chosen` (slots of
  // the paste's poster table); the first of them has the weekday-and-hour map.
  void Open(std::vector<int> chosen);
  // Reads the program's posts and period again.
  void Refresh();
  // What "Threads…" in the panel's top row opens.
  void SetThreadsOpener(std::function<void()> open) { openThreads_ = std::move(open); }
  void SetStep(ActivityStep step);
  ActivityStep Step() const;

  // "Save as PNG": the chart into the file the save dialog names.
  void SavePicture();
  // "Copy": the chart onto the clipboard as a picture.
  void CopyPicture();

  ActivityChart& Chart() { return *chart_; }
  HourMapView& HourMap() { return *hours_; }
  QTreeWidget& NewPosters() { return *newPosters_; }
  QTreeWidget& QuietPosters() { return *quietPosters_; }
  QLabel& ComparisonLabel() { return *comparison_; }
  QLabel& HourMapLabel() { return *hoursCaption_; }
  QComboBox& StepBox() { return *stepBox_; }
  QPushButton& CloseButton() { return *closeButton_; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  QWidget* BuildTopRow();
  QWidget* BuildHourMap();
  QWidget* BuildChanges();
  QTreeWidget* AddChangeList(QWidget& parent, const char* name, const char* readableName,
                             const char* description);
  void RefreshChart();
  void RefreshHours();
  void RefreshChanges();
  // Runs a command; whatever it throws is shown as a message.
  void Run(const std::function<void()>& handler);

  Program& program_;
  Desktop& desktop_;
  std::vector<int> slots_;
  // The posts last shown: a new Make List's get the step that suits their dates.
  const PostLog* shownPosts_ = nullptr;
  ActivityChart* chart_ = nullptr;
  HourMapView* hours_ = nullptr;
  QLabel* hoursCaption_ = nullptr;
  QLabel* comparison_ = nullptr;
  QTreeWidget* newPosters_ = nullptr;
  QTreeWidget* quietPosters_ = nullptr;
  QComboBox* stepBox_ = nullptr;
  QPushButton* closeButton_ = nullptr;
  std::function<void()> openThreads_;
};

}  // namespace quorvex
