#pragma once

#include <QString>
#include <cstddef>
#include <optional>

#include "controls/page_editor.h"
#include "controls/utf16_index.h"

class QObject;

namespace quorvex {

// Tells screen readers what happens in the page editor: the text edited, the
// caret moved, the selection changed, in the UTF-16 offsets they count in.
// The view hands it every change of its model. The offsets are kept up to
// date whether anyone listens or not (about two stretches of the index per
// edit); events are built only while a screen reader listens.
class PageEditorEvents {
 public:
  // Events name `view`; the editor is the one it draws.
  PageEditorEvents(QObject& view, const PageEditor& editor);

  const Utf16Index& Offsets() const { return offsets_; }
  void OnChange(PageEditor::Change change);

 private:
  // Where the caret and the selection were last told to be, in units.
  struct Told {
    int caret = 0;
    int selectionStart = -1;
    int selectionEnd = -1;
  };

  // Keeps the offsets up to date; returns the units of a text replaced whole.
  std::optional<std::size_t> FollowTextChange(const PageEditor::TextChange& change);
  void TellTextChange(const PageEditor::TextChange& change, std::size_t replacedUnits);
  void TellCaretAndSelection();
  // What went, as a screen reader is told it (see the definition).
  QString RemovedText(const PageEditor::TextChange& change, std::size_t replacedUnits) const;
  int UnitsAt(std::size_t offset) const;

  QObject& view_;
  const PageEditor& editor_;
  Utf16Index offsets_;
  std::optional<Told> told_;
};

}  // namespace quorvex
