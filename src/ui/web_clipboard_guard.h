#pragma once

#include <QClipboard>
#include <QMimeData>
#include <QObject>
#include <QPointer>
#include <array>
#include <memory>

class QWebEngineView;
class QWidget;

namespace quorvex {

// The clipboard as the web views of the program leave it: no page writes it.
//
// The user's own copy from a web view (Ctrl+C, Ctrl+X and the other keys of
// Copy and Cut, and the view's menu) is made here: the selected text, as
// plain text, never the engine's copy, which a page's script could change.
//
// Behind the script every page gets (ProgramWebPage), the clipboard is
// watched: while the keyboard focus is, or was last, in a view whose pages
// run scripts, any change of the clipboard that this program made and this
// guard did not (that is, a write of the engine on a page's behalf, the
// user's copies all coming through here) is undone, and the clipboard gets
// back what it held. Another program's copy stands. (The program's own
// copies are made where the focus is, on other controls. A write the engine
// makes after the focus went on to another control of the window is left to
// the page script; the views that run scripts cover the window.)
class WebClipboardGuard : public QObject {
  Q_OBJECT

 public:
  // Starts watching the clipboard and the keys of every web view, once; the
  // first web view made starts it.
  static void Start();

  // The selection of `view` onto the clipboard as plain text; nothing when
  // nothing is selected. Cut takes the selection out of an editable field too.
  static void Copy(QWebEngineView& view);
  static void Cut(QWebEngineView& view);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  explicit WebClipboardGuard(QObject* parent);
  static WebClipboardGuard& Instance();

  void FocusChanged(QWidget* now);
  void ClipboardChanged(QClipboard::Mode mode);
  bool Guarding() const;
  void Keep(QClipboard::Mode mode);
  void Restore(QClipboard::Mode mode);
  void WriteText(const QString& text);

  QPointer<QWidget> lastFocus_;
  bool writing_ = false;
  // What the clipboard and the selection held when the guard last saw them
  // as they should be; null for empty.
  std::array<std::unique_ptr<QMimeData>, 2> kept_;
};

// The web view `widget` is part of (its focus proxy, say), or null.
QWebEngineView* WebViewOf(QObject* widget);

}  // namespace quorvex
