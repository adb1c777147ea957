/*
 * Builds the screen that compares all posters, lays it out for a panel of 1024 by 712 pixels and
 * stretches it with the window. The widgets show models that are reached through the logic
 * objects: a click or typed text goes to a handler of the logic, and observers set on the models
 * bring changes back to the panel, the spin box and the menus. The build steps depend on their
 * order, because the anchoring reads the positions they have set and the tab order finds the
 * buttons by their object names. PlaceGridAndPane runs again on each resize and each Refresh,
 * since the grid's width comes from its model.
 */
#include "ui/all_data_panel.h"

#include <QAction>
#include <QColor>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPalette>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QString>
#include <QKeySequence>
#include <algorithm>
#include <utility>
#include <vector>

#include "alldata/indicator_bars.h"
#include "ui/accessible.h"
#include "ui/browser2_widget.h"
#include "ui/find_field.h"
#include "ui/handler_guard.h"
#include "ui/model_label.h"
#include "ui/output_pane.h"
#include "ui/plain_text.h"
#include "ui/text_grid_view.h"
#include "ui/vertical_bar.h"
#include "ui/web_view.h"

namespace quorvex {
namespace {

// The grid on the left with the output pane under it; the current poster's
// bars, labels and ranks on the right, the buttons under them.
constexpr int kMargin = 8;
constexpr int kGridHeight = 446;
// The column ends at 776 + 240 = 1016, which leaves one margin of 8 to the panel's right edge.
constexpr int kRightColumn = 776;
constexpr int kRightWidth = 240;
constexpr int kBarTop = 46;
constexpr int kBarWidth = 17;
constexpr int kBarHeight = 153;
// Measured from one bar's left edge to the next: the sixth bar starts at 776 + 5 * 39 = 971 and
// ends at 988, inside the column.
constexpr int kBarPitch = 39;
constexpr int kLineHeight = 18;
constexpr int kRankCaptionWidth = 150;
constexpr int kPanelWidth = 1024;
constexpr int kPanelHeight = 712;

// The control's name in the program; screen readers read captions and
// labels by their text, and the rest by what Describe gives them.
QFont Bold(QFont font, int pixelSize) {
  font.setBold(true);
  font.setPixelSize(pixelSize);
  return font;
}

QColor ToQColor(Rgb color) {
  return QColor(color.Red(), color.Green(), color.Blue());
}

// Works on a copy of the widget's palette and sets it back, so the colours of the other roles stay
// as they were.
void Paint(QWidget& widget, QPalette::ColorRole role, const QColor& color) {
  QPalette palette = widget.palette();
  palette.setColor(role, color);
  widget.setPalette(palette);
}

}  // namespace

// The logic objects and the desktop are kept as references, and the destructor still uses logic
// and reports, so they have to outlive the panel.
AllDataPanel::AllDataPanel(AllDataLogic& logic, ReportsLogic& reports, WebLogic& web,
                           Desktop& desktop, QWidget* parent)
    : QWidget(parent),
      logic_(logic),
      layout_(QSize(kPanelWidth, kPanelHeight)),
      reports_(reports),
      web_(web),
      desktop_(desktop) {
  Name(*this, "AllDataPanel");
  Paint(*this, QPalette::Window, ToQColor(kAllDataPanelColor));
  // A child widget does not fill its background by itself; without this the window colour set
  // above would not show.
  setAutoFillBackground(true);
  BuildGrid();
  BuildBars();
  BuildPosterLabels();
  BuildRankBlock();
  BuildFind();
  BuildButtons();
  // Comes after every step that puts a widget into the right column, as it anchors only what
  // exists by now. The menus are built later: the indicators menu is a direct child of the panel
  // too and would otherwise be among the widgets looked through.
  AnchorRightColumn();
  SetTabOrder();
  BuildGridPopup();
  BuildGridMemoPopup();
  BuildIndicatorsPopup();
  logic_.Controls().AllDataPanel.SetObserver([this] { Refresh(); });
  Refresh();
}

// The observers set in this file capture the panel or actions of its menus, while the models are
// not the panel's own. Each observer is taken off here so that a later change to a model can't
// call into destroyed widgets. An observer added to a build step needs its line here as well.
// ShowHeadersItemCaption appears twice because the grid's menu and the pane's menu each follow a
// caption of their own.
AllDataPanel::~AllDataPanel() {
  AllDataControls& controls = logic_.Controls();
  controls.AllDataPanel.SetObserver({});
  controls.TrackingItemCaption.SetObserver({});
  controls.ShowHeadersItemCaption.SetObserver({});
  ReportControls& reportControls = reports_.Controls();
  reportControls.TopTenSpinEdit.SetObserver({});
  reportControls.WordwrapItemCaption.SetObserver({});
  reportControls.ShowHeadersItemCaption.SetObserver({});
}

// Handlers connected by hand in this class are run through here. Those given to AddButton and
// AddMenuItem get the same desktop through the shared functions of these names.
void AllDataPanel::Run(const std::function<void()>& handler) {
  RunHandler(desktop_, handler);
}

void AllDataPanel::BuildGrid() {
  AllDataControls& controls = logic_.Controls();
  grid_ = new TextGridView(controls.StringGrid1, this);
  Name(*grid_, "StringGrid1");
  Describe(*grid_, "All posters",
           "Every poster, one a row: name, posts, views, percent of posts and of views, views "
           "per post and the posts/views factor; a click on a caption orders the rows");
  // The captions are long for their columns: in a smaller type, on two lines.
  QHeaderView* captions = grid_->horizontalHeader();
  QFont captionFont = captions->font();
  captionFont.setPixelSize(10);
  captions->setFont(captionFont);
  captions->setTextElideMode(Qt::ElideNone);
  captions->setDefaultAlignment(
      Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter | Qt::Alignment(Qt::TextWordWrap)));
  // Room for two lines and 6 pixels more: a line spacing of 12 gives a height of 30.
  captions->setFixedHeight(2 * QFontMetrics(captionFont).lineSpacing() + 6);
  memo_ = new OutputPane(controls.GridMemo, this);
  Name(*memo_, "GridMemo");
  Describe(*memo_, "Report pane", "The rankings report, poster tables and post headers");
  connect(memo_, &OutputPane::paneClicked, this,
          [this] { Run([this] { reports_.GridMemoClick(); }); });
  connect(memo_, &OutputPane::paneDoubleClicked, this,
          [this] { Run([this] { reports_.GridMemoDblClick(); }); });
  // The browser lies over the grid and the pane, hidden until a search.
  browser_ = new Browser2Widget(web_, desktop_, this, BrowserEngineCanStart());
  // Last, because it sets the geometry of both the grid and the browser and so needs them to
  // exist.
  PlaceGridAndPane();
}

