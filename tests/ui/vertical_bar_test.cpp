/*
 * Drives a gauge and checks what the bar built on it shows and tells. The fixture owns both, and
 * the tests change only the gauge, so whatever they see has come through the bar's own link to it.
 * Drawing is judged by rendering the bar to an image and counting exact colours down its middle
 * column. What screen readers get is judged through Qt's accessibility interface and a recorder of
 * the events sent.
 */
#include "ui/vertical_bar.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QColor>
#include <QCoreApplication>
#include <QEvent>
#include <QImage>
#include <QObject>
#include <cstdint>
#include <limits>
#include <vector>

#include "screen_reader_recorder.h"

namespace quorvex {
namespace {

// The two colours differ in every channel, so no pixel can match both.
constexpr Rgb kBar{0x0000FF};
constexpr Rgb kBackground{0xFFFF00};

QColor ToQColor(Rgb color) {
  return QColor(color.Red(), color.Green(), color.Blue());
}

// The pixels of the bar's middle column that have each colour.
struct ColumnCount {
  int bar = 0;
  int background = 0;
};

// Matching is exact, so a frame or blended pixel enters neither count, and the sum of the two is
// the height the bar has to fill.
ColumnCount CountMiddleColumn(const QImage& image, Rgb bar, Rgb background) {
  ColumnCount count;
  const int x = image.width() / 2;
  for (int y = 0; y < image.height(); ++y) {
    const QColor pixel = image.pixelColor(x, y);
    if (pixel == ToQColor(bar)) ++count.bar;
    if (pixel == ToQColor(background)) ++count.background;
  }
  return count;
}

// Counts the paint events a widget receives.
class PaintCounter : public QObject {
 public:
  int paints = 0;

 protected:
  // Passes on the base class's answer, which is false, so the widget still gets the event and
  // paints.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++paints;
    return QObject::eventFilter(watched, event);
  }
};

class VerticalBarTest : public ::testing::Test {
 protected:
  VerticalBarTest() : bar(gauge) {
    gauge.SetBarColor(kBar);
    gauge.SetBackgroundColor(kBackground);
    // No layout sizes the bar here, so it takes its own preferred size.
    bar.resize(bar.sizeHint());
  }

  void SetRange(std::int64_t value, std::int64_t minimum, std::int64_t maximum) {
    gauge.SetMinimum(minimum);
    gauge.SetMaximum(maximum);
    gauge.SetValue(value);
  }

  // Grabbing renders a widget that was never shown, so most tests need no show().
  QImage Picture() { return bar.grab().toImage(); }

