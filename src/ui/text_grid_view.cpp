#include "ui/text_grid_view.h"

namespace quorvex {

TextGridView::TextGridView(TextGrid& grid, QWidget* parent) : QTableView(parent), grid_(grid) {}

}  // namespace quorvex
