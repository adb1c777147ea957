#include "ui/test_browser_widget.h"

#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QRect>
#include <QString>
#include <QTextBrowser>
#include <QTimer>
#include <QUrl>
#include <QWebEngineSettings>
#include <QWebEngineView>

#include "ui/accessible.h"
#include "ui/plain_table_view.h"
#include "ui/plain_text.h"

namespace quorvex {
namespace {

// Where the web view, or the word that it is loading, stands in the panel at
// its laid-out size; in a taller or wider panel it takes the extra room.
const QRect kViewPlace(8, 32, 545, 585);
constexpr int kViewBottomMargin = 705 - 32 - 585;
constexpr int kCloseButtonFromBottom = 705 - 632;
// How long the window is left to draw a new list before the engine starts.
constexpr int kPrepareDelayMs = 300;
// The line above the plain view that says why it is plain.
constexpr int kNoteHeight = 20;

// A local file path or a web address, as the logic gives it.
QUrl AddressUrl(const std::string& address) {
  const QString text = QString::fromStdString(address);
  if (QFileInfo(text).isAbsolute()) return QUrl::fromLocalFile(text);
  return QUrl::fromUserInput(text);
}

}  // namespace

TestBrowserWidget::TestBrowserWidget(BrowserPanel& panel, QWidget* parent, bool engineCanStart)
    : QFrame(parent),
      panel_(panel),
      closeButton_(new QPushButton(QStringLiteral("Close Test Browser"), this)),
      loadingLabel_(PlainLabel(QStringLiteral("Loading the table\u2026"), *this)),
      engineCanStart_(engineCanStart) {
  setObjectName(QStringLiteral("BrowserPanel"));
  Describe(*this, "Test browser", "The HTML table as a web page shows it");
  setFrameShape(QFrame::Panel);
  setFrameShadow(QFrame::Raised);
  setAutoFillBackground(true);
  setGeometry(0, 0, 561, 705);

  auto* label = PlainLabel(QStringLiteral("Test Browser"), *this);
  label->setObjectName(QStringLiteral("TestBrowserLabel"));
  QFont bold = label->font();
  bold.setBold(true);
  label->setFont(bold);
  label->setGeometry(8, 6, 200, 20);

  loadingLabel_->setObjectName(QStringLiteral("TestBrowserLoadingLabel"));
  loadingLabel_->setAlignment(Qt::AlignCenter);
  loadingLabel_->setGeometry(kViewPlace);
  loadingLabel_->hide();

  closeButton_->setObjectName(QStringLiteral("CloseBrowserButton"));
  closeButton_->setGeometry(8, 632, 161, 29);

  panel_.SetObserver([this] { Refresh(); });
  Refresh();
}

QRect TestBrowserWidget::ViewPlace() const {
  return {kViewPlace.left(), kViewPlace.top(), width() - 2 * kViewPlace.left(),
          height() - kViewPlace.top() - kViewBottomMargin};
}

void TestBrowserWidget::resizeEvent(QResizeEvent* event) {
  QFrame::resizeEvent(event);
  const QRect view = ViewPlace();
  loadingLabel_->setGeometry(view);
  if (webView_ != nullptr) webView_->setGeometry(view);
  if (plainView_ != nullptr) plainView_->setGeometry(view.adjusted(0, kNoteHeight, 0, 0));
  if (plainNote_ != nullptr)
    plainNote_->setGeometry(view.left(), view.top(), view.width(), kNoteHeight);
  closeButton_->move(closeButton_->x(), height() - kCloseButtonFromBottom);
}

TestBrowserWidget::~TestBrowserWidget() {
  panel_.SetObserver({});
}

QWebEngineView& TestBrowserWidget::EnsureWebView() {
  if (webView_ == nullptr) {
    // It shows the table's file and nothing else: no link, refresh or frame
    // of the page takes it anywhere.
    webView_ = MakeWebView(this, "WebBrowser1", WebViewReach::LocalFile);
    // The table is a static page; nothing a name holds may run in it.
    webView_->settings()->setAttribute(QWebEngineSettings::JavascriptEnabled, false);
    webView_->setGeometry(ViewPlace());
    connect(webView_, &QWebEngineView::loadFinished, this, &TestBrowserWidget::OnLoadFinished);
  }
  return *webView_;
}

QTextBrowser& TestBrowserWidget::EnsurePlainView() {
  if (plainView_ == nullptr) {
    plainView_ = new PlainTableView(this);
    plainView_->setObjectName(QStringLiteral("PlainTableView"));
    Describe(*plainView_, "HTML table", "The HTML table in a plain view");
    plainView_->setOpenLinks(false);
    // A table of thousands of rows is laid out once, not a second time when
    // the scroll bar it needs takes its width away.
    plainView_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    plainView_->setGeometry(ViewPlace().adjusted(0, kNoteHeight, 0, 0));
    auto* note = PlainLabel(
        QStringLiteral("A plain view: the web engine does not run as root with its sandbox on."),
        *this);
    note->setObjectName(QStringLiteral("PlainTableNote"));
    note->setGeometry(ViewPlace().left(), ViewPlace().top(), ViewPlace().width(), kNoteHeight);
    plainNote_ = note;
    note->show();
    plainView_->show();
  }
  return *plainView_;
}

void TestBrowserWidget::PrepareWebView() {
  if (!engineCanStart_ || prepareAsked_ || webView_ != nullptr) return;
  prepareAsked_ = true;
  // After the pending events, so that the list just made is drawn first.
  QTimer::singleShot(kPrepareDelayMs, this, [this] {
    if (webView_ != nullptr) return;
    // The engine's start holds the window up for most of a second.
    const BusyCursor busy;
    EnsureWebView().setUrl(QUrl(QStringLiteral("about:blank")));
  });
}

void TestBrowserWidget::OnLoadFinished() {
  if (shownOpenCount_ == 0) return;  // the engine's first, empty page
  loading_.reset();
  loadingLabel_->hide();
  webView_->show();
}

void TestBrowserWidget::Refresh() {
  if (panel_.OpenCount() != shownOpenCount_) {
    shownOpenCount_ = panel_.OpenCount();
    Open(AddressUrl(panel_.Address()));
  }
  setVisible(panel_.Visible());
  if (panel_.Visible()) raise();
}

void TestBrowserWidget::Open(const QUrl& address) {
  if (!engineCanStart_) {
    const BusyCursor busy;
    QTextBrowser& view = EnsurePlainView();
    // The same file may hold a new table.
    if (view.source() == address) {
      view.reload();
    } else {
      view.setSource(address);
    }
    return;
  }
  QWebEngineView& view = EnsureWebView();
  view.hide();
  loadingLabel_->show();
  if (!loading_) loading_.emplace(Qt::BusyCursor);
  LoadLocalFile(view, address);
}

}  // namespace quorvex
