#pragma once

#include <gumbo.h>

#include <cstddef>
#include <string>
#include <vector>

#include "web/inner_text_builder.h"

namespace quorvex {

// Where a link's shown text stands in a page's rendered text.
struct RenderedLink {
  const GumboElement* element;
  std::size_t begin;
  std::size_t end;
};

// The rendered text of a parsed page: the text of its document element as
// the browser's innerText gives it, without its frames' pages.
struct RenderedText {
  std::string text;
  // The page of each frame the page shows, in the order of the page: an
  // iframe's srcdoc; empty where the frame loads an address.
  std::vector<std::string> frames;
  // Every link (an a element with an href) the page shows, in its order;
  // only when asked for.
  std::vector<RenderedLink> links;
  // The lines that begin a nested entry, and how deep each is (EntryDepth).
  std::vector<EntryLine> entries;
};

// The depth of an entry (a list item, a definition term, a quote) from the
// lists (ul, ol, menu, dir, dl) and the quotes (blockquote) it stands in,
// itself included: a list's own items are at 0, a list within one of its
// items (or written straight into it) one deeper, a quote one deeper than
// where it stands. This is how a forum's index page nests each reply below
// the post it answers, and how a copy of the page indents it.
int EntryDepth(int lists, int quotes);

RenderedText RenderText(const GumboNode& document, bool withLinks);

}  // namespace quorvex
