#pragma once

#include <optional>
#include <string>
#include <vector>

#include "controls/choice_dialog.h"

namespace quorvex {

// What the desktop supplies to the program's logic. The window implements it
// with Qt dialogs and the clipboard, the command line with standard error, and
// tests with recording fakes that also script the user's answers.
class Desktop {
 public:
  virtual ~Desktop() = default;

  // A modal message box with an OK button.
  virtual void ShowMessage(const std::string& text) = 0;

  // A modal input box; nothing when the user cancels.
  virtual std::optional<std::string> InputQuery(const std::string& caption,
                                                const std::string& prompt,
                                                const std::string& initial) = 0;

  // File dialogs opening in `folder`; nothing when the user cancels. The save
  // dialog asks before it replaces a file. A save whose file has a type of its
  // own gives its `suffix` (".png"): a name typed without one gets it before
  // the dialog asks, so that the question is about the file that is written.
  // With no suffix the file is named as the user types it.
  virtual std::optional<std::string> OpenFileDialog(const std::string& folder) = 0;
  virtual std::optional<std::string> SaveFileDialog(const std::string& folder,
                                                    const std::string& suffix) = 0;
  // The open dialog of the editor's pages, where several files (saved web
  // pages) may be chosen at once: the chosen files in their order, none when
  // the user cancels.
  virtual std::vector<std::string> OpenPagesDialog(const std::string& folder) {
    if (auto path = OpenFileDialog(folder)) return {std::move(*path)};
    return {};
  }

  // Shows a choice dialog modally. On "Okay" the dialog's groups take the
  // user's choices and the answer is true; "Cancel" or closing leaves them
  // as they were and answers false.
  virtual bool ExecuteChoiceDialog(ChoiceDialog& dialog) = 0;

  // The plain-text clipboard.
  virtual std::string ClipboardText() = 0;
  virtual void SetClipboardText(const std::string& text) = 0;

  // Where "Make HTML Table" saves the table for the test browser, given the
  // program's folder (ending with a path separator): the file testfile.htm there.
  virtual std::string TestFileLocation(const std::string& programDir) {
    return programDir + "testfile.htm";
  }

  // A command is about to read or write a big file (true) or is done (false):
  // the window shows that it is busy. Nothing to show elsewhere.
  virtual void SetBusy(bool /*busy*/) {}
};

}  // namespace quorvex
