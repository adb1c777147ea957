#pragma once

#include <gumbo.h>

#include <optional>
#include <string>
#include <string_view>

#include "web/parse_arena.h"

namespace quorvex {

// An HTML page parsed into its tree, as a browser parses it (entities
// decoded, implied elements added, misnested tags mended), as far as the
// page's text goes (see ParserInput). The tree lives as long as this object
// and the page it was parsed from.
class ParsedHtml {
 public:
  explicit ParsedHtml(std::string_view html);
  ParsedHtml(const ParsedHtml&) = delete;
  ParsedHtml& operator=(const ParsedHtml&) = delete;

  const GumboNode& Document() const { return *output_->document; }

 private:
  std::optional<std::string> input_;  // the page as changed for the parser
  ParseArena arena_;
  GumboOutput* output_ = nullptr;  // in arena_, freed with it
};

}  // namespace quorvex
