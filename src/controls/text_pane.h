#pragma once

#include <string>
#include <vector>

#include "controls/observable.h"

namespace quorvex {

// A multi-line text pane the program fills (output panes, the command line's editor).
class TextPane : public Observable {
 public:
  const std::vector<std::string>& Lines() const { return lines_; }
  std::size_t Count() const { return lines_.size(); }
  // The whole text, lines joined by '\n'.
  std::string Text() const;

  void Clear();
  void Append(std::string line);
  void SetLines(std::vector<std::string> lines);

  const std::string& FontFamily() const { return fontFamily_; }
  void SetFontFamily(std::string family);

 private:
  std::vector<std::string> lines_;
  std::string fontFamily_;
};

}  // namespace quorvex
