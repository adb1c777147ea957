#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace quorvex {

// A line of a page's rendered text that an entry nested below others begins:
// a reply's list item inside its parent's list, say.
struct EntryLine {
  std::size_t at = 0;  // where the line starts in the text
  int depth = 0;       // above 0
};

// Builds a page's rendered text the way a browser's innerText does: blanks
// collapse as CSS collapses them (a run of spaces, tabs and line ends to one
// space, none at the start or end of a line, also across inline elements),
// and the line breaks blocks require before and after them merge, the
// largest count of a run winning, none at the start or the end.
class InnerTextBuilder {
 public:
  InnerTextBuilder() : lines_(1) {}

  // Text whose blanks collapse.
  void AppendCollapsible(std::string_view text);
  // Text shown as it is written (pre): every blank and line end kept.
  void AppendPreserved(std::string_view text);
  // A string that stands as it is, such as a table's tab or an option's text.
  void AppendLiteral(std::string_view text);
  // <br>: a line end in the text, and a new line for the blanks.
  void LineBreak();
  // A block's edge: at least `count` line ends here, should text follow.
  void RequireLineBreaks(int count);
  // The edge of a box with lines of its own (a table cell): no line end,
  // but blanks do not collapse across it.
  void EndLine();
  // An inline block (a button, an image): one unit in the line around it,
  // whose content has lines of its own until EndAtomic.
  void BeginAtomic();
  void EndAtomic();

  // An entry (a list item, a definition term, a quote) `depth` levels deep
  // begins: the line its first text shown stands on is noted, when that text
  // starts a line, until EndEntry. An entry within it takes the place.
  void BeginEntry(int depth) { entryDepth_ = depth; }
  void EndEntry() { entryDepth_ = kNoEntry; }

  // The length of the text so far (line ends still pending not counted).
  std::size_t Size() const { return text_.size(); }
  std::string Take() { return std::move(text_); }
  // The lines that entries deeper than 0 begin, in the order of the text.
  std::vector<EntryLine> TakeEntries() { return std::move(entries_); }

 private:
  struct Line {
    bool hasContent = false;    // something shown since the line began
    bool pendingSpace = false;  // a collapsed blank, shown if more follows
  };

  static constexpr int kNoEntry = -1;

  void Put(std::string_view text);
  void NoteEntry(std::string_view text);

  std::string text_;
  int pendingBreaks_ = 0;
  std::vector<Line> lines_;  // the lines of the boxes open, innermost last
  int entryDepth_ = kNoEntry;  // of an entry that has shown no text yet
  std::vector<EntryLine> entries_;
};

}  // namespace quorvex