// The grid is as wide as its columns make it (start-up sets them), the pane
// under it as wide. Expanded, the pane reaches up to the grid's top and covers it.
// In a larger window the grid takes the extra width and half the extra
// height, the pane the other half.
void AllDataPanel::PlaceGridAndPane() {
  const QSize extra = layout_.Extra(size());
  // At the designed size the width is at least 776 - 16 = 760, so the grid reaches at least to
  // 768, one margin short of the right column.
  const int width =
      std::max(logic_.Controls().StringGrid1.Width(), kRightColumn - 2 * kMargin) + extra.width();
  // The division drops an odd pixel, which the pane then gets. With 101 pixels of extra height the
  // grid is 446 + 50 = 496 high; the pane starts at 512 and ends at 805, so it grows from 242 to
  // 293.
  const int gridHeight = kGridHeight + extra.height() / 2;
  grid_->setGeometry(kMargin, kMargin, width, gridHeight);
  const int paneTop = kMargin * 2 + gridHeight;
  const int paneBottom = kPanelHeight + extra.height() - kMargin;
  const PaneRect normal{kMargin, paneTop, width, paneBottom - paneTop};
  const PaneRect expanded{kMargin, kMargin, width, paneBottom - kMargin};
  TextPane& pane = logic_.Controls().GridMemo;
  // The pane's widget gets no geometry here. Its model holds both rectangles, and it is told only
  // when one of them differs, so a Refresh that moves nothing leaves it alone.
  if (pane.NormalBounds() != normal || pane.ExpandedBounds() != expanded) {
    pane.SetLayout(normal, expanded);
  }
  // Wide, the browser reaches across the screen to the same margin on the right.
  Browser2Panel& browser = web_.Panel();
  const int wide = this->width() - 2 * kMargin;
  if (browser.NormalWidth() != width || browser.WideWidth() != wide) {
    browser.SetWidths(width, wide);
  }
  // Read after SetWidths, so that the browser gets the width that goes with the present size.
  browser_->setGeometry(kMargin, kMargin, browser.Width(), paneBottom - kMargin);
}

