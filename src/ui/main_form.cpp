#include "ui/main_form.h"

#include <QColor>
#include <QEvent>
#include <QFont>
#include <QFontMetrics>
#include <QLabel>
#include <QMenu>
#include <QPalette>
#include <QPushButton>
#include <QRect>
#include <QScrollArea>
#include <QString>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <memory>
#include <utility>
#include <vector>

#include "ui/accessible.h"
#include "ui/all_data_panel.h"
#include "ui/background_run.h"
#include "ui/browser2_widget.h"
#include "ui/busy_cursor.h"
#include "ui/covering_panels.h"
#include "ui/focus_in_sight.h"
#include "ui/gauge_bar.h"
#include "ui/handler_guard.h"
#include "ui/help_panel_widget.h"
#include "ui/output_pane.h"
#include "ui/page_editor_view.h"
#include "ui/pages_folder.h"
#include "ui/collect_panel.h"
#include "ui/period_bar.h"
#include "ui/picture_window.h"
#include "ui/plain_text.h"
#include "ui/test_browser_widget.h"
#include "ui/threads_panel.h"
#include "ui/time_panel.h"
#include "ui/time_panel_hook.h"
#include "ui/web_settings_file.h"
#include "ui/web_view.h"
#include "ui/web_view_window.h"
#include "ui/window_keys.h"

