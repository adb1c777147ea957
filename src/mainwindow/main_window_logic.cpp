/*
 * Connects the editor, the poster data and the list objects, and carries out the main window's
 * commands. FormCreate has to run before the others, since it sets up the columns and saves the
 * header layout used by later reorderings. Text reaches the editor by paste, file or stream; Make
 * List then parses it into the poster table, stores the totals, fills the lists and ends with the
 * top 50 percent selected.
 */
#include "mainwindow/main_window_logic.h"

#include "core/page_parser.h"
#include "core/statistics.h"
#include "core/text_file.h"
#include "core/text_lines.h"

namespace quorvex {
namespace {

// Fewer lines than this cannot hold a post and its poster line.
constexpr std::size_t kMinimumEditorLines = 3;

// Tells the desktop that a command is busy with a file for as long as it lives.
class BusyScope {
 public:
  explicit BusyScope(Desktop& desktop) : desktop_(desktop) { desktop_.SetBusy(true); }
  // Clearing the flag in the destructor covers early returns and exceptions as well as the normal
  // end.
  ~BusyScope() { desktop_.SetBusy(false); }
  // A copy would clear the busy state when it died, while the first scope was still at work.
  BusyScope(const BusyScope&) = delete;
  BusyScope& operator=(const BusyScope&) = delete;

 private:
  Desktop& desktop_;
};

}  // namespace

// Members are built in the order the class declares them, so data_, controls_ and testBrowser_
// exist before the objects that are given references to them. Keep that order in the class.
MainWindowLogic::MainWindowLogic(PageEditor& editor, Desktop& desktop, std::string programDir)
    : editor_(editor),
      desktop_(desktop),
      programDir_(std::move(programDir)),
      postList_(data_, controls_),
      percent_(data_, controls_, desktop_),
      popularity_(data_, controls_),
      html_(data_, controls_, desktop_, testBrowser_) {}

void MainWindowLogic::FormCreate() {
  data_.PosterTable.clearArray();
  editor_.Clear();
  TextList& postList = controls_.PostList;
  postList.SetSections(PostListLayoutSections());
  postList.SetSorted(true);
  data_.TotalPosts = 0;
  data_.TotalViews = 0;
  html_.SetTestFilePath(programDir_ + "testfile.htm");
  // This has to follow SetSections above: it copies the sections present now, and SetHeaderOrder
  // does nothing with fewer than five saved.
  postList_.SaveHeaderLayout();
  // Both lists report header clicks; either way the click acts on the post list.
  const auto headerClick = [this](const HeaderSection& section) {
    postList_.PostListHeaderSectionClick(section);
  };
  // The handler holds a pointer to this object, so the object must stay at its address from here
  // on.
  postList.SetHeaderClickHandler(headerClick);
  controls_.OrigList.SetSections(PostListLayoutSections());
  controls_.OrigList.SetHeaderClickHandler(headerClick);
  controls_.MostPopularList.SetSections({{"Interest", 180}, {"Name", 240}});
  controls_.ViewsPerPostListBox.SetSections({{"Views per Post", 180}, {"Name", 200}, {"Rank", 60}});
}

// Runs the three steps one after another on the calling thread. A window that drives them itself
// has to keep the same order.
bool MainWindowLogic::MakeListButtonClick() {
  if (!BeginMakeList()) return false;
  Gauge& progressBar = controls_.ProgressBar;
  ParsePages([this](const std::string& message) { ShowMessage(message); },
             [&progressBar](int position) { progressBar.SetValue(position); });
  FinishMakeList();
  return true;
}

bool MainWindowLogic::BeginMakeList() {
  // Two lines are refused and three pass. The refusal comes before the gauge is shown, so there is
  // nothing to undo.
  if (editor_.Lines().Count() < kMinimumEditorLines) {
    ShowMessage("First you must paste in some forum pages!");
    return false;
  }
  Gauge& progressBar = controls_.ProgressBar;
  progressBar.SetValue(0);
  progressBar.SetVisible(true);
  return true;
}

void MainWindowLogic::ParsePages(const ShowMessageFn& showMessage, const ProgressFn& progress) {
  data_.Highest = FillArrayButtonClick(editor_.Lines(), data_.PosterTable, showMessage, progress);
}

void MainWindowLogic::FinishMakeList() {
  Gauge& progressBar = controls_.ProgressBar;
  const Totals totals = PercentButtonClick(data_.PosterTable);
  data_.TotalPosts = totals.TotalPosts;
  data_.TotalViews = totals.TotalViews;
  postList_.BuildPostLists();
  // BuildPostLists leaves the list in the views order, so the posts order is put back here.
  postList_.RestoreOriginalList1Click();
  popularity_.SeeMostPopular1Click();
  popularity_.MostPopular2SeeViewsperPost1Click();
  // The two popularity steps above bring their own lists to the front, so the post list is raised
  // after them.
  controls_.Lists.BringToFront(StackedList::PostList);
  progressBar.SetVisible(false);
  // Runs last because it reads the finished lines of the post list and divides by TotalPosts.
  percent_.ShowTop501Click();
}

void MainWindowLogic::PasteForumPagesButtonClick() {
  editor_.PasteAtEnd(desktop_.ClipboardText());
}

void MainWindowLogic::LoadListButtonClick() {
  Loadadatafile1Click();
}

void MainWindowLogic::Loadadatafile1Click() {
  const auto path = desktop_.OpenFileDialog(programDir_);
  if (!path) return;
  LoadFile(*path);
}

bool MainWindowLogic::LoadFile(const std::string& path) {
  const BusyScope busy(desktop_);
  // The busy scope lasts until ShowLoaded returns, so it spans both the reading and the handover
  // to the editor.
  return ShowLoaded(ReadTextFile(path), path);
}

bool MainWindowLogic::LoadStream(std::istream& in, const std::string& name) {
  const BusyScope busy(desktop_);
  return ShowLoaded(ReadTextStream(in), name);
}

bool MainWindowLogic::ShowLoaded(std::optional<ByteBuffer> text, const std::string& name) {
  if (!text) {
    // After a failed load the editor keeps the text it had.
    ShowMessage("Could not load file " + name);
    return false;
  }
  // The loaded bytes become the editor's text as they are: CR LF, LF and CR
  // all end its lines.
  editor_.SetText(std::move(*text));
  return true;
}

void MainWindowLogic::Savethisdataas1Click() {
  const auto path = desktop_.SaveFileDialog(programDir_);
  if (!path) return;
  const BusyScope busy(desktop_);
  if (!WriteTextFile(*path, CrLfText(editor_.Lines()))) {
    ShowMessage("Could not save file as: " + *path);
  }
}

void MainWindowLogic::ClearAllButtonClick() {
  controls_.Memo2.Clear();
  editor_.Clear();
  controls_.PostList.Clear();
  controls_.OrigList.Clear();
  data_.PosterTable.clearArray();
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
