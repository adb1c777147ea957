/*
 * Colours and fills the gauges of the all-data screen. InitIndicators gives them their starting
 * look, SetIndicatorRanges fits their ranges to a table, and ShowPosterOnBars then sets one
 * poster's values and picks each colour from the value and range the gauge itself holds. The
 * ranges therefore have to be set before a poster is shown, and both steps have to scale the
 * percent and factor figures alike.
 */
#include "alldata/indicator_bars.h"

#include <algorithm>

#include "core/number_format.h"
#include "core/statistics.h"

namespace quorvex {
namespace {

constexpr Rgb kBlack{0x000000};
constexpr Rgb kBlue{0x0000FF};
constexpr Rgb kGreen{0x008000};
constexpr Rgb kYellow{0xFFFF00};
constexpr Rgb kRed{0xFF0000};

}  // namespace

const ColorRamp& YellowToHotArray() {
  static const ColorRamp ramp = {Rgb(0xFFFF00), Rgb(0xFFF000), Rgb(0xFFDC00), Rgb(0xFFC300),
                                 Rgb(0xFFAF00), Rgb(0xFF9600), Rgb(0xFF8200), Rgb(0xFF7300),
                                 Rgb(0xFF6400), Rgb(0xFF5A00), Rgb(0xFF5000), Rgb(0xFF0000)};
  return ramp;
}

const ColorRamp& RGBArray() {
  static const ColorRamp ramp = {Rgb(0xFF0000), Rgb(0xFF5000), Rgb(0xFF5A00), Rgb(0xFF6400),
                                 Rgb(0xFF7300), Rgb(0xFF8200), Rgb(0xFF9600), Rgb(0xFFAF00),
                                 Rgb(0xFFC300), Rgb(0xFFDC00), Rgb(0xFFF000), Rgb(0x00FF00)};
  return ramp;
}

const ColorRamp& MaroonArray() {
  static const ColorRamp ramp = {Rgb(0xFF3F00), Rgb(0xF55F0A), Rgb(0xEB6946), Rgb(0xD25573),
                                 Rgb(0xC84B82), Rgb(0xC84BBE), Rgb(0xC85AE6), Rgb(0xD23CF0),
                                 Rgb(0xFFC300), Rgb(0xE12DF5), Rgb(0xEB00FF), Rgb(0xFF00FF)};
  return ramp;
}

Rgb RampColor(const Gauge& bar, const ColorRamp& ramp) {
  // Integer division gives 0 for a range below 12, so the lower limit of 1 also keeps the next
  // line from dividing by zero.
  const std::int64_t step = std::max<std::int64_t>((bar.Maximum() - bar.Minimum()) / 12, 1);
  // With a range of 0 to 100 the step is 8, so 50 falls in band 6, while 100 falls in band 12 and
  // is held to 11, the ramp's last position.
  const std::int64_t band = std::clamp<std::int64_t>(bar.Value() / step, 1, 11);
  return ramp[static_cast<std::size_t>(band)];
}

Rgb FactorBarColor(const Gauge& bar) {
  Rgb color = bar.Value() < 0 ? kBlack : kBlue;
  // Tested second so that it overrides the first choice. The comparison is strict: with a maximum
  // of 1000, a value of 900 stays blue and 901 turns green.
  if (static_cast<double>(bar.Value()) > 0.9 * static_cast<double>(bar.Maximum())) color = kGreen;
  return color;
}

void InitIndicators(AllDataControls& controls) {
  const Rgb layoutColors[kBarCount] = {kBlack, kBlack, kYellow, kYellow, kRed, kRed};
  for (std::size_t i = 0; i < kBarCount; ++i) {
    Gauge& bar = controls.Bars[i];
    bar.SetMinimum(0);
    bar.SetMaximum(100);
    bar.SetValue(50);
    bar.SetBarColor(layoutColors[i]);
    bar.SetBackgroundColor(kAllDataPanelColor);
  }
}

void SetIndicatorRanges(const TPosterTable& table, AllDataControls& controls) {
  controls.BarOf(Bar::Posts).SetMaximum(GetMaxPostsNumber(table));
  controls.BarOf(Bar::Views).SetMaximum(GetMaxViews(table));
  controls.BarOf(Bar::ViewsPerPost).SetMaximum(GetMaxViewsPerPost(table));
  // The percent bars count in hundredths of a percent.
  controls.BarOf(Bar::ViewPercent).SetMaximum(RoundHalfEven(100 * GetViewPercentMax(table)));
  controls.BarOf(Bar::PostPercent).SetMaximum(RoundHalfEven(100 * GetPostPercentMax(table)));
  // The factor bar counts in ten-thousandths of a point.
  const PostViewMinMax factors = GetPostViewMinMax(table);
  Gauge& factorBar = controls.BarOf(Bar::PostsViews);
  factorBar.SetMinimum(factors.smallest);
  factorBar.SetMaximum(factors.largest);
}

void ShowPosterOnBars(const TPostrecord& record, AllDataControls& controls) {
  const auto show = [&controls](Bar which, std::int64_t value, const ColorRamp* ramp) {
    Gauge& bar = controls.BarOf(which);
    // The value goes in first because both colour functions read it back from the gauge.
    bar.SetValue(value);
    bar.SetBarColor(ramp != nullptr ? RampColor(bar, *ramp) : FactorBarColor(bar));
  };
  show(Bar::Posts, record.Posts, &YellowToHotArray());
  show(Bar::Views, record.Views, &YellowToHotArray());
  show(Bar::ViewsPerPost, record.ViewsPerPost, &RGBArray());
  show(Bar::PostsViews, RoundHalfEven(record.PostsViewsFactor * 10000), nullptr);
  // Cut off here, while the maximum is rounded: a top share of 7.239 percent shows as 723 on a bar
  // that ends at 724.
  show(Bar::ViewPercent, TruncateToInt64(record.ViewPercent * 100), &MaroonArray());
  show(Bar::PostPercent, RoundHalfEven(record.PostPercent * 100), &MaroonArray());
}

}  // namespace quorvex
