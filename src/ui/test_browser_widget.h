#pragma once

#include <QFrame>

#include "web/browser_panel.h"

class QPushButton;
class QWebEngineView;

namespace quorvex {

// The test browser panel: the label "Test Browser", a web view and the button
// "Close Test Browser". The web view is created the first time the panel opens
// an address, so start-up and Make List never pay for the browser engine. Every
// open request loads the address again, even the same file.
class TestBrowserWidget : public QFrame {
  Q_OBJECT

 public:
  TestBrowserWidget(BrowserPanel& panel, QWidget* parent = nullptr);
  ~TestBrowserWidget() override;

  // Null until the panel first opened an address.
  QWebEngineView* WebView() const { return webView_; }
  QPushButton& CloseButton() { return *closeButton_; }

 private:
  void Refresh();
  QWebEngineView& EnsureWebView();

  BrowserPanel& panel_;
  QPushButton* closeButton_;
  QWebEngineView* webView_ = nullptr;
  int shownOpenCount_ = 0;
};

}  // namespace quorvex
