#pragma once

#include <QAbstractScrollArea>

#include "controls/page_editor.h"

namespace quorvex {

// The page editor Memo1 on screen: draws a PageEditor and turns keys, mouse,
// input methods and the clipboard into its calls. It keeps no copy of the
// text: only the lines in sight are read and drawn, so a paste of millions of
// lines, or one line of many megabytes, opens and scrolls at once.
class PageEditorView : public QAbstractScrollArea {
  Q_OBJECT

 public:
  explicit PageEditorView(PageEditor& editor, QWidget* parent = nullptr);
  ~PageEditorView() override;

  PageEditor& Editor() { return editor_; }

  // The standard commands, also on their usual keys.
  void Copy();
  void Cut();
  void Paste();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void OnEditorChange(PageEditor::Change change);

  PageEditor& editor_;
};

}  // namespace quorvex
