#pragma once

#include <string>

#include "controls/page_editor.h"

class QPlainTextEdit;

namespace quorvex {

// The page editor Memo1 as the logic sees it, over the window's text editor.
class QtPageEditor : public PageEditor {
 public:
  explicit QtPageEditor(QPlainTextEdit& edit) : edit_(edit) {}

  std::string Text() const override;
  void SetText(std::string text) override;
  void PasteAtEnd(const std::string& text) override;

 private:
  QPlainTextEdit& edit_;
};

}  // namespace quorvex
