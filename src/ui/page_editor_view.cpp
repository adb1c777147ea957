#include "ui/page_editor_view.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QString>

namespace quorvex {

PageEditorView::PageEditorView(PageEditor& editor, QWidget* parent)
    : QAbstractScrollArea(parent), editor_(editor) {
  editor_.SetObserver([this](PageEditor::Change change) { OnEditorChange(change); });
}

PageEditorView::~PageEditorView() { editor_.SetObserver({}); }

void PageEditorView::Copy() {
  if (editor_.HasSelection()) {
    QGuiApplication::clipboard()->setText(QString::fromStdString(editor_.SelectedText()));
  }
}

void PageEditorView::Cut() {
  Copy();
  if (editor_.HasSelection()) editor_.DeleteBackward();
}

void PageEditorView::Paste() {
  editor_.InsertText(QGuiApplication::clipboard()->text().toStdString());
}

void PageEditorView::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(viewport());
  const int lineHeight = fontMetrics().lineSpacing();
  const std::size_t count = editor_.DisplayLineCount();
  for (std::size_t line = 0; line < count; ++line) {
    const int y = static_cast<int>(line) * lineHeight;
    if (y > viewport()->height()) break;
    const std::string_view text = editor_.DisplayLine(line);
    painter.drawText(4, y + fontMetrics().ascent(),
                     QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
  }
}

void PageEditorView::OnEditorChange(PageEditor::Change /*change*/) { viewport()->update(); }

}  // namespace quorvex
