#pragma once

#include "ui/web_page.h"

class QUrl;
class QWebEngineView;
class QWidget;

namespace quorvex {

// Whether the browser engine can start in this process: not as root, unless
// the environment turned its sandbox off.
bool BrowserEngineCanStart();

// A web view for the program's browser panels, named `name`: every web view
// of the program is made here. Its page is a ProgramWebPage of the given
// reach: every frame is held to it, nothing is handed to another program
// (no address of any scheme goes to the desktop's handlers), and pages cannot
// write the clipboard (WebClipboardGuard). Its pages reach nothing of the
// program either: no web channel, no local files from remote pages, no remote
// pages from local files, no windows opened by scripts, no PDF viewer. Its
// menu has Back, Forward, Reload, Copy (the selected text, as plain text),
// Cut and Paste in a field, and Select All.
QWebEngineView* MakeWebView(QWidget* parent, const char* name,
                            WebViewReach reach = WebViewReach::Web);

// Shows `file` in a view made with WebViewReach::LocalFile: the one address
// its frames may show from now on.
void LoadLocalFile(QWebEngineView& view, const QUrl& file);

}  // namespace quorvex
