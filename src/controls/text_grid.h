#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "controls/color.h"

namespace quorvex {

// Where the grid's poster rows come from: the text of a poster's cell.
class PosterCells {
 public:
  virtual ~PosterCells() = default;
  // Appends the text of column `column` of the row of the poster in `slot`.
  virtual void AppendCell(int slot, int column, std::string& out) const = 0;

 protected:
  PosterCells() = default;
  PosterCells(const PosterCells&) = default;
  PosterCells& operator=(const PosterCells&) = default;
};

// The string grid that the logic drives (the all-data screen's grid): text
// cells by column and row, row 0 a fixed header row, a current cell that the
// program can move, a selection event raised before the current cell moves,
// caption clicks, double-clicks and a per-cell background colour rule. The
// window only draws it and forwards the user's clicks and keys.
//
// A row below the header is a poster row, drawn from its poster's record on
// demand (an order shows thousands of them at once), or a text row that holds
// its own cells (a loaded grid, an emptied one). Columns and rows count from
// 0; row 0 holds the captions. The current row is
// always a row below the header while there is one, and 0 when the grid has
// only its header row: the current cell never lies outside the grid.
class TextGrid {
 public:
  enum class Change {
    Cells,    // the text of cells (and with it, perhaps, their colours)
    Current,  // the current cell moved
    Layout,   // the row count or the column widths
    Repaint,  // nothing but the colours may have changed
  };
  using Observer = std::function<void(Change)>;
  using SelectHandler = std::function<void(int column, int row)>;
  using ColorRule = std::function<Rgb(int column, int row)>;

  TextGrid(int columns, int rows);

  int ColumnCount() const { return columns_; }
  int RowCount() const { return rows_; }
  // Keeps the cells of the rows that remain; new rows are empty.
  void SetRowCount(int rows);

  // Cells outside the grid read as empty and ignore writes.
  std::string Cell(int column, int row) const;
  // Writing a cell of a poster row makes it a text row of the cells it showed.
  void SetCell(int column, int row, std::string text);
  // Every cell of the grid empty, the header row's too.
  void ClearCells();

  // Rows 1, 2, ... show the posters of `slots` in turn, drawn by `source`
  // (the rows past the grid's last are left out; the rows past the posters
  // keep theirs). Every poster row's numbered column is empty again.
  void ShowPosters(std::shared_ptr<const PosterCells> source, const std::vector<int>& slots);
  // The poster on a row: its slot for the grid's source, -1 on a text row.
  int SlotOf(int row) const;
  const std::shared_ptr<const PosterCells>& Source() const { return source_; }
  // Rows 1 to `count` show their row number in `column`, which is then the
  // grid's own: on poster rows it stays empty once posters are shown again.
  void NumberRows(int column, int count);

  int CurrentColumn() const { return currentColumn_; }
  int CurrentRow() const { return currentRow_; }
  // Moves the current cell (a row below the header). The selection handler is
  // called first, with the cell it moves to, when the cell really changes.
  void SetCurrent(int column, int row);
  void SetCurrentRow(int row) { SetCurrent(currentColumn_, row); }
  void SetCurrentColumn(int column) { SetCurrent(column, currentRow_); }
  void SetSelectHandler(SelectHandler handler) { select_ = std::move(handler); }

  int ColumnWidth(int column) const;
  void SetColumnWidth(int column, int width);
  // The grid's whole width in pixels, as its owner sets it.
  int Width() const { return width_; }
  void SetWidth(int width);

  // The background of a cell: the colour rule's answer, or the base colour.
  Rgb CellColor(int column, int row) const;
  void SetColorRule(ColorRule rule) { colorRule_ = std::move(rule); }
  Rgb BaseColor() const { return baseColor_; }
  void SetBaseColor(Rgb color) { baseColor_ = color; }
  // Asks the view to draw the grid again (its colours may have changed).
  void Repaint() { Notify(Change::Repaint); }

  // The window reports a click on the caption of a column, and a double-click.
  void SetCaptionClickHandler(std::function<void(int column)> handler);
  void CaptionClick(int column);
  void SetDoubleClickHandler(std::function<void()> handler);
  void DoubleClick();

  // Notifications for the view; BeginUpdate/EndUpdate fold a batch into one.
  void SetObserver(Observer observer) { observer_ = std::move(observer); }
  void BeginUpdate();
  void EndUpdate();

 private:
  std::size_t Index(int column, int row) const;
  bool IsPosterRow(int row) const;
  // A poster row's cells become its own texts.
  void KeepAsText(int row);
  // A text row's cell holds `text`.
  void KeepText(int column, int row, std::string text);
  void Notify(Change change);

  int columns_;
  int rows_;
  // The text rows' cells that hold text, by Index: a grid of thousands of
  // poster rows keeps no empty cells for them.
  std::unordered_map<std::size_t, std::string> cells_;
  std::vector<int> slots_;          // by row: the poster, or -1 on a text row
  std::shared_ptr<const PosterCells> source_;
  int numberedColumn_ = -1;
  int numberedRows_ = 0;
  std::vector<int> widths_;
  int width_ = 0;
  int currentColumn_ = 0;
  int currentRow_ = 0;
  Rgb baseColor_{0xFFFBF0};
  ColorRule colorRule_;
  SelectHandler select_;
  std::function<void(int)> captionClick_;
  std::function<void()> doubleClick_;
  Observer observer_;
  int updateDepth_ = 0;
  bool pendingCells_ = false;
  bool pendingCurrent_ = false;
  bool pendingLayout_ = false;
  bool pendingRepaint_ = false;
};

}  // namespace quorvex
