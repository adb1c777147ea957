/*
 * Shows figures on threads, posters and replies in three tabs, with a line saying where they come
 * from. Each showing runs Refresh, which resolves the period, builds the reply tree from the posts
 * and the editor's lines, and fills the threads table at once. The other two tabs are only marked
 * as due and are worked out when shown or when an accessor asks for them. The tables read the
 * panel's vectors and the program's data through callbacks, so a vector and its model must change
 * together, and hiding the panel empties the models.
 */
#include "ui/threads_panel.h"

#include <QEvent>
#include <QFont>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>
#include <memory>
#include <string>
#include <utility>

#include "core/number_format.h"
#include "ui/accessible.h"
#include "ui/busy_cursor.h"
#include "ui/figure_table_model.h"
#include "ui/handler_guard.h"
#include "ui/plain_text.h"

namespace quorvex {
namespace {

constexpr int kSpacing = 8;
// The caption in BuildPairsTab spells this number out, so the two must change together.
constexpr std::size_t kStrongestPairs = 50;
// Applies to each of the poster's two lists separately, so together they may hold 40 pairs.
constexpr std::size_t kPostersOwnPairs = 20;
// The widths are floors: a column whose caption needs more room gets more.
constexpr int kNumberWidth = 72;
constexpr int kNameWidth = 130;

// A day orders like its number; no day first.
double DayValue(DayNumber day) {
  return day == kNoDay ? -1e12 : static_cast<double>(day);
}

// A column of numbers read from each row of `rows`.
template <class Row, class Get>
FigureColumn NumberColumn(const std::vector<Row>& rows, Get get) {
  // The functions hold `rows` by reference and the getter by value. The vector must therefore
  // outlive the model's use of the column, which is why the callers pass members of the panel and
  // not locals. The index is not range-checked.
  return {{},
          [&rows, get](std::size_t r) { return std::to_string(get(rows[r])); },
          [&rows, get](std::size_t r) { return static_cast<double>(get(rows[r])); }};
}

// Copies what the getter gives into a new string, so a getter may return a reference or a literal.
// The number function stays empty, unlike in the two other helpers.
template <class Row, class Get>
FigureColumn TextColumn(const std::vector<Row>& rows, Get get) {
  return {{}, [&rows, get](std::size_t r) { return std::string(get(rows[r])); }, {}};
}

// Gives the day twice, as text to read and as a number to order by, since dates written as text
// need not sort by time.
template <class Row, class Get>
FigureColumn DayColumn(const std::vector<Row>& rows, Get get) {
  return {{},
          [&rows, get](std::size_t r) { return DayText(get(rows[r])); },
          [&rows, get](std::size_t r) { return DayValue(get(rows[r])); }};
}

}  // namespace

// The models are made in the initializer list because AddTable needs them in the body. The order
// of the addTab calls fixes the tab numbers that RefreshShownTab tests: 0 threads, 1 posters, 2
// pairs.
ThreadsPanel::ThreadsPanel(Program& program, Desktop& desktop, QWidget* parent)
    : FullPanel(parent, "ThreadsPanel"),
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
  Column().addWidget(BuildTopRow());
  tabs_ = new QTabWidget(this);
  tabs_->setObjectName(QStringLiteral("ThreadTabs"));
  QTableView* threads = AddTable(*tabs_, *threadRows_, "ThreadTable", "Threads",
                                 "Every thread; double-click one to see its headers");
  // The index is the row as the table is ordered now; ShowThread turns it back into a place in
  // threads_.
  connect(threads, &QTableView::doubleClicked, this,
          [this](const QModelIndex& index) { Run([this, index] { ShowThread(index.row()); }); });
  tabs_->addTab(threads, QStringLiteral("Threads"));
  tabs_->addTab(AddTable(*tabs_, *posterRows_, "PosterThreadTable", "Posters in threads",
                         "What each poster did in the threads"),
                QStringLiteral("Posters"));
  tabs_->addTab(BuildPairsTab(), QStringLiteral("Who answers whom"));
  Column().addWidget(tabs_, 1);
  // Connected after the tabs are in, because adding the first tab already changes the current
  // index.
  connect(tabs_, &QTabWidget::currentChanged, this, [this] { Run([this] { RefreshShownTab(); }); });
}

