/*
 * Builds the report parts around the shared poster data, panes and desktop, and passes the
 * commands of menus and buttons on to them. The constructor only ties the parts together.
 * FormCreate has to run before the spin box's changes and the opening of the all-data screen reach
 * the report.
 */
#include "reports/reports_logic.h"

namespace quorvex {

ReportsLogic::ReportsLogic(PosterData& data, const PageEditor& editor, Desktop& desktop,
                           const std::string& programDir, MainControls& main, AllDataLogic& allData)
    : allData_(allData),
      desktop_(desktop),
      report_(data, allData.Controls(), main.SelectedPercentLabel, controls_.TopTenSpinEdit),
      stats_(data, allData.Controls().GridMemo, controls_.SortOrderDialog, desktop),
      headers_(editor, main, allData.Controls()),
      gridMemo_(allData.Controls().GridMemo, desktop, programDir),
      memo2_(main.Memo2, desktop, programDir),
      gridFile_(data, allData.Controls().StringGrid1, desktop, programDir) {}

void ReportsLogic::FormCreate() {
  // Filled by assignment because stats_ already holds a reference to this very dialog.
  controls_.SortOrderDialog = MakeSortOrderDialog();
  controls_.TopTenSpinEdit.SetChangeHandler([this] { TopTenSpinEditChange(); });
  allData_.Controls().GridMemo.SetWordWrap(true);
  // The screen gets a pointer to a member, so it must not write the report once this object is
  // gone.
  allData_.SetReport(&report_);
}

void ReportsLogic::ReportButtonClick() {
  // The opening comes first, so that the expanding selects the first line of the new report.
  allData_.SeeAllDataButtonClick();
  Expand1Click();
}

void ReportsLogic::ShowHeadersforPoster1Click() {
  GridMemoShowheaders(allData_.Selection().currentposter());
}

void ReportsLogic::GridMemoPopupPopup() {
  controls_.ShowHeadersItemCaption.SetText("Show Headers for " +
                                           allData_.Selection().currentposter());
}

void ReportsLogic::WordwrapON1Click() {
  gridMemo_.ToggleWordWrap(controls_.WordwrapItemCaption);
}

void ReportsLogic::Maketinyimage1Click() {
  controls_.PictureWindow.Show();
  desktop_.ShowMessage("pause");
  controls_.PictureWindow.Hide();
}

}  // namespace quorvex