void AllDataPanel::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // Moves the anchored widgets of the right column; the call after it places the three on the
  // left, which were never added to the layout.
  layout_.Apply(size());
  PlaceGridAndPane();
}

void AllDataPanel::AnchorRightColumn() {
  // Only direct children are taken, since the inner parts of a widget, such as the grid's
  // viewport, move along with it. Their position at this moment decides, so a widget for the right
  // column must have its geometry before this runs; one left at Qt's default position of 0 is
  // passed over.
  for (QWidget* child : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
    // The grid, the pane and the browser stand at the left margin and are
    // placed by PlaceGridAndPane; the rest stands to their right.
    if (child->x() <= kMargin) continue;
    // Found by the object name given in BuildButtons. This button keeps its distance from the
    // bottom edge, while the others keep their height on the screen and move sideways only.
    const bool atBottom = child->objectName() == QStringLiteral("CloseAlldataPanelButton");
    layout_.Add(child, atBottom ? kFollowsBottomRight : kFollowsRight);
  }
}

void AllDataPanel::BuildBars() {
  AllDataControls& controls = logic_.Controls();
  auto* caption = PlainLabel(QStringLiteral("Posts and Views Data"), *this);
  // Kept, like posterName_ later, because BuildIndicatorsPopup hangs its menu on both labels.
  dataCaption_ = caption;
  Name(*caption, "PostsAndViewsDataLabel");
  caption->setFont(Bold(caption->font(), 13));
  caption->setGeometry(kRightColumn, kMargin, kRightWidth, 20);
  // These names, the descriptions below, kBarCaptions and the models in controls.Bars are all read
  // with the same index, so a change of order in one has to be made in all of them.
  static constexpr const char* kBarNames[kBarCount] = {
      "LeftIndicator",        "RightIndicator",       "ViewPercentIndicator",
      "PostPercentIndicator", "ViewPerPostIndicator", "PostsViewsIndicator"};
  // What each bar measures, in the units its value counts (indicator_bars.cpp).
  static constexpr const char* kBarDescriptions[kBarCount] = {
      "The selected poster's number of posts, out of the most posts of any poster",
      "The selected poster's number of views, out of the most views of any poster",
      "The selected poster's percent of all views, in hundredths of a percent, out of the "
      "highest of any poster",
      "The selected poster's percent of all posts, in hundredths of a percent, out of the "
      "highest of any poster",
      "The selected poster's views per post, out of the most of any poster",
      "The selected poster's posts/views factor (percent of views less percent of posts), in "
      "ten-thousandths, from the lowest to the highest of any poster"};
  for (std::size_t i = 0; i < kBarCount; ++i) {
    const int left = kRightColumn + static_cast<int>(i) * kBarPitch;
    auto* barCaption = PlainLabel(QString::fromLatin1(kBarCaptions[i]), *this);
    QFont small = barCaption->font();
    small.setPixelSize(10);
    barCaption->setFont(small);
    barCaption->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    // Centres the caption over its bar: it starts at left + 8 - 19, 11 pixels before the bar.
    // Being exactly one pitch wide, neighbouring captions touch but do not overlap.
    barCaption->setGeometry(left + kBarWidth / 2 - kBarPitch / 2, kBarTop - 18, kBarPitch, 16);
    auto* bar = new VerticalBar(controls.Bars[i], this);
    Name(*bar, kBarNames[i]);
    // The bar has no text of its own to be read out, and the added word tells it from the caption
    // label above it.
    bar->setAccessibleName(QString::fromLatin1(kBarCaptions[i]) + QStringLiteral(" bar"));
    bar->setAccessibleDescription(QString::fromLatin1(kBarDescriptions[i]));
    bar->setGeometry(left, kBarTop, kBarWidth, kBarHeight);
  }
}

