#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "web/inner_text_builder.h"

namespace quorvex {

// The blanks a level of depth adds before a line, as a copy of an index page
// indents a reply below the post it answers.
inline constexpr std::size_t kBlanksPerLevel = 4;

// `shown`, a page's text as it was shown, with each line that stands for a
// line of `rendered` (the page's rendered text) that an entry deeper than 0
// begins (`entries`) indented kBlanksPerLevel blanks a level: the reply tree
// of the page kept as a paste of it keeps it. Where `shown` is `rendered`, its
// lines are those lines; where the two differ (the browser engine showed the
// page otherwise), the lines are matched by their text, in order (lines
// found once in each, then the equal lines beside them), and a line of
// `shown` that matches none keeps its place unindented. At most `budget`
// blanks are added in all, so that a page nested deep all through cannot
// make its text many times the page: the lines past it stay unindented.
std::string WithReplyDepths(std::string_view shown, std::string_view rendered,
                            const std::vector<EntryLine>& entries, std::size_t budget);

}  // namespace quorvex
