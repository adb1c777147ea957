#include "text_pane.h"

namespace quorvex {

std::string TextPane::Text() const {
  std::size_t size = 0;
  for (const std::string& line : lines_) size += line.size() + 1;
  std::string text;
  text.reserve(size);
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    if (i > 0) text += '\n';
    text += lines_[i];
  }
  return text;
}

void TextPane::Clear() {
  lines_.clear();
  Notify();
}

void TextPane::Append(std::string line) {
  lines_.push_back(std::move(line));
  Notify();
}

void TextPane::SetLines(std::vector<std::string> lines) {
  lines_ = std::move(lines);
  Notify();
}

void TextPane::SetFontFamily(std::string family) {
  fontFamily_ = std::move(family);
  Notify();
}

}  // namespace quorvex
