/*
 * Holds each page to the addresses its reach allows and shuts the clipboard to its scripts. The
 * constructor adds the clipboard script before anyone can load an address into the page. From then
 * on the engine asks acceptNavigationRequest about navigations, and MayShow answers from the reach
 * and, for a local page, from the file set last. That file must therefore be set before it is
 * loaded, or its own navigation is refused.
 */
#include "ui/web_page.h"

#include <QString>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>

namespace quorvex {
namespace {

// Put into every frame of every page as its document is created, before any
// script of the page runs: the page cannot reach the originals it replaces,
// and the replacements cannot be changed. The functions it calls later are
// taken now, so that a page that changes String or Event afterwards changes
// nothing here.
constexpr char kClipboardScript[] = R"js(
(() => {
  'use strict';
  const callOf = (f) => Function.prototype.call.bind(f);
  const toText = String;
  const lower = callOf(String.prototype.toLowerCase);
  const runCommand = callOf(Document.prototype.execCommand);
  const stopNow = callOf(Event.prototype.stopImmediatePropagation);
  const lock = (object, name, value) => Object.defineProperty(object, name,
      {value: value, writable: false, enumerable: true, configurable: false});
  lock(Document.prototype, 'execCommand', function execCommand(command, showUI, value) {
    const name = toText(command);
    const word = lower(name);
    if (word === 'copy' || word === 'cut') return false;
    return runCommand(this, name, showUI, value);
  });
  if (typeof Clipboard === 'function') {
    for (const name of ['write', 'writeText']) {
      lock(Clipboard.prototype, name, function () {
        return Promise.reject(new DOMException('The clipboard is closed to pages.',
                                               'NotAllowedError'));
      });
    }
  }
  for (const type of ['copy', 'cut']) addEventListener(type, (event) => stopNow(event), true);
})();
)js";

// Only scheme and path are compared, so about:blank#top counts as empty too.
bool IsEmptyDocument(const QUrl& address) {
  return address.scheme() == QLatin1String("about") &&
         (address.path() == QLatin1String("blank") || address.path() == QLatin1String("srcdoc"));
}

QWebEngineScript ClipboardScript() {
  QWebEngineScript script;
  script.setName(ProgramWebPage::ClipboardScriptName());
  // The script turns the command into text once and uses that text for both the test and the call.
  // "COPY" is lowered to "copy" and refused, and an object cannot read as one word when tested and
  // another when run.
  script.setSourceCode(QString::fromLatin1(kClipboardScript));
  script.setInjectionPoint(QWebEngineScript::DocumentCreation);
  // Each script world has its own prototypes, so locks set in any world but the page's would not
  // bind the page.
  script.setWorldId(QWebEngineScript::MainWorld);
  script.setRunsOnSubFrames(true);
  return script;
}

}  // namespace

bool IsWebAddress(const QUrl& address) {
  const QString scheme = address.scheme();
  return address.isValid() && !address.host().isEmpty() &&
         (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}

ProgramWebPage::ProgramWebPage(WebViewReach reach, QObject* parent)
    : QWebEnginePage(parent), reach_(reach) {
  scripts().insert(ClipboardScript());
}

QString ProgramWebPage::ClipboardScriptName() {
  return QStringLiteral("quorvex-clipboard");
}

bool ProgramWebPage::MayShow(const QUrl& address, bool isMainFrame) const {
  if (IsEmptyDocument(address)) return true;
  switch (reach_) {
    case WebViewReach::Web:
      return IsWebAddress(address);
    case WebViewReach::LocalFile:
      // Fragments are dropped on both sides, so a jump from table.html to table.html#row5 is
      // allowed, while another query makes another address. Until a file is set, nothing but the
      // empty documents passes.
      return isMainFrame && address.isLocalFile() && !localFile_.isEmpty() &&
             address.adjusted(QUrl::RemoveFragment) == localFile_.adjusted(QUrl::RemoveFragment);
  }
  return false;
}

bool ProgramWebPage::acceptNavigationRequest(const QUrl& url, NavigationType /*type*/,
                                             bool isMainFrame) {
  return MayShow(url, isMainFrame);
}

QStringList ProgramWebPage::chooseFiles(FileSelectionMode /*mode*/, const QStringList& /*oldFiles*/,
                                        const QStringList& /*acceptedMimeTypes*/) {
  // An empty list is what the engine gets when a chooser is cancelled.
  return {};
}

}  // namespace quorvex
