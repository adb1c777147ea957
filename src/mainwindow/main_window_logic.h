#pragma once

#include <iosfwd>
#include <optional>
#include <string>

#include "controls/desktop.h"
#include "controls/page_editor.h"
#include "core/poster_data.h"
#include "mainwindow/html_export.h"
#include "mainwindow/main_controls.h"
#include "mainwindow/percent_selection.h"
#include "mainwindow/popularity.h"
#include "mainwindow/post_list.h"
#include "web/browser_panel.h"

namespace quorvex {

// The main window's logic: start-up, the window's own commands and the Make
// List pipeline, over the subsystem objects that own the post list, the
// percentage selections, the popularity lists and the HTML export. The window
// and the command line both drive this one object.
class MainWindowLogic {
 public:
  // `programDir` ends with a path separator; the test file lives there unless
  // the window chose another writable place (SetTestFilePath).
  MainWindowLogic(PageEditor& editor, Desktop& desktop, std::string programDir);

  void FormCreate();

  // False when the guard refused an editor of fewer than 3 lines.
  bool MakeListButtonClick();

  // Make List in its three steps, for a window that parses away from its event
  // loop: the guard (false when it refused), the parse, and the stages after it.
  // ParsePages only reads the editor's lines and writes the poster table; it
  // sends its messages and progress where it is told, from whichever thread
  // runs it. Nothing may change the editor between the three steps.
  bool BeginMakeList();
  void ParsePages(const ShowMessageFn& showMessage, const ProgressFn& progress);
  void FinishMakeList();
  void PasteForumPagesButtonClick();
  void LoadListButtonClick();
  void Loadadatafile1Click();
  void Savethisdataas1Click();
  void ClearAllButtonClick();
  void HelpButtonClick();
  void CloseHelpButtonClick();
  void CloseBrowserButtonClick();

  // Loads a file into the editor without a dialog (the window's FILE argument).
  bool LoadFile(const std::string& path);
  // Loads pages from a stream (the command line's standard input), named in messages.
  bool LoadStream(std::istream& in, const std::string& name);

  PageEditor& Editor() { return editor_; }

  PosterData& Data() { return data_; }
  MainControls& Controls() { return controls_; }
  BrowserPanel& TestBrowser() { return testBrowser_; }
  PostListLogic& PostList() { return postList_; }
  PercentSelection& Percent() { return percent_; }
  PopularityLists& Popularity() { return popularity_; }
  HtmlExport& Html() { return html_; }
  const std::string& ProgramDir() const { return programDir_; }

 private:
  void ShowMessage(const std::string& text) { desktop_.ShowMessage(text); }
  // Puts loaded text into the editor, or says that `name` could not be loaded.
  bool ShowLoaded(std::optional<ByteBuffer> text, const std::string& name);

  PageEditor& editor_;
  Desktop& desktop_;
  std::string programDir_;
  PosterData data_;
  MainControls controls_;
  BrowserPanel testBrowser_;
  PostListLogic postList_;
  PercentSelection percent_;
  PopularityLists popularity_;
  HtmlExport html_;
};

// The help panel's text, line by line.
const std::vector<std::string>& HelpText();

}  // namespace quorvex
