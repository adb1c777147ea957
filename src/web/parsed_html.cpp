#include "web/parsed_html.h"

#include <cstdint>

#include "web/parser_input.h"

namespace quorvex {
namespace {

// The parser keeps positions in 32 bits: it reads no more of a page.
constexpr std::size_t kMostParsed = UINT32_MAX - 1;
// The parser's tree takes a few times the page's size; taken at once.
constexpr std::size_t kTreeBytesPerPageByte = 8;

std::string_view Parsable(std::string_view html) {
  return html.substr(0, kMostParsed);
}

}  // namespace

ParsedHtml::ParsedHtml(std::string_view html)
    : input_(ParserInput(Parsable(html), kMostNesting)),
      arena_(Parsable(html).size() < SIZE_MAX / kTreeBytesPerPageByte
                 ? Parsable(html).size() * kTreeBytesPerPageByte
                 : 0) {
  const std::string_view page = input_ ? std::string_view(*input_) : Parsable(html);
  GumboOptions options = kGumboDefaultOptions;
  options.allocator = &ParseArena::AllocateFor;
  options.deallocator = &ParseArena::FreeNothing;
  options.userdata = &arena_;
  options.max_errors = 0;  // the parse errors are not wanted
  output_ = gumbo_parse_with_options(&options, page.data(), page.size());
}

}  // namespace quorvex
