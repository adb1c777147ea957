#pragma once

#include <QFont>
#include <QPlainTextEdit>

#include "controls/text_pane.h"

namespace quorvex {

// A read-only text pane that shows a TextPane: the whole text set at once on
// each change, in the pane's font family when the program chose one ("Courier"
// means the system's fixed-pitch font).
class OutputPane : public QPlainTextEdit {
  Q_OBJECT

 public:
  OutputPane(TextPane& pane, QWidget* parent = nullptr);
  ~OutputPane() override;

 private:
  void Refresh();
  QFont FontFor(const std::string& family) const;

  TextPane& pane_;
  QFont baseFont_;
};

}  // namespace quorvex