  Gauge gauge;
  VerticalBar bar;
};

TEST_F(VerticalBarTest, IsNarrowAndTall) {
  EXPECT_GT(bar.sizeHint().height(), 5 * bar.sizeHint().width());
}

TEST_F(VerticalBarTest, HalfTheRangeFillsTheBottomHalf) {
  SetRange(50, 0, 100);
  const QImage image = Picture();
  const int x = image.width() / 2;
  // Row 0 is the top, so three quarters of the height lies in the lower half.
  EXPECT_EQ(image.pixelColor(x, image.height() * 3 / 4), ToQColor(kBar));
  EXPECT_EQ(image.pixelColor(x, image.height() / 4), ToQColor(kBackground));
  const ColumnCount count = CountMiddleColumn(image, kBar, kBackground);
  EXPECT_NEAR(count.bar, count.background, 1);
}

TEST_F(VerticalBarTest, TheBarIsTheValuesShareOfTheRangeHeldWithinIt) {
  constexpr std::int64_t kLeast = std::numeric_limits<std::int64_t>::min();
  constexpr std::int64_t kMost = std::numeric_limits<std::int64_t>::max();
  struct Case {
    std::int64_t value, minimum, maximum;
    double share;
  };
  // The share is (value - minimum) / (maximum - minimum), held to 0..1: 25 in -100..100 gives 125
  // / 200 = 0.625. An empty or reversed range gives 0. The last case spans more than a signed
  // 64-bit difference can hold.
  const std::vector<Case> cases = {
      {50, 0, 100, 0.5}, {25, -100, 100, 0.625}, {150, 0, 100, 1.0},    {-20, 0, 100, 0.0},
      {5, 10, 10, 0.0},  {5, 10, 0, 0.0},        {300, 200, 600, 0.25}, {kMost, kLeast, kMost, 1.0},
  };
  for (const Case& c : cases) {
    SetRange(c.value, c.minimum, c.maximum);
    const QImage image = Picture();
    const ColumnCount count = CountMiddleColumn(image, kBar, kBackground);
    const int inside = count.bar + count.background;
    // With no pixel of either colour, the share check below would pass as 0 against 0.
    EXPECT_GT(inside, 0);
    // A value beyond the range fills the bar, never its frame.
    EXPECT_NE(image.pixelColor(image.width() / 2, 0), ToQColor(kBar));
    EXPECT_NEAR(count.bar, c.share * inside, 1)
        << c.value << " in " << c.minimum << ".." << c.maximum;
  }
}

TEST_F(VerticalBarTest, AColourChangeRepaintsInTheNewColour) {
  SetRange(80, 0, 100);
  bar.show();
  // Lets the first painting finish before the counter is installed, so that it counts only later
  // paints.
  QCoreApplication::processEvents();
  PaintCounter counter;
  bar.installEventFilter(&counter);
  constexpr Rgb kRed{0xFF0000};
  gauge.SetBarColor(kRed);
  QCoreApplication::processEvents();
  // Checked before the picture is taken, because grabbing paints the bar too.
  EXPECT_GT(counter.paints, 0);
  const QImage image = Picture();
  EXPECT_EQ(image.pixelColor(image.width() / 2, image.height() * 3 / 4), ToQColor(kRed));
  const ColumnCount count = CountMiddleColumn(image, kRed, kBackground);
  EXPECT_EQ(CountMiddleColumn(image, kBar, kBackground).bar, 0);
  EXPECT_GT(count.bar, count.background);
}

TEST_F(VerticalBarTest, ScreenReadersReadItsValueAndRangeAsAProgressBarTheyCannotSet) {
  constexpr std::int64_t kMost = std::numeric_limits<std::int64_t>::max();
  struct Case {
    std::int64_t value, minimum, maximum;
  };
  // The largest value shows that nothing passes through a double, which would round it.
  const std::vector<Case> cases = {
      {50, 0, 100}, {-20, -100, 250}, {199405, -3000, 199405}, {kMost, 0, kMost}};
  QAccessibleInterface& accessible = *QAccessible::queryAccessibleInterface(&bar);
  EXPECT_EQ(accessible.role(), QAccessible::ProgressBar);
  EXPECT_TRUE(accessible.state().readOnly);
  QAccessibleValueInterface& value = *accessible.valueInterface();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    SetRange(c.value, c.minimum, c.maximum);
    EXPECT_EQ(value.currentValue().toLongLong(), c.value);
    EXPECT_EQ(value.minimumValue().toLongLong(), c.minimum);
    EXPECT_EQ(value.maximumValue().toLongLong(), c.maximum);
    EXPECT_EQ(value.minimumStepSize().toLongLong(), 1);
    EXPECT_EQ(accessible.text(QAccessible::Value), QString::number(c.value));
    // In each case minimum + 1 differs from the value, so a write that got through would show.
    value.setCurrentValue(QVariant::fromValue<qlonglong>(c.minimum + 1));
    EXPECT_EQ(gauge.Value(), c.value);
  }
}

TEST_F(VerticalBarTest, ANewValueIsToldToScreenReadersAndANewColourOrRangeIsNot) {
  testing::ScreenReaderRecorder readers;
  gauge.SetValue(70);
  gauge.SetBarColor(Rgb(0xFF0000));
  gauge.SetMaximum(300);
  gauge.SetValue(70);
  gauge.SetValue(-5);
  // Five calls give two events: the second 70 changes nothing. The check must stop the test on
  // failure, as both events are indexed below.
  ASSERT_EQ(readers.events.size(), 2u);
  for (const testing::ToldEvent& told : readers.events) {
    EXPECT_EQ(told.type, QAccessible::ValueChanged);
    EXPECT_EQ(told.object, &bar);
  }
  EXPECT_EQ(readers.events[0].value.toLongLong(), 70);
  EXPECT_EQ(readers.events[1].value.toLongLong(), -5);
}

}  // namespace
}  // namespace quorvex
