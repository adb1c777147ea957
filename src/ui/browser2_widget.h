#pragma once

#include <QFrame>

#include "web/web_logic.h"

class QComboBox;
class QPlainTextEdit;
class QPushButton;
class QToolButton;
class QWebEngineView;

namespace quorvex {

// The all-data screen's browser panel (Browser2Panel): the address box with
// its list, "Go", the back and forward arrows, the web view and "Expand" and
// "Close". It draws the panel's model and carries out its requests; every
// click goes to the web logic. The web view is made when the panel first
// opens an address, so nothing pays for the browser engine before.
class Browser2Widget : public QFrame {
  Q_OBJECT

 public:
  Browser2Widget(WebLogic& logic, Desktop& desktop, QWidget* parent = nullptr,
                 bool engineCanStart = true);
  ~Browser2Widget() override;

  // Null until the panel first opened an address.
  QWebEngineView* WebView() const { return webView_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void BuildAddressRow();
  void BuildButtons();
  QPushButton* AddButton(const char* name, const char* caption, std::function<void()> handler);
  void Show(Browser2Panel::Change change);
  void ShowAddressBox();
  void ShowWidth();
  void OpenAddress();
  void PlaceChildren();
  QWebEngineView& EnsureWebView();

  WebLogic& logic_;
  Desktop& desktop_;
  bool engineCanStart_;
  QComboBox* urlEditBox_ = nullptr;
  QToolButton* back_ = nullptr;
  QToolButton* forward_ = nullptr;
  QPushButton* go_ = nullptr;
  QPushButton* expand_ = nullptr;
  QPushButton* close_ = nullptr;
  QWebEngineView* webView_ = nullptr;
  QPlainTextEdit* noEngine_ = nullptr;
};

}  // namespace quorvex
