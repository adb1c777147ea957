#pragma once

#include <QMainWindow>
#include <QRect>
#include <functional>
#include <string>

#include "controls/desktop.h"
#include "controls/page_editor.h"
#include "program/program.h"
#include "ui/anchor_layout.h"

class QLabel;
class QMenu;
class QPushButton;

namespace quorvex {

class AllDataPanel;
class CollectPanel;
class CoveringPanels;
class FindField;
class GaugeBar;
class HelpPanelWidget;
class OutputPane;
class PeriodBar;
class ThreadsPanel;
class PageEditorView;
class PictureWindow;
class TestBrowserWidget;
class TimePanel;
class TextListView;

// The main window. It owns the widgets, draws the logic's control models and
// forwards every click and menu choice to the logic object that handles it; it
// computes nothing itself. Widgets carry the program's control names as object
// names (PostList, Memo1, MakeListButton, ...); screen readers get captions,
// or a readable name and description.
class TForm1 : public QMainWindow {
  Q_OBJECT

 public:
  // `programDir` ends with a path separator; the desktop answers the dialogs.
  TForm1(Desktop& desktop, const std::string& programDir, QWidget* parent = nullptr);
  ~TForm1() override;

  Program& Logic() { return logic_; }

  // An editor of at least this many lines is parsed away from the event loop,
  // with the window painting and the progress bar moving meanwhile.
  static constexpr std::size_t kBackgroundParseLines = 20000;
  TestBrowserWidget& TestBrowser() { return *browserPanel_; }
  CollectPanel& Collect() { return *collectPanel_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  // Tab and Shift+Tab stay within a panel that covers the window.
  bool focusNextPrevChild(bool next) override;

 private:
  // The window's content, in a scroll area that scrolls it in a window smaller
  // than its laid-out size; the main controls stand on a page of their own,
  // which the all-data screen hides while it covers them.
  QWidget* MakeCentral();
  QWidget* MakePage();
  PageEditorView* MakeMemo1();
  void BuildTopRow();
  void BuildPeriodRow();
  void BuildMemos();
  void BuildLabelAndProgress();
  void BuildBottomRow();
  void BuildPanels();
  void BuildLists();
  // The post list's find bar under the list (Ctrl+F), and where it stands.
  void BuildPostListFind();
  void PlacePostListFind();
  void ShowPostListFind(bool shown);
  // Ctrl+F: the find field of what is shown.
  void FindKeyPressed();
  void BuildPostListPopup();
  void BuildVppPopup();
  void BuildMemo1Popup();
  void BuildMemo2Popup();
  void WatchLabelAndStack();
  // The widgets follow the window's size from its default size up; the
  // output pane's two rectangles follow in its model.
  void ApplyLayout();
  // Shortcuts, the order of Tab and Esc (main_form_keys.cpp).
  void BuildKeyboard();
  void SetTabOrder();
  // The share label's text in the largest font, up to its own, that shows it whole.
  void FitShareLabel();
  void ShowFrontList();
  // "2. MAKE LIST": the logic's pipeline, its parse in the background when the editor is big.
  void MakeList();
  void ParseInBackground();

  QPushButton* AddButton(const char* name, const char* caption, const QRect& place,
                         std::function<void()> handler);
  TextListView* AddListView(const char* name, TextList& list, const char* readableName,
                            const char* description);
  QAction* AddMenuItem(QMenu& menu, const char* name, const char* caption,
                       std::function<void()> handler);
  // Runs a handler of the logic; whatever it throws is shown as a message.
  void Run(const std::function<void()>& handler);

  Desktop& desktop_;
  PageEditor editor_;
  QWidget* central_;
  QWidget* page_;
  PageEditorView* memo1_;
  PeriodBar* periodBar_ = nullptr;
  Program logic_;
  AnchorLayout layout_;

  OutputPane* memo2_ = nullptr;
  QLabel* selectedPercentLabel_ = nullptr;
  GaugeBar* progressBar_ = nullptr;
  TextListView* postList_ = nullptr;
  TextListView* mostPopularList_ = nullptr;
  TextListView* viewsPerPostList_ = nullptr;
  HelpPanelWidget* helpPanel_ = nullptr;
  TestBrowserWidget* browserPanel_ = nullptr;
  AllDataPanel* allDataPanel_ = nullptr;
  TimePanel* timePanel_ = nullptr;
  ThreadsPanel* threadsPanel_ = nullptr;
  CollectPanel* collectPanel_ = nullptr;
  PictureWindow* pictureWindow_ = nullptr;
  CoveringPanels* covers_ = nullptr;
  QWidget* postListFindBar_ = nullptr;
  FindField* postListFind_ = nullptr;
};

}  // namespace quorvex
