#include "ui/plain_text.h"

#include <QLabel>

#include "ui/cell_text.h"

namespace quorvex {

QLabel* PlainLabel(const QString& text, QWidget& parent) {
  auto* label = new QLabel(&parent);
  label->setTextFormat(Qt::PlainText);
  label->setText(text);
  return label;
}

QString PlainToolTip(const QString& text) {
  if (text.isEmpty()) return {};
  // Escaped into a paragraph that keeps its blanks, tabs and line breaks as a
  // plain tool tip would: the tool tip is always markup, and only ours.
  return QStringLiteral("<p style='white-space:pre'>") + text.toHtmlEscaped() +
         QStringLiteral("</p>");
}

QString PlainMenuText(std::string_view text) {
  QString caption = CellText(text);
  caption.replace(QLatin1Char('&'), QStringLiteral("&&"));
  caption.replace(QLatin1Char('\t'), QLatin1Char(' '));
  return caption;
}

}  // namespace quorvex
