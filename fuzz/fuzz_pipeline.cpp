// Arbitrary bytes as a file of pasted pages, through everything the program
// does with them without a window: loading, Make List, the post list's orders
// and selections, the popularity lists, the HTML table, the all-data screen
// with its orders, selection, tracking and report, the CSV, every kind of
// period, the activity, hours, new and quiet posters and the threads. Every text the
// program writes must be UTF-8; no cell of the HTML table may hold markup, and
// no name of the CSV may begin as a spreadsheet formula does.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "alldata/grid_csv.h"
#include "controls/page_editor.h"
#include "core/activity.h"
#include "core/post_tree.h"
#include "core/utf8.h"
#include "fuzz_support.h"
#include "program/program.h"

namespace {

using quorvex::IsValidUtf8;
using quorvex::fuzz::Require;

void RequireUtf8(const std::vector<std::string>& lines) {
  for (const std::string& line : lines) Require(IsValidUtf8(line));
}

// Every cell of the table holds text, never markup: no '<', '>' or '"' but in
// the totals row's fixed captions.
void RequireEscapedCells(const std::vector<std::string>& lines) {
  std::string html;
  for (const std::string& line : lines) html += line;
  for (std::size_t at = html.find("<td>"); at != std::string::npos; at = html.find("<td>", at)) {
    at += 4;
    const std::size_t end = html.find("</td>", at);
    Require(end != std::string::npos);
    const std::string_view cell = std::string_view(html).substr(at, end - at);
    if (cell == "<< Total Posts" || cell == "<< Total Views") continue;
    Require(cell.find_first_of("<>\"") == std::string_view::npos);
  }
}

// The first field of each CSV row after the header, as written (a quoted
// field from its opening quote on).
std::vector<std::string_view> CsvNameFields(std::string_view csv) {
  std::vector<std::string_view> names;
  std::size_t at = csv.find('\n');
  while (at != std::string_view::npos && at + 1 < csv.size()) {
    const std::size_t start = at + 1;
    names.push_back(csv.substr(start, 2));
    // Past the row: a quoted name may hold line breaks.
    std::size_t pos = start;
    if (csv[pos] == '"') {
      for (++pos; pos < csv.size(); ++pos) {
        if (csv[pos] == '"' && (pos + 1 == csv.size() || csv[pos + 1] != '"')) break;
        if (csv[pos] == '"') ++pos;
      }
    }
    at = csv.find('\n', pos);
  }
  return names;
}

void RequireNoFormulaNames(std::string_view csv) {
  for (const std::string_view start : CsvNameFields(csv)) {
    const std::string_view name = start.starts_with('"') ? start.substr(1) : start;
    Require(name.empty() ||
            std::string_view("=+-@\t\r").find(name.front()) == std::string_view::npos);
  }
}

void PostListCommands(quorvex::Program& program) {
  quorvex::TextList& list = program.Controls().PostList;
  for (int k = 0; k < list.SectionCount(); ++k) list.HeaderClick(k);
  RequireUtf8(list.Lines());
  quorvex::PercentSelection& percent = program.Percent();
  percent.ShowTop501Click();
  percent.Showbottom501Click();
  percent.SelectCumulative(33.3, quorvex::PercentSelection::Direction::Top);
  percent.Copynamesofselectedposterstoclipboard1Click();
  program.Popularity().SeeMostPopular1Click();
  program.Popularity().MostPopular2SeeViewsperPost1Click();
  RequireUtf8(program.Controls().MostPopularList.Lines());
  RequireUtf8(program.Controls().ViewsPerPostListBox.Lines());
  program.Html().FillMemo2();
  RequireUtf8(program.Controls().Memo2.Lines());
  RequireEscapedCells(program.Controls().Memo2.Lines());
}

void AllDataCommands(quorvex::Program& program) {
  quorvex::AllDataLogic& allData = program.AllData();
  allData.SeeAllDataButtonClick();
  quorvex::TextGrid& grid = allData.Controls().StringGrid1;
  quorvex::GridSelection& selection = allData.Selection();
  if (grid.RowCount() > 1) {
    selection.StringGrid1SelectCell(0, grid.RowCount() - 1);
    selection.StringGrid1DblClick();
    selection.TrackingButtonClick();
  }
  for (int column = 0; column < grid.ColumnCount(); ++column) {
    allData.StringGrid1CaptionClick(column);
  }
  quorvex::ReportsLogic& reports = program.Reports();
  reports.ReportButtonClick();
  reports.OutputStatsforSelectedPosters1Click();
  reports.SummarizeSelected1Click();
  reports.Showheadersforselectedposter1Click();
  RequireUtf8(allData.Controls().GridMemo.Lines());
  const std::string csv = quorvex::GridCsv(allData.Orders(), program.Data().Table());
  Require(IsValidUtf8(csv));
  RequireNoFormulaNames(csv);
}

// Every period of the pages counts no more posts than the pages hold, the
// activity counts every dated post once at each step, and the hours and the
// new and quiet posters hold no poster the pages do not.
void TimeCommands(quorvex::Program& program) {
  using quorvex::PeriodKind;
  const quorvex::PostLog& posts = program.Posts();
  const std::int64_t dated = static_cast<std::int64_t>(posts.posts.size() - posts.undated);
  const std::vector<quorvex::DayNumber> months = quorvex::MonthsWithPosts(posts);
  std::vector<quorvex::PeriodChoice> choices = {
      {PeriodKind::Last7Days, 0, {}, {}},
      {PeriodKind::Last365Days, 0, {}, {}},
      {PeriodKind::FromTo, 0, posts.first, posts.first},
      {PeriodKind::AllDates, 0, {}, {}},
  };
  if (!months.empty()) choices.push_back({PeriodKind::Month, months.back(), {}, {}});
  for (const quorvex::PeriodChoice& choice : choices) {
    program.SetPeriod(choice);
    Require(program.CanRecountPeriod());
    program.RecountPeriod();
    const quorvex::PosterData& data = program.Data();
    Require(data.TotalPosts() <= static_cast<std::int64_t>(posts.posts.size()));
    RequireUtf8(program.Controls().PostList.Lines());
  }
  for (const auto step :
       {quorvex::ActivityStep::Day, quorvex::ActivityStep::Week, quorvex::ActivityStep::Month}) {
    std::int64_t counted = 0;
    const quorvex::ActivityTable activity = quorvex::Activity(posts, step, {});
    Require(activity.rows.size() <= quorvex::kMostActivityRows);
    for (const quorvex::ActivityRow& row : activity.rows) {
      Require(row.posters <= row.posts);
      counted += row.posts;
    }
    Require(counted == dated);
  }
  std::int64_t hours = 0;
  for (const auto& day : quorvex::PostHours(posts, {})) {
    for (const std::int64_t count : day) hours += count;
  }
  Require(hours <= dated);
  // The tree: every parent an earlier post; every thread's posts add up to the dated ones.
  const quorvex::PostTree tree = quorvex::BuildPostTree(posts, program.Editor().Lines());
  for (std::size_t k = 0; k < tree.parent.size(); ++k) {
    Require(tree.parent[k] < static_cast<std::int32_t>(k));
  }
  std::int64_t inThreads = 0;
  for (const quorvex::ThreadFigures& thread : quorvex::Threads(posts, tree, std::nullopt)) {
    Require(thread.replies <= thread.posts && thread.posters <= thread.posts);
    inThreads += thread.posts;
  }
  Require(inThreads == static_cast<std::int64_t>(posts.posts.size()));
  for (const quorvex::ReplyPair& pair :
       quorvex::ReplyPairs(program.PastePosters(), posts, tree, std::nullopt)) {
    Require(pair.replier != pair.repliedTo && pair.replies > 0);
  }
  if (posts.HasDates()) {
    const quorvex::PosterChanges changes =
        quorvex::ComparePeriods(program.PastePosters(), posts, {posts.first, posts.last});
    for (const auto* list : {&changes.newPosters, &changes.quietPosters}) {
      for (const quorvex::PosterChange& poster : *list) {
        Require(poster.slot >= 0 && poster.slot < program.PastePosters().PosterCount());
      }
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  quorvex::fuzz::FuzzDesktop desktop;
  quorvex::PageEditor editor;
  quorvex::Program program(editor, desktop, "/nonexistent-program-dir/");
  program.FormCreate();
  std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
  if (!program.MainWindow().LoadStream(in, "pages")) return 0;
  program.SetKeepPosts(true);
  if (!program.MakeListButtonClick()) return 0;
  PostListCommands(program);
  AllDataCommands(program);
  TimeCommands(program);
  return 0;
}