namespace quorvex {
namespace {

// The window's client area and its pale green.
constexpr int kClientWidth = 1024;
constexpr int kClientHeight = 712;
const QColor kPaleGreen(0xC0, 0xDC, 0xC0);

constexpr int kRightEdge = 1009;  // the right edge of the lists

// The output pane under the page editor; expanded, it reaches up to the
// editor's top and covers it.
constexpr PaneRect kMemo2Normal{8, 448, 553, 249};
// The page editor's top, under the steps and the period row.
constexpr int kEditorTop = 72;
constexpr PaneRect kMemo2Expanded{8, 40, 553, 657};
constexpr int kGap = 7;  // between buttons in a row

constexpr int kActivityWidth = 81;  // "Activity...", left of Help
constexpr int kCollectWidth = 105;  // "Collect Pages...", at the end of the period row

// The control's name in the program; screen readers read captions and
// labels by their text, and the rest by what Describe gives them.
QFont BoldFont(const QFont& base, int pixelSize) {
  QFont font(base);
  font.setBold(true);
  font.setPixelSize(pixelSize);
  return font;
}

// A button as wide as laid out, or wider when its caption needs more room.
int NeededWidth(const QPushButton& button) {
  constexpr int kCaptionMargin = 14;
  const int caption = button.fontMetrics().horizontalAdvance(button.text()) + kCaptionMargin;
  return std::max(button.width(), caption);
}

// Lays buttons out from the left, each at least as wide as its caption needs.
void FlowFromLeft(const std::vector<QPushButton*>& buttons, int left) {
  for (QPushButton* button : buttons) {
    const int width = NeededWidth(*button);
    button->setGeometry(left, button->y(), width, button->height());
    left += width + kGap;
  }
}

// Lays buttons out from the right edge leftwards, each as wide as its caption needs.
void FlowFromRight(const std::vector<QPushButton*>& buttons, int right) {
  for (auto it = buttons.rbegin(); it != buttons.rend(); ++it) {
    QPushButton* button = *it;
    const int width = NeededWidth(*button);
    button->setGeometry(right - width, button->y(), width, button->height());
    right -= width + kGap;
  }
}

}  // namespace

TForm1::TForm1(Desktop& desktop, const std::string& programDir, QWidget* parent)
    : QMainWindow(parent),
      desktop_(desktop),
      central_(MakeCentral()),
      page_(MakePage()),
      memo1_(MakeMemo1()),
      logic_(editor_, desktop_, programDir),
      layout_(QSize(kClientWidth, kClientHeight)) {
  setWindowTitle(QStringLiteral("Quorvex - for WebBBS 5.12  forums"));
  setObjectName(QStringLiteral("Form1"));
  resize(kClientWidth, kClientHeight);

  BuildTopRow();
  BuildMemos();
  BuildLabelAndProgress();
  BuildLists();
  BuildBottomRow();
  BuildPanels();
  WatchLabelAndStack();
  BuildPostListFind();
  BuildKeyboard();
  central_->installEventFilter(this);
  KeepFocusInSight(*static_cast<QScrollArea*>(centralWidget()));
  ReadyWindowForWebViews(*this);

  LoadedWebSettings web = LoadWebSettings();
  logic_.Web().SetSettings(std::move(web.settings));
  logic_.SetDateOrder(web.dateOrder);
  collectPanel_->SetSettings(std::move(web.collect));
  // Said once the window stands, so that the box has a window to stand on.
  if (!web.ignoredMessage.empty()) {
    QTimer::singleShot(0, this, [this, message = std::move(web.ignoredMessage)] {
      desktop_.ShowMessage(message);
    });
  }
  logic_.FormCreate();
  logic_.MainWindow().SetPagesFolder(PagesFolder(programDir));
  ShowFrontList();
}

TForm1::~TForm1() {
  logic_.Controls().SelectedPercentLabel.SetObserver({});
  logic_.Controls().Lists.SetObserver({});
  // The widgets go first, while the models they observe still exist.
  std::unique_ptr<QWidget> widgets(takeCentralWidget());
}

QWidget* TForm1::MakeCentral() {
  // Below its laid-out size the window scrolls its content rather than cutting
  // it off or refusing to shrink; above it, the content fills the window.
  auto* scroll = new QScrollArea(this);
  scroll->setObjectName(QStringLiteral("Form1Scroll"));
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setWidgetResizable(true);
  auto* central = new QWidget;
  central->setObjectName(QStringLiteral("Form1Client"));
  QPalette palette = central->palette();
  palette.setColor(QPalette::Window, kPaleGreen);
  central->setPalette(palette);
  central->setAutoFillBackground(true);
  central->setMinimumSize(kClientWidth, kClientHeight);
  scroll->setWidget(central);
  setCentralWidget(scroll);
  return central;
}

QWidget* TForm1::MakePage() {
  auto* page = new QWidget(central_);
  page->setObjectName(QStringLiteral("MainPage"));
  page->setGeometry(0, 0, kClientWidth, kClientHeight);
  return page;
}

PageEditorView* TForm1::MakeMemo1() {
  auto* memo = new PageEditorView(editor_, page_);
  Name(*memo, "Memo1");
  Describe(*memo, "Page editor", "The pasted forum index pages that Make List reads");
  memo->setGeometry(8, kEditorTop, 553, 441 - kEditorTop);
  return memo;
}

void TForm1::Run(const std::function<void()>& handler) {
  RunHandler(desktop_, handler);
}

QPushButton* TForm1::AddButton(const char* name, const char* caption, const QRect& place,
                               std::function<void()> handler) {
  QPushButton* button = quorvex::AddButton(*page_, desktop_, name, caption, std::move(handler));
  button->setGeometry(place);
  return button;
}

void TForm1::BuildTopRow() {
  auto* paste =
      AddButton("PasteForumPagesButton", "1. Paste Forum Pages Here", QRect(8, 8, 201, 25),
                [this] { logic_.MainWindow().PasteForumPagesButtonClick(); });
  auto* load = AddButton("LoadListButton", "(1. Or Load)", QRect(216, 8, 97, 25),
                         [this] { logic_.MainWindow().LoadListButtonClick(); });
  auto* make =
      AddButton("MakeListButton", "2. MAKE LIST", QRect(320, 8, 105, 25), [this] { MakeList(); });
  auto* seeAll = AddButton("SeeAllDataButton", "3. See ALL Data", QRect(432, 8, 121, 25),
                           [this] { logic_.AllData().SeeAllDataButtonClick(); });
  const std::vector<QPushButton*> steps{paste, load, make, seeAll};
  for (QPushButton* button : steps) button->setFont(BoldFont(button->font(), 12));
  FlowFromLeft(steps, 8);
  BuildPeriodRow();
}

// Under the steps: the period that Make List counts.
void TForm1::BuildPeriodRow() {
  periodBar_ = new PeriodBar(page_);
  periodBar_->setObjectName(QStringLiteral("PeriodBar"));
  periodBar_->setGeometry(8, kEditorTop - 30, 553 - kCollectWidth - kGap, 26);
  layout_.Add(periodBar_, {0, 0, 0.5, 0});
  // At the end of the period row, under the steps: pages from the web.
  layout_.Add(AddButton("CollectPagesButton", "Collect Pages\u2026",
                        QRect(561 - kCollectWidth, kEditorTop - 30, kCollectWidth, 25),
                        [this] { collectPanel_->Open(); }),
              {0.5, 0, 0, 0});
  // The window keeps every post with its date: the period, the activity and
  // the threads panels read them.
  logic_.SetKeepPosts(true);
  connect(periodBar_, &PeriodBar::choiceChanged, this, [this] {
    Run([this] {
      logic_.SetPeriod(periodBar_->Choice());
      // A list already made follows the new period at once: from the posts
      // it kept while the pages are as they were, else from the pages again.
      if (logic_.Controls().PostList.Count() == 0) return;
      if (logic_.CanRecountPeriod()) {
        logic_.RecountPeriod();
      } else {
        MakeList();
      }
    });
  });
}

void TForm1::BuildMemos() {
  // The left column takes half the extra width; the editor 60% of the extra
  // height, the output pane under it the rest (see ApplyLayout).
  layout_.Add(memo1_, {0, 0, 0.5, 0.6});
  BuildMemo1Popup();
  TextPane& pane = logic_.Controls().Memo2;
  memo2_ = new OutputPane(pane, page_);
  Name(*memo2_, "Memo2");
  Describe(*memo2_, "Output pane", "The HTML table and other output");
  // Expanded, the pane reaches up to the page editor's top and covers it.
  pane.SetLayout(kMemo2Normal, kMemo2Expanded);
  BuildMemo2Popup();
}

void TForm1::BuildMemo2Popup() {
  ReportsLogic& reports = logic_.Reports();
  auto* menu = new QMenu(memo2_);
  menu->setObjectName(QStringLiteral("Memo2Popup"));
  AddMenuItem(*menu, "SelectAllandCopy1", "Select All and Copy",
              [&reports] { reports.SelectAllandCopy1Click(); });
  AddMenuItem(*menu, "Save2", "Save", [&reports] { reports.Save2Click(); });
  QAction* expand = AddMenuItem(*menu, "Expand2", "Expand", [&reports] { reports.Expand2Click(); });
  expand->setCheckable(true);
  connect(menu, &QMenu::aboutToShow, this,
          [this, expand] { expand->setChecked(logic_.Controls().Memo2.Expanded()); });
  memo2_->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(memo2_, &QWidget::customContextMenuRequested, menu,
          [this, menu](const QPoint& at) { menu->popup(memo2_->viewport()->mapToGlobal(at)); });
}

void TForm1::BuildMemo1Popup() {
  auto* menu = new QMenu(memo1_);
  menu->setObjectName(QStringLiteral("Memo1Popup"));
  AddMenuItem(*menu, "Savethisdataas1", "Save this data as...",
              [this] { logic_.MainWindow().Savethisdataas1Click(); });
  AddMenuItem(*menu, "Loadadatafile1", "Load a file of COPIED FORUM PAGES",
              [this] { logic_.MainWindow().Loadadatafile1Click(); });
  memo1_->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(memo1_, &QWidget::customContextMenuRequested, menu,
          [this, menu](const QPoint& at) { menu->popup(memo1_->viewport()->mapToGlobal(at)); });
}

QAction* TForm1::AddMenuItem(QMenu& menu, const char* name, const char* caption,
                             std::function<void()> handler) {
  return quorvex::AddMenuItem(menu, desktop_, name, caption, std::move(handler));
}

void TForm1::BuildLabelAndProgress() {
  selectedPercentLabel_ = PlainLabel(QString(), *page_);
  Name(*selectedPercentLabel_, "SelectedPercentLabel");
  selectedPercentLabel_->setFont(BoldFont(selectedPercentLabel_->font(), 13));
  selectedPercentLabel_->setToolTip(QStringLiteral("Right-click list to see percentages menu"));
  selectedPercentLabel_->setGeometry(568, 18, 968 - 2 * kGap - kActivityWidth - 568, 22);
  layout_.Add(selectedPercentLabel_, {0.5, 0, 0.5, 0});

  progressBar_ = new GaugeBar(logic_.Controls().ProgressBar, page_);
  Name(*progressBar_, "ProgressBar");
  Describe(*progressBar_, "Make List progress", "How much of the pages Make List has read");
  progressBar_->setGeometry(568, 16, 265, 17);
  layout_.Add(progressBar_, {0.5, 0, 0, 0});
}

void TForm1::BuildBottomRow() {
  auto* makeHtml = AddButton("MakeHtmlButton", "Make HTML Table", QRect(584, 664, 121, 25),
                             [this] { logic_.Html().MakeHtmlButtonClick(); });
  auto* copyCode =
      AddButton("CopyCodeButton", "Copy HTML Code to Clipboard", QRect(712, 664, 185, 25),
                [this] { logic_.Html().CopyCodeButtonClick(); });
  auto* clearAll = AddButton("ClearAllButton", "Clear All", QRect(904, 664, 65, 25), [this] {
    logic_.ClearAllButtonClick();
    periodBar_->ShowPaste(logic_.Posts());
  });
  auto* exitButton = AddButton("ExitButton", "Exit", QRect(976, 664, 33, 25), [this] { close(); });
  FlowFromRight({makeHtml, copyCode, clearAll, exitButton}, kRightEdge);
  auto* help = AddButton("HelpButton", "Help", QRect(968, 16, 43, 25),
                         [this] { logic_.MainWindow().HelpButtonClick(); });
  for (QPushButton* button : {makeHtml, copyCode, clearAll, exitButton}) {
    layout_.Add(button, kFollowsBottomRight);
  }
  layout_.Add(help, kFollowsRight);
  // Left of Help, where the share label leaves room for it.
  layout_.Add(AddButton("ActivityButton", "Activity\u2026",
                        QRect(968 - kGap - kActivityWidth, 16, kActivityWidth, 25),
                        [this] { OpenTimePanel(*timePanel_, logic_); }),
              kFollowsRight);
}

void TForm1::BuildPanels() {
  layout_.Add(page_, kGrowsBoth);
  covers_ = new CoveringPanels(this);
  covers_->SetPage(*page_);
  // Enlarged, the output pane covers the page editor.
  covers_->AddPane(*memo2_);
  allDataPanel_ =
      new AllDataPanel(logic_.AllData(), logic_.Reports(), logic_.Web(), desktop_, central_);
  allDataPanel_->setGeometry(0, 0, kClientWidth, kClientHeight);
  layout_.Add(allDataPanel_, kGrowsBoth);
  covers_->Add(*allDataPanel_,
               {[this] { Run([this] { logic_.AllData().CloseAlldataPanelButtonClick(); }); },
                false,
                {FindKey()}});
  covers_->Add(allDataPanel_->Browser(),
               {[this] { Run([this] { logic_.Web().Browser2CloseButtonClick(); }); }, false, {}});
  covers_->AddPane(allDataPanel_->Pane());
  timePanel_ = AddTimePanel(logic_, desktop_, *central_, *covers_, *allDataPanel_);
  threadsPanel_ = new ThreadsPanel(logic_, desktop_, central_);
  covers_->Add(*threadsPanel_);
  collectPanel_ = new CollectPanel(editor_, desktop_, central_, BrowserEngineCanStart());
  covers_->Add(*collectPanel_);
  timePanel_->SetThreadsOpener([this] { threadsPanel_->Open(); });
  AddMenuItem(allDataPanel_->GridPopup(), "Threads1", "Threads and who answers whom",
              [this] { threadsPanel_->Open(); });

  // The help and the test browser belong to the main window: another panel
  // opening closes them.
  helpPanel_ = new HelpPanelWidget(logic_.Controls().HelpPanel, central_);
  helpPanel_->setGeometry(184, 176, 553, 353);
  layout_.Add(helpPanel_, {0.5, 0.5, 0, 0});
  const auto closeHelp = [this] { Run([this] { logic_.MainWindow().CloseHelpButtonClick(); }); };
  connect(&helpPanel_->CloseButton(), &QPushButton::clicked, this, closeHelp);
  covers_->Add(*helpPanel_, {closeHelp, true, {}});

  pictureWindow_ = new PictureWindow(logic_.Reports().Controls().PictureWindow, this);

  browserPanel_ = new TestBrowserWidget(logic_.TestBrowser(), central_);
  layout_.Add(browserPanel_, {0, 0, 0.5, 1});
  const auto closeBrowser = [this] {
    Run([this] { logic_.MainWindow().CloseBrowserButtonClick(); });
  };
  connect(&browserPanel_->CloseButton(), &QPushButton::clicked, this, closeBrowser);
  covers_->Add(*browserPanel_, {closeBrowser, true, {}});
}

bool TForm1::focusNextPrevChild(bool next) {
  if (covers_ != nullptr && covers_->MoveFocus(next)) return true;
  return QMainWindow::focusNextPrevChild(next);
}

void TForm1::WatchLabelAndStack() {
  Label& label = logic_.Controls().SelectedPercentLabel;
  const auto showLabel = [this, &label] {
    selectedPercentLabel_->setText(QString::fromStdString(label.Text()));
    FitShareLabel();
  };
  label.SetObserver(showLabel);
  showLabel();
  logic_.Controls().Lists.SetObserver([this] { ShowFrontList(); });
}

void TForm1::MakeList() {
  if (!logic_.BeginMakeList()) return;
  const BusyCursor busy;
  if (editor_.Lines().Count() >= kBackgroundParseLines) {
    ParseInBackground();
  } else {
    Gauge& progressBar = logic_.Controls().ProgressBar;
    logic_.ParsePages([this](const std::string& message) { desktop_.ShowMessage(message); },
                      [&progressBar](int position) { progressBar.SetValue(position); });
  }
  logic_.FinishMakeList();
  periodBar_->ShowPaste(logic_.Posts());
  browserPanel_->PrepareWebView();
}

void TForm1::ParseInBackground() {
  // The parse reads only the editor and writes only the poster table, and no
  // input reaches the window until it is done. Its messages wait until then.
  std::vector<std::string> messages;
  Gauge& progressBar = logic_.Controls().ProgressBar;
  RunInBackground(
      [this, &messages](std::atomic<int>& progress) {
        logic_.ParsePages([&messages](const std::string& message) { messages.push_back(message); },
                          [&progress](int position) { progress.store(position); });
      },
      [&progressBar](int position) { progressBar.SetValue(position); });
  for (const std::string& message : messages) desktop_.ShowMessage(message);
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
  if (watched == central_ && event->type() == QEvent::Resize) ApplyLayout();
  return QMainWindow::eventFilter(watched, event);
}

void TForm1::ApplyLayout() {
  const QSize size = central_->size();
  layout_.Apply(size);
  PlacePostListFind();
  const QSize extra = layout_.Extra(size);
  const auto follow = [&extra](const PaneRect& base, const Anchor& anchor) {
    const QRect place =
        Anchored(QRect(base.left, base.top, base.width, base.height), anchor, extra);
    return PaneRect{place.x(), place.y(), place.width(), place.height()};
  };
  TextPane& pane = logic_.Controls().Memo2;
  const PaneRect normal = follow(kMemo2Normal, {0, 0.6, 0.5, 0.4});
  const PaneRect expanded = follow(kMemo2Expanded, {0, 0, 0.5, 1});
  if (pane.NormalBounds() != normal || pane.ExpandedBounds() != expanded) {
    pane.SetLayout(normal, expanded);
  }
  FitShareLabel();
}

void TForm1::FitShareLabel() {
  constexpr int kLabelPixels = 13;
  constexpr int kSmallestPixels = 8;
  QLabel& label = *selectedPercentLabel_;
  QFont font = label.font();
  for (int pixels = kLabelPixels; pixels >= kSmallestPixels; --pixels) {
    font.setPixelSize(pixels);
    if (QFontMetrics(font).horizontalAdvance(label.text()) <= label.contentsRect().width()) break;
  }
  if (font != label.font()) label.setFont(font);
}

}  // namespace quorvex