void AllDataPanel::BuildPosterLabels() {
  AllDataControls& controls = logic_.Controls();
  auto* name = new ModelLabel(controls.PosterNameLabel, this);
  posterName_ = name;
  Name(*name, "PosterNameLabel");
  name->setFont(Bold(name->font(), 13));
  Paint(*name, QPalette::WindowText, Qt::red);
  name->setGeometry(kRightColumn, kBarTop + kBarHeight + 6, kRightWidth, 20);
  auto* counts = new ModelLabel(controls.PosterDataLabel, this);
  Name(*counts, "PosterDataLabel");
  Paint(*counts, QPalette::WindowText, Qt::blue);
  counts->setGeometry(kRightColumn, kBarTop + kBarHeight + 26, kRightWidth, 18);
  // Kept hidden, as laid out.
  auto* highLone = new ModelLabel(controls.HighLonePostDataLabel, this);
  Name(*highLone, "HighLonePostDataLabel");
  highLone->hide();
}

void AllDataPanel::BuildRankBlock() {
  AllDataControls& controls = logic_.Controls();
  // Starts at 253, ten pixels under the poster's counts, and runs down from there: with six
  // categories the rows go from 279 to 387 and the average line from 391 to 409, which stays clear
  // of the find field's caption at 436.
  int top = kBarTop + kBarHeight + 54;
  auto* ranks = new ModelLabel(controls.PosterRanksLabel, this);
  Name(*ranks, "PosterRanksLabel");
  ranks->setFont(Bold(ranks->font(), 14));
  ranks->setGeometry(kRightColumn, top, kRightWidth, 22);
  top += 26;
  // Characters of equal width let the figures of the rows line up under each other.
  const QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  static constexpr const char* kValueNames[kCategoryCount] = {
      "NumPostsRankLabel2",     "NumViewsRankLabel2",     "PercentPostsRankLabel2",
      "PercentViewsRankLabel2", "ViewsPerPostRankLabel2", "PostsViewsRankLabel2"};
  // Captions, value names and rank models share this index. The order is not that of the bars: at
  // index 2 stands the percent of posts here, but the percent of views there.
  for (std::size_t i = 0; i < kCategoryCount; ++i, top += kLineHeight) {
    auto* caption = PlainLabel(QString::fromLatin1(kCategoryCaptions[i]), *this);
    caption->setGeometry(kRightColumn, top, kRankCaptionWidth, kLineHeight);
    auto* value = new ModelLabel(controls.RankLabels[i], this);
    Name(*value, kValueNames[i]);
    value->setFont(fixed);
    value->setGeometry(kRightColumn + kRankCaptionWidth, top, kRightWidth - kRankCaptionWidth,
                       kLineHeight);
  }
  // The average line: the caption takes the room the rank captions and the
  // first values leave; the average stands under the other values.
  auto* count = new ModelLabel(controls.PostersCountLabel, this);
  Name(*count, "PostersCountLabel");
  QFont countFont = count->font();
  countFont.setPixelSize(11);
  count->setFont(countFont);
  count->setGeometry(kRightColumn, top + 4, kRankCaptionWidth + 20, kLineHeight);
  auto* average = new ModelLabel(controls.TotalRankinsLabel, this);
  Name(*average, "TotalRankinsLabel");
  QFont boldFixed = fixed;
  boldFixed.setBold(true);
  average->setFont(boldFixed);
  average->setGeometry(kRightColumn + kRankCaptionWidth, top + 4, kRightWidth - kRankCaptionWidth,
                       kLineHeight);
}

// Under the rank block: a poster found by any part of the name, as typed
// here or straight into the grid.
void AllDataPanel::BuildFind() {
  // The field itself lies from 456 to 481, between the average line and the first row of buttons
  // at 520. A taller rank block would need this moved down.
  constexpr int kFindTop = 436;
  auto* caption = PlainLabel(QStringLiteral("Find a poster:"), *this);
  caption->setGeometry(kRightColumn, kFindTop, kRightWidth, kLineHeight);
  find_ = new FindField(this);
  Name(*find_, "FindPosterEdit");
  Describe(*find_, "Find a poster", "Highlights the next poster whose name holds what is typed");
  find_->setPlaceholderText(QStringLiteral("any part of the name"));
  find_->setToolTip(
      QStringLiteral("Ctrl+F; Enter: the next poster, Shift+Enter: the previous one"));
  find_->setGeometry(kRightColumn, kFindTop + kLineHeight + 2, 232, 25);
  caption->setBuddy(find_);
  // The field decides from where the search goes on and is told the result through ShowFound. The
  // inner handler captures part by reference, so it must finish before this slot returns.
  connect(find_, &FindField::findRequested, this, [this](const QString& part, SearchFrom from) {
    Run([this, &part, from] { find_->ShowFound(logic_.FindPoster(part.toStdString(), from)); });
  });
  // Text typed in the grid is put into the field first, so it can be seen and searched further
  // from there. This search always starts with SearchFrom::Here, as there is no Enter to ask for
  // the next or the previous poster.
  connect(grid_, &TextGridView::typedAhead, this, [this](const QString& part) {
    find_->setText(part);
    Run([this, &part] {
      find_->ShowFound(logic_.FindPoster(part.toStdString(), SearchFrom::Here));
    });
  });
  // The same action as Copy in the grid's menu, reached by the key, which the grid itself takes.
  connect(grid_, &TextGridView::copyRequested, this, [this] { Run([this] { logic_.CopyRows(); }); });
}