// Works the rows out first if they are due, so a caller gets them even if the tab was not opened.
// Once the panel is hidden nothing is due, and the table comes back empty.
FigureTableModel& ThreadsPanel::PosterRows() {
  if (postersDue_) RefreshPosters();
  return *posterRows_;
}

// One flag covers the strongest pairs, the poster's two lists and the caption, since a single
// RefreshPairs fills them all; whichever is asked for first pays for the rest.
FigureTableModel& ThreadsPanel::PairRows() {
  if (pairsDue_) RefreshPairs();
  return *pairRows_;
}

FigureTableModel& ThreadsPanel::AnswersRows() {
  if (pairsDue_) RefreshPairs();
  return *answersRows_;
}

// The caption is written by RefreshPairs too, so reading it without this check could give the name
// from an earlier reading.
QLabel& ThreadsPanel::PosterLabel() {
  if (pairsDue_) RefreshPairs();
  return *posterCaption_;
}

FigureTableModel& ThreadsPanel::AnsweredByRows() {
  if (pairsDue_) RefreshPairs();
  return *answeredByRows_;
}

// Tab 0 needs nothing here because Refresh fills it directly. A tab that is not due is left alone,
// so switching back and forth does not repeat the work.
void ThreadsPanel::RefreshShownTab() {
  const int shown = tabs_->currentIndex();
  const BusyCursor busy;
  if (shown == 1 && postersDue_) RefreshPosters();
  if (shown == 2 && pairsDue_) RefreshPairs();
}

QWidget* ThreadsPanel::BuildTopRow() {
  auto* row = new QWidget(this);
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(kSpacing);
  layout->addWidget(BoldCaption(QStringLiteral("Threads"), *row, 16));
  source_ = PlainLabel(QString(), *row);
  source_->setObjectName(QStringLiteral("ThreadSourceLabel"));
  layout->addWidget(source_, 1);
  closeButton_ = AddButton(*row, desktop_, "CloseThreadsButton", "Close", [this] { hide(); });
  layout->addWidget(closeButton_);
  return row;
}

// Also sets posterCaption_, which Refresh and RefreshPairs write to without a null check, so the
// tab has to be built in the constructor.
QWidget* ThreadsPanel::BuildPairsTab() {
  auto* tab = new QWidget(tabs_);
  auto* layout = new QHBoxLayout(tab);
  auto* strongest = new QVBoxLayout();
  strongest->addWidget(BoldCaption(QStringLiteral("The 50 strongest pairs"), *tab));
  strongest->addWidget(AddTable(*tab, *pairRows_, "PairTable", "Who answers whom",
                                "The pairs of posters where one answered the other most"));
  // Stretch 3 here against 2 for the poster's own lists: of 1000 spare pixels, about 600 go to the
  // strongest pairs and 400 to the others.
  layout->addLayout(strongest, 3);
  auto* own = new QVBoxLayout();
  posterCaption_ = BoldCaption(QString(), *tab);
  posterCaption_->setObjectName(QStringLiteral("PairPosterLabel"));
  // The caption holds either a short name or the long hint to select a poster, which needs more
  // than one line.
  posterCaption_->setWordWrap(true);
  own->addWidget(posterCaption_);
  own->addWidget(AddTable(*tab, *answersRows_, "AnswersTable", "Whom the poster answers",
                          "Whom the all-data screen's poster answers most"));
  own->addWidget(AddTable(*tab, *answeredByRows_, "AnsweredByTable", "Who answers the poster",
                          "Who answers the all-data screen's poster most"));
  layout->addLayout(own, 2);
  return tab;
}

