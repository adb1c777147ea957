#pragma once

#include <functional>

#include "controls/desktop.h"

class QAction;
class QMenu;
class QPushButton;
class QWidget;

namespace quorvex {

// Runs one user command from a widget's signal. Whatever the command throws is
// shown to the user as a message, so no exception leaves a Qt slot.
void RunHandler(Desktop& desktop, const std::function<void()>& handler);

// Adds a pop-up menu item with the control name `name` that runs `handler`
// through RunHandler.
QAction* AddMenuItem(QMenu& menu, Desktop& desktop, const char* name, const char* caption,
                     std::function<void()> handler);

// Adds a push button with the control name `name` to `parent` that runs
// `handler` through RunHandler; the caller places it.
QPushButton* AddButton(QWidget& parent, Desktop& desktop, const char* name, const char* caption,
                       std::function<void()> handler);

}  // namespace quorvex
