// The main window's keyboard: the order Tab takes, the shortcuts (shown in the
// buttons' tooltips and at the end of the help), and Esc closing what is on top.
#include <QKeySequence>
#include <QPushButton>
#include <QShortcut>
#include <QString>
#include <QStringList>
#include <vector>

#include "ui/all_data_panel.h"
#include "ui/collect_panel.h"
#include "ui/covering_panels.h"
#include "ui/find_field.h"
#include "ui/help_panel_widget.h"
#include "ui/main_form.h"
#include "ui/output_pane.h"
#include "ui/page_editor_view.h"
#include "ui/text_list_view.h"
#include "ui/threads_panel.h"
#include "ui/time_panel.h"
#include "ui/window_keys.h"

namespace quorvex {

namespace {

// The platform's own spelling of the keys; the tooltips and the help both take it from here, so
// they agree.
QString KeysText(const QKeySequence& keys) {
  return keys.toString(QKeySequence::NativeText);
}

}  // namespace

// Finds the buttons by object name under page_ and fills in the help panel, so the widgets and
// panels have to exist by now. It is meant for one call: a second would add every shortcut again
// and append the keys to the tooltips twice.
void TForm1::BuildKeyboard() {
  // A key presses its button only where the button can be seen and no panel
  // holds the keyboard; Exit works from everywhere.
  const auto press = [this](QPushButton* button) {
    const bool everywhere = button->objectName() == QStringLiteral("ExitButton");
    // A button on the page counts as not visible while the page itself is hidden, even if the
    // button was never hidden.
    const bool reachable = button->isVisible() && !covers_->Holding();
    if (button->isEnabled() && (reachable || everywhere)) button->click();
  };
  // The empty first entry becomes a line break in front of the heading when the lines are joined.
  QStringList help{QString(), QStringLiteral("Keyboard:")};
  for (const WindowKey& command : WindowKeys()) {
    auto* button = page_->findChild<QPushButton*>(QString::fromLatin1(command.button));
    // A command whose button is not on the page, or that has no keys, gets no shortcut, tooltip or
    // help line.
    if (button == nullptr || command.keys.isEmpty()) continue;
    // The button is the connection's context, so the handler goes away with it and cannot use a
    // destroyed button.
    connect(new QShortcut(command.keys, this), &QShortcut::activated, button,
            [press, button] { press(button); });
    const QString keys = KeysText(command.keys);
    const QString hint = button->toolTip();
    // With keys Ctrl+M, a tooltip "Make it" becomes "Make it (Ctrl+M)", and an empty one becomes
    // just "Ctrl+M".
    button->setToolTip(hint.isEmpty() ? keys
                                      : hint + QStringLiteral(" (") + keys + QLatin1Char(')'));
    help.append(QStringLiteral("  ") + keys + QStringLiteral(": ") +
                QString::fromLatin1(command.what));
  }
  // Ctrl+Enter on the keypad makes the list too.
  auto* makeList = page_->findChild<QPushButton*>(QStringLiteral("MakeListButton"));
  // Qt tells the keypad's Enter from the main Return key, so this needs a shortcut of its own. It
  // stands outside the loop and so adds nothing to the tooltip or the help.
  connect(new QShortcut(QKeySequence(QStringLiteral("Ctrl+Enter")), this), &QShortcut::activated,
          makeList, [press, makeList] { press(makeList); });
  // Not held back by Holding(), unlike the buttons' keys: a panel that holds the keyboard is just
  // what Esc has to close.
  connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this,
          [this] { Run([this] { covers_->CloseTop(); }); });
  connect(new QShortcut(FindKey(), this), &QShortcut::activated, this,
          [this] { FindKeyPressed(); });
  connect(new QShortcut(ThreadsKey(), this), &QShortcut::activated, this,
          [this] {
            // Under a panel that holds the keyboard the key does nothing, so the threads panel
            // cannot open on top of it.
            if (!covers_->Holding()) Run([this] { threadsPanel_->Open(); });
          });
  help.append(QStringLiteral("  ") + KeysText(ThreadsKey()) +
              QStringLiteral(": the threads and who answers whom"));
  help.append(QStringLiteral("  ") + KeysText(FindKey()) +
              QStringLiteral(": find a poster in the post list or the all-data grid"));
  help.append(QStringLiteral(
      "  Esc: close what is on top: the help, a browser, the Collect Pages, threads or activity "
      "panel or the all-data screen"));
  help.append(QStringLiteral("  Tab, Shift+Tab: the next or the previous control"));
  help.append(QStringLiteral(
      "  While a panel is open, Tab goes round its own controls and the keys above do nothing "
      "but Esc, Ctrl+Q and, on the all-data screen, Ctrl+F"));
  help.append(QStringLiteral("  Ctrl+C, Ctrl+A: copy, select all in the editor, a pane or a list"));
  // Goes to the panel as one text, so every line has to be in the list before this.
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
                                          "PeriodCombo",
                                          "PeriodFrom",
                                          "PeriodTo",
                                          "CollectPagesButton",
                                          "Memo1",
                                          "Memo2",
                                          "PostList",
                                          "MostPopularList",
                                          "ViewsPerPostListBox",
                                          "ActivityButton",
                                          "HelpButton",
                                          "MakeHtmlButton",
                                          "CopyCodeButton",
                                          "ClearAllButton",
                                          "ExitButton"};
  QWidget* previous = nullptr;
  for (const char* name : names) {
    auto* widget = page_->findChild<QWidget*>(QString::fromLatin1(name));
    // A missing widget leaves `previous` as it was, which closes the gap: without PeriodCombo, Tab
    // would go from SeeAllDataButton to PeriodFrom.
    if (widget == nullptr) continue;
    // Each call puts the second widget right after the first, so the pairs have to be linked from
    // the front of the list to its end.
    if (previous != nullptr) QWidget::setTabOrder(previous, widget);
    previous = widget;
  }
}

void TForm1::FindKeyPressed() {
  if (covers_->Holding()) {
    // Of the covering panels only one that takes the find key gets it; under the others the key is
    // dropped and does not reach the post list behind them.
    if (covers_->TopTakes(FindKey())) allDataPanel_->FocusFind();
    return;
  }
  // With another list in front there is nothing to search, and the bar would lie over that list.
  if (!postList_->isVisible()) return;
  ShowPostListFind(true);
  // The bar has to be shown first, since a hidden field cannot take the focus. Selecting the old
  // text lets the next typing replace it.
  postListFind_->setFocus(Qt::ShortcutFocusReason);
  postListFind_->selectAll();
}

}  // namespace quorvex
