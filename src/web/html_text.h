#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorvex {

// The text of a whole HTML page as a browser gives it when it hands over the
// page's plain text: what the page shows, its blocks and line breaks as line
// breaks, runs of blanks as one, table cells apart by a tab, nothing of the
// head, scripts or styles, entities as their characters. `html` is UTF-8; the
// text is UTF-8 with LF line ends. Blocks leave no line break at either end;
// a <br> there does, as in the browser's own text.
std::string HtmlPageText(std::string_view html);

// A page's text as a browser's copy hands it over, which is what a paste of
// the page holds: each no-break space (U+00A0, "&nbsp;") a plain space, so
// that collected or saved pages read as the same pages pasted. `text` is UTF-8.
std::string CopiedText(std::string text);

// The text a paste of a whole page holds, made from its markup `html` and,
// where the browser engine showed the page, the text it gave (`shown`; else
// the page's HtmlPageText): copied (CopiedText), and each reply's depth in
// the page's reply tree kept as the indentation of the line its entry
// begins, four blanks a level (WithReplyDepths), as a copy keeps the nested
// lists of an index page. So pages collected, loaded or turned into text
// give the threads of the same pages pasted. Every page read from HTML comes
// in through here.
std::string PastedPageText(std::string_view html, std::optional<std::string_view> shown);

// A saved page, which no engine showed: PastedPageText of its markup.
std::string SavedPageText(std::string_view html);

// The address (the href as the page writes it, entities decoded) of the first
// link of the page whose shown text holds every one of `words` (letter case
// ignored), such as "[ Next Page > ]" for the words "Next" and "Page";
// nothing when no link does.
std::optional<std::string> NextPageLink(std::string_view html,
                                        const std::vector<std::string>& words);

}  // namespace quorvex
