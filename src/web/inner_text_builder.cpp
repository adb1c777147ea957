#include "web/inner_text_builder.h"

#include <algorithm>

namespace quorvex {
namespace {

// The blanks CSS collapses. A form feed or a no-break space is not one: the
// browser shows it as it is.
bool IsCollapsible(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

}  // namespace

void InnerTextBuilder::Put(std::string_view text) {
  if (text.empty()) return;
  if (pendingBreaks_ > 0) {
    // Required line ends before any text at all are dropped.
    if (!text_.empty()) text_.append(static_cast<std::size_t>(pendingBreaks_), '\n');
    pendingBreaks_ = 0;
  }
  if (entryDepth_ != kNoEntry) NoteEntry(text);
  text_.append(text);
}

// A line end (a <br> before an entry's text) is not the entry's text; text
// that does not start a line (an entry shown inline) leaves no line to note.
void InnerTextBuilder::NoteEntry(std::string_view text) {
  if (text.front() == '\n') return;
  if (entryDepth_ > 0 && (text_.empty() || text_.back() == '\n')) {
    entries_.push_back({text_.size(), entryDepth_});
  }
  entryDepth_ = kNoEntry;
}

void InnerTextBuilder::AppendCollapsible(std::string_view text) {
  Line& line = lines_.back();
  std::size_t i = 0;
  while (i < text.size()) {
    if (IsCollapsible(text[i])) {
      if (line.hasContent) line.pendingSpace = true;
      ++i;
      continue;
    }
    std::size_t end = i + 1;
    while (end < text.size() && !IsCollapsible(text[end])) ++end;
    if (line.pendingSpace) {
      Put(" ");
      line.pendingSpace = false;
    }
    Put(text.substr(i, end - i));
    line.hasContent = true;
    i = end;
  }
}

void InnerTextBuilder::AppendPreserved(std::string_view text) {
  if (text.empty()) return;
  Line& line = lines_.back();
  line.pendingSpace = false;
  Put(text);
  line.hasContent = true;
}

void InnerTextBuilder::AppendLiteral(std::string_view text) {
  Put(text);
}

void InnerTextBuilder::LineBreak() {
  Line& line = lines_.back();
  line.pendingSpace = false;
  Put("\n");
  line.hasContent = false;
}

void InnerTextBuilder::RequireLineBreaks(int count) {
  pendingBreaks_ = std::max(pendingBreaks_, count);
  EndLine();
}

void InnerTextBuilder::EndLine() {
  lines_.back() = Line{};
}

void InnerTextBuilder::BeginAtomic() {
  Line& line = lines_.back();
  if (line.pendingSpace) {
    Put(" ");
    line.pendingSpace = false;
  }
  line.hasContent = true;
  lines_.emplace_back();
}

void InnerTextBuilder::EndAtomic() {
  if (lines_.size() > 1) lines_.pop_back();
}

}  // namespace quorvex
