#include "ui/plain_table_view.h"

#include <QByteArray>
#include <QFile>
#include <QTextDocument>
#include <QUrl>

namespace quorvex {
namespace {

// What may follow the "<" of a tag, an end tag, a comment or a declaration.
bool StartsMarkup(QChar next) {
  const char16_t c = next.unicode();
  return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || c == u'/' || c == u'!' ||
         c == u'?';
}

}  // namespace

QString StrayLessThanAsText(const QString& html) {
  QString text;
  text.reserve(html.size() + html.size() / 64);
  for (qsizetype i = 0; i < html.size(); ++i) {
    const QChar c = html.at(i);
    const bool stray = c == u'<' && (i + 1 == html.size() || !StartsMarkup(html.at(i + 1)));
    if (stray) {
      text += QStringLiteral("&lt;");
    } else {
      text += c;
    }
  }
  return text;
}

PlainTableView::PlainTableView(QWidget* parent) : QTextBrowser(parent) {}

QVariant PlainTableView::loadResource(int type, const QUrl& name) {
  if (type != QTextDocument::HtmlResource || !name.isLocalFile()) {
    return QTextBrowser::loadResource(type, name);
  }
  QFile file(name.toLocalFile());
  if (!file.open(QIODevice::ReadOnly)) return QTextBrowser::loadResource(type, name);
  // The table's file is UTF-8, after a byte-order mark.
  QString html = QString::fromUtf8(file.readAll());
  if (html.startsWith(QChar(0xFEFF))) html.remove(0, 1);
  return StrayLessThanAsText(html);
}

}  // namespace quorvex
