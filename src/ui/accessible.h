#pragma once

#include <QString>
#include <QWidget>

namespace quorvex {

// What a screen reader says of a control that has no caption of its own: a
// short name and what it holds. Buttons and labels are read by their text.
inline void Describe(QWidget& widget, const char* name, const char* description) {
  widget.setAccessibleName(QString::fromUtf8(name));
  widget.setAccessibleDescription(QString::fromUtf8(description));
}

}  // namespace quorvex
