#pragma once

#include <array>
#include <cstdint>

#include "alldata/all_data_controls.h"
#include "controls/color.h"
#include "core/poster_table.h"

namespace quorvex {

// A ramp of twelve bar colours; position 0 is never shown.
using ColorRamp = std::array<Rgb, 12>;

const ColorRamp& YellowToHotArray();
const ColorRamp& RGBArray();
const ColorRamp& MaroonArray();

// The screen's own sky blue, the bars' background.
inline constexpr Rgb kAllDataPanelColor{0xA6CAF0};

// The ramp colour of a bar from its value and range: the range cut into twelve
// bands (a band at least 1 wide), the value's band held within 1 to 11.
Rgb RampColor(const Gauge& bar, const ColorRamp& ramp);

// The factor bar: black below 0, else blue; green above 0.9 of its maximum.
Rgb FactorBarColor(const Gauge& bar);

// The bars as laid out: value 50 of 0 to 100 in their layout colours, on the
// screen's sky blue.
void InitIndicators(AllDataControls& controls);

// Make List's last stage: every bar's range from the table's maxima (the
// factor bar's minimum first); the other minimums stay as they are.
void SetIndicatorRanges(const TPosterTable& table, AllDataControls& controls);

// Shows a poster on the bars: each value, then each colour.
void ShowPosterOnBars(const TPostrecord& record, AllDataControls& controls);

}  // namespace quorvex