// Makes the view and wires it to the model, but leaves placing it in a tab or layout to the
// caller. The model stays a child of the panel; the view does not own it.
QTableView* ThreadsPanel::AddTable(QWidget& parent, FigureTableModel& model, const char* name,
                                   const char* readableName, const char* description) {
  auto* table = new QTableView(&parent);
  table->setObjectName(QString::fromLatin1(name));
  Describe(*table, readableName, description);
  // Comes before the header calls below, since the header has sections only through a model and
  // the resize mode of section 0 needs that section to exist.
  table->setModel(&model);
  table->setSelectionBehavior(QAbstractItemView::SelectRows);
  table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table->verticalHeader()->hide();
  table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 6);
  table->setWordWrap(false);
  // The first column (a title or a name) takes the room the figures leave,
  // each of them as wide as its caption; none is measured over its rows,
  // which may be hundreds of thousands.
  QHeaderView* header = table->horizontalHeader();
  // Sorting goes through the sectionClicked handler below and the model's SortBy, not through the
  // view's own sorting.
  header->setSectionsClickable(true);
  header->setStretchLastSection(false);
  header->setSectionResizeMode(0, QHeaderView::Stretch);
  // Once the columns are known; the user's own widths stay after that.
  auto sized = std::make_shared<bool>(false);
  // The flag is shared because the lambda must remember it between calls and cannot change a plain
  // copy without being mutable. With `table` as the context object, the connection ends when the
  // table goes.
  connect(&model, &QAbstractItemModel::modelReset, table, [table, &model, sized] {
    // A reset that leaves no rows, such as Clear, does not use up the single sizing; the first
    // reset with rows does.
    if (*sized || model.rowCount() == 0) return;
    *sized = true;
    QHeaderView* captions = table->horizontalHeader();
    // Starts at 1 because column 0 stretches and takes whatever width is left.
    for (int column = 1; column < model.columnCount(); ++column) {
      const QString caption = model.headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
      // The name beside the first column (a starter, a poster answered)
      // gets room for a name.
      const int least = column == 1 && !model.NumberColumn(column) ? kNameWidth : kNumberWidth;
      // A caption 40 pixels wide asks for 64 and is raised to 72 in a number column, or to 130 in
      // a name column; one 60 pixels wide asks for 84 and gets it in a number column.
      captions->resizeSection(
          column, std::max(captions->fontMetrics().horizontalAdvance(caption) + 24, least));
    }
  });
  connect(header, &QHeaderView::sectionClicked, this, [this, &model](int column) {
    Run([&model, column] {
      const BusyCursor busy;
      model.SortBy(column);
    });
  });
  return table;
}

// show() on a panel already visible brings no show event, so the refresh happens here; a hidden
// panel is refreshed by showEvent instead. Doing both would read everything twice.
void ThreadsPanel::Open() {
  if (isVisible()) Refresh();
  show();
  raise();
}

void ThreadsPanel::hideEvent(QHideEvent* event) {
  // The tables read the last list's posts; a new list may replace them unseen.
  for (FigureTableModel* model :
       {threadRows_, posterRows_, pairRows_, answersRows_, answeredByRows_}) {
    model->Clear();
  }
  // With the flags down, an accessor called while the panel is hidden returns the emptied table
  // and does not read the posts again.
  postersDue_ = false;
  pairsDue_ = false;
  FullPanel::hideEvent(event);
}

void ThreadsPanel::showEvent(QShowEvent* event) {
  FullPanel::showEvent(event);
  Run([this] { Refresh(); });
}

// Signal and event handlers pass through here so that an exception ends in RunHandler and does not
// travel into Qt's event loop.
void ThreadsPanel::Run(const std::function<void()>& handler) {
  RunHandler(desktop_, handler);
}

