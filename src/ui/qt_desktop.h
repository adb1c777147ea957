#pragma once

#include <optional>
#include <string>

#include "controls/desktop.h"

namespace quorvex {

// The Desktop of the window: Qt's message box, input box, file dialogs and the
// system clipboard. Dialogs open over the active window.
class QtDesktop : public Desktop {
 public:
  void ShowMessage(const std::string& text) override;
  std::optional<std::string> InputQuery(const std::string& caption, const std::string& prompt,
                                        const std::string& initial) override;
  std::optional<std::string> OpenFileDialog(const std::string& folder) override;
  std::optional<std::string> SaveFileDialog(const std::string& folder) override;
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
