/*
 * Holds the main window's keyboard shortcuts and tells whether a key event is one of them.
 * IsWindowKey turns the event into a one-chord sequence and compares it with FindKey, ThreadsKey
 * and each entry of WindowKeys. A key added to the table is therefore recognised at once, while
 * one given by a function of its own must also be named in IsWindowKey.
 */
#include "ui/window_keys.h"

#include <QKeyEvent>
#include <QString>
#include <algorithm>

namespace quorvex {

// The same keys on every desktop, as the README and the help give them.
const std::vector<WindowKey>& WindowKeys() {
  static const std::vector<WindowKey> keys = {
      {QKeySequence(QStringLiteral("Ctrl+Shift+V")), "PasteForumPagesButton",
       "paste forum pages at the end of the editor"},
      {QKeySequence(QStringLiteral("Ctrl+O")), "LoadListButton", "load a file of pages"},
      {QKeySequence(QStringLiteral("Ctrl+Shift+O")), "CollectPagesButton",
       "collect pages from the web"},
      {QKeySequence(QStringLiteral("Ctrl+Return")), "MakeListButton", "make the list"},
      {QKeySequence(QStringLiteral("Ctrl+D")), "SeeAllDataButton", "see all data"},
      {QKeySequence(QStringLiteral("Ctrl+T")), "MakeHtmlButton", "make the HTML table"},
      {QKeySequence(QStringLiteral("Ctrl+Shift+C")), "CopyCodeButton",
       "copy the HTML code to the clipboard"},
      {QKeySequence(QStringLiteral("F1")), "HelpButton", "help"},
      {QKeySequence(QStringLiteral("Ctrl+Q")), "ExitButton", "exit"},
  };
  return keys;
}

QKeySequence FindKey() {
  return QKeySequence(QStringLiteral("Ctrl+F"));
}

QKeySequence ThreadsKey() {
  return QKeySequence(QStringLiteral("Ctrl+Shift+T"));
}

bool IsWindowKey(const QKeyEvent& event) {
  // Keypad Enter arrives as Key_Enter with the keypad modifier. Without both changes, Ctrl and
  // keypad Enter would not equal the table's Ctrl+Return. Other modifiers stay, so Ctrl+Alt+F is
  // not Ctrl+F.
  Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
  int key = event.key();
  if (key == Qt::Key_Enter) key = Qt::Key_Return;
  const QKeySequence pressed(QKeyCombination(modifiers, static_cast<Qt::Key>(key)));
  const auto matches = [&pressed](const QKeySequence& keys) {
    return !keys.isEmpty() && pressed.matches(keys) == QKeySequence::ExactMatch;
  };
  const std::vector<WindowKey>& keys = WindowKeys();
  return matches(FindKey()) || matches(ThreadsKey()) ||
         std::any_of(keys.begin(), keys.end(),
                     [&matches](const WindowKey& k) { return matches(k.keys); });
}

}  // namespace quorvex
