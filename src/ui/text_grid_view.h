#pragma once

#include <QTableView>

#include "controls/text_grid.h"

namespace quorvex {

// The all-data screen's grid on screen: a table view over a TextGrid. Row 0 of
// the grid is the header; the grid decides the order of its rows (the view
// never sorts) and the colour of every cell.
class TextGridView : public QTableView {
  Q_OBJECT

 public:
  explicit TextGridView(TextGrid& grid, QWidget* parent = nullptr);

  TextGrid& Grid() { return grid_; }

 private:
  TextGrid& grid_;
};

}  // namespace quorvex