// Ends in one of two states: a reason in the source label with the tables empty and nothing due,
// or a fresh tree with the threads filled and the other tabs due or just worked out.
void ThreadsPanel::Refresh() {
  const BusyCursor busy;
  const PostLog& posts = program_.Posts();
  // Kept in a member so that tabs worked out later use the same period as the threads table, even
  // if the program's period has changed since.
  period_ = ResolvePeriod(program_.Period(), posts);
  QString source;
  if (posts.posts.empty()) {
    source = QStringLiteral("No post to show: make the list first.");
  } else if (!program_.CanRecountPeriod()) {
    // The kept posts point into the pages as they were.
    source = QStringLiteral("The pages have changed since the list was made: make it again.");
  }
  if (!source.isEmpty()) {
    // The old tree and threads go along with the rows, and the flags drop so that opening a tab or
    // calling an accessor does not count from the empty tree.
    tree_ = PostTree();
    threads_.clear();
    postersDue_ = false;
    pairsDue_ = false;
    source_->setText(source);
    for (FigureTableModel* model :
         {threadRows_, posterRows_, pairRows_, answersRows_, answeredByRows_}) {
      model->Clear();
    }
    posterCaption_->clear();
    return;
  }
  // Must come before any table is filled, as the threads, the posters and the pairs are all
  // counted from tree_.
  tree_ = BuildPostTree(posts, program_.Editor().Lines());
  source = tree_.source == TreeSource::Indentation
               ? QStringLiteral("Read from the headers' indentation (%1 columns a level)")
                     .arg(tree_.step)
               : QStringLiteral(
                     "The pages hold no indentation: replies are found by their "
                     "\"Re:\" titles");
  // Without a period the label says nothing of dates, and the figures cover all the posts.
  if (period_)
    source += QStringLiteral(", posts from ") + QString::fromStdString(PeriodText(*period_));
  source_->setText(source);
  // The threads at once; the other tabs as they show, each a few tenths of
  // a second on a year of a busy forum.
  RefreshThreads();
  // Both flags go up before RefreshShownTab, which acts only on what is due. If the pairs tab is
  // open, its rows are made now and the posters stay due.
  postersDue_ = true;
  pairsDue_ = true;
  RefreshShownTab();
}

void ThreadsPanel::RefreshThreads() {
  const PostLog& log = program_.Posts();
  const TextLines& lines = program_.Editor().Lines();
  const TPosterTable& paste = program_.PastePosters();
  // Replacing threads_ and calling SetRows belong together: the columns index the vector by row,
  // so an old row count over a shorter vector would read past its end.
  threads_ = Threads(log, tree_, period_);
  using T = ThreadFigures;
  // The columns keep using the log, lines and poster table after this method returns, so those
  // must be the program's lasting objects. The titles are read from the editor's lines on demand,
  // not stored in threads_.
  threadRows_->SetRows(
      threads_.size(),
      {{{},
        [this, &log, &lines](std::size_t r) { return PostTitle(log, lines, threads_[r].first); },
        {}},
       TextColumn(threads_,
                  [&paste](const T& t) -> const std::string& { return paste[t.starter].Name; }),
       NumberColumn(threads_, [](const T& t) { return t.posts; }),
       NumberColumn(threads_, [](const T& t) { return t.replies; }),
       NumberColumn(threads_, [](const T& t) { return t.posters; }),
       NumberColumn(threads_, [](const T& t) { return t.views; }),
       NumberColumn(threads_, [](const T& t) { return t.firstPostViews; }),
       DayColumn(threads_, [](const T& t) { return t.firstDay; }),
       DayColumn(threads_, [](const T& t) { return t.lastDay; }),
       NumberColumn(threads_, [](const T& t) { return t.depth; }),
       TextColumn(threads_, [](const T& t) { return t.partial ? "partial" : ""; })});
  // The titles' keys with the figures: no click on "Title" waits for them.
  threadRows_->PrepareSortKeys(0);
}

void ThreadsPanel::RefreshPosters() {
  // Lowered before the work, so if the count throws, it is not tried again at each tab change; the
  // next successful Refresh raises it again.
  postersDue_ = false;
  const TPosterTable& paste = program_.PastePosters();
  posters_ = ThreadsByPoster(program_.Posts(), tree_, period_);
  using P = PosterThreads;
  // The reply share is formatted for display, but its number function returns the unrounded value.
  posterRows_->SetRows(
      posters_.size(),
      {TextColumn(posters_,
                  [&paste](const P& p) -> const std::string& { return paste[p.slot].Name; }),
       NumberColumn(posters_, [](const P& p) { return p.posts; }),
       NumberColumn(posters_, [](const P& p) { return p.threadsStarted; }),
       NumberColumn(posters_, [](const P& p) { return p.repliesWritten; }),
       NumberColumn(posters_, [](const P& p) { return p.repliesReceived; }),
       NumberColumn(posters_, [](const P& p) { return p.answeredBy; }),
       {{},
        [this](std::size_t r) { return FormatGeneral(posters_[r].replyShare, 4, 4); },
        [this](std::size_t r) { return posters_[r].replyShare; }}});
}

