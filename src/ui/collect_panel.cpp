#include "ui/collect_panel.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHideEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWebEngineView>
#include <algorithm>
#include <string_view>
#include <utility>

#include "ui/accessible.h"
#include "ui/background_run.h"
#include "ui/handler_guard.h"
#include "ui/plain_text.h"
#include "ui/status_line.h"
#include "ui/web_view.h"
#include "web/html_text.h"

namespace quorvex {
namespace {

constexpr int kDefaultFollowing = 10;

// A page as it is added: its text as a copy gives it, that text's lines and
// posts, and where its next-page link leads.
struct ReadPage {
  std::string text;
  PageCount count;
  NextLink next;
};

NextLink NextOf(const QUrl& address, std::string_view html, const std::vector<std::string>& words) {
  const auto href = NextPageLink(html, words);
  if (!href) return {};
  const QUrl next = address.resolved(QUrl(QString::fromStdString(*href)));
  if (!IsCollectableAddress(next)) return NextLink::NotWeb(next.toString().toStdString());
  return NextLink::Web(next.toString().toStdString());
}

// Reads nothing but what it is given, so that it may run on another thread.
// The engine's text of the page, with the depth of each reply read from the
// page's markup.
ReadPage Read(const QUrl& address, const QString& text, const QString& html,
              const std::vector<std::string>& words) {
  const std::string markup = html.toStdString();
  ReadPage page;
  page.text = PastedPageText(markup, text.toStdString());
  page.count = CountPage(page.text);
  page.next = NextOf(address, markup, words);
  return page;
}

QString NoEngineText() {
  return QStringLiteral(
      "The web engine does not run as root with its sandbox on, so pages cannot be collected "
      "here.\n\nSaved pages still come in: save each index page from your browser as a web page "
      "(.html or .htm) and choose them all with (1. Or Load), or turn them into a paste on the "
      "command line with\n\n    quorvex text page1.html page2.html ...");
}

}  // namespace

bool IsCollectableAddress(const QUrl& address) {
  return IsWebAddress(address);
}

CollectPanel::CollectPanel(PageEditor& editor, Desktop& desktop, QWidget* parent,
                           bool engineCanStart)
    : FullPanel(parent, "CollectPanel"),
      desktop_(desktop),
      collector_(editor),
      engineCanStart_(engineCanStart),
      pause_(new QTimer(this)) {
  Describe(*this, "Collect pages", "Adds forum index pages from the web to the page editor");
  pause_->setSingleShot(true);
  connect(pause_, &QTimer::timeout, this, [this] { Run([this] { LoadNext(); }); });
  Column().addWidget(BuildAddressRow());
  viewArea_ = new QWidget(this);
  viewArea_->setLayout(new QVBoxLayout);
  viewArea_->layout()->setContentsMargins(0, 0, 0, 0);
  Column().addWidget(viewArea_, 1);
  Column().addWidget(BuildCollectRow());
  status_ = new StatusLine("CollectStatus", "What the last page added, or why a run ended", this);
  status_->setWordWrap(true);
  status_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  status_->setText(QStringLiteral(
      "Open the forum's index page, then add it, or add it and the pages after it."));
  Column().addWidget(status_);
  if (!engineCanStart_) BuildNoEngineNote();
  ShowRunning(false);
}

QWidget* CollectPanel::BuildAddressRow() {
  auto* row = new QWidget(this);
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(BoldCaption(QStringLiteral("Collect Pages"), *row, 15));
  back_ = new QToolButton(row);
  Name(*back_, "CollectBack");
  Describe(*back_, "Back", "The page before this one");
  back_->setArrowType(Qt::LeftArrow);
  back_->setToolTip(QStringLiteral("Back"));
  connect(back_, &QToolButton::clicked, this, [this] {
    if (webView_ != nullptr) webView_->back();
  });
  forward_ = new QToolButton(row);
  Name(*forward_, "CollectForward");
  Describe(*forward_, "Forward", "The page after this one");
  forward_->setArrowType(Qt::RightArrow);
  forward_->setToolTip(QStringLiteral("Forward"));
  connect(forward_, &QToolButton::clicked, this, [this] {
    if (webView_ != nullptr) webView_->forward();
  });
  address_ = new QLineEdit(row);
  Name(*address_, "CollectAddress");
  Describe(*address_, "Address", "The address of a forum index page; Enter or Go opens it");
  address_->setPlaceholderText(QStringLiteral("The address of the forum's index page (http or https)"));
  connect(address_, &QLineEdit::returnPressed, this,
          [this] { Run([this] { OpenAddress(address_->text()); }); });
  go_ = AddButton(*row, desktop_, "CollectGo", "Go", [this] { OpenAddress(address_->text()); });
  go_->setToolTip(QStringLiteral("Go to the web page indicated"));
  layout->addWidget(back_);
  layout->addWidget(forward_);
  layout->addWidget(address_, 1);
  layout->addWidget(go_);
  return row;
}

QWidget* CollectPanel::BuildCollectRow() {
  auto* row = new QWidget(this);
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 0, 0, 0);
  addThis_ = AddButton(*row, desktop_, "AddThisPageButton", "Add This Page", [this] { AddThisPage(); });
  addThis_->setToolTip(QStringLiteral("Adds the text of the page in sight to the end of the pages"));
  addNext_ = AddButton(*row, desktop_, "AddNextPagesButton", "",
                       [this] { AddThisAndNext(following_->value()); });
  addNext_->setToolTip(QStringLiteral(
      "Adds the page in sight, then follows its \"Next Page\" link and adds the pages after it"));
  following_ = new QSpinBox(row);
  Name(*following_, "NextPagesBox");
  Describe(*following_, "Pages after this one", "How many next pages to follow and add");
  following_->setRange(1, PageCollector::kMostFollowing);
  following_->setValue(kDefaultFollowing);
  connect(following_, &QSpinBox::valueChanged, this, [this] { UpdateNextCaption(); });
  stop_ = AddButton(*row, desktop_, "StopCollectingButton", "Stop", [this] { StopCollecting(); });
  progress_ = new QProgressBar(row);
  Name(*progress_, "CollectProgress");
  Describe(*progress_, "Pages added", "How many of the run's pages have been added");
  progress_->setFormat(QStringLiteral("%v of %m"));
  QPushButton* close = AddButton(*row, desktop_, "CloseCollectButton", "Close", [this] { hide(); });
  layout->addWidget(addThis_);
  layout->addWidget(addNext_);
  layout->addWidget(PlainLabel(QStringLiteral("Pages after this one:"), *row));
  layout->addWidget(following_);
  layout->addWidget(stop_);
  layout->addWidget(progress_, 1);
  layout->addWidget(close);
  UpdateNextCaption();
  return row;
}

