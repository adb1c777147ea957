#include "ui/output_pane.h"

#include <QFontDatabase>
#include <QString>

namespace quorvex {

OutputPane::OutputPane(TextPane& pane, QWidget* parent)
    : QPlainTextEdit(parent), pane_(pane), baseFont_(font()) {
  setReadOnly(true);
  setUndoRedoEnabled(false);
  setLineWrapMode(QPlainTextEdit::NoWrap);
  pane_.SetObserver([this] { Refresh(); });
  Refresh();
}

OutputPane::~OutputPane() {
  pane_.SetObserver({});
}

void OutputPane::Refresh() {
  setFont(FontFor(pane_.FontFamily()));
  setPlainText(QString::fromStdString(pane_.Text()));
}

QFont OutputPane::FontFor(const std::string& family) const {
  if (family.empty()) return baseFont_;
  if (family == "Courier") {
    QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    fixed.setStyleHint(QFont::TypeWriter);
    return fixed;
  }
  QFont chosen(QString::fromStdString(family));
  chosen.setPointSizeF(baseFont_.pointSizeF());
  return chosen;
}

}  // namespace quorvex
