#pragma once

#include <optional>
#include <string>
#include <vector>

#include "controls/desktop.h"

class QString;
class QWidget;

namespace quorvex {

// The program's frontmost window: the active one, or a window it has just
// opened over it that the desktop has not activated yet (the picture window,
// whose "pause" box must stand in front of it, not behind the main window).
QWidget* DialogParent();

// How wide a dialog must be for the desktop's title bar to show `title` whole.
int TitleBarWidth(const QString& title);

// The Desktop of the window: Qt's message box, input box, file dialogs and the
// system clipboard. Dialogs open in front of DialogParent().
class QtDesktop : public Desktop {
 public:
  void ShowMessage(const std::string& text) override;
  std::optional<std::string> InputQuery(const std::string& caption, const std::string& prompt,
                                        const std::string& initial) override;
  std::optional<std::string> OpenFileDialog(const std::string& folder) override;
  std::optional<std::string> SaveFileDialog(const std::string& folder,
                                            const std::string& suffix) override;
  std::vector<std::string> OpenPagesDialog(const std::string& folder) override;
  bool ExecuteChoiceDialog(ChoiceDialog& dialog) override;
  std::string ClipboardText() override;
  void SetClipboardText(const std::string& text) override;
  // The program's folder when it can be written, else the user's application
  // data folder (made when missing).
  std::string TestFileLocation(const std::string& programDir) override;
  // A busy cursor, and the window drawn again where a closed dialog stood.
  void SetBusy(bool busy) override;
};

}  // namespace quorvex
