#pragma once

#include <QPalette>
#include <QString>
#include <cstddef>
#include <string_view>

class QFont;
class QPainter;
class QRectF;

namespace quorvex {

// The page editor's text on a grid of the fixed-pitch font: one column per
// character, drawn in runs, so that a line's place on screen is found by
// counting characters, never by measuring text.

// The blank room left of the first column.
inline constexpr int kEditorLeftMargin = 4;

QString FromUtf8(std::string_view text);

// What a character shows as: tabs and other control characters take one blank column.
char32_t Shown(char32_t codePoint);

// The character grid of the font.
struct Grid {
  qreal charWidth = 1;
  int lineHeight = 1;
  int ascent = 0;

  qreal CellX(std::size_t cell) const {
    return kEditorLeftMargin + static_cast<qreal>(cell) * charWidth;
  }
};

Grid GridOf(const QFont& font);

// Draws the characters of one line cell by cell in as few calls as it can:
// neighbours that share a selection state and draw in a run go together.
// Others (wide, combining, right-to-left, invisible) are drawn one per column.
class RunPainter {
 public:
  RunPainter(QPainter& painter, const QPalette& palette, const Grid& grid, int y)
      : painter_(painter), palette_(palette), grid_(grid), y_(y) {}
  RunPainter(const RunPainter&) = delete;
  RunPainter& operator=(const RunPainter&) = delete;

  void Add(std::size_t cell, char32_t shown, bool selected);
  void Flush();
  // A selected line break shows as one highlighted cell after the line.
  void HighlightCell(std::size_t cell);

 private:
  QRectF CellsRect(std::size_t cell, std::size_t count) const;

  QPainter& painter_;
  const QPalette& palette_;
  const Grid& grid_;
  const int y_;
  QString run_;
  std::size_t firstCell_ = 0;
  std::size_t length_ = 0;
  bool selected_ = false;
  bool runJoins_ = false;
};

}  // namespace quorvex
