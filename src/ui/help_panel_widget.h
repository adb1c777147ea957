#pragma once

#include <QFrame>

#include "controls/panel.h"

class QPlainTextEdit;
class QPushButton;

namespace quorvex {

// The help panel: the help text in a read-only, word-wrapping pane and a
// "Close" button. It is shown, hidden and raised as its Panel says.
class HelpPanelWidget : public QFrame {
  Q_OBJECT

 public:
  HelpPanelWidget(quorvex::Panel& panel, QWidget* parent = nullptr);
  ~HelpPanelWidget() override;

  QPushButton& CloseButton() { return *closeButton_; }
  // Lines the window adds after the program's help, such as its keys.
  void AppendText(const QString& text);

 private:
  void Refresh();

  quorvex::Panel& panel_;
  QPlainTextEdit* memo_;
  QPushButton* closeButton_;
};

}  // namespace quorvex
