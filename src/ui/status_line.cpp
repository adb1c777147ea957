#include "ui/status_line.h"

#include <QAccessible>
#include <QAccessibleWidget>

#include "ui/accessible.h"
#include "ui/screen_reader.h"

namespace quorvex {
namespace {

class StatusLineInterface : public QAccessibleWidget {
 public:
  explicit StatusLineInterface(StatusLine* line) : QAccessibleWidget(line, QAccessible::StatusBar) {}

  QString text(QAccessible::Text type) const override {
    if (type == QAccessible::Name) return static_cast<const QLabel*>(widget())->text();
    return QAccessibleWidget::text(type);
  }
};

}  // namespace

StatusLine::StatusLine(const char* name, const char* description, QWidget* parent)
    : QLabel(parent) {
  InstallAccessibleFactories();
  setTextFormat(Qt::PlainText);
  setObjectName(QString::fromLatin1(name));
  // A label tells screen readers of a new text itself only while it has no
  // accessible name of its own: this one has, and tells them once, in Say.
  setAccessibleName(QStringLiteral("Status"));
  setAccessibleDescription(QString::fromUtf8(description));
}

void StatusLine::Say(const QString& text) {
  setText(text);
  ScreenReaderChannel& readers = ScreenReaders();
  if (!readers.Listening()) return;
  QAccessibleEvent said(this, QAccessible::NameChanged);
  readers.Tell(said);
}

QAccessibleInterface* StatusLineAccessible(StatusLine* line) {
  return new StatusLineInterface(line);
}

}  // namespace quorvex
