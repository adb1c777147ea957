/*
 * Turns the output pane's caret line into a web search and drives the browser panel that shows the
 * result. FormCreate has to run before a search: it fills the dialog's two groups, and
 * SearchGoogle1Click stops while there are fewer. A search goes from the caret line through the
 * dialog's choices to SearchAddress and then to the panel.
 */
#include "web/web_logic.h"

#include <vector>

#include "core/page_parser.h"
#include "core/utf8.h"

namespace quorvex {

WebLogic::WebLogic(TextPane& gridMemo, Desktop& desktop) : gridMemo_(gridMemo), desktop_(desktop) {}

void WebLogic::FormCreate() {
  searchDialog_ = MakeSearchDialog();
  const auto& addresses = settings_.BrowserStartAddresses;
  panel_.SetAddressList(std::vector<std::string>(addresses.begin(), addresses.end()));
  panel_.SetAddressText(addresses.front());
}

std::string WebLogic::CaretLineAsShown() const {
  const PanePosition caret = gridMemo_.Caret();
  const std::string& line = gridMemo_.Block(caret.line);
  // The screen line is counted in characters while substr cuts by bytes, so SkipChars turns the
  // count into a byte offset.
  const std::size_t shown = gridMemo_.ScreenLineLength({caret.line, 0});
  return line.substr(0, SkipChars(line, shown).offset);
}

void WebLogic::SearchGoogle1Click() {
  panel_.BringToFrontAndShow();
  const std::string searchText = CleanViewsMarker(CaretLineAsShown());
  if (searchDialog_.groups.size() < 2 || !desktop_.ExecuteChoiceDialog(searchDialog_)) return;
  const int site = searchDialog_.groups[0].itemIndex;
  const SearchType type =
      searchDialog_.groups[1].itemIndex == 1 ? SearchType::AnyAndAllWords : SearchType::ExactPhrase;
  const std::string address = SearchAddress(settings_, site, type, searchText);
  panel_.Open(address);
  panel_.SetAddressText(address);
}

void WebLogic::UrlGoButtonClick() {
  panel_.Open(panel_.AddressText());
}

void WebLogic::ExpandBrowserButtonClick() {
  panel_.SetExpanded(!panel_.Expanded());
}

void WebLogic::Browser2CloseButtonClick() {
  panel_.Hide();
  // The expand command is a toggle, so it runs only for a wide panel.
  if (panel_.Expanded()) ExpandBrowserButtonClick();
}

}  // namespace quorvex