// With the old text selected, typing replaces it instead of adding to it.
void AllDataPanel::FocusFind() {
  find_->setFocus(Qt::ShortcutFocusReason);
  find_->selectAll();
}

void AllDataPanel::SetTabOrder() {
  std::vector<QWidget*> order{grid_, find_, memo_};
  // The names must match those given in BuildButtons and BuildSpinEdit. One that is not found is
  // left out of the chain, and its neighbours are joined instead.
  for (const char* name : {"TrackingButton", "GetRankingsButton", "SaveGridButton",
                           "LoadGridButton", "ReportButton", "TopTenSpinEdit", "SaveCsvButton",
                           "CloseAlldataPanelButton"}) {
    if (auto* widget = findChild<QWidget*>(QString::fromLatin1(name))) order.push_back(widget);
  }
  // Each call puts the second widget right after the first, so the pairs have to be linked from
  // front to back.
  for (std::size_t k = 1; k < order.size(); ++k) QWidget::setTabOrder(order[k - 1], order[k]);
}

QPushButton* AllDataPanel::AddButton(const char* name, const char* caption, const QRect& place,
                                     std::function<void()> handler) {
  // The qualified name is needed: inside the class, AddButton alone means this method, which adds
  // only the place to what the shared function does.
  QPushButton* button = quorvex::AddButton(*this, desktop_, name, caption, std::move(handler));
  button->setGeometry(place);
  return button;
}

void AllDataPanel::BuildButtons() {
  // Refers to the object that logic_ hands out, not to a local one, so the handlers that capture
  // it by reference can still use it after this method has returned.
  GridSelection& selection = logic_.Selection();
  // The rows follow every 32 pixels, at 520, 552, 584 and 616. Two buttons of 112 with a gap of 8
  // make 232, the width of the find field and of the close button.
  const int top = 520;
  auto* tracking = AddButton("TrackingButton", "Tracking", QRect(kRightColumn, top, 112, 25),
                             [&selection] { selection.TrackingButtonClick(); });
  tracking->setToolTip(
      QStringLiteral("Keeps the selected poster within the grid view during sorts"));
  AddButton("GetRankingsButton", "Get Rankings", QRect(kRightColumn + 120, top, 112, 25),
            [this] { logic_.Rankings().GetRankingsButtonClick(); });
  AddButton("SaveGridButton", "Save this Grid", QRect(kRightColumn, top + 32, 112, 25), [this] {
    reports_.SaveGridButtonClick();
  })->setToolTip(QStringLiteral("Saves the grid's cells to a file"));
  AddButton("LoadGridButton", "Load a Grid", QRect(kRightColumn + 120, top + 32, 112, 25), [this] {
    reports_.LoadGridButtonClick();
  })->setToolTip(QStringLiteral("Loads a saved grid"));
  AddButton("ReportButton", "Report top:", QRect(kRightColumn, top + 64, 112, 25), [this] {
    reports_.ReportButtonClick();
  })->setToolTip(QStringLiteral("Writes the report again and enlarges or restores its pane"));
  BuildSpinEdit(QRect(kRightColumn + 120, top + 64, 60, 25));
  AddButton("SaveCsvButton", "Save as CSV\u2026", QRect(kRightColumn, top + 96, 112, 25), [this] {
    reports_.SaveCsvButtonClick();
  })->setToolTip(QStringLiteral("Saves every poster's figures and ranks as a spreadsheet file"));
  // Stands at 712 - 8 - 25 = 679 and so ends at 704, level with the bottom of the output pane.
  AddButton("CloseAlldataPanelButton", "Close this Data Screen",
            QRect(kRightColumn, 712 - kMargin - 25, 232, 25),
            [this] { logic_.CloseAlldataPanelButtonClick(); });
}