// Counts the pairs once and draws three tables and the caption from that result. The full list is
// local; only the cut lists are kept for the tables.
void ThreadsPanel::RefreshPairs() {
  pairsDue_ = false;
  const TPosterTable& paste = program_.PastePosters();
  const std::vector<ReplyPair> all = ReplyPairs(paste, program_.Posts(), tree_, period_);
  // Takes the front of the list as the strongest, so it relies on ReplyPairs giving the highest
  // counts first. The smaller size wins: 300 pairs give 50 rows, 12 pairs give 12.
  pairs_.assign(all.begin(),
                all.begin() + static_cast<std::ptrdiff_t>(std::min(all.size(), kStrongestPairs)));
  // These getters serve several tables and are copied into the columns, so they may end with this
  // method; the poster table they refer to may not.
  const auto replier = [&paste](const ReplyPair& p) -> const std::string& {
    return paste[p.replier].Name;
  };
  const auto repliedTo = [&paste](const ReplyPair& p) -> const std::string& {
    return paste[p.repliedTo].Name;
  };
  const auto replies = [](const ReplyPair& p) { return p.replies; };
  pairRows_->SetRows(pairs_.size(), {TextColumn(pairs_, replier), TextColumn(pairs_, repliedTo),
                                     NumberColumn(pairs_, replies)});
  // The all-data screen's poster: whom they answer and who answers them.
  answers_.clear();
  answeredBy_.clear();
  // Looked up by name because the all-data screen's own slots need not match those of the paste's
  // table.
  const std::string current = program_.AllData().Selection().currentposter();
  const IsInArrayResult found = paste.IsInArray(current);
  // An empty name counts as no selection whatever the lookup says. Both lists then stay empty and
  // are still passed to SetRows below, which removes an earlier poster's rows.
  if (current.empty() || !found.found) {
    posterCaption_->setText(
        QStringLiteral("Select a poster in the all-data screen to see whom "
                       "they answer and who answers them."));
  } else {
    // Records count from 1 and slots from 0: record 1 is slot 0.
    const int slot = found.record - 1;
    posterCaption_->setText(QString::fromStdString(current));
    // Goes through all the pairs, not the 50 kept in pairs_, so a poster whose best pair ranks
    // 120th still gets a list. The two tests are separate because the poster may stand on either
    // side of a pair.
    for (const ReplyPair& pair : all) {
      if (pair.replier == slot && answers_.size() < kPostersOwnPairs) answers_.push_back(pair);
      if (pair.repliedTo == slot && answeredBy_.size() < kPostersOwnPairs) {
        answeredBy_.push_back(pair);
      }
    }
  }
  // Each list shows the other party: the one replied to here, the replier in the table below.
  answersRows_->SetRows(answers_.size(),
                        {TextColumn(answers_, repliedTo), NumberColumn(answers_, replies)});
  answeredByRows_->SetRows(answeredBy_.size(),
                           {TextColumn(answeredBy_, replier), NumberColumn(answeredBy_, replies)});
}

void ThreadsPanel::ShowThread(int row) {
  // Also stops a call after the panel was hidden, when the table has no rows although threads_
  // still holds the old ones.
  if (row < 0 || row >= threadRows_->rowCount()) return;
  // GivenRow undoes the sorting: if thread 7 is sorted to the top, row 0 gives 7.
  const ThreadFigures& thread = threads_.at(threadRows_->GivenRow(row));
  // Made before the panel hides, so if it throws, the panel stays open and the report pane keeps
  // its text.
  std::vector<std::string> shown =
      ThreadLines(program_.Posts(), tree_, program_.Editor().Lines(), thread.first);
  // This panel closes first: the all-data screen then opens over the window,
  // or shows again where this panel stood over it.
  hide();
  AllDataLogic& allData = program_.AllData();
  if (!allData.Controls().AllDataPanel.Visible()) allData.SeeAllDataButtonClick();
  TextPane& pane = allData.Controls().GridMemo;
  pane.SetLines(std::move(shown));
  // The caret on the first post, where "Search Google" takes its line from.
  pane.SetCaret({2, 0});
}

}  // namespace quorvex
