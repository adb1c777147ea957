/*
 * Creates the time panel, registers it among the covering panels and adds a menu item for it to
 * the all-data grid's popup. Both ways of opening it collect the posters through ChosenPosters;
 * from the menu the current poster goes first, and so gets the weekday-and-hour map.
 */
#include "ui/time_panel_hook.h"

#include <QMenu>
#include <algorithm>
#include <string>

#include "ui/all_data_panel.h"
#include "ui/covering_panels.h"
#include "ui/handler_guard.h"
#include "ui/time_panel.h"

namespace quorvex {
namespace {

constexpr std::size_t kMostPosterLines = 6;

// The poster's slot in the paste, found by name: the grid may show a period's
// statistics, whose slots are not the paste's.
void AddPoster(const TPosterTable& paste, const std::string& name, std::vector<int>& chosen) {
  const IsInArrayResult found = paste.IsInArray(name);
  if (!found.found) return;
  // Record 1 is slot 0. The search below keeps a poster who is both current and selected from
  // getting two lines.
  const int slot = found.record - 1;
  if (std::find(chosen.begin(), chosen.end(), slot) == chosen.end()) chosen.push_back(slot);
}

}  // namespace

std::vector<int> ChosenPosters(Program& program, bool withCurrent) {
  const TPosterTable& paste = program.PastePosters();
  std::vector<int> chosen;
  if (withCurrent) AddPoster(paste, program.AllData().Selection().currentposter(), chosen);
  for (const TPostrecord& record : program.Data().Table()) {
    // The current poster counts towards the limit: once added, at most five selected ones can
    // follow, in table order.
    if (chosen.size() >= kMostPosterLines) break;
    if (record.Selected) AddPoster(paste, record.Name, chosen);
  }
  return chosen;
}

void OpenTimePanel(TimePanel& panel, Program& program) {
  panel.Open(ChosenPosters(program, false));
}

TimePanel* AddTimePanel(Program& program, Desktop& desktop, QWidget& client, CoveringPanels& covers,
                        AllDataPanel& allData) {
  auto* panel = new TimePanel(program, desktop, &client);
  covers.Add(*panel);
  AddMenuItem(allData.GridPopup(), desktop, "ActivityOverTime1", "Activity over time",
              [panel, &program] { panel->Open(ChosenPosters(program, true)); });
  return panel;
}

}  // namespace quorvex
