#include "ui/web_view.h"

#include <unistd.h>

#include <QAction>
#include <QMenu>
#include <QPoint>
#include <QString>
#include <QUrl>
#include <QWebEngineContextMenuRequest>
#include <QWebEnginePage>
#include <QWebEngineSettings>
#include <QWebEngineView>
#include <QtGlobal>

#include "ui/accessible.h"
#include "ui/web_clipboard_guard.h"

namespace quorvex {
namespace {

void HoldSettings(QWebEngineSettings& settings) {
  settings.setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
  settings.setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, false);
  settings.setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, false);
  settings.setAttribute(QWebEngineSettings::JavascriptCanAccessClipboard, false);
  settings.setAttribute(QWebEngineSettings::JavascriptCanPaste, false);
  settings.setAttribute(QWebEngineSettings::AllowRunningInsecureContent, false);
  // The viewer would show a PDF in frames of its own scheme, which no frame may show.
  settings.setAttribute(QWebEngineSettings::PdfViewerEnabled, false);
  // A link to mailto: or any scheme the engine does not open itself would go
  // to the desktop's handler; the page refuses them too, in every frame.
  settings.setUnknownUrlSchemePolicy(QWebEngineSettings::DisallowUnknownUrlSchemes);
}

// The view's menu: what a reader of a page needs, with the copies made by the
// clipboard guard, not by the engine.
void ShowMenu(QWebEngineView& view, const QPoint& at) {
  auto* menu = new QMenu(&view);
  menu->setObjectName(QStringLiteral("WebViewMenu"));
  menu->setAttribute(Qt::WA_DeleteOnClose);
  const QWebEngineContextMenuRequest* request = view.lastContextMenuRequest();
  const bool editable = request != nullptr && request->isContentEditable();
  const bool selected = view.page()->hasSelection();
  for (QWebEnginePage::WebAction action :
       {QWebEnginePage::Back, QWebEnginePage::Forward, QWebEnginePage::Reload}) {
    menu->addAction(view.pageAction(action));
  }
  menu->addSeparator();
  if (editable) {
    menu->addAction(QStringLiteral("Cut"), &view, [&view] { WebClipboardGuard::Cut(view); })
        ->setEnabled(selected);
  }
  menu->addAction(QStringLiteral("Copy"), &view, [&view] { WebClipboardGuard::Copy(view); })
      ->setEnabled(selected);
  if (editable) menu->addAction(view.pageAction(QWebEnginePage::Paste));
  menu->addAction(view.pageAction(QWebEnginePage::SelectAll));
  menu->popup(view.mapToGlobal(at));
}

}  // namespace

bool BrowserEngineCanStart() {
  if (::geteuid() != 0) return true;
  if (qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX")) return true;
  return qgetenv("QTWEBENGINE_CHROMIUM_FLAGS").contains("--no-sandbox");
}

QWebEngineView* MakeWebView(QWidget* parent, const char* name, WebViewReach reach) {
  auto* view = new QWebEngineView(parent);
  view->setPage(new ProgramWebPage(reach, view));
  view->setObjectName(QString::fromLatin1(name));
  Describe(*view, "Web page", "The page the address names");
  HoldSettings(*view->settings());
  view->setContextMenuPolicy(Qt::CustomContextMenu);
  QObject::connect(view, &QWidget::customContextMenuRequested, view,
                   [view](const QPoint& at) { ShowMenu(*view, at); });
  WebClipboardGuard::Start();
  return view;
}

void LoadLocalFile(QWebEngineView& view, const QUrl& file) {
  if (auto* page = qobject_cast<ProgramWebPage*>(view.page())) page->SetLocalFile(file);
  view.load(file);
}

}  // namespace quorvex