void CollectPanel::BuildNoEngineNote() {
  auto* noEngine = new QPlainTextEdit(viewArea_);
  noEngine->setObjectName(QStringLiteral("NoBrowserEngineNote"));
  Describe(*noEngine, "Why pages cannot be collected", "And how saved pages still come in");
  noEngine->setReadOnly(true);
  noEngine->setPlainText(NoEngineText());
  viewArea_->layout()->addWidget(noEngine);
}

void CollectPanel::UpdateNextCaption() {
  const int n = following_->value();
  addNext_->setText(n == 1 ? QStringLiteral("Add This and the Next Page")
                           : QStringLiteral("Add This and the Next %1 Pages").arg(n));
}

void CollectPanel::Open() {
  show();
  raise();
  if (address_->isEnabled()) address_->setFocus(Qt::OtherFocusReason);
}

void CollectPanel::Run(const std::function<void()>& handler) {
  RunHandler(desktop_, handler);
}

void CollectPanel::ShowStatus(const QString& text) {
  status_->Say(text);
}

void CollectPanel::OpenAddress(const QString& text) {
  if (!engineCanStart_) return;
  const QUrl address = QUrl::fromUserInput(text.trimmed());
  if (!IsCollectableAddress(address)) {
    ShowStatus(QStringLiteral("Only http and https addresses open here: ") + text.trimmed());
    return;
  }
  address_->setText(address.toString());
  EnsureWebView().load(address);
}

QWebEngineView& CollectPanel::EnsureWebView() {
  if (webView_ == nullptr) {
    webView_ = MakeWebView(viewArea_, "CollectWebView");
    viewArea_->layout()->addWidget(webView_);
    connect(webView_, &QWebEngineView::loadStarted, this, [this] { loading_ = true; });
    connect(webView_, &QWebEngineView::loadFinished, this,
            [this](bool ok) { Run([this, ok] { LoadFinished(ok); }); });
    connect(webView_, &QWebEngineView::urlChanged, this, [this](const QUrl& url) {
      if (!address_->hasFocus()) address_->setText(url.toString());
    });
  }
  return *webView_;
}

void CollectPanel::AddThisPage() {
  AddThisAndNext(0);
}

void CollectPanel::AddThisAndNext(int following) {
  if (collector_.Running()) return;
  if (webView_ == nullptr || !IsCollectableAddress(webView_->url())) {
    ShowStatus(QStringLiteral("Open a forum's index page first: its address, then Go."));
    return;
  }
  ++run_;
  collector_.Begin(following);
  ShowRunning(true);
  // A page still loading is taken once it has loaded.
  if (loading_) {
    awaitingLoad_ = true;
    return;
  }
  TakePage();
}

