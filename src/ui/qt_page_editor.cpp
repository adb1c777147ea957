#include "ui/qt_page_editor.h"

#include <QPlainTextEdit>
#include <QString>
#include <QTextCursor>
#include <QTextDocument>

namespace quorvex {

// The raw text keeps every character as typed or loaded (plain text would turn
// no-break spaces into blanks); only the block separators become line breaks.
std::string QtPageEditor::Text() const {
  QString text = edit_.document()->toRawText();
  text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
  return text.toStdString();
}

void QtPageEditor::SetText(std::string text) {
  edit_.setPlainText(QString::fromStdString(text));
}

void QtPageEditor::PasteAtEnd(const std::string& text) {
  QTextCursor cursor = edit_.textCursor();
  cursor.clearSelection();
  cursor.movePosition(QTextCursor::End);
  cursor.insertText(QLatin1Char('\n') + QString::fromStdString(text));
  edit_.setTextCursor(cursor);
}

}  // namespace quorvex
