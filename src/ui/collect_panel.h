#pragma once

#include <QPointer>
#include <QString>
#include <QUrl>
#include <functional>
#include <string>
#include <utility>

#include "controls/desktop.h"
#include "controls/page_editor.h"
#include "ui/full_panel.h"
#include "ui/status_line.h"
#include "web/page_collection.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QTimer;
class QToolButton;
class QWebEngineView;

namespace quorvex {

// The Collect Pages panel over the window: a browser for the forum's index
// pages (an address box for http and https addresses, back and forward) that
// adds the page in sight to the page editor, as the text a copy of the whole
// page would give, or adds it and follows its next-page link for N pages more,
// pausing between pages, with a progress bar and Stop. The status line says
// what each page added and why a run ended.
class CollectPanel : public FullPanel {
  Q_OBJECT

 public:
  CollectPanel(PageEditor& editor, Desktop& desktop, QWidget* parent = nullptr,
               bool engineCanStart = true);

  // The next-page words and the pause of the settings file.
  void SetSettings(CollectSettings settings) { settings_ = std::move(settings); }

  // Shows the panel over the window, the address box ready for typing.
  void Open();
  // Opens an address as the address box and "Go" do: an http or https
  // address, written as a browser's address bar takes it.
  void OpenAddress(const QString& text);
  // "Add This Page", and "Add This and the Next N Pages" (N = `following`;
  // 0 is the page alone).
  void AddThisPage();
  void AddThisAndNext(int following);
  void StopCollecting();
  bool Collecting() const { return collector_.Running(); }

  void SetPauseMilliseconds(int milliseconds) { settings_.pauseMilliseconds = milliseconds; }

  // Null until the panel first opened an address, and where the engine cannot start.
  QWebEngineView* WebView() const { return webView_; }
  QLabel& Status() { return *status_; }
  QProgressBar& Progress() { return *progress_; }

 signals:
  // A run (or one added page) has ended; the status line says how.
  void collectingEnded();

 protected:
  void hideEvent(QHideEvent* event) override;

 private:
  QWidget* BuildAddressRow();
  QWidget* BuildCollectRow();
  void BuildNoEngineNote();
  QWebEngineView& EnsureWebView();
  void TakePage();
  void PageTaken(const QUrl& address, const QString& text, const QString& html);
  void LoadNext();
  void LoadFinished(bool ok);
  void Show(const PageCollector::Step& step);
  void ShowRunning(bool running);
  void ShowStatus(const QString& text);
  void UpdateNextCaption();
  void Run(const std::function<void()>& handler);

  Desktop& desktop_;
  CollectSettings settings_;
  PageCollector collector_;
  bool engineCanStart_;
  // Each run has a number, so that an answer of the engine for a run that
  // ended (or for the one before) is left alone.
  int run_ = 0;
  bool loading_ = false;
  bool awaitingLoad_ = false;
  QString nextAddress_;
  QLineEdit* address_ = nullptr;
  QToolButton* back_ = nullptr;
  QToolButton* forward_ = nullptr;
  QPushButton* go_ = nullptr;
  QPushButton* addThis_ = nullptr;
  QPushButton* addNext_ = nullptr;
  QSpinBox* following_ = nullptr;
  QPushButton* stop_ = nullptr;
  QProgressBar* progress_ = nullptr;
  StatusLine* status_ = nullptr;
  // The control that started the run, where the focus goes back when it ends.
  QPointer<QWidget> runStartedFrom_;
  QWidget* viewArea_ = nullptr;
  QWebEngineView* webView_ = nullptr;
  QTimer* pause_ = nullptr;
};

// Whether the collecting browser opens `address`: http and https only.
bool IsCollectableAddress(const QUrl& address);

}  // namespace quorvex
