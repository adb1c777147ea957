/*
 * Answers a screen reader's questions about an indicator bar by asking the bar's gauge afresh at
 * each call, so no copy kept here can fall out of step with what is drawn.
 */
#include "ui/vertical_bar_accessible.h"

#include "controls/gauge.h"
#include "ui/vertical_bar.h"

namespace quorvex {

VerticalBarAccessible::VerticalBarAccessible(VerticalBar* bar)
    : QAccessibleWidget(bar, QAccessible::ProgressBar) {}

void* VerticalBarAccessible::interface_cast(QAccessible::InterfaceType type) {
  // The value interface is a second base class at its own address inside the object. The cast has
  // to happen here, since a void pointer cannot be adjusted afterwards.
  if (type == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
  return QAccessibleWidget::interface_cast(type);
}

QAccessible::State VerticalBarAccessible::state() const {
  QAccessible::State state = QAccessibleWidget::state();
  state.readOnly = true;
  return state;
}

QString VerticalBarAccessible::text(QAccessible::Text type) const {
  if (type == QAccessible::Value) return QString::number(Model().Value());
  return QAccessibleWidget::text(type);
}

QVariant VerticalBarAccessible::currentValue() const {
  // Reported as the gauge holds it, even outside the range; only the drawing clamps it.
  return QVariant::fromValue<qlonglong>(Model().Value());
}

// The bar shows the selected poster's value: nobody sets it from outside.
void VerticalBarAccessible::setCurrentValue(const QVariant& /*value*/) {}

QVariant VerticalBarAccessible::maximumValue() const {
  return QVariant::fromValue<qlonglong>(Model().Maximum());
}

QVariant VerticalBarAccessible::minimumValue() const {
  return QVariant::fromValue<qlonglong>(Model().Minimum());
}

QVariant VerticalBarAccessible::minimumStepSize() const {
  return QVariant::fromValue<qlonglong>(1);
}

const Gauge& VerticalBarAccessible::Model() const {
  return static_cast<const VerticalBar*>(widget())->Model();
}

}  // namespace quorvex
