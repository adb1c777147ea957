/*
 * Copies a Label model's text into a plain-text QLabel, at construction and whenever the observer
 * runs; the destructor clears that observer, which captures `this`.
 */
#include "ui/model_label.h"

#include <QString>

namespace quorvex {

ModelLabel::ModelLabel(Label& label, QWidget* parent) : QLabel(parent), label_(label) {
  setTextFormat(Qt::PlainText);
  label_.SetObserver([this] { Refresh(); });
  Refresh();
}

ModelLabel::~ModelLabel() {
  label_.SetObserver({});
}

void ModelLabel::Refresh() {
  setText(QString::fromStdString(label_.Text()));
}

}  // namespace quorvex
