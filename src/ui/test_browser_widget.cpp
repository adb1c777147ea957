#include "ui/test_browser_widget.h"

#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QString>
#include <QUrl>
#include <QWebEngineView>

namespace quorvex {
namespace {

// A local file path or a web address, as the logic gives it.
QUrl AddressUrl(const std::string& address) {
  const QString text = QString::fromStdString(address);
  if (QFileInfo(text).isAbsolute()) return QUrl::fromLocalFile(text);
  return QUrl::fromUserInput(text);
}

}  // namespace

TestBrowserWidget::TestBrowserWidget(BrowserPanel& panel, QWidget* parent)
    : QFrame(parent),
      panel_(panel),
      closeButton_(new QPushButton(QStringLiteral("Close Test Browser"), this)) {
  setObjectName(QStringLiteral("BrowserPanel"));
  setAccessibleName(QStringLiteral("BrowserPanel"));
  setFrameShape(QFrame::Panel);
  setFrameShadow(QFrame::Raised);
  setAutoFillBackground(true);
  setGeometry(0, 0, 561, 705);

  auto* label = new QLabel(QStringLiteral("Test Browser"), this);
  label->setObjectName(QStringLiteral("TestBrowserLabel"));
  QFont bold = label->font();
  bold.setBold(true);
  label->setFont(bold);
  label->setGeometry(8, 6, 200, 20);

  closeButton_->setObjectName(QStringLiteral("CloseBrowserButton"));
  closeButton_->setAccessibleName(QStringLiteral("CloseBrowserButton"));
  closeButton_->setGeometry(8, 632, 161, 29);

  panel_.SetObserver([this] { Refresh(); });
  Refresh();
}

TestBrowserWidget::~TestBrowserWidget() {
  panel_.SetObserver({});
}

QWebEngineView& TestBrowserWidget::EnsureWebView() {
  if (webView_ == nullptr) {
    webView_ = new QWebEngineView(this);
    webView_->setObjectName(QStringLiteral("WebBrowser1"));
    webView_->setAccessibleName(QStringLiteral("WebBrowser1"));
    webView_->setGeometry(8, 32, 545, 585);
    webView_->show();
  }
  return *webView_;
}

void TestBrowserWidget::Refresh() {
  if (panel_.OpenCount() != shownOpenCount_) {
    shownOpenCount_ = panel_.OpenCount();
    EnsureWebView().load(AddressUrl(panel_.Address()));
  }
  setVisible(panel_.Visible());
  if (panel_.Visible()) raise();
}

}  // namespace quorvex
