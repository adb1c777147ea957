// Arbitrary bytes as a file of pasted pages, through everything the program
// does with them without a window: loading, Make List, the post list's orders
// and selections, the popularity lists, the HTML table, the all-data screen
// with its orders, selection, tracking and report, and the CSV. Every text the
// program writes must be UTF-8.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "alldata/grid_csv.h"
#include "controls/page_editor.h"
#include "core/utf8.h"
#include "fuzz_support.h"
#include "program/program.h"

namespace {

using quorvex::IsValidUtf8;
using quorvex::fuzz::Require;

void RequireUtf8(const std::vector<std::string>& lines) {
  for (const std::string& line : lines) Require(IsValidUtf8(line));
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
  Require(IsValidUtf8(quorvex::GridCsv(grid, program.Data().PosterTable)));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  quorvex::fuzz::FuzzDesktop desktop;
  quorvex::PageEditor editor;
  quorvex::Program program(editor, desktop, "/nonexistent-program-dir/");
  program.FormCreate();
  std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
  if (!program.MainWindow().LoadStream(in, "pages")) return 0;
  if (!program.MakeListButtonClick()) return 0;
  PostListCommands(program);
  AllDataCommands(program);
  return 0;
}
