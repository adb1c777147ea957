#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "controls/desktop.h"
#include "core/poster_data.h"
#include "mainwindow/main_controls.h"
#include "web/browser_panel.h"

namespace quorvex {

// The name with &, <, > and " written as HTML character references.
std::string HtmlEscape(std::string_view text);

// One post list line (posts layout) as a table row.
std::string HtmlPosterRow(std::string_view postsLine);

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
