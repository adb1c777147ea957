#pragma once

#include <QString>
#include <QTextBrowser>
#include <QVariant>

class QUrl;

namespace quorvex {

// The HTML table's plain view, where the web engine cannot start: a text
// browser that reads the table's file as a web browser reads it. A "<" that
// starts no tag is text to a web browser ("<< Total Posts" in the totals
// row), but Qt's reader drops it with what follows; here it is read as text.
class PlainTableView : public QTextBrowser {
  Q_OBJECT

 public:
  explicit PlainTableView(QWidget* parent = nullptr);

 protected:
  QVariant loadResource(int type, const QUrl& name) override;
};

// The markup with each "<" that starts no tag, end tag, comment or
// declaration written as "&lt;", as a web browser reads it.
QString StrayLessThanAsText(const QString& html);

}  // namespace quorvex
