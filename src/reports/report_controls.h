#pragma once

#include "controls/choice_dialog.h"
#include "controls/label.h"
#include "controls/panel.h"
#include "controls/spin_edit.h"

namespace quorvex {

// The controls of the reports as the logic drives them: the report's spin box,
// the "Sort Order" dialog, the picture window and the pop-up items of the
// all-data output pane whose captions change. The output panes themselves
// belong to their screens (Memo2 to the main window, GridMemo to the all-data
// screen).
struct ReportControls {
  // How many posters each block of the rankings report lists.
  SpinEdit TopTenSpinEdit{1, 50, 10};
  // Form3, "Sort Order": made once, so it keeps the order last confirmed.
  ChoiceDialog SortOrderDialog;
  // Form2, the picture window.
  Panel PictureWindow;
  // WordwrapON1 and ShowHeadersforPoster1 in the output pane's pop-up menu.
  Label WordwrapItemCaption{"Wordwrap ON"};
  Label ShowHeadersItemCaption{"Show Headers for Poster"};
};

}  // namespace quorvex
