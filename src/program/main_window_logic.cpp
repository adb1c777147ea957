/*
 * Carries out the main window's commands on the page editor and reports failed loads and saves
 * through the desktop. A chosen file takes one of two ways: a single file that is no web page
 * replaces the text through LoadFile and ShowLoaded, and other choices are appended by AddFiles.
 * LoadFile may leave the UTF-8 check for later by setting unchecked_; CheckLoadedText then does it
 * once and clears the flag, as do Clear All and the next successful load.
 */
#include "program/main_window_logic.h"

#include <algorithm>
#include <cctype>
#include <string_view>

#include "core/text_file.h"
#include "core/text_lines.h"
#include "core/utf8.h"
#include "web/html_text.h"

namespace quorvex {
namespace {

// Tells the desktop that a command is busy with a file for as long as it lives.
class BusyScope {
 public:
  explicit BusyScope(Desktop& desktop) : desktop_(desktop) { desktop_.SetBusy(true); }
  ~BusyScope() { desktop_.SetBusy(false); }
  // A copy would end on its own and report the desktop idle while the first scope is still at
  // work, so copying is ruled out.
  BusyScope(const BusyScope&) = delete;
  BusyScope& operator=(const BusyScope&) = delete;

 private:
  Desktop& desktop_;
};

// A web page a browser saved: its name ends in .html or .htm, in any case.
bool IsWebPageFile(std::string_view path) {
  const auto endsWith = [path](std::string_view end) {
    // The length test must come first: for a path shorter than the ending, the iterator arithmetic
    // would start before the path. Only the path's characters are lowered, so endings have to be
    // passed in lower case; "A.HTM" then matches ".htm".
    return path.size() >= end.size() &&
           std::equal(end.begin(), end.end(), path.end() - static_cast<std::ptrdiff_t>(end.size()),
                      [](char a, char b) {
                        return std::tolower(static_cast<unsigned char>(b)) == a;
                      });
  };
  return endsWith(".html") || endsWith(".htm");
}

}  // namespace

MainWindowLogic::MainWindowLogic(PageEditor& editor, Desktop& desktop,
                                 const std::string& programDir, PosterData& data,
                                 MainControls& controls, BrowserPanel& testBrowser)
    : editor_(editor),
      desktop_(desktop),
      pagesFolder_(programDir),
      data_(data),
      controls_(controls),
      testBrowser_(testBrowser) {}

void MainWindowLogic::PasteForumPagesButtonClick() {
  editor_.PasteAtEnd(desktop_.ClipboardText());
}

void MainWindowLogic::LoadListButtonClick() {
  Loadadatafile1Click();
}

void MainWindowLogic::Loadadatafile1Click() {
  const std::vector<std::string> paths = desktop_.OpenPagesDialog(pagesFolder_);
  if (paths.empty()) return;
  // Exactly one file that is not a web page replaces the text. One .html file, or two files of
  // whatever kind, go to AddFiles and leave the present text in place.
  if (paths.size() == 1 && !IsWebPageFile(paths.front())) {
    LoadFile(paths.front());
    return;
  }
  AddFiles(paths);
}

void MainWindowLogic::AddFiles(const std::vector<std::string>& paths) {
  const BusyScope busy(desktop_);
  for (const std::string& path : paths) {
    ReadResult text = ReadTextFile(path, inputLimit_);
    // Pages added before the failing file stay in the editor; the files after it are not tried.
    if (!text) {
      desktop_.ShowMessage(LoadFailedMessage(path, text.Failure(), inputLimit_));
      return;
    }
    const std::string_view bytes = text->View();
    if (IsWebPageFile(path)) {
      editor_.AddPage(SavedPageText(bytes));
    } else {
      editor_.AddPage(bytes);
    }
  }
}

bool MainWindowLogic::LoadFile(const std::string& path) {
  const BusyScope busy(desktop_);
  if (utf8Check_ == Utf8Check::AtMakeList) {
    const bool loaded = ShowLoaded(ReadFileBytes(path, inputLimit_, fileAccess_), path);
    // Set after ShowLoaded, which clears the flag on success and would otherwise undo it.
    unchecked_ = loaded;
    return loaded;
  }
  return ShowLoaded(ReadTextFile(path, inputLimit_, fileAccess_), path);
}

bool MainWindowLogic::CheckLoadedText(bool plainAscii) {
  if (!unchecked_) return false;
  // Cleared before the outcome is known, so a second call returns false without going over the
  // text again.
  unchecked_ = false;
  if (plainAscii || DecodesAsTheyAre(editor_.Lines().Text())) return false;
  editor_.SetText(DecodeFileText(ByteBuffer(editor_.Lines().Text())), lineIndex_);
  return true;
}

bool MainWindowLogic::LoadStream(std::istream& in, const std::string& name) {
  const BusyScope busy(desktop_);
  return ShowLoaded(ReadTextStream(in, inputLimit_), name);
}

bool MainWindowLogic::ShowLoaded(ReadResult text, const std::string& name) {
  if (!text) {
    desktop_.ShowMessage(LoadFailedMessage(name, text.Failure(), inputLimit_));
    return false;
  }
  unchecked_ = false;
  // The loaded bytes become the editor's text as they are: CR LF, LF and CR
  // all end its lines.
  editor_.SetText(std::move(*text), lineIndex_);
  return true;
}

void MainWindowLogic::Savethisdataas1Click() {
  // Pages are text under whatever name the user gives them.
  const auto path = desktop_.SaveFileDialog(pagesFolder_, "");
  if (!path) return;
  // Starts only once the dialog has closed with a path, so a cancelled save never marks the
  // desktop busy.
  const BusyScope busy(desktop_);
  if (const WriteResult saved = WriteProgramText(*path, CrLfText(editor_.Lines())); !saved) {
    desktop_.ShowMessage(SaveFailedMessage(*path, saved));
  }
}

void MainWindowLogic::ClearAllButtonClick() {
  unchecked_ = false;
  controls_.Memo2.Clear();
  editor_.Clear();
  controls_.PostList.Clear();
  // A new empty object replaces the old statistics instead of emptying them in place, since
  // Program may still hold the same object as its paste statistics.
  data_.Publish(std::make_shared<PosterStats>());
}

void MainWindowLogic::HelpButtonClick() {
  controls_.HelpPanel.BringToFrontAndShow();
}

void MainWindowLogic::CloseHelpButtonClick() {
  controls_.HelpPanel.Hide();
}

void MainWindowLogic::CloseBrowserButtonClick() {
  testBrowser_.Hide();
}

}  // namespace quorvex
