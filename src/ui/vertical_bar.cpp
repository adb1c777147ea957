#include "ui/vertical_bar.h"

namespace quorvex {

VerticalBar::VerticalBar(Gauge& gauge, QWidget* parent) : QWidget(parent), gauge_(gauge) {}

}  // namespace quorvex
