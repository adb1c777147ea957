/*
 * Makes the user's copies from web views itself and rolls back the engine's writes, with both
 * paths meeting in the snapshot kept_. Copy and Cut, from the key filter or a caller, pass through
 * WriteText, which writes and then renews the snapshot. The clipboard's change signal leads to
 * ClipboardChanged, which either takes the new data into the snapshot or puts the old data back.
 * Guarding, read from the last focus, decides whether that second path acts, and writing_ keeps
 * the guard from answering its own writes.
 */
#include "ui/web_clipboard_guard.h"

#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMimeData>
#include <QScopedValueRollback>
#include <QWebEnginePage>
#include <QWebEngineSettings>
#include <QWebEngineView>
#include <QWidget>

namespace quorvex {
namespace {

std::size_t Slot(QClipboard::Mode mode) {
  return mode == QClipboard::Selection ? 1 : 0;
}

std::unique_ptr<QMimeData> CopyOf(const QMimeData* data) {
  // Null and data without formats both become null, the one form of empty that Restore turns into
  // a clear.
  if (data == nullptr || data->formats().isEmpty()) return nullptr;
  auto copy = std::make_unique<QMimeData>();
  for (const QString& format : data->formats()) copy->setData(format, data->data(format));
  if (data->hasImage()) copy->setImageData(data->imageData());
  if (data->hasColor()) copy->setColorData(data->colorData());
  return copy;
}

bool SameData(const QMimeData* a, const QMimeData* b) {
  const bool aEmpty = a == nullptr || a->formats().isEmpty();
  const bool bEmpty = b == nullptr || b->formats().isEmpty();
  if (aEmpty || bEmpty) return aEmpty == bEmpty;
  if (a->formats() != b->formats()) return false;
  for (const QString& format : a->formats()) {
    if (a->data(format) != b->data(format)) return false;
  }
  return true;
}

// Data another program put on the clipboard: the platform brings it in as
// its own kind of QMimeData (QInternalMimeData), and this program owns no copy.
bool IsOtherPrograms(const QClipboard& clipboard, QClipboard::Mode mode) {
  const bool owned =
      mode == QClipboard::Selection ? clipboard.ownsSelection() : clipboard.ownsClipboard();
  if (owned) return false;
  const QMimeData* data = clipboard.mimeData(mode);
  return data == nullptr || data->inherits("QInternalMimeData");
}

bool RunsScripts(const QWebEngineView& view) {
  return view.settings()->testAttribute(QWebEngineSettings::JavascriptEnabled);
}

std::array<QClipboard::Mode, 2> Modes() {
  return {QClipboard::Clipboard, QClipboard::Selection};
}

bool Supports(const QClipboard& clipboard, QClipboard::Mode mode) {
  return mode == QClipboard::Clipboard || clipboard.supportsSelection();
}

}  // namespace

QWebEngineView* WebViewOf(QObject* widget) {
  for (QObject* at = widget; at != nullptr; at = at->parent()) {
    if (auto* view = qobject_cast<QWebEngineView*>(at)) return view;
    // The climb ends at a window, as a menu or dialog can have a view for its parent without being
    // part of its page. The view test comes first, so a view that is itself a window still counts.
    if (at->isWidgetType() && static_cast<QWidget*>(at)->isWindow()) return nullptr;
  }
  return nullptr;
}

WebClipboardGuard::WebClipboardGuard(QObject* parent) : QObject(parent) {
  QClipboard* clipboard = QGuiApplication::clipboard();
  connect(clipboard, &QClipboard::changed, this,
          [this](QClipboard::Mode mode) { ClipboardChanged(mode); });
  connect(qApp, &QApplication::focusChanged, this,
          [this](QWidget* /*old*/, QWidget* now) { FocusChanged(now); });
  qApp->installEventFilter(this);
  // focusChanged tells only of later moves; a view that already has the focus would otherwise go
  // unnoticed until the next one.
  FocusChanged(QApplication::focusWidget());
}

WebClipboardGuard& WebClipboardGuard::Instance() {
  // The application object owns the guard and deletes it. The QPointer then reads null, so a later
  // call makes a new guard instead of following a dead pointer.
  static QPointer<WebClipboardGuard> guard;
  if (guard == nullptr) guard = new WebClipboardGuard(qApp);
  return *guard;
}

void WebClipboardGuard::Start() {
  Instance();
}

void WebClipboardGuard::Copy(QWebEngineView& view) {
  const QString text = view.page()->selectedText();
  if (!text.isEmpty()) Instance().WriteText(text);
}

void WebClipboardGuard::Cut(QWebEngineView& view) {
  Copy(view);
  // The engine takes the selection out of the field; what it puts on the
  // clipboard is undone where pages run scripts.
  view.page()->triggerAction(QWebEnginePage::Cut);
}

void WebClipboardGuard::WriteText(const QString& text) {
  QClipboard& clipboard = *QGuiApplication::clipboard();
  {
    // A change signal sent during setText finds writing_ set and is passed over. The snapshot is
    // renewed only afterwards, so that later changes are compared with the new text and not with
    // the one it replaced.
    const QScopedValueRollback<bool> mine(writing_, true);
    clipboard.setText(text, QClipboard::Clipboard);
  }
  Keep(QClipboard::Clipboard);
}

bool WebClipboardGuard::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return false;
  auto* key = static_cast<QKeyEvent*>(event);
  const bool copy = key->matches(QKeySequence::Copy);
  const bool cut = key->matches(QKeySequence::Cut);
  if (!copy && !cut) return false;
  QWebEngineView* view = WebViewOf(watched);
  if (view == nullptr) return false;
  if (cut) {
    Cut(*view);
  } else {
    Copy(*view);
  }
  // Swallowing the key keeps the engine from making its own copy. This holds with nothing selected
  // too, when Copy leaves the clipboard as it was.
  return true;
}

