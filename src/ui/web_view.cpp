#include "ui/web_view.h"

#include <unistd.h>

#include <QString>
#include <QWebEnginePage>
#include <QWebEngineSettings>
#include <QWebEngineView>
#include <QtGlobal>

#include "ui/accessible.h"

namespace quorvex {

bool BrowserEngineCanStart() {
  if (::geteuid() != 0) return true;
  if (qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX")) return true;
  return qgetenv("QTWEBENGINE_CHROMIUM_FLAGS").contains("--no-sandbox");
}

QWebEngineView* MakeWebView(QWidget* parent, const char* name, QWebEnginePage* page) {
  auto* view = new QWebEngineView(parent);
  if (page != nullptr) {
    page->setParent(view);
    view->setPage(page);
  }
  view->setObjectName(QString::fromLatin1(name));
  Describe(*view, "Web page", "The page the address names");
  QWebEngineSettings& settings = *view->settings();
  settings.setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
  settings.setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, false);
  settings.setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, false);
  settings.setAttribute(QWebEngineSettings::JavascriptCanAccessClipboard, false);
  settings.setAttribute(QWebEngineSettings::AllowRunningInsecureContent, false);
  return view;
}

}  // namespace quorvex
