#pragma once

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "controls/desktop.h"
#include "controls/page_editor.h"
#include "controls/text_list.h"
#include "core/byte_buffer.h"
#include "core/poster_data.h"
#include "core/text_file.h"
#include "lists/main_controls.h"
#include "controls/browser_panel.h"

namespace quorvex {

// When a loaded file's bytes become program text (checked as UTF-8, a
// byte-order mark dropped, Windows-1252 converted): as they are loaded, or at
// the first Make List, whose parse by bytes finds plain ASCII (the common
// case) on its way, with no pass of its own.
enum class Utf8Check { AtLoad, AtMakeList };

// The main window's own commands: paste, load and save of the page editor,
// Clear All, the help panel and closing the test browser.
class MainWindowLogic {
 public:
  // `programDir` ends with a path separator: the file dialogs open there
  // until the window names a folder for pages (SetPagesFolder).
  MainWindowLogic(PageEditor& editor, Desktop& desktop, const std::string& programDir,
                  PosterData& data, MainControls& controls, BrowserPanel& testBrowser);

  void PasteForumPagesButtonClick();
  void LoadListButtonClick();
  // One file of pages replaces the editor's text; saved web pages, or
  // several files, are added at its end, each as a page of its own (one step
  // to undo), in the order chosen.
  void Loadadatafile1Click();
  void Savethisdataas1Click();
  // The window's part of Clear All: the editor, its output pane, the post
  // list and the statistics (Program::ClearAllButtonClick does the rest).
  void ClearAllButtonClick();
  void HelpButtonClick();
  void CloseHelpButtonClick();
  void CloseBrowserButtonClick();

  // The folder where loading and saving the editor's pages start.
  void SetPagesFolder(std::string folder) { pagesFolder_ = std::move(folder); }
  const std::string& PagesFolder() const { return pagesFolder_; }

  // The most bytes a load reads (DefaultInputLimit unless the command line sets it).
  void SetInputLimit(std::uint64_t bytes) { inputLimit_ = bytes; }
  // How LoadFile takes a file in: the command line maps it, the window reads it.
  void SetFileAccess(FileAccess access) { fileAccess_ = access; }
  // When a loaded text's line index is built: the command line, which may
  // never need it, leaves it until asked.
  void SetLineIndex(LineIndex when) { lineIndex_ = when; }
  // When LoadFile checks a file as UTF-8: the command line leaves it to Make List.
  void SetUtf8Check(Utf8Check when) { utf8Check_ = when; }
  // Whether the editor holds a loaded file's bytes not checked yet.
  bool TextUnchecked() const { return unchecked_; }
  // Makes unchecked bytes program text, as a check at load would have; with
  // `plainAscii` (every byte below 0x80) there is nothing to check. Returns
  // whether the editor's text changed.
  bool CheckLoadedText(bool plainAscii);

  // Loads a file into the editor without a dialog (the window's FILE argument).
  bool LoadFile(const std::string& path);
  // Loads pages from a stream (the command line's standard input), named in messages.
  bool LoadStream(std::istream& in, const std::string& name);

 private:
  // Puts loaded text into the editor, or says that `name` could not be loaded.
  bool ShowLoaded(ReadResult text, const std::string& name);
  // Adds each file at the end of the editor as a page of its own, a saved web
  // page (.html, .htm) as the text a browser's copy of it gives; stops at a file
  // that cannot be read, with its message.
  void AddFiles(const std::vector<std::string>& paths);

  PageEditor& editor_;
  Desktop& desktop_;
  std::string pagesFolder_;
  PosterData& data_;
  MainControls& controls_;
  BrowserPanel& testBrowser_;
  std::uint64_t inputLimit_ = DefaultInputLimit();
  FileAccess fileAccess_ = FileAccess::Read;
  LineIndex lineIndex_ = LineIndex::Now;
  Utf8Check utf8Check_ = Utf8Check::AtLoad;
  bool unchecked_ = false;
};

// The help panel's text, line by line.
const std::vector<std::string>& HelpText();

}  // namespace quorvex
