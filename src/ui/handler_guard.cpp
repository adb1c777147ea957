/*
 * Runs user commands so that whatever they throw ends as a message, and wires menu items and
 * buttons through that one wrapper. The connections hold the desktop by reference, so it must
 * outlive the menus and parent widgets.
 */
#include "ui/handler_guard.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QString>
#include <exception>
#include <new>
#include <utility>

namespace quorvex {

void RunHandler(Desktop& desktop, const std::function<void()>& handler) {
  // bad_alloc is caught ahead of std::exception, its base, which would otherwise take it and show
  // its what() text.
  try {
    handler();
  } catch (const std::bad_alloc&) {
    desktop.ShowMessage("There was not enough memory to finish this command.");
  } catch (const std::exception& e) {
    desktop.ShowMessage(e.what());
  } catch (...) {
    desktop.ShowMessage("The command stopped with an unknown error.");
  }
}

QAction* AddMenuItem(QMenu& menu, Desktop& desktop, const char* name, const char* caption,
                     std::function<void()> handler) {
  QAction* action = menu.addAction(QString::fromUtf8(caption));
  action->setObjectName(QString::fromLatin1(name));
  // The menu is the context object, so the connection ends with it at the latest.
  QObject::connect(action, &QAction::triggered, &menu,
                   [&desktop, handler = std::move(handler)] { RunHandler(desktop, handler); });
  return action;
}

QPushButton* AddButton(QWidget& parent, Desktop& desktop, const char* name, const char* caption,
                       std::function<void()> handler) {
  auto* button = new QPushButton(QString::fromUtf8(caption), &parent);
  button->setObjectName(QString::fromLatin1(name));
  QObject::connect(button, &QPushButton::clicked, &parent,
                   [&desktop, handler = std::move(handler)] { RunHandler(desktop, handler); });
  return button;
}

}  // namespace quorvex
