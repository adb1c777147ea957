/*
 * Shows the program's help in a read-only pane whose visibility follows a Panel. The Panel's
 * observer calls Refresh, and the constructor calls it once more for the state the Panel already
 * has. The Close button's click is not connected in this class; CloseButton gives access to it.
 */
#include "ui/help_panel_widget.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QTextCursor>
#include <QVBoxLayout>
#include <string>

#include "program/main_window_logic.h"
#include "ui/accessible.h"

namespace quorvex {
namespace {

QString JoinedHelpText() {
  QStringList lines;
  for (const std::string& line : HelpText()) lines.append(QString::fromStdString(line));
  return lines.join(QLatin1Char('\n'));
}

}  // namespace

HelpPanelWidget::HelpPanelWidget(quorvex::Panel& panel, QWidget* parent)
    : QFrame(parent),
      panel_(panel),
      memo_(new QPlainTextEdit(this)),
      closeButton_(new QPushButton(QStringLiteral("Close"), this)) {
  setObjectName(QStringLiteral("HelpPanel"));
  setFrameShape(QFrame::Panel);
  setFrameShadow(QFrame::Raised);
  setAutoFillBackground(true);

  memo_->setObjectName(QStringLiteral("HelpMemo"));
  Describe(*memo_, "Help", "How to use the program, and its keys");
  memo_->setReadOnly(true);
  memo_->setUndoRedoEnabled(false);
  memo_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  memo_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  memo_->setPlainText(JoinedHelpText());

  closeButton_->setObjectName(QStringLiteral("CloseHelpButton"));

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(8, 8, 8, 8);
  layout->addWidget(memo_);
  layout->addWidget(closeButton_, 0, Qt::AlignHCenter);

  panel_.SetObserver([this] { Refresh(); });
  Refresh();
}

void HelpPanelWidget::AppendText(const QString& text) {
  memo_->appendPlainText(text);
  // Back to the start, so that the help opens at its top rather than at the added lines.
  memo_->moveCursor(QTextCursor::Start);
}

HelpPanelWidget::~HelpPanelWidget() {
  // The observer captures this widget, so it is taken away here; the Panel must still exist.
  panel_.SetObserver({});
}

void HelpPanelWidget::Refresh() {
  setVisible(panel_.Visible());
  // Raised at each refresh while visible, so that it lies over its sibling widgets.
  if (panel_.Visible()) raise();
}

}  // namespace quorvex
