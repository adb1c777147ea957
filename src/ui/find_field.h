#pragma once

#include <QLineEdit>

#include "core/name_search.h"

class QEvent;
class QKeyEvent;

namespace quorvex {

// A field that finds a poster by any part of the name as it is typed: each
// change searches from the highlighted row on, Enter finds the next match and
// Shift+Enter the previous one. A part no name holds tints the field. Esc
// empties the field and closes the bar it stands in; a field without a bar of
// its own it empties, and when empty Esc is the window's. The window's keys
// (Ctrl+D and the rest) work from the field too.
class FindField : public QLineEdit {
  Q_OBJECT

 public:
  explicit FindField(QWidget* parent = nullptr);

  // Whether the last search found a poster: the field is tinted when not.
  void ShowFound(bool found);
  // The field stands in a bar that Esc closes.
  void SetInClosableBar(bool closable) { closable_ = closable; }

 signals:
  void findRequested(const QString& part, quorvex::SearchFrom from);
  // Esc in a field of a closable bar.
  void closeRequested();

 protected:
  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  bool closable_ = false;
};

}  // namespace quorvex
