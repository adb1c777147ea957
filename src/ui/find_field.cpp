/*
 * Turns typing, Enter and Esc in a line edit into search requests, and shows their outcome as a
 * tint. The field searches nothing itself: it emits findRequested, and ShowFound is to be called
 * with the result.
 */
#include "ui/find_field.h"

#include <QColor>
#include <QEvent>
#include <QKeyEvent>
#include <QPalette>

#include "ui/window_keys.h"

namespace quorvex {
namespace {

const QColor kNotFoundColor(0xFF, 0xD0, 0xD0);

bool IsEnter(const QKeyEvent& event) {
  return event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
}

}  // namespace

FindField::FindField(QWidget* parent) : QLineEdit(parent) {
  setClearButtonEnabled(true);
  // textEdited is not emitted for clear(), which is why the Esc branch of keyPressEvent resets the
  // tint itself.
  connect(this, &QLineEdit::textEdited, this, [this](const QString& text) {
    if (text.isEmpty()) {
      ShowFound(true);
    } else {
      emit findRequested(text, SearchFrom::Here);
    }
  });
}

void FindField::ShowFound(bool found) {
  QPalette colors = palette();
  colors.setColor(QPalette::Base, found ? QPalette().color(QPalette::Base) : kNotFoundColor);
  setPalette(colors);
}

bool FindField::event(QEvent* event) {
  // Accepting this event claims the key, which then arrives as a key press instead of firing a
  // shortcut. Ignoring it and returning true keeps QLineEdit from claiming a window key.
  if (event->type() == QEvent::ShortcutOverride) {
    const auto& key = static_cast<const QKeyEvent&>(*event);
    if (IsWindowKey(key)) {
      event->ignore();
      return true;
    }
    // Esc in a field that holds text empties it rather than closing what is shown.
    if (key.key() == Qt::Key_Escape && (closable_ || !text().isEmpty())) {
      event->accept();
      return true;
    }
  }
  return QLineEdit::event(event);
}

void FindField::keyPressEvent(QKeyEvent* event) {
  if (IsEnter(*event)) {
    const bool back = event->modifiers().testFlag(Qt::ShiftModifier);
    if (!text().isEmpty()) emit findRequested(text(), back ? SearchFrom::Previous : SearchFrom::Next);
    event->accept();
    return;
  }
  if (event->key() == Qt::Key_Escape) {
    if (!text().isEmpty()) {
      clear();
      ShowFound(true);
    }
    if (closable_) emit closeRequested();
    event->accept();
    return;
  }
  QLineEdit::keyPressEvent(event);
}

}  // namespace quorvex
