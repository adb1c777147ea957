#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

namespace quorvex {

// `quorvex text`: the text of each saved HTML page as a browser's copy of it
// gives it (no-break spaces as spaces), each followed by a line end, in the
// order of `files` ("-" is standard input): the pages one after the other, as
// a paste of them stands in the page editor. Each file is read as
// pasted-pages files are (UTF-8, or Windows-1252 where it is not), at most
// `maxInput` bytes of it (0: the default limit). Nothing is printed unless
// every file could be read; a file that cannot be is named on `err`. Returns
// the exit status: 0, or 1 for a file not read. `doing` says what it is doing,
// for the caller's message when memory runs out.
int PrintPagesText(const std::vector<std::string>& files, std::uint64_t maxInput, std::istream& in,
                   std::ostream& out, std::ostream& err, std::string& doing);

}  // namespace quorvex
