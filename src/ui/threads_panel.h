#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "controls/desktop.h"
#include "core/post_tree.h"
#include "program/program.h"
#include "ui/full_panel.h"

class QLabel;
class QPushButton;
class QTabWidget;
class QTableView;

namespace quorvex {

class FigureTableModel;

// The threads panel over the window: every thread of the last list's pages
// with its figures, what each poster did in them, and who answers whom (the
// strongest pairs, and the all-data screen's poster's own), all for the
// period chosen. A double-click on a thread writes its headers as an indented
// tree into the all-data screen's report pane, where "Search Google" works on
// them, and shows that screen.
class ThreadsPanel : public FullPanel {
  Q_OBJECT

 public:
  ThreadsPanel(Program& program, Desktop& desktop, QWidget* parent = nullptr);

  // Shows the panel over the window, its figures read afresh.
  void Open();
  // Reads the program's posts, period and selected poster again.
  void Refresh();
  // The thread in row `row` of the threads table as it is ordered now, into
  // the report pane.
  void ShowThread(int row);

  // The tables' rows. Those of the posters' and the pairs' tabs are worked
  // out when their tab first shows, or when they are asked for here.
  FigureTableModel& ThreadRows() { return *threadRows_; }
  FigureTableModel& PosterRows();
  FigureTableModel& PairRows();
  FigureTableModel& AnswersRows();
  FigureTableModel& AnsweredByRows();
  QLabel& SourceLabel() { return *source_; }
  QLabel& PosterLabel();
  QTabWidget& Tabs() { return *tabs_; }
  QPushButton& CloseButton() { return *closeButton_; }

 protected:
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  QWidget* BuildTopRow();
  QWidget* BuildPairsTab();
  QTableView* AddTable(QWidget& parent, FigureTableModel& model, const char* name,
                       const char* readableName, const char* description);
  void RefreshThreads();
  void RefreshPosters();
  void RefreshPairs();
  // The rows of the tab shown, where they are not worked out yet.
  void RefreshShownTab();
  void Run(const std::function<void()>& handler);

  Program& program_;
  Desktop& desktop_;
  PostTree tree_;
  std::optional<Period> period_;
  // What the tables show, each row drawn from these as it is seen.
  std::vector<ThreadFigures> threads_;
  std::vector<PosterThreads> posters_;
  std::vector<ReplyPair> pairs_;
  std::vector<ReplyPair> answers_;
  std::vector<ReplyPair> answeredBy_;
  // The posters' and the pairs' rows are still to be worked out for the
  // posts last read.
  bool postersDue_ = false;
  bool pairsDue_ = false;
  FigureTableModel* threadRows_ = nullptr;
  FigureTableModel* posterRows_ = nullptr;
  FigureTableModel* pairRows_ = nullptr;
  FigureTableModel* answersRows_ = nullptr;
  FigureTableModel* answeredByRows_ = nullptr;
  QLabel* source_ = nullptr;
  QLabel* posterCaption_ = nullptr;
  QTabWidget* tabs_ = nullptr;
  QPushButton* closeButton_ = nullptr;
};

}  // namespace quorvex
