#pragma once

#include <QFrame>

#include <optional>

#include "controls/browser_panel.h"
#include "ui/busy_cursor.h"
#include "ui/web_view.h"

class QLabel;
class QTextBrowser;
class QUrl;
class QPushButton;
class QWebEngineView;

namespace quorvex {

// The test browser panel: the label "Test Browser", a web view and the button
// "Close Test Browser". Start-up and Make List never pay for the browser engine:
// the web view is created when the window is idle after a list has been made
// (PrepareWebView), or at the latest when the panel first opens an address.
// Every open request loads the address again, even the same file; until the
// page has loaded, the panel says that it is loading instead of showing a blank page.
//
// The browser engine will not start as root with its sandbox on, and ends the
// whole program when asked to. The program never turns the sandbox off itself,
// so there the panel shows the table in a plain HTML view of its own and says why.
class TestBrowserWidget : public QFrame {
  Q_OBJECT

 public:
  TestBrowserWidget(BrowserPanel& panel, QWidget* parent = nullptr,
                    bool engineCanStart = BrowserEngineCanStart());
  ~TestBrowserWidget() override;

  // Null until the web view was prepared or the panel first opened an address.
  QWebEngineView* WebView() const { return webView_; }
  // The plain view used where the engine cannot start; null elsewhere.
  QTextBrowser* PlainView() const { return plainView_; }
  QPushButton& CloseButton() { return *closeButton_; }

  // Starts the browser engine once the window is idle, so that the first
  // table shows without waiting for it.
  void PrepareWebView();

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  // The web view's place at the panel's present size.
  QRect ViewPlace() const;
  void Refresh();
  void Open(const QUrl& address);
  QWebEngineView& EnsureWebView();
  QTextBrowser& EnsurePlainView();
  void OnLoadFinished();

  BrowserPanel& panel_;
  QPushButton* closeButton_;
  QLabel* loadingLabel_;
  QWebEngineView* webView_ = nullptr;
  QTextBrowser* plainView_ = nullptr;
  QLabel* plainNote_ = nullptr;
  bool engineCanStart_;
  int shownOpenCount_ = 0;
  bool prepareAsked_ = false;
  // The busy arrow while the engine loads a table.
  std::optional<BusyCursor> loading_;
};

}  // namespace quorvex
