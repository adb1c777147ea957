/*
 * Mirrors a Gauge: its observer calls Refresh, which copies range, value and visibility. The gauge
 * must outlive the bar, whose destructor still uses it.
 */
#include "ui/gauge_bar.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace quorvex {
namespace {

// Figures beyond int are pinned to its limits: 3000000000 becomes 2147483647.
int ClampToInt(std::int64_t value) {
  return static_cast<int>(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(),
                                                   std::numeric_limits<int>::max()));
}

}  // namespace

GaugeBar::GaugeBar(Gauge& gauge, QWidget* parent) : QProgressBar(parent), gauge_(gauge) {
  setTextVisible(false);
  gauge_.SetObserver([this] { Refresh(); });
  setRange(ClampToInt(gauge_.Minimum()), ClampToInt(gauge_.Maximum()));
  setValue(ClampToInt(gauge_.Value()));
  setVisible(gauge_.Visible());
}

GaugeBar::~GaugeBar() {
  gauge_.SetObserver({});
}

void GaugeBar::Refresh() {
  // The range goes first, because QProgressBar ignores a value outside it.
  setRange(ClampToInt(gauge_.Minimum()), ClampToInt(gauge_.Maximum()));
  setValue(ClampToInt(gauge_.Value()));
  setVisible(gauge_.Visible());
}

}  // namespace quorvex
