/*
 * Turns characters into text runs placed on a fixed grid. RunPainter gathers cells in Add and
 * paints them in Flush, which Add calls itself when a cell can't extend the pending run; the
 * caller must call Flush after the last cell, or the final run is not drawn. The painter, palette
 * and grid are held by reference and must outlive it.
 */
#include "ui/line_painter.h"

#include <QChar>
#include <QFont>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QPainter>
#include <QPointF>
#include <QRectF>
#include <algorithm>

#include "core/utf8.h"

namespace quorvex {
namespace {

// Characters the fixed-pitch font draws one column wide with nothing joined
// or reordered, so that a row of them can go to the painter in one call.
bool DrawsInRun(char32_t codePoint) {
  return (codePoint >= 0x20 && codePoint < 0x7F) ||
         (codePoint >= 0xA0 && codePoint < 0x250 && codePoint != 0xAD);
}

void AppendCodePoint(QString& text, char32_t codePoint) {
  if (QChar::requiresSurrogates(codePoint)) {
    text += QChar(QChar::highSurrogate(codePoint));
    text += QChar(QChar::lowSurrogate(codePoint));
  } else {
    text += QChar(static_cast<char16_t>(codePoint));
  }
}

}  // namespace

QString FromUtf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

char32_t Shown(char32_t codePoint) {
  const bool control = codePoint < 0x20 || (codePoint >= 0x7F && codePoint < 0xA0);
  return control ? U' ' : codePoint;
}

Grid GridOf(const QFont& font) {
  const QFontMetrics metrics(font);
  Grid grid;
  // Kept fractional because rounding would add up: 7.6 taken as 8 would be 40 pixels off at column
  // 100.
  grid.charWidth = std::max<qreal>(1, QFontMetricsF(font).horizontalAdvance(QLatin1Char('x')));
  grid.lineHeight = std::max(1, metrics.lineSpacing());
  grid.ascent = metrics.ascent();
  return grid;
}

void RunPainter::Add(std::size_t cell, char32_t shown, bool selected) {
  const bool joins = DrawsInRun(shown);
  // Both the new character and the pending run must be joinable, so "ab", a wide character and "c"
  // take three draws. A gap in the cells also ends the run.
  const bool continues =
      joins && runJoins_ && selected == selected_ && cell == firstCell_ + length_;
  if (length_ > 0 && !continues) Flush();
  if (length_ == 0) {
    firstCell_ = cell;
    selected_ = selected;
    runJoins_ = joins;
  }
  AppendCodePoint(run_, shown);
  // Counts cells, not run_'s size, since a character beyond U+FFFF adds two units to the string.
  ++length_;
}

void RunPainter::Flush() {
  if (length_ == 0) return;
  const QRectF box = CellsRect(firstCell_, length_);
  if (selected_) painter_.fillRect(box, palette_.highlight());
  painter_.setPen(palette_.color(selected_ ? QPalette::HighlightedText : QPalette::Text));
  // The point given to drawText is the baseline, hence the ascent below the line's top.
  painter_.drawText(QPointF(box.left(), y_ + grid_.ascent), run_);
  run_.clear();
  length_ = 0;
}

void RunPainter::HighlightCell(std::size_t cell) {
  painter_.fillRect(CellsRect(cell, 1), palette_.highlight());
}

QRectF RunPainter::CellsRect(std::size_t cell, std::size_t count) const {
  return {grid_.CellX(cell), static_cast<qreal>(y_), static_cast<qreal>(count) * grid_.charWidth,
          static_cast<qreal>(grid_.lineHeight)};
}

}  // namespace quorvex
