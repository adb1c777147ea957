#pragma once

#include <QLabel>
#include <QString>

class QAccessibleInterface;

namespace quorvex {

// A line that says what a panel has just done, shown as typed (it may quote
// a page's address). Screen readers find it as a status bar, read its text as
// its name, and hear each new text as it is said, as a live status: the user
// need not go looking for what a key just did.
class StatusLine : public QLabel {
  Q_OBJECT

 public:
  StatusLine(const char* name, const char* description, QWidget* parent = nullptr);

  // Shows `text` and tells screen readers of it.
  void Say(const QString& text);
};

// How screen readers see a status line (the window's accessibility factory).
QAccessibleInterface* StatusLineAccessible(StatusLine* line);

}  // namespace quorvex
