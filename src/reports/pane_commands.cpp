/*
 * Carries out the commands of one output pane, with the desktop supplying the clipboard, the file
 * dialogs and the messages. The pane itself holds the text, the expanded state and the wrap state,
 * so nothing is remembered here between calls. A cancelled dialog or a failed read returns before
 * the pane is touched.
 */
#include "reports/pane_commands.h"

#include <optional>

#include "core/text_file.h"
#include "core/text_lines.h"
#include "core/utf8.h"

namespace quorvex {

PaneCommands::PaneCommands(TextPane& pane, Desktop& desktop, const std::string& folder)
    : pane_(pane), desktop_(desktop), folder_(folder) {}

void PaneCommands::Expand() {
  pane_.SetExpanded(!pane_.Expanded());
  pane_.Select({0, 0}, {0, pane_.Block(0).size()});
}

void PaneCommands::SelectAllAndCopy() {
  pane_.SelectAll();
  desktop_.SetClipboardText(pane_.SelectedText());
}

void PaneCommands::Save() {
  const std::optional<std::string> path = desktop_.SaveFileDialog(folder_, "");
  if (!path) return;
  if (const WriteResult saved = WriteProgramText(*path, JoinLinesCrLf(pane_.Lines())); !saved) {
    desktop_.ShowMessage(SaveFailedMessage(*path, saved));
  }
}

void PaneCommands::Load() {
  const std::optional<std::string> path = desktop_.OpenFileDialog(folder_);
  if (!path) return;
  // Kept in a variable so that the failure message is built with the same limit the read was held
  // to.
  const std::uint64_t limit = DefaultInputLimit();
  const ReadResult text = ReadTextFile(*path, limit);
  if (!text) {
    desktop_.ShowMessage(LoadFailedMessage(*path, text.Failure(), limit));
    return;
  }
  pane_.SetText(text->View());
}

void PaneCommands::Clear() {
  pane_.Clear();
}

void PaneCommands::ToggleWordWrap(Label& caption) {
  const bool on = !pane_.WordWrap();
  pane_.SetWordWrap(on);
  caption.SetText(on ? "Wordwrap OFF" : "Wordwrap ON");
}

void PaneCommands::SelectCaretLine() {
  // An empty pane has no line for Block to return.
  if (pane_.Count() == 0) return;
  const PanePosition caret = pane_.Caret();
  const std::string& line = pane_.Block(caret.line);
  // The screen line is measured in characters, while a selection needs an offset into the line, so
  // the count is converted.
  const std::size_t end = SkipChars(line, pane_.ScreenLineLength(caret)).offset;
  pane_.Select({caret.line, 0}, {caret.line, end});
}

void PaneCommands::DoubleClick() {
  SelectCaretLine();
  Expand();
  // Must come last: Expand leaves the first line selected, and placing the caret drops that.
  pane_.SetCaret({0, 0});
}

}  // namespace quorvex
