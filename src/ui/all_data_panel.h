#pragma once

#include <QWidget>
#include <array>
#include <functional>

#include "alldata/all_data_logic.h"
#include "controls/desktop.h"

class QMenu;
class QPushButton;

namespace quorvex {

class OutputPane;
class TextGridView;

// The all-data screen over the whole main window: the grid of every poster,
// its output pane, the six bars with the current poster's name and counts,
// the rank block, and the screen's buttons and the grid's pop-up menu. It
// draws the logic's models and hands every click to the logic.
class AllDataPanel : public QWidget {
  Q_OBJECT

 public:
  AllDataPanel(AllDataLogic& logic, Desktop& desktop, QWidget* parent = nullptr);
  ~AllDataPanel() override;

  TextGridView& Grid() { return *grid_; }
  QMenu& GridPopup() { return *gridPopup_; }

 private:
  void BuildGrid();
  void PlaceGridAndPane();
  void BuildBars();
  void BuildPosterLabels();
  void BuildRankBlock();
  void BuildButtons();
  void BuildGridPopup();
  void Refresh();
  QPushButton* AddButton(const char* name, const char* caption, const QRect& place,
                         std::function<void()> handler);
  // Runs a handler of the logic; whatever it throws is shown as a message.
  void Run(const std::function<void()>& handler);

  AllDataLogic& logic_;
  Desktop& desktop_;
  TextGridView* grid_ = nullptr;
  OutputPane* memo_ = nullptr;
  QMenu* gridPopup_ = nullptr;
};

}  // namespace quorvex
