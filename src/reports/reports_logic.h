#pragma once

#include <string>
#include <string_view>

#include "alldata/all_data_logic.h"
#include "controls/desktop.h"
#include "controls/page_editor.h"
#include "core/poster_data.h"
#include "lists/main_controls.h"
#include "reports/grid_file.h"
#include "reports/pane_commands.h"
#include "reports/poster_headers.h"
#include "reports/rankings_report.h"
#include "reports/report_controls.h"
#include "reports/selected_stats.h"

namespace quorvex {

// The reports: the rankings report, the tables and summaries of marked
// posters, the lists of a poster's headers, the two output panes' commands,
// the grid file and the picture window. Each handler carries the name of the
// control or menu item that runs it.
class ReportsLogic {
 public:
  // The file dialogs open in `programDir`.
  ReportsLogic(PosterData& data, const PageEditor& editor, Desktop& desktop,
               const std::string& programDir, MainControls& main, AllDataLogic& allData);
  ReportsLogic(const ReportsLogic&) = delete;
  ReportsLogic& operator=(const ReportsLogic&) = delete;

  // Start-up: the report's indent, the "Sort Order" dialog, word wrap on in
  // the all-data pane; the opening of the screen writes the report from now on.
  void FormCreate();

  // "Report top:": the all-data screen opened again (which rewrites the
  // report), then its pane expanded or restored.
  void ReportButtonClick();
  void TopTenSpinEditChange() { report_.TopTenSpinEditChange(); }

  void OutputStatsforSelectedPosters1Click() { stats_.OutputStatsforSelectedPosters1Click(); }
  void SummarizeSelected1Click() { stats_.SummarizeSelected1Click(); }

  void Showheadersforselectedposter1Click() { headers_.Showheadersforselectedposter1Click(); }
  void GridMemoShowheaders(std::string_view name) { headers_.GridMemoShowheaders(name); }
  // "Show Headers for Poster" in the output pane's and in the grid's pop-up menu.
  void ShowHeadersforPoster1Click();
  void ShowHeadersforPoster2Click() { ShowHeadersforPoster1Click(); }
  // Before the output pane's pop-up opens: its headers item names the grid's poster.
  void GridMemoPopupPopup();

  // The all-data pane (GridMemo).
  void Expand1Click() { gridMemo_.Expand(); }
  void SelectAllandCopy2Click() { gridMemo_.SelectAllAndCopy(); }
  void Save1Click() { gridMemo_.Save(); }
  void Load1Click() { gridMemo_.Load(); }
  void Clear1Click() { gridMemo_.Clear(); }
  void WordwrapON1Click();
  void GridMemoClick() { gridMemo_.SelectCaretLine(); }
  void GridMemoDblClick() { gridMemo_.DoubleClick(); }
  // The main window's pane (Memo2).
  void Expand2Click() { memo2_.Expand(); }
  void SelectAllandCopy1Click() { memo2_.SelectAllAndCopy(); }
  void Save2Click() { memo2_.Save(); }

  void SaveGridButtonClick() { gridFile_.SaveGridButtonClick(); }
  void SaveCsvButtonClick() { gridFile_.SaveCsvButtonClick(); }
  // Where "Load a Grid" hands the statistics of the grid it read.
  void SetGridAdopt(AdoptStatisticsFn adopt) { gridFile_.SetAdopt(std::move(adopt)); }
  void LoadGridButtonClick() { gridFile_.LoadGridButtonClick(); }

  // "Make tiny image": the picture window shown until "pause" is dismissed.
  void Maketinyimage1Click();

  ReportControls& Controls() { return controls_; }
  RankingsReport& Report() { return report_; }
  SelectedStats& Stats() { return stats_; }
  PosterHeaders& Headers() { return headers_; }

 private:
  AllDataLogic& allData_;
  Desktop& desktop_;
  ReportControls controls_;
  RankingsReport report_;
  SelectedStats stats_;
  PosterHeaders headers_;
  PaneCommands gridMemo_;
  PaneCommands memo2_;
  GridFile gridFile_;
};

}  // namespace quorvex
