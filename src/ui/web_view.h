#pragma once

class QWebEnginePage;
class QWebEngineView;
class QWidget;

namespace quorvex {

// Whether the browser engine can start in this process: not as root, unless
// the environment turned its sandbox off.
bool BrowserEngineCanStart();

// A web view for the program's browser panels, named `name`. Its pages reach
// nothing of the program: no web channel, no local files from remote pages,
// no remote pages from local files, no windows opened by scripts.
// With `page`, the view shows that page (made with the view as its parent).
QWebEngineView* MakeWebView(QWidget* parent, const char* name, QWebEnginePage* page = nullptr);

}  // namespace quorvex
