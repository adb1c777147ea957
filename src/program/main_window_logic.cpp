#include "program/main_window_logic.h"

#include "core/text_file.h"
#include "core/text_lines.h"

namespace quorvex {
namespace {

// Tells the desktop that a command is busy with a file for as long as it lives.
class BusyScope {
 public:
  explicit BusyScope(Desktop& desktop) : desktop_(desktop) { desktop_.SetBusy(true); }
  ~BusyScope() { desktop_.SetBusy(false); }
  BusyScope(const BusyScope&) = delete;
  BusyScope& operator=(const BusyScope&) = delete;

 private:
  Desktop& desktop_;
};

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
  const auto path = desktop_.OpenFileDialog(pagesFolder_);
  if (!path) return;
  LoadFile(*path);
}

bool MainWindowLogic::LoadFile(const std::string& path) {
  const BusyScope busy(desktop_);
  return ShowLoaded(ReadTextFile(path, inputLimit_), path);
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
  // The loaded bytes become the editor's text as they are: CR LF, LF and CR
  // all end its lines.
  editor_.SetText(std::move(*text));
  return true;
}

void MainWindowLogic::Savethisdataas1Click() {
  const auto path = desktop_.SaveFileDialog(pagesFolder_);
  if (!path) return;
  const BusyScope busy(desktop_);
  if (const WriteResult saved = WriteProgramText(*path, CrLfText(editor_.Lines())); !saved) {
    desktop_.ShowMessage(SaveFailedMessage(*path, saved));
  }
}

void MainWindowLogic::ClearAllButtonClick() {
  controls_.Memo2.Clear();
  editor_.Clear();
  controls_.PostList.Clear();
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