// The spin box and its model follow each other; the user's changes reach the
// logic through the model.
void AllDataPanel::BuildSpinEdit(const QRect& place) {
  SpinEdit& model = reports_.Controls().TopTenSpinEdit;
  spin_ = new QSpinBox(this);
  Name(*spin_, "TopTenSpinEdit");
  Describe(*spin_, "Report top", "How many posters each category of the report lists");
  // The range comes before the value, because a QSpinBox starts with 0 to 99 and would cut a
  // larger value down to 99.
  spin_->setRange(model.Minimum(), model.Maximum());
  spin_->setValue(model.Value());
  spin_->setToolTip(QStringLiteral("How many posters each category of the report lists"));
  spin_->setGeometry(place);
  // Connected after the first setValue, so filling the box from the model is not reported back as
  // a change by the user.
  connect(spin_, &QSpinBox::valueChanged, this,
          [this, &model](int value) { Run([&model, value] { model.SetValue(value); }); });
  model.SetObserver([this, &model] {
    // Without the blocker, a value set by the program would be emitted by the box and written to
    // the model a second time.
    const QSignalBlocker quiet(spin_);
    spin_->setValue(model.Value());
  });
}

QAction* AllDataPanel::AddMenuItem(QMenu& menu, const char* name, const char* caption,
                                   std::function<void()> handler) {
  return quorvex::AddMenuItem(menu, desktop_, name, caption, std::move(handler));
}

void AllDataPanel::BuildGridPopup() {
  AllDataControls& controls = logic_.Controls();
  GridSelection& selection = logic_.Selection();
  gridPopup_ = new QMenu(grid_);
  gridPopup_->setObjectName(QStringLiteral("GridPopup"));
  // Made without a text; showCaptions fills it in from the model.
  QAction* tracking = gridPopup_->addAction(QString());
  tracking->setObjectName(QStringLiteral("racking1"));
  connect(tracking, &QAction::triggered, this,
          [this, &selection] { Run([&selection] { selection.racking1Click(); }); });
  QAction* deselect = gridPopup_->addAction(QStringLiteral("Deselect All"));
  deselect->setObjectName(QStringLiteral("DeselectAll1"));
  connect(deselect, &QAction::triggered, this,
          [this, &selection] { Run([&selection] { selection.DeselectAll1Click(); }); });
  QAction* copy = AddMenuItem(*gridPopup_, "CopyRows1", "Copy", [this] { logic_.CopyRows(); });
  copy->setShortcut(QKeySequence::Copy);
  copy->setShortcutContext(Qt::WidgetShortcut);  // shown in the menu; the grid takes the key
  copy->setToolTip(QStringLiteral("The marked rows, or the highlighted one, with the captions"));
  AddMenuItem(*gridPopup_, "OutputStatsforSelectedPosters1", "Output Stats for Selected Posters",
              [this] { reports_.OutputStatsforSelectedPosters1Click(); });
  AddMenuItem(*gridPopup_, "SummarizeSelected1", "Summarize Selected",
              [this] { reports_.SummarizeSelected1Click(); });
  QAction* headers = AddMenuItem(*gridPopup_, "ShowHeadersforPoster2", "",
                                 [this] { reports_.ShowHeadersforPoster2Click(); });
  // Sets both texts whichever of the two captions has changed, so one function serves both
  // observers. It holds pointers to the actions, which is why the destructor has to take it off.
  const auto showCaptions = [&controls, tracking, headers] {
    tracking->setText(QString::fromStdString(controls.TrackingItemCaption.Text()));
    // "Show headers for" the poster: a name.
    headers->setText(PlainMenuText(controls.ShowHeadersItemCaption.Text()));
  };
  controls.TrackingItemCaption.SetObserver(showCaptions);
  controls.ShowHeadersItemCaption.SetObserver(showCaptions);
  showCaptions();
  // The signal comes before the menu is on the screen, so captions that the handler changes are
  // already right when it opens.
  connect(gridPopup_, &QMenu::aboutToShow, this,
          [this, &selection] { Run([&selection] { selection.GridPopupPopup(); }); });
  grid_->setContextMenuPolicy(Qt::CustomContextMenu);
  // A scrolling view reports this position in its viewport's coordinates; mapping it from the grid
  // itself would shift the menu by the header's height.
  connect(grid_, &QWidget::customContextMenuRequested, gridPopup_,
          [this](const QPoint& at) { gridPopup_->popup(grid_->viewport()->mapToGlobal(at)); });
}