// The page's text as a copy of the whole page gives it, then its markup as
// it stands now (scripts may have written it), where the next-page link is found.
void CollectPanel::TakePage() {
  const int run = run_;
  const QUrl address = webView_->url();
  QPointer<CollectPanel> self(this);
  webView_->page()->toPlainText([self, run, address](const QString& text) {
    if (self == nullptr || self->run_ != run || !self->collector_.Running()) return;
    self->webView_->page()->toHtml([self, run, address, text](const QString& html) {
      // Read outside the engine's own call: the reading waits in an event loop.
      QTimer::singleShot(0, self, [self, run, address, text, html] {
        if (self == nullptr || self->run_ != run || !self->collector_.Running()) return;
        self->Run([&] { self->PageTaken(address, text, html); });
      });
    });
  });
}

// A page's text is read on a worker thread, however long the page: the
// window goes on painting, under a busy cursor, the status line saying which
// page is read; clicks meanwhile are dropped and keys wait, so nothing is
// added twice. The page is then added here, on the window's thread.
void CollectPanel::PageTaken(const QUrl& address, const QString& text, const QString& html) {
  const std::string at = address.toString().toStdString();
  ShowStatus(QString::fromStdString(PageCollector::ReadingStatus(at)));
  const std::vector<std::string> words = settings_.nextPageWords;
  ReadPage page;
  RunInBackground(
      [&](std::atomic<int>& /*progress*/) { page = Read(address, text, html, words); },
      [](int /*progress*/) {});
  Show(collector_.PageArrived(at, page.text, page.count, page.next));
}

void CollectPanel::LoadNext() {
  if (!collector_.Running() || webView_ == nullptr) return;
  awaitingLoad_ = true;
  webView_->load(QUrl(nextAddress_));
}

void CollectPanel::LoadFinished(bool ok) {
  loading_ = false;
  if (!awaitingLoad_ || !collector_.Running()) return;
  awaitingLoad_ = false;
  if (!ok) {
    Show(collector_.LoadFailed(webView_->url().toString().toStdString()));
    return;
  }
  TakePage();
}

void CollectPanel::Show(const PageCollector::Step& step) {
  if (!step.status.empty()) ShowStatus(QString::fromStdString(step.status));
  progress_->setValue(collector_.PagesDone());
  if (step.open) {
    nextAddress_ = QString::fromStdString(*step.open);
    pause_->start(settings_.pauseMilliseconds);
  } else if (step.ended) {
    ShowRunning(false);
    emit collectingEnded();
  }
}

void CollectPanel::StopCollecting() {
  if (!collector_.Running()) return;
  // Between pages (the pause, or the next page loading) the run ends at
  // once; while a page's text is on its way, once it is added.
  const bool betweenPages = pause_->isActive() || awaitingLoad_;
  pause_->stop();
  if (awaitingLoad_) {
    awaitingLoad_ = false;
    webView_->stop();
  }
  Show(collector_.Stop(betweenPages));
}

// Without the engine, nothing but Close is of use.
void CollectPanel::ShowRunning(bool running) {
  const bool usable = engineCanStart_ && !running;
  const std::initializer_list<QWidget*> controls{address_, go_,      back_,     forward_,
                                                 addThis_, addNext_, following_};
  // The focus stays with the run: on Stop while it goes, then back on what
  // started it. A control disabled with the focus passes it on along the
  // row, to Close, which a second Space would press.
  QWidget* focus = QApplication::focusWidget();
  const bool focusOnControls =
      std::find(controls.begin(), controls.end(), focus) != controls.end();
  if (running) {
    stop_->setEnabled(true);
    if (focusOnControls) {
      runStartedFrom_ = focus;
      stop_->setFocus(Qt::OtherFocusReason);
    }
  }
  // While a run goes from page to page, nothing else moves the browser.
  for (QWidget* control : controls) control->setEnabled(usable);
  if (!running && focus == stop_ && runStartedFrom_ != nullptr && runStartedFrom_->isEnabled()) {
    runStartedFrom_->setFocus(Qt::OtherFocusReason);
  }
  if (!running) runStartedFrom_ = nullptr;
  if (webView_ != nullptr) webView_->setEnabled(!running);
  stop_->setEnabled(running);
  progress_->setVisible(running || collector_.PagesDone() > 0);
  if (running) {
    progress_->setRange(0, collector_.PagesPlanned());
    progress_->setValue(0);
  }
}

void CollectPanel::hideEvent(QHideEvent* event) {
  StopCollecting();
  FullPanel::hideEvent(event);
}

}  // namespace quorvex
