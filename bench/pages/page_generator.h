#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace quorvex::bench {

// Builds the text of pasted WebBBS index pages for timing the parser and the
// steps after it. Each of the `posts` posts is a header line ending in
// "(views: N)" (replies indented and starting with "Re: ", some with the forum's
// NEW:, *PIC*, *NM* and *LINK* markers) and a name line "name - MM/DD/YYYY HH:MM".
// The posts come from up to `posters` distinct posters (at least one): names like
// "poster0001" mixed with some multi-word names, with a Zipf-like skew so that a
// few of them write most of the posts. One page-furniture line (a day heading,
// page navigation or the forum's title) stands before every 40 posts. Lines end
// in LF. The same arguments give the same text on every platform and library.
std::string GeneratePages(std::size_t posts, std::size_t posters, std::uint32_t seed);

// The same posts as saved WebBBS index pages: one HTML document per page of
// 160 posts (as the text has a page line every 160 posts). Each has a head
// with a title, a style and a script, the forum's title, a navigation line,
// "Page N of M [ Next Page > ]" whose link goes to `linkPrefix` followed by
// N + 1 and ".html" (no link on the last page), day headings, and the posts
// as nested lists, a reply inside its parent's list item:
// <li><a href="...">NEW: title</a> *PIC* (views: 15)<br>name - 05/10/2004 21:56
std::vector<std::string> GeneratePagesHtml(std::size_t posts, std::size_t posters,
                                           std::uint32_t seed, const std::string& linkPrefix);

}  // namespace quorvex::bench
