#pragma once

#include <QWidget>
#include <array>
#include <functional>

#include "alldata/all_data_logic.h"
#include "controls/desktop.h"
#include "reports/reports_logic.h"
#include "ui/anchor_layout.h"
#include "web/web_logic.h"

class QLabel;
class QMenu;
class QPushButton;
class QSpinBox;

namespace quorvex {

class Browser2Widget;
class FindField;
class OutputPane;
class TextGridView;

// The all-data screen over the whole main window: the grid of every poster,
// its output pane, the six bars with the current poster's name and counts,
// the rank block, the screen's buttons and the pop-up menus of the grid, the
// pane and the poster labels. It draws the logic's models and hands every
// click to the logic.
class AllDataPanel : public QWidget {
  Q_OBJECT

 public:
  AllDataPanel(AllDataLogic& logic, ReportsLogic& reports, WebLogic& web, Desktop& desktop,
               QWidget* parent = nullptr);
  ~AllDataPanel() override;

  TextGridView& Grid() { return *grid_; }
  QMenu& GridPopup() { return *gridPopup_; }
  QMenu& GridMemoPopup() { return *gridMemoPopup_; }
  QMenu& IndicatorsPopup() { return *indicatorsPopup_; }
  OutputPane& Pane() { return *memo_; }
  Browser2Widget& Browser() { return *browser_; }
  FindField& Find() { return *find_; }

  // Ctrl+F: to the find field, its text selected for a new search.
  void FocusFind();

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void BuildGrid();
  void PlaceGridAndPane();
  // The bars, labels, ranks and buttons on the right follow the right edge;
  // the close button, the bottom right corner.
  void AnchorRightColumn();
  void BuildBars();
  void BuildPosterLabels();
  void BuildRankBlock();
  void BuildFind();
  void BuildButtons();
  // The grid, the find field, the pane, then the buttons top to bottom.
  void SetTabOrder();
  void BuildSpinEdit(const QRect& place);
  void BuildGridPopup();
  void BuildGridMemoPopup();
  void BuildIndicatorsPopup();
  QAction* AddMenuItem(QMenu& menu, const char* name, const char* caption,
                       std::function<void()> handler);
  void Refresh();
  QPushButton* AddButton(const char* name, const char* caption, const QRect& place,
                         std::function<void()> handler);
  // Runs a handler of the logic; whatever it throws is shown as a message.
  void Run(const std::function<void()>& handler);

  AllDataLogic& logic_;
  AnchorLayout layout_;
  ReportsLogic& reports_;
  WebLogic& web_;
  Desktop& desktop_;
  TextGridView* grid_ = nullptr;
  OutputPane* memo_ = nullptr;
  Browser2Widget* browser_ = nullptr;
  QMenu* gridPopup_ = nullptr;
  QMenu* gridMemoPopup_ = nullptr;
  QMenu* indicatorsPopup_ = nullptr;
  QSpinBox* spin_ = nullptr;
  FindField* find_ = nullptr;
  // The caption "Posts and Views Data" and the poster name: the pictures' menu.
  QLabel* dataCaption_ = nullptr;
  QLabel* posterName_ = nullptr;
};

}  // namespace quorvex
