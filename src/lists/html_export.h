#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "controls/desktop.h"
#include "core/poster_data.h"
#include "core/poster_table.h"
#include "lists/main_controls.h"
#include "controls/browser_panel.h"

namespace quorvex {

// The text with &, <, > and " written as HTML character references.
std::string HtmlEscape(std::string_view text);
// The same, appended to `out`.
void AppendHtmlEscaped(std::string_view text, std::string& out);

// Appends a poster as a table row: the fields of its posts-layout line, every one escaped.
void AppendHtmlPosterRow(const TPostrecord& record, std::string& out);

// "Make HTML Table" and "Copy HTML Code to Clipboard".
class HtmlExport {
 public:
  HtmlExport(PosterData& data, MainControls& controls, Desktop& desktop, BrowserPanel& testBrowser);

  // Where the table is saved for the test browser.
  void SetTestFilePath(std::string path) { testFilePath_ = std::move(path); }
  const std::string& TestFilePath() const { return testFilePath_; }

  // Writes the table into Memo2 in pieces of just over 2048 characters.
  void FillMemo2();
  // FillMemo2, then saves Memo2 to the test file and shows it in the test browser.
  void MakeHtmlButtonClick();
  void CopyCodeButtonClick();

 private:
  PosterData& data_;
  MainControls& controls_;
  Desktop& desktop_;
  BrowserPanel& testBrowser_;
  std::string testFilePath_;
};

}  // namespace quorvex