bool WebClipboardGuard::Guarding() const {
  const QWebEngineView* view = WebViewOf(lastFocus_);
  return view != nullptr && RunsScripts(*view);
}

void WebClipboardGuard::FocusChanged(QWidget* now) {
  if (now == nullptr) return;  // the window went to the back: the last focus counts
  // Asked before lastFocus_ moves, because Guarding reads it. The snapshot is taken only on the
  // step from unguarded to guarded: a move from one script-running view to another must not accept
  // whatever the first left on the clipboard.
  const bool was = Guarding();
  lastFocus_ = now;
  if (!was && Guarding()) {
    for (QClipboard::Mode mode : Modes()) Keep(mode);
  }
}

void WebClipboardGuard::Keep(QClipboard::Mode mode) {
  const QClipboard& clipboard = *QGuiApplication::clipboard();
  if (!Supports(clipboard, mode)) return;
  kept_[Slot(mode)] = CopyOf(clipboard.mimeData(mode));
}

void WebClipboardGuard::ClipboardChanged(QClipboard::Mode mode) {
  if (writing_ || !Guarding()) return;
  const QClipboard& clipboard = *QGuiApplication::clipboard();
  if (!Supports(clipboard, mode)) return;
  if (IsOtherPrograms(clipboard, mode)) {
    Keep(mode);
    return;
  }
  // Equal contents need no restoring. This also ends the matter if the signal of the guard's own
  // write comes after writing_ has dropped.
  if (SameData(clipboard.mimeData(mode), kept_[Slot(mode)].get())) return;
  Restore(mode);
}

void WebClipboardGuard::Restore(QClipboard::Mode mode) {
  QClipboard& clipboard = *QGuiApplication::clipboard();
  const QScopedValueRollback<bool> mine(writing_, true);
  // setMimeData takes ownership of what it is given, so the clipboard gets a second copy and kept_
  // still has its own for the next restore.
  std::unique_ptr<QMimeData> kept = CopyOf(kept_[Slot(mode)].get());
  if (kept == nullptr) {
    clipboard.clear(mode);
  } else {
    clipboard.setMimeData(kept.release(), mode);
  }
}

}  // namespace quorvex
