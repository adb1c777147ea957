#pragma once

#include <QString>
#include <string_view>

class QLabel;
class QWidget;

namespace quorvex {

// Names and titles come from the pages, written by strangers: the window shows
// them as the characters typed. Qt takes a label's or a tool tip's text for
// markup whenever it looks like some, and would draw "<b>" bold, load the
// file an "<img>" names and follow a link. Every label the window makes, and
// every tool tip and menu item that may hold page text, goes through these.

// A label that shows its text as typed, whatever it holds.
QLabel* PlainLabel(const QString& text, QWidget& parent);

// The tool tip that shows `text` as typed, its blanks and line breaks kept;
// none for no text.
QString PlainToolTip(const QString& text);

// The caption of a menu item that shows `text` as typed: a menu takes "&" for
// the mark of the next letter's key and a tab for the start of the key's
// column, so "&" is doubled and a tab shows as a blank. A text longer than a
// screen is cut as a cell's is (CellText).
QString PlainMenuText(std::string_view text);

}  // namespace quorvex
