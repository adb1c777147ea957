#pragma once

#include <string>

#include "controls/desktop.h"
#include "controls/label.h"
#include "controls/text_pane.h"

namespace quorvex {

// The commands of an output pane: expand and restore, select all and copy,
// save, load, clear, word wrap, and the line selected by a click.
class PaneCommands {
 public:
  // The file dialogs open in `folder`.
  PaneCommands(TextPane& pane, Desktop& desktop, const std::string& folder);

  // Between the normal and the expanded rectangle; then the first line is
  // selected, which brings the pane's top into view.
  void Expand();
  void SelectAllAndCopy();
  // The lines, each ended by CR LF, into a file the user names.
  void Save();
  // The pane's text from a file the user names (UTF-8, else Windows-1252).
  void Load();
  void Clear();
  // Flips word wrap; the caption reads "Wordwrap OFF" after turning it on and
  // "Wordwrap ON" after turning it off.
  void ToggleWordWrap(Label& caption);
  // Selects from the start of the caret's line as many characters as the
  // caret's screen line holds.
  void SelectCaretLine();
  // A double-click: the line selected, the pane expanded or restored, and no
  // selection left, the caret at the start.
  void DoubleClick();

 private:
  TextPane& pane_;
  Desktop& desktop_;
  const std::string& folder_;
};

}  // namespace quorvex
