#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quorvex {

// Sets `key` of `section` to `value` in the text of an INI file (the user's
// settings file, as QSettings reads it) and keeps every other byte as it was:
// comments, blank lines, other keys, odd spacing, line ends.
//
// - The key's line that QSettings reads (its last one in the sections of that
//   name) is replaced by "key=value", keeping its own line end.
// - A key the text lacks goes after the last key line of the section's last
//   occurrence; in a section without keys, after its header and the comment
//   lines right under it.
// - A section the text lacks goes at the end, after a blank line.
// New lines end as the text's first line does (CR LF, LF or CR; CR LF in a
// text without any), and a text that ends without a line break still does.
//
// Nothing when `value` is not one plain line that QSettings reads back as
// written (no line break, control character, ';', '"', '\', ',' and no
// blank at either end), or `section` or `key` are not plain names.
std::optional<std::string> SetIniValue(std::string_view text, std::string_view section,
                                       std::string_view key, std::string_view value);

}  // namespace quorvex
