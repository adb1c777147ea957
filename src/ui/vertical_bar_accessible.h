#pragma once

#include <QAccessible>
#include <QAccessibleWidget>
#include <QString>
#include <QVariant>

namespace quorvex {

class Gauge;
class VerticalBar;

// An indicator bar as screen readers see it: a progress bar whose value and
// range are its gauge's, read only, as the bar only shows them.
class VerticalBarAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
 public:
  explicit VerticalBarAccessible(VerticalBar* bar);

  void* interface_cast(QAccessible::InterfaceType type) override;
  QAccessible::State state() const override;
  QString text(QAccessible::Text type) const override;

  // QAccessibleValueInterface
  QVariant currentValue() const override;
  void setCurrentValue(const QVariant& value) override;
  QVariant maximumValue() const override;
  QVariant minimumValue() const override;
  QVariant minimumStepSize() const override;

 private:
  const Gauge& Model() const;
};

}  // namespace quorvex
