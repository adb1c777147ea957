#pragma once

#include <vector>

class QWidget;

#include "controls/desktop.h"
#include "program/program.h"

namespace quorvex {

class AllDataPanel;
class CoveringPanels;
class TimePanel;

// Puts the activity panel over the whole of `client`, the window's client
// area, as one of its covering panels, with "Activity over time" in the
// all-data grid's pop-up menu. The panel reads the posts Make List keeps.
TimePanel* AddTimePanel(Program& program, Desktop& desktop, QWidget& client, CoveringPanels& covers,
                        AllDataPanel& allData);

// The posters the panel draws lines for, as slots of the paste's posters: the
// posters marked in the all-data grid, after the grid's current poster when
// `withCurrent`. At most a handful, so that the lines can be told apart.
std::vector<int> ChosenPosters(Program& program, bool withCurrent);

// "Activity...": the panel with a line for each marked poster.
void OpenTimePanel(TimePanel& panel, Program& program);

}  // namespace quorvex
