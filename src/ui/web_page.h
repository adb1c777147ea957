#pragma once

#include <QStringList>
#include <QUrl>
#include <QWebEnginePage>

namespace quorvex {

// What the frames of a web view may show.
enum class WebViewReach {
  // http and https addresses that name a host: the pages of the web.
  Web,
  // The one local file the view was last given (the test browser's table).
  LocalFile,
};

// Whether `address` is an http or https address that names a host.
bool IsWebAddress(const QUrl& address);

// The page of every web view of the program. Every frame of it, the main one
// and each frame inside, goes only where its reach allows (and to the empty
// about:blank and about:srcdoc documents frames start with): whatever a link,
// a script, a form, a redirect or a refresh asks for, no other address is
// opened, and none is handed to another program. Pages are given no file of
// the user's (a file chooser answers with none), and they cannot write the
// clipboard: a script put into every frame as it is created refuses
// document.execCommand('copy'/'cut') and navigator.clipboard's writes, and
// stops the copy and cut events before a page's own handlers see them
// (WebClipboardGuard is the line behind it).
class ProgramWebPage : public QWebEnginePage {
  Q_OBJECT

 public:
  ProgramWebPage(WebViewReach reach, QObject* parent);

  WebViewReach Reach() const { return reach_; }
  // The file a LocalFile page may show from now on (only in its main frame).
  void SetLocalFile(const QUrl& file) { localFile_ = file; }
  // Whether a frame of this page may go to `address`.
  bool MayShow(const QUrl& address, bool isMainFrame) const;

  // The name of the clipboard script among the page's scripts.
  static QString ClipboardScriptName();

 protected:
  bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override;
  QStringList chooseFiles(FileSelectionMode mode, const QStringList& oldFiles,
                          const QStringList& acceptedMimeTypes) override;

 private:
  WebViewReach reach_;
  QUrl localFile_;
};

}  // namespace quorvex
