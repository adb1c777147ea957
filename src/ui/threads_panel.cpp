#include "ui/threads_panel.h"

#include <QEvent>
#include <QFont>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>
#include <string>
#include <utility>

#include "core/number_format.h"
#include "ui/accessible.h"
#include "ui/figure_table_model.h"
#include "ui/handler_guard.h"

namespace quorvex {
namespace {

constexpr int kMargin = 12;
constexpr int kSpacing = 8;
constexpr std::size_t kStrongestPairs = 50;
constexpr std::size_t kPostersOwnPairs = 20;
const QColor kPanelColor(0xF7, 0xF8, 0xFA);

FigureCell Text(std::string text) {
  return {std::move(text), 0, false};
}

FigureCell Number(std::int64_t value) {
  return {std::to_string(value), static_cast<double>(value), true};
}

// A day as a number that orders like the day; no day orders first.
FigureCell Day(DayNumber day) {
  if (day == kNoDay) return {"", -1e12, true};
  return {IsoDate(day), static_cast<double>(day), true};
}

std::vector<std::vector<FigureCell>> ThreadTable(const std::vector<ThreadFigures>& threads,
                                                 const PostLog& log, const TextLines& lines,
                                                 const TPosterTable& paste) {
  std::vector<std::vector<FigureCell>> rows;
  rows.reserve(threads.size());
  for (const ThreadFigures& thread : threads) {
    rows.push_back(
        {Text(ThreadTitle(lines[static_cast<std::size_t>(log.posts[thread.first].line)])),
         Text(paste[thread.starter].Name), Number(thread.posts), Number(thread.replies),
         Number(thread.posters), Number(thread.views), Number(thread.firstPostViews),
         Day(thread.firstDay), Day(thread.lastDay), Number(thread.depth),
         Text(thread.partial ? "partial" : "")});
  }
  return rows;
}

std::vector<std::vector<FigureCell>> PosterTable(const std::vector<PosterThreads>& posters,
                                                 const TPosterTable& paste) {
  std::vector<std::vector<FigureCell>> rows;
  rows.reserve(posters.size());
  for (const PosterThreads& poster : posters) {
    rows.push_back({Text(paste[poster.slot].Name),
                    Number(poster.posts),
                    Number(poster.threadsStarted),
                    Number(poster.repliesWritten),
                    Number(poster.repliesReceived),
                    Number(poster.answeredBy),
                    {FormatGeneral(poster.replyShare, 4, 4), poster.replyShare, true}});
  }
  return rows;
}

// At most `most` pairs; `name` gives the poster a row names.
template <class Name>
std::vector<std::vector<FigureCell>> PairTable(const std::vector<ReplyPair>& pairs,
                                               std::size_t most, Name name) {
  std::vector<std::vector<FigureCell>> rows;
  for (const ReplyPair& pair : pairs) {
    if (rows.size() == most) break;
    std::vector<FigureCell> row = name(pair);
    row.push_back(Number(pair.replies));
    rows.push_back(std::move(row));
  }
  return rows;
}

QLabel* Caption(const QString& text, QWidget& parent, int pixelSize = 0) {
  auto* label = new QLabel(text, &parent);
  QFont font = label->font();
  font.setBold(true);
  if (pixelSize > 0) font.setPixelSize(pixelSize);
  label->setFont(font);
  return label;
}

}  // namespace

ThreadsPanel::ThreadsPanel(Program& program, Desktop& desktop, QWidget* parent)
    : QFrame(parent),
      program_(program),
      desktop_(desktop),
      threadRows_(
          new FigureTableModel({"Title", "Starter", "Posts", "Replies", "Posters", "Views",
                                "First post views", "First post", "Last post", "Depth", "Partial"},
                               this)),
      posterRows_(new FigureTableModel({"Name", "Posts", "Threads started", "Replies written",
                                        "Replies received", "Answered by", "Reply %"},
                                       this)),
      pairRows_(new FigureTableModel({"Replier", "Replied to", "Replies"}, this)),
      answersRows_(new FigureTableModel({"Answers", "Replies"}, this)),
      answeredByRows_(new FigureTableModel({"Answered by", "Replies"}, this)) {
  setObjectName(QStringLiteral("ThreadsPanel"));
  QPalette colors = palette();
  colors.setColor(QPalette::Window, kPanelColor);
  setPalette(colors);
  setAutoFillBackground(true);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
  layout->setSpacing(kSpacing);
  layout->addWidget(BuildTopRow());
  tabs_ = new QTabWidget(this);
  tabs_->setObjectName(QStringLiteral("ThreadTabs"));
  QTableView* threads = AddTable(*tabs_, *threadRows_, "ThreadTable", "Threads",
                                 "Every thread; double-click one to see its headers");
  connect(threads, &QTableView::doubleClicked, this,
          [this](const QModelIndex& index) { Run([this, index] { ShowThread(index.row()); }); });
  tabs_->addTab(threads, QStringLiteral("Threads"));
  tabs_->addTab(AddTable(*tabs_, *posterRows_, "PosterThreadTable", "Posters in threads",
                         "What each poster did in the threads"),
                QStringLiteral("Posters"));
  tabs_->addTab(BuildPairsTab(), QStringLiteral("Who answers whom"));
  layout->addWidget(tabs_, 1);
  if (parent != nullptr) {
    parent->installEventFilter(this);
    setGeometry(parent->rect());
  }
  hide();
}

QWidget* ThreadsPanel::BuildTopRow() {
  auto* row = new QWidget(this);
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(kSpacing);
  layout->addWidget(Caption(QStringLiteral("Threads"), *row, 16));
  source_ = new QLabel(row);
  source_->setObjectName(QStringLiteral("ThreadSourceLabel"));
  layout->addWidget(source_, 1);
  closeButton_ = AddButton(*row, desktop_, "CloseThreadsButton", "Close", [this] { hide(); });
  layout->addWidget(closeButton_);
  return row;
}

QWidget* ThreadsPanel::BuildPairsTab() {
  auto* tab = new QWidget(tabs_);
  auto* layout = new QHBoxLayout(tab);
  auto* strongest = new QVBoxLayout();
  strongest->addWidget(Caption(QStringLiteral("The 50 strongest pairs"), *tab));
  strongest->addWidget(AddTable(*tab, *pairRows_, "PairTable", "Who answers whom",
                                "The pairs of posters where one answered the other most"));
  layout->addLayout(strongest, 3);
  auto* own = new QVBoxLayout();
  posterCaption_ = Caption(QString(), *tab);
  posterCaption_->setObjectName(QStringLiteral("PairPosterLabel"));
  posterCaption_->setWordWrap(true);
  own->addWidget(posterCaption_);
  own->addWidget(AddTable(*tab, *answersRows_, "AnswersTable", "Whom the poster answers",
                          "Whom the all-data screen's poster answers most"));
  own->addWidget(AddTable(*tab, *answeredByRows_, "AnsweredByTable", "Who answers the poster",
                          "Who answers the all-data screen's poster most"));
  layout->addLayout(own, 2);
  return tab;
}

QTableView* ThreadsPanel::AddTable(QWidget& parent, FigureTableModel& model, const char* name,
                                   const char* readableName, const char* description) {
  auto* table = new QTableView(&parent);
  table->setObjectName(QString::fromLatin1(name));
  Describe(*table, readableName, description);
  table->setModel(&model);
  table->setSelectionBehavior(QAbstractItemView::SelectRows);
  table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table->verticalHeader()->hide();
  table->horizontalHeader()->setSectionsClickable(true);
  table->horizontalHeader()->setStretchLastSection(true);
  connect(table->horizontalHeader(), &QHeaderView::sectionClicked, this,
          [this, &model](int column) { Run([&model, column] { model.SortBy(column); }); });
  return table;
}

bool ThreadsPanel::eventFilter(QObject* watched, QEvent* event) {
  if (watched == parentWidget() && event->type() == QEvent::Resize) {
    setGeometry(parentWidget()->rect());
  }
  return QFrame::eventFilter(watched, event);
}

void ThreadsPanel::Open() {
  if (isVisible()) Refresh();
  show();
  raise();
}

void ThreadsPanel::showEvent(QShowEvent* event) {
  QFrame::showEvent(event);
  Run([this] { Refresh(); });
}

void ThreadsPanel::Run(const std::function<void()>& handler) {
  RunHandler(desktop_, handler);
}

void ThreadsPanel::Refresh() {
  const PostLog& posts = program_.Posts();
  period_ = ResolvePeriod(program_.Period(), posts);
  QString source;
  if (posts.posts.empty()) {
    source = QStringLiteral("No post to show: make the list first.");
  } else if (!program_.CanRecountPeriod()) {
    // The kept posts point into the pages as they were.
    source = QStringLiteral("The pages have changed since the list was made: make it again.");
  }
  if (!source.isEmpty()) {
    tree_ = PostTree();
    threads_.clear();
    source_->setText(source);
    threadRows_->SetRows({});
    posterRows_->SetRows({});
    pairRows_->SetRows({});
    answersRows_->SetRows({});
    answeredByRows_->SetRows({});
    posterCaption_->clear();
    return;
  }
  tree_ = BuildPostTree(posts, program_.Editor().Lines());
  source = tree_.source == TreeSource::Indentation
               ? QStringLiteral("Read from the headers' indentation (%1 columns a level)")
                     .arg(tree_.step)
               : QStringLiteral(
                     "The pages hold no indentation: replies are found by their "
                     "\"Re:\" titles");
  if (period_)
    source += QStringLiteral(", posts from ") + QString::fromStdString(PeriodText(*period_));
  source_->setText(source);
  RefreshThreads();
  RefreshPosters();
  RefreshPairs();
}

void ThreadsPanel::RefreshThreads() {
  threads_ = Threads(program_.Posts(), tree_, period_);
  threadRows_->SetRows(
      ThreadTable(threads_, program_.Posts(), program_.Editor().Lines(), program_.PastePosters()));
}

void ThreadsPanel::RefreshPosters() {
  posterRows_->SetRows(
      PosterTable(ThreadsByPoster(program_.Posts(), tree_, period_), program_.PastePosters()));
}

void ThreadsPanel::RefreshPairs() {
  const TPosterTable& paste = program_.PastePosters();
  const std::vector<ReplyPair> pairs = ReplyPairs(paste, program_.Posts(), tree_, period_);
  const auto name = [&paste](int slot) { return Text(paste[slot].Name); };
  pairRows_->SetRows(PairTable(pairs, kStrongestPairs, [&name](const ReplyPair& pair) {
    return std::vector<FigureCell>{name(pair.replier), name(pair.repliedTo)};
  }));
  // The all-data screen's poster: whom they answer and who answers them.
  const std::string current = program_.AllData().Selection().currentposter();
  const IsInArrayResult found = paste.IsInArray(current);
  if (current.empty() || !found.found) {
    posterCaption_->setText(
        QStringLiteral("Select a poster in the all-data screen to see whom "
                       "they answer and who answers them."));
    answersRows_->SetRows({});
    answeredByRows_->SetRows({});
    return;
  }
  const int slot = found.record - 1;
  posterCaption_->setText(QString::fromStdString(current));
  std::vector<ReplyPair> answers;
  std::vector<ReplyPair> answeredBy;
  for (const ReplyPair& pair : pairs) {
    if (pair.replier == slot) answers.push_back(pair);
    if (pair.repliedTo == slot) answeredBy.push_back(pair);
  }
  answersRows_->SetRows(PairTable(answers, kPostersOwnPairs, [&name](const ReplyPair& pair) {
    return std::vector<FigureCell>{name(pair.repliedTo)};
  }));
  answeredByRows_->SetRows(PairTable(answeredBy, kPostersOwnPairs, [&name](const ReplyPair& pair) {
    return std::vector<FigureCell>{name(pair.replier)};
  }));
}

void ThreadsPanel::ShowThread(int row) {
  if (row < 0 || row >= threadRows_->rowCount()) return;
  const ThreadFigures& thread = threads_.at(threadRows_->GivenRow(row));
  std::vector<std::string> shown =
      ThreadLines(program_.Posts(), tree_, program_.Editor().Lines(), thread.first);
  AllDataLogic& allData = program_.AllData();
  if (!allData.Controls().AllDataPanel.Visible()) allData.SeeAllDataButtonClick();
  TextPane& pane = allData.Controls().GridMemo;
  pane.SetLines(std::move(shown));
  // The caret on the first post, where "Search Google" takes its line from.
  pane.SetCaret({2, 0});
  hide();
}

}  // namespace quorvex
