#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace quorvex {

// How deep elements may nest in a page given to the parser. The browser
// engine itself nests no deeper than 512 (it adds deeper elements beside the
// 512th); real pages stay far below.
inline constexpr std::size_t kMostNesting = 512;

// How much the formatting elements (b, font, ...) left open that the parser
// lists may weigh: one for each element and one for each of its attributes.
// The parser opens them all again, copying their attributes, after each
// block that ended them: a page of paragraphs inside hundreds of them would
// make it build hundreds of elements a paragraph. Real pages leave a few
// open, of a few attributes: three fonts alike of a face and a size weigh nine.
inline constexpr std::size_t kMostFormattingWeight = 9;

// The page as the HTML parser is to read it, or nothing when that is the page
// as it is (every real page but those with noscript). Taken out are:
// - noscript elements with all they hold: the browser engine runs scripts, so
//   it reads what they hold as text it never shows, where the parser here
//   would read markup (and might move it into the body, to be shown);
// - the start tags that would nest elements deeper than `mostNesting`, their
//   text staying inside the element around them. The parser's work grows with
//   the depth of its open elements: a page nested 100,000 deep would take it
//   minutes, and this keeps it linear;
// - the start tags of formatting elements beyond kMostFormattingWeight;
// and tags of very many attributes are written anew (see ParserTags).
std::optional<std::string> ParserInput(std::string_view html, std::size_t mostNesting);

}  // namespace quorvex
