#pragma once

#include <gumbo.h>

#include <cstdint>
#include <string_view>

namespace quorvex {

// How the browser's default style sheet shows an element, as far as its
// rendered text goes.
enum class BoxKind : std::uint8_t {
  kNone,          // not shown: head, script, style, [hidden], ...
  kInline,        // its text flows in the line around it
  kBlock,         // a line break before and after
  kParagraph,     // p: two line breaks before and after
  kPreformatted,  // a block whose text keeps its blanks: pre, listing, xmp, plaintext
  kTable,         // a block whose rows end in a line break and cells in a tab
  kTableSection,  // thead, tbody, tfoot
  kTableRow,
  kTableCell,
  kLineBreak,    // br
  kInlineBlock,  // one unit in its line, its content shown: button, marquee
  kReplaced,     // one unit in its line, nothing of it shown: img, input, textarea, ...
  kFrame,        // a replaced element with a page of its own: iframe, frame, embed
  kSelect,       // its options, one a line
  kDetails,      // a block; shut, it shows its summary only
  kSvgRoot,      // one unit in its line; only its text elements are shown
};

// The box of an element; `parentIsSvg` when its parent is an SVG element.
BoxKind BoxOf(const GumboNode& element, bool parentIsSvg);

// Whether a text node under `parent` is shown (SVG shows only the text of
// its text elements).
bool ShowsText(const GumboNode& parent);

// The value of an attribute, or nothing when the element has none.
const char* AttributeValue(const GumboElement& element, const char* name);

// Whether `node` is an HTML element of `tag` that is not hidden.
bool IsRenderedElement(const GumboNode& node, GumboTag tag);

}  // namespace quorvex
