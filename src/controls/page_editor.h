#pragma once

#include <string>

namespace quorvex {

// The page editor as the logic sees it. The window implements it over its text
// editor; the command line and tests use PlainPageEditor.
class PageEditor {
 public:
  virtual ~PageEditor() = default;
  // The whole text, lines separated by line breaks.
  virtual std::string Text() const = 0;
  virtual void SetText(std::string text) = 0;
  // Cancels any selection, adds one line break at the end, puts the caret at
  // the end and inserts the text there.
  virtual void PasteAtEnd(const std::string& text) = 0;
};

class PlainPageEditor : public PageEditor {
 public:
  std::string Text() const override { return text_; }
  void SetText(std::string text) override { text_ = std::move(text); }
  void PasteAtEnd(const std::string& text) override {
    text_ += '\n';
    text_ += text;
  }

 private:
  std::string text_;
};

}  // namespace quorvex
