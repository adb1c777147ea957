#pragma once

#include <QString>
#include <QWidget>

namespace quorvex {

// The name tests and the program find a control by.
inline void Name(QWidget& widget, const char* name) {
  widget.setObjectName(QString::fromLatin1(name));
}

// What a screen reader says of a control that has no caption of its own: a
// short name and what it holds. Buttons and labels are read by their text.
inline void Describe(QWidget& widget, const char* name, const char* description) {
  widget.setAccessibleName(QString::fromUtf8(name));
  widget.setAccessibleDescription(QString::fromUtf8(description));
}

// Lets screen readers read the controls the program draws itself (the page
// editor, the indicator bars) as what they are. Each such control calls it as
// it is made, before anyone can ask for it; calls after the first change nothing.
void InstallAccessibleFactories();

}  // namespace quorvex
