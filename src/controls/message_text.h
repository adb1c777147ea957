#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace quorvex {

// The end of a cut line or of cut-off lines: "…".
inline constexpr std::string_view kEllipsis = "\xE2\x80\xA6";

// How much text a message box can show on one screen, in characters: a line
// (which the box wraps at its blanks), a run without a blank (which it cannot
// wrap), and lines.
struct MessageLimits {
  std::size_t lineChars = 0;
  std::size_t wordChars = 0;
  std::size_t lines = 0;
};

// A message as a message box can show it on one screen: a line is cut with
// "…" where it passes `lineChars` characters or a run without a blank passes
// `wordChars`, and after `lines` lines one last line "…" stands for the rest.
// A message that fits comes back unchanged. A message may quote a whole input
// line, and a box as tall as a 2 MB line would put its button out of reach.
std::string ShortenForScreen(std::string_view text, const MessageLimits& limits);

}  // namespace quorvex
