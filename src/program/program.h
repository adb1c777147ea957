#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "alldata/all_data_logic.h"
#include "controls/browser_panel.h"
#include "controls/desktop.h"
#include "controls/page_editor.h"
#include "core/messages.h"
#include "core/page_parser.h"
#include "core/post_log.h"
#include "core/post_period.h"
#include "core/poster_data.h"
#include "lists/html_export.h"
#include "lists/main_controls.h"
#include "lists/percent_selection.h"
#include "lists/popularity.h"
#include "lists/post_list.h"
#include "program/main_window_logic.h"
#include "reports/reports_logic.h"
#include "web/web_logic.h"

namespace quorvex {

// What Make List says when the pages hold no post at all.
inline constexpr std::string_view kNoPostFound =
    "No post was found in the pages. Make List counts a post for every line that ends in "
    "\"(views: N)\" and takes the poster's name from the line below it.";

// The program as a whole, above its subsystems: the poster data and the lists
// they share, the page editor and the desktop it is given, every subsystem,
// start-up and the Make List pipeline. The window and the command line both
// drive this one object; each subsystem sees only what it is handed, so none
// depends on another beside it.
class Program {
 public:
  // `programDir` ends with a path separator.
  Program(PageEditor& editor, Desktop& desktop, std::string programDir);
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  // Start-up, once, before the window shows.
  void FormCreate();

  // "Clear All": the editor, every list, pane, label and the grid empty, no
  // poster left and the totals back to 0.
  void ClearAllButtonClick();

  // "2. MAKE LIST"; false when the guard refused an editor of fewer than 3 lines.
  bool MakeListButtonClick();
  // Make List in its three steps, for a window that parses away from its event
  // loop: the guard (false when it refused), the parse, and the stages after it.
  // ParsePages only reads the editor's lines and writes the poster table; it
  // sends its messages and progress where it is told, from whichever thread
  // runs it. Nothing may change the editor between the three steps.
  bool BeginMakeList();
  void ParsePages(const ShowMessageFn& showMessage, const ProgressFn& progress);
  void FinishMakeList();

  // Make List keeps every post with its date (the window does; the command
  // line when a period or a time command asks for it). Off, only the posters
  // are counted, a little faster.
  void SetKeepPosts(bool keep) { keepPosts_ = keep; }
  // The days the next Make List counts, and how it reads month and day.
  void SetPeriod(const PeriodChoice& period) { period_ = period; }
  const PeriodChoice& Period() const { return period_; }
  void SetDateOrder(DateOrderChoice order) { dateOrder_ = order; }
  // Whether a new period can be counted from the posts the last Make List
  // kept, without reading the pages again: they are unchanged since.
  bool CanRecountPeriod() const;
  // The last Make List's posts counted again for the period now set.
  void RecountPeriod();
  // Every post of the last Make List's paste (none when posts were not kept)
  // and the paste's posters, whatever the period.
  const PostLog& Posts() const { return *posts_; }
  const TPosterTable& PastePosters() const { return pasteStats_->PosterTable; }

  // New statistics (a Make List's, a loaded grid's) become the program's:
  // the lists, the share label, the grid's rows and the bars follow them.
  void AdoptStatistics(std::shared_ptr<PosterStats> stats);

  PageEditor& Editor() { return editor_; }
  const std::string& ProgramDir() const { return programDir_; }
  PosterData& Data() { return data_; }
  MainControls& Controls() { return controls_; }
  BrowserPanel& TestBrowser() { return testBrowser_; }

  MainWindowLogic& MainWindow() { return mainWindow_; }
  PostListLogic& PostList() { return postList_; }
  PercentSelection& Percent() { return percent_; }
  PopularityLists& Popularity() { return popularity_; }
  HtmlExport& Html() { return html_; }
  AllDataLogic& AllData() { return allData_; }
  ReportsLogic& Reports() { return reports_; }
  WebLogic& Web() { return web_; }

 private:
  PageEditor& editor_;
  Desktop& desktop_;
  std::string programDir_;
  PosterData data_;
  // What the parse of a Make List counts into, until its statistics take the
  // place of the last ones.
  std::shared_ptr<PosterStats> parsed_;
  // The whole paste's posters and posts, read by the last Make List.
  std::shared_ptr<PosterStats> pasteStats_ = std::make_shared<PosterStats>();
  std::shared_ptr<PostLog> posts_ = std::make_shared<PostLog>();
  std::shared_ptr<PostLog> parsedPosts_;
  std::shared_ptr<PosterStats> parsedPaste_;
  bool keepPosts_ = false;
  // Whether the paste's own statistics are worked out (not only its posters).
  bool pasteComputed_ = false;
  bool parsedPasteComputed_ = false;
  // The page editor's text version the kept posts were read from; none after
  // a loaded grid or Clear All.
  std::optional<std::uint64_t> postsVersion_;
  void AdoptMadeStatistics(std::shared_ptr<PosterStats> made);
  // The paste read straight from its bytes (no line index), its posts kept
  // in `log` when given one.
  HighestPost ParseBytes(TPosterTable& table, const ShowMessageFn& showMessage,
                         const ProgressFn& progress, PostLog* log);
  PeriodChoice period_;
  DateOrderChoice dateOrder_ = DateOrderChoice::Detect;
  MainControls controls_;
  BrowserPanel testBrowser_;
  MainWindowLogic mainWindow_;
  PostListLogic postList_;
  PercentSelection percent_;
  PopularityLists popularity_;
  HtmlExport html_;
  AllDataLogic allData_;
  ReportsLogic reports_;
  WebLogic web_;
};

}  // namespace quorvex