void AllDataPanel::BuildGridMemoPopup() {
  ReportControls& controls = reports_.Controls();
  gridMemoPopup_ = new QMenu(memo_);
  gridMemoPopup_->setObjectName(QStringLiteral("GridMemoPopup"));
  QAction* expand =
      AddMenuItem(*gridMemoPopup_, "Expand1", "Expand", [this] { reports_.Expand1Click(); });
  expand->setCheckable(true);
  AddMenuItem(*gridMemoPopup_, "SearchGoogle1", "Search Google",
              [this] { web_.SearchGoogle1Click(); });
  QAction* headers = AddMenuItem(*gridMemoPopup_, "ShowHeadersforPoster1", "",
                                 [this] { reports_.ShowHeadersforPoster1Click(); });
  AddMenuItem(*gridMemoPopup_, "SelectAllandCopy2", "Select All and Copy",
              [this] { reports_.SelectAllandCopy2Click(); });
  AddMenuItem(*gridMemoPopup_, "Save1", "Save", [this] { reports_.Save1Click(); });
  AddMenuItem(*gridMemoPopup_, "Load1", "Load", [this] { reports_.Load1Click(); });
  QAction* wordwrap =
      AddMenuItem(*gridMemoPopup_, "WordwrapON1", "", [this] { reports_.WordwrapON1Click(); });
  AddMenuItem(*gridMemoPopup_, "Clear1", "Clear", [this] { reports_.Clear1Click(); });
  const auto showCaptions = [&controls, headers, wordwrap] {
    // The caption can hold a poster's name, and Qt takes an ampersand in an action's text as the
    // mark of a shortcut letter. The word wrap caption holds no name and is set as it is.
    headers->setText(PlainMenuText(controls.ShowHeadersItemCaption.Text()));
    wordwrap->setText(QString::fromStdString(controls.WordwrapItemCaption.Text()));
  };
  controls.ShowHeadersItemCaption.SetObserver(showCaptions);
  controls.WordwrapItemCaption.SetObserver(showCaptions);
  showCaptions();
  connect(gridMemoPopup_, &QMenu::aboutToShow, this, [this, expand] {
    // A checkable action flips its mark with each click, and the pane can also be enlarged by the
    // report button. Taking the mark from the model before each showing keeps it true to the pane.
    // Setting it this way does not trigger the action.
    expand->setChecked(logic_.Controls().GridMemo.Expanded());
    Run([this] { reports_.GridMemoPopupPopup(); });
  });
  memo_->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(memo_, &QWidget::customContextMenuRequested, gridMemoPopup_,
          [this](const QPoint& at) { gridMemoPopup_->popup(memo_->viewport()->mapToGlobal(at)); });
}

// The menu of the caption "Posts and Views Data" and of the poster's name.
void AllDataPanel::BuildIndicatorsPopup() {
  indicatorsPopup_ = new QMenu(this);
  indicatorsPopup_->setObjectName(QStringLiteral("IndicatorsPopup"));
  AddMenuItem(*indicatorsPopup_, "Maketinyimage1", "Make tiny image",
              [this] { reports_.Maketinyimage1Click(); });
  // One menu serves both labels, so each connection carries its own label to map the position
  // from.
  for (QLabel* label : {dataCaption_, posterName_}) {
    label->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(label, &QWidget::customContextMenuRequested, indicatorsPopup_,
            [this, label](const QPoint& at) { indicatorsPopup_->popup(label->mapToGlobal(at)); });
  }
}

// Places everything before showing it, so the panel appears with the grid's present width, which
// may have changed while it was hidden.
void AllDataPanel::Refresh() {
  PlaceGridAndPane();
  setVisible(logic_.Controls().AllDataPanel.Visible());
  // isVisible is false while a parent is hidden, even after setVisible(true). Once shown, the
  // panel is lifted above its sibling widgets, which could otherwise cover it.
  if (isVisible()) raise();
}

}  // namespace quorvex
