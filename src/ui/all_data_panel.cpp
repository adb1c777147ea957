#include "ui/all_data_panel.h"

#include <QAction>
#include <QColor>
#include <QFont>
#include <QFontDatabase>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPalette>
#include <QPushButton>
#include <QSpinBox>
#include <QString>
#include <algorithm>
#include <utility>

#include "alldata/indicator_bars.h"
#include "ui/handler_guard.h"
#include "ui/model_label.h"
#include "ui/output_pane.h"
#include "ui/text_grid_view.h"
#include "ui/vertical_bar.h"

namespace quorvex {
namespace {

// The grid on the left with the output pane under it; the current poster's
// bars, labels and ranks on the right, the buttons under them.
constexpr int kMargin = 8;
constexpr int kGridHeight = 446;
constexpr int kRightColumn = 776;
constexpr int kRightWidth = 240;
constexpr int kBarTop = 46;
constexpr int kBarWidth = 17;
constexpr int kBarHeight = 153;
constexpr int kBarPitch = 39;
constexpr int kLineHeight = 18;
constexpr int kRankCaptionWidth = 150;
constexpr int kPanelHeight = 712;

void Name(QWidget& widget, const char* name) {
  widget.setObjectName(QString::fromLatin1(name));
  widget.setAccessibleName(QString::fromLatin1(name));
}

QFont Bold(QFont font, int pixelSize) {
  font.setBold(true);
  font.setPixelSize(pixelSize);
  return font;
}

QColor ToQColor(Rgb color) {
  return QColor(color.Red(), color.Green(), color.Blue());
}

void Paint(QWidget& widget, QPalette::ColorRole role, const QColor& color) {
  QPalette palette = widget.palette();
  palette.setColor(role, color);
  widget.setPalette(palette);
}

}  // namespace

AllDataPanel::AllDataPanel(AllDataLogic& logic, Desktop& desktop, QWidget* parent)
    : QWidget(parent), logic_(logic), desktop_(desktop) {
  Name(*this, "AllDataPanel");
  Paint(*this, QPalette::Window, ToQColor(kAllDataPanelColor));
  setAutoFillBackground(true);
  BuildGrid();
  BuildBars();
  BuildPosterLabels();
  BuildRankBlock();
  BuildButtons();
  BuildGridPopup();
  logic_.Controls().AllDataPanel.SetObserver([this] { Refresh(); });
  Refresh();
}

AllDataPanel::~AllDataPanel() {
  AllDataControls& controls = logic_.Controls();
  controls.AllDataPanel.SetObserver({});
  controls.TrackingItemCaption.SetObserver({});
  controls.ShowHeadersItemCaption.SetObserver({});
}

void AllDataPanel::Run(const std::function<void()>& handler) {
  RunHandler(desktop_, handler);
}

void AllDataPanel::BuildGrid() {
  AllDataControls& controls = logic_.Controls();
  grid_ = new TextGridView(controls.StringGrid1, this);
  Name(*grid_, "StringGrid1");
  grid_->setAccessibleDescription(QStringLiteral("Every poster, one a row"));
  // The captions are long for their columns: a smaller type keeps most of each in sight.
  QFont captionFont = grid_->horizontalHeader()->font();
  captionFont.setPixelSize(10);
  grid_->horizontalHeader()->setFont(captionFont);
  memo_ = new OutputPane(controls.GridMemo, this);
  Name(*memo_, "GridMemo");
  PlaceGridAndPane();
}

// The grid is as wide as its columns make it (start-up sets them), the pane
// under it as wide.
void AllDataPanel::PlaceGridAndPane() {
  const int width = std::max(logic_.Controls().StringGrid1.Width(), kRightColumn - 2 * kMargin);
  grid_->setGeometry(kMargin, kMargin, width, kGridHeight);
  memo_->setGeometry(kMargin, kMargin * 2 + kGridHeight, width,
                     kPanelHeight - kGridHeight - kMargin * 3);
}

void AllDataPanel::BuildBars() {
  AllDataControls& controls = logic_.Controls();
  auto* caption = new QLabel(QStringLiteral("Posts and Views Data"), this);
  Name(*caption, "PostsAndViewsDataLabel");
  caption->setFont(Bold(caption->font(), 13));
  caption->setGeometry(kRightColumn, kMargin, kRightWidth, 20);
  static constexpr const char* kBarNames[kBarCount] = {
      "LeftIndicator",        "RightIndicator",       "ViewPercentIndicator",
      "PostPercentIndicator", "ViewPerPostIndicator", "PostsViewsIndicator"};
  for (std::size_t i = 0; i < kBarCount; ++i) {
    const int left = kRightColumn + static_cast<int>(i) * kBarPitch;
    auto* barCaption = new QLabel(QString::fromLatin1(kBarCaptions[i]), this);
    QFont small = barCaption->font();
    small.setPixelSize(10);
    barCaption->setFont(small);
    barCaption->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    barCaption->setGeometry(left + kBarWidth / 2 - kBarPitch / 2, kBarTop - 18, kBarPitch, 16);
    auto* bar = new VerticalBar(controls.Bars[i], this);
    Name(*bar, kBarNames[i]);
    bar->setAccessibleDescription(QString::fromLatin1(kBarCaptions[i]));
    bar->setGeometry(left, kBarTop, kBarWidth, kBarHeight);
  }
}

void AllDataPanel::BuildPosterLabels() {
  AllDataControls& controls = logic_.Controls();
  auto* name = new ModelLabel(controls.PosterNameLabel, this);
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
  int top = kBarTop + kBarHeight + 54;
  auto* ranks = new ModelLabel(controls.PosterRanksLabel, this);
  Name(*ranks, "PosterRanksLabel");
  ranks->setFont(Bold(ranks->font(), 14));
  ranks->setGeometry(kRightColumn, top, kRightWidth, 22);
  top += 26;
  const QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  static constexpr const char* kValueNames[kCategoryCount] = {
      "NumPostsRankLabel2",     "NumViewsRankLabel2",     "PercentPostsRankLabel2",
      "PercentViewsRankLabel2", "ViewsPerPostRankLabel2", "PostsViewsRankLabel2"};
  for (std::size_t i = 0; i < kCategoryCount; ++i, top += kLineHeight) {
    auto* caption = new QLabel(QString::fromLatin1(kCategoryCaptions[i]), this);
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

QPushButton* AllDataPanel::AddButton(const char* name, const char* caption, const QRect& place,
                                     std::function<void()> handler) {
  auto* button = new QPushButton(QString::fromLatin1(caption), this);
  Name(*button, name);
  button->setGeometry(place);
  connect(button, &QPushButton::clicked, this,
          [this, handler = std::move(handler)] { Run(handler); });
  return button;
}

void AllDataPanel::BuildButtons() {
  GridSelection& selection = logic_.Selection();
  const int top = 520;
  auto* tracking = AddButton("TrackingButton", "Tracking", QRect(kRightColumn, top, 112, 25),
                             [&selection] { selection.TrackingButtonClick(); });
  tracking->setToolTip(
      QStringLiteral("Keeps the selected poster within the grid view during sorts"));
  AddButton("GetRankingsButton", "Get Rankings", QRect(kRightColumn + 120, top, 112, 25),
            [this] { logic_.Rankings().GetRankingsButtonClick(); });
  // The grid file and the report arrive with the reports; present, not yet working.
  for (QPushButton* later :
       {AddButton("SaveGridButton", "Save this Grid", QRect(kRightColumn, top + 32, 112, 25),
                  [] {}),
        AddButton("LoadGridButton", "Load a Grid", QRect(kRightColumn + 120, top + 32, 112, 25),
                  [] {}),
        AddButton("ReportButton", "Report top:", QRect(kRightColumn, top + 64, 112, 25), [] {})}) {
    later->setEnabled(false);
    later->setToolTip(QStringLiteral("Not in this version yet"));
  }
  auto* spin = new QSpinBox(this);
  Name(*spin, "TopTenSpinEdit");
  spin->setRange(1, 50);
  spin->setValue(10);
  spin->setEnabled(false);
  spin->setGeometry(kRightColumn + 120, top + 64, 60, 25);
  AddButton("CloseAlldataPanelButton", "Close this Data Screen",
            QRect(kRightColumn, 712 - kMargin - 25, 232, 25),
            [this] { logic_.CloseAlldataPanelButtonClick(); });
}

void AllDataPanel::BuildGridPopup() {
  AllDataControls& controls = logic_.Controls();
  GridSelection& selection = logic_.Selection();
  gridPopup_ = new QMenu(grid_);
  gridPopup_->setObjectName(QStringLiteral("GridPopup"));
  QAction* tracking = gridPopup_->addAction(QString());
  tracking->setObjectName(QStringLiteral("racking1"));
  connect(tracking, &QAction::triggered, this,
          [this, &selection] { Run([&selection] { selection.racking1Click(); }); });
  QAction* deselect = gridPopup_->addAction(QStringLiteral("Deselect All"));
  deselect->setObjectName(QStringLiteral("DeselectAll1"));
  connect(deselect, &QAction::triggered, this,
          [this, &selection] { Run([&selection] { selection.DeselectAll1Click(); }); });
  // The selected-poster statistics and the headers arrive with the reports.
  for (const char* later : {"Output Stats for Selected Posters", "Summarize Selected"}) {
    gridPopup_->addAction(QString::fromLatin1(later))->setEnabled(false);
  }
  QAction* headers = gridPopup_->addAction(QString());
  headers->setObjectName(QStringLiteral("ShowHeadersforPoster2"));
  headers->setEnabled(false);
  const auto showCaptions = [&controls, tracking, headers] {
    tracking->setText(QString::fromStdString(controls.TrackingItemCaption.Text()));
    headers->setText(QString::fromStdString(controls.ShowHeadersItemCaption.Text()));
  };
  controls.TrackingItemCaption.SetObserver(showCaptions);
  controls.ShowHeadersItemCaption.SetObserver(showCaptions);
  showCaptions();
  connect(gridPopup_, &QMenu::aboutToShow, this,
          [this, &selection] { Run([&selection] { selection.GridPopupPopup(); }); });
  grid_->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(grid_, &QWidget::customContextMenuRequested, gridPopup_,
          [this](const QPoint& at) { gridPopup_->popup(grid_->viewport()->mapToGlobal(at)); });
}

void AllDataPanel::Refresh() {
  PlaceGridAndPane();
  setVisible(logic_.Controls().AllDataPanel.Visible());
  if (isVisible()) raise();
}

}  // namespace quorvex
