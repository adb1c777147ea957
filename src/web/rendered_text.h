#pragma once

#include <gumbo.h>

#include <cstddef>
#include <string>
#include <vector>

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
};

RenderedText RenderText(const GumboNode& document, bool withLinks);

}  // namespace quorvex
