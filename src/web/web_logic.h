#pragma once

#include <string>

#include "controls/choice_dialog.h"
#include "controls/desktop.h"
#include "controls/text_pane.h"
#include "web/browser2_panel.h"
#include "web/web_search.h"
#include "web/web_settings.h"

namespace quorvex {

// The web search of a header line in the all-data screen's output pane and
// the browser panel that shows its results, with the panel's own commands.
class WebLogic {
 public:
  // `gridMemo` is the output pane whose caret line is searched.
  WebLogic(TextPane& gridMemo, Desktop& desktop);
  WebLogic(const WebLogic&) = delete;
  WebLogic& operator=(const WebLogic&) = delete;

  // The addresses to use from now on (the window reads the user's settings
  // before start-up).
  void SetSettings(WebSettings settings) { settings_ = std::move(settings); }
  const WebSettings& Settings() const { return settings_; }

  // Start-up: the search dialog, the address box's list and its first text.
  void FormCreate();

  // "Search Google": the caret line of the pane searched on the site and in
  // the way the search dialog asks.
  void SearchGoogle1Click();
  // The line of the pane that holds the caret, up to the end of its first screen line.
  std::string CaretLineAsShown() const;

  // "Go", and Enter in the address box: the box's text opened as it stands.
  void UrlGoButtonClick();
  void UrlEditBoxKeyDown() { UrlGoButtonClick(); }
  // The arrows: back and forward; nothing at the ends of the history.
  void LeftArrow1Click() { panel_.GoBack(); }
  void RightArrow1Click() { panel_.GoForward(); }
  // "Expand" toggles the wide width; "Close" hides the panel at its normal width.
  void ExpandBrowserButtonClick();
  void Browser2CloseButtonClick();

  Browser2Panel& Panel() { return panel_; }
  ChoiceDialog& SearchDialog() { return searchDialog_; }

 private:
  TextPane& gridMemo_;
  Desktop& desktop_;
  WebSettings settings_;
  ChoiceDialog searchDialog_;
  Browser2Panel panel_;
};

}  // namespace quorvex
