#include "ui/web_view_window.h"

#include <QOpenGLContext>
#include <QOpenGLWidget>
#include <QString>

#include "ui/web_view.h"

namespace quorvex {

void ReadyWindowForWebViews(QWidget& window) {
  if (!BrowserEngineCanStart()) return;
  // Where OpenGL cannot draw (the offscreen platform of the tests), a web
  // view draws without it and the window keeps its native window.
  QOpenGLContext probe;
  if (!probe.create()) return;
  auto* surface = new QOpenGLWidget(&window);
  surface->setObjectName(QStringLiteral("WebViewSurface"));
  surface->setFocusPolicy(Qt::NoFocus);
  surface->hide();
}

}  // namespace quorvex
