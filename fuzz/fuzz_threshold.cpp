// Arbitrary bytes typed into "Enter Percentage" after "Show top ANY percent"
// and "Show bottom ANY percent", on a made list. A text that is not a number
// gives the one message and leaves the selection alone; a number selects a
// run of lines from the top (or the bottom) that is never empty, and the
// share label above the list is UTF-8.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "controls/page_editor.h"
#include "core/number_format.h"
#include "core/utf8.h"
#include "fuzz_support.h"
#include "program/program.h"

namespace {

using quorvex::fuzz::Require;
using Direction = quorvex::PercentSelection::Direction;

struct MadeList {
  MadeList() {
    program.FormCreate();
    std::string pages = "Forum index\n";
    const std::vector<std::pair<std::string, int>> posters = {
        {"Alice", 5}, {"bob", 3}, {"Carol", 3}, {"Dave", 1}, {"Eve", 1}};
    for (const auto& [name, posts] : posters) {
      for (int p = 0; p < posts; ++p) {
        pages +=
            "A post (views: " + std::to_string(10 * p + 7) + ")\n" + name + " - 03/12/2004 10:15\n";
      }
    }
    editor.SetText(pages);
    Require(program.MakeListButtonClick());
  }
  quorvex::fuzz::FuzzDesktop desktop;
  quorvex::PageEditor editor;
  quorvex::Program program{editor, desktop, "/nonexistent-program-dir/"};
};

std::vector<bool> Selection(const quorvex::TextList& list) {
  std::vector<bool> rows;
  for (std::size_t i = 0; i < list.Count(); ++i) rows.push_back(list.IsSelected(i));
  return rows;
}

// The selected rows are one run that starts at the list's first (or last) line.
bool IsRunFromEdge(const std::vector<bool>& rows, Direction direction) {
  std::size_t k = 0;
  const std::size_t n = rows.size();
  auto at = [&](std::size_t step) {
    return rows[direction == Direction::Top ? step : n - 1 - step];
  };
  while (k < n && at(k)) ++k;
  if (k == 0) return false;
  for (std::size_t step = k; step < n; ++step) {
    if (at(step)) return false;
  }
  return true;
}

void Run(MadeList& made, const std::string& typed, Direction direction) {
  quorvex::PercentSelection& percent = made.program.Percent();
  quorvex::TextList& list = made.program.Controls().PostList;
  percent.ShowTop501Click();
  const std::vector<bool> before = Selection(list);
  made.desktop.messages.clear();
  made.desktop.inputAnswer = typed;
  if (direction == Direction::Top) {
    percent.ShowTopANYPercent1Click();
  } else {
    percent.ShowbottomANYPercent1Click();
  }
  if (!quorvex::ParseReal(typed)) {
    Require(made.desktop.messages == std::vector<std::string>{"Error in number, try again!"});
    Require(Selection(list) == before);
    return;
  }
  Require(made.desktop.messages.empty());
  Require(IsRunFromEdge(Selection(list), direction));
  Require(quorvex::IsValidUtf8(made.program.Controls().SelectedPercentLabel.Text()));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static MadeList made;
  const std::string typed(reinterpret_cast<const char*>(data), size);
  Run(made, typed, Direction::Top);
  Run(made, typed, Direction::Bottom);
  return 0;
}
