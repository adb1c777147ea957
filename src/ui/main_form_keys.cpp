// The main window's keyboard: the order Tab takes, the shortcuts (shown in the
// buttons' tooltips and at the end of the help), and Esc closing what is on top.
#include <QKeySequence>
#include <QPushButton>
#include <QShortcut>
#include <QString>
#include <QStringList>
#include <vector>

#include "ui/all_data_panel.h"
#include "ui/help_panel_widget.h"
#include "ui/main_form.h"
#include "ui/output_pane.h"
#include "ui/page_editor_view.h"
#include "ui/text_list_view.h"

namespace quorvex {

namespace {

struct KeyCommand {
  QKeySequence keys;
  const char* button;  // the button it presses, or nullptr
  const char* what;    // for the help
};

QString KeysText(const QKeySequence& keys) {
  return keys.toString(QKeySequence::NativeText);
}

}  // namespace

void TForm1::BuildKeyboard() {
  const std::vector<KeyCommand> commands = {
      {QKeySequence(QStringLiteral("Ctrl+Shift+V")), "PasteForumPagesButton",
       "paste forum pages at the end of the editor"},
      {QKeySequence::Open, "LoadListButton", "load a file of pages"},
      {QKeySequence(QStringLiteral("Ctrl+Return")), "MakeListButton", "make the list"},
      {QKeySequence(QStringLiteral("Ctrl+D")), "SeeAllDataButton", "see all data"},
      {QKeySequence(QStringLiteral("Ctrl+T")), "MakeHtmlButton", "make the HTML table"},
      {QKeySequence(QStringLiteral("Ctrl+Shift+C")), "CopyCodeButton",
       "copy the HTML code to the clipboard"},
      {QKeySequence(QStringLiteral("F1")), "HelpButton", "help"},
      {QKeySequence::Quit, "ExitButton", "exit"},
  };
  QStringList help{QString(), QStringLiteral("Keyboard:")};
  for (const KeyCommand& command : commands) {
    auto* button = central_->findChild<QPushButton*>(QString::fromLatin1(command.button));
    if (button == nullptr || command.keys.isEmpty()) continue;
    auto* shortcut = new QShortcut(command.keys, this);
    connect(shortcut, &QShortcut::activated, button, [button] {
      if (button->isVisible() && button->isEnabled()) button->click();
    });
    const QString keys = KeysText(command.keys);
    const QString hint = button->toolTip();
    button->setToolTip(hint.isEmpty() ? keys
                                      : hint + QStringLiteral(" (") + keys + QLatin1Char(')'));
    help.append(QStringLiteral("  ") + keys + QStringLiteral(": ") +
                QString::fromLatin1(command.what));
  }
  // Ctrl+Enter on the keypad makes the list too.
  connect(new QShortcut(QKeySequence(QStringLiteral("Ctrl+Enter")), this), &QShortcut::activated,
          this, [this] { Run([this] { MakeList(); }); });
  connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this,
          [this] { Run([this] { CloseTopPanel(); }); });
  help.append(QStringLiteral("  Esc: close the help, a browser or the all-data screen"));
  help.append(QStringLiteral("  Tab, Shift+Tab: the next or the previous control"));
  help.append(QStringLiteral("  Ctrl+C, Ctrl+A: copy, select all in the editor, a pane or a list"));
  helpPanel_->AppendText(help.join(QLatin1Char('\n')));
  SetTabOrder();
}

// The steps in their order, the editor and the pane under it, the list, then
// the buttons from the top right to the bottom right.
void TForm1::SetTabOrder() {
  const std::vector<const char*> names = {"PasteForumPagesButton",
                                          "LoadListButton",
                                          "MakeListButton",
                                          "SeeAllDataButton",
                                          "Memo1",
                                          "Memo2",
                                          "PostList",
                                          "MostPopularList",
                                          "ViewsPerPostListBox",
                                          "HelpButton",
                                          "MakeHtmlButton",
                                          "CopyCodeButton",
                                          "ClearAllButton",
                                          "ExitButton"};
  QWidget* previous = nullptr;
  for (const char* name : names) {
    auto* widget = central_->findChild<QWidget*>(QString::fromLatin1(name));
    if (widget == nullptr) continue;
    if (previous != nullptr) QWidget::setTabOrder(previous, widget);
    previous = widget;
  }
}

void TForm1::CloseTopPanel() {
  MainWindowLogic& window = logic_.MainWindow();
  if (logic_.Controls().HelpPanel.Visible()) return window.CloseHelpButtonClick();
  if (logic_.TestBrowser().Visible()) return window.CloseBrowserButtonClick();
  if (!logic_.AllData().Controls().AllDataPanel.Visible()) return;
  if (logic_.Web().Panel().Visible()) return logic_.Web().Browser2CloseButtonClick();
  logic_.AllData().CloseAlldataPanelButtonClick();
}

}  // namespace quorvex
