#include "web/html_text.h"

#include <algorithm>
#include <string>

#include "web/html_display.h"
#include "web/parsed_html.h"
#include "web/rendered_text.h"
#include "web/reply_depth.h"

namespace quorvex {
namespace {

// The engine makes at most this many frames for one page.
constexpr std::size_t kMostFrames = 1000;

// A page's text and the lines its nested entries begin.
struct PageText {
  std::string text;
  std::vector<EntryLine> entries;

  void Append(RenderedText&& rendered) {
    for (EntryLine entry : rendered.entries) {
      entry.at += text.size();
      entries.push_back(entry);
    }
    text += rendered.text;
  }
};

// The pages of the frames follow the page's own text, each after an empty
// line, in the order of the frame tree (a frame's own frames right after
// it), as the engine gives the text of a page with frames. Only the pages
// written into the page (srcdoc) are known here; the frames' pages together
// may be as long as the page itself, so that nested frames cannot multiply
// the work.
void AppendFrames(std::vector<std::string> frames, std::size_t budget, PageText& page) {
  std::vector<std::string> pending(std::make_move_iterator(frames.rbegin()),
                                   std::make_move_iterator(frames.rend()));
  for (std::size_t count = 0; !pending.empty() && count < kMostFrames; ++count) {
    const std::string frame = std::move(pending.back());
    pending.pop_back();
    page.text += "\n\n";
    if (frame.empty() || frame.size() > budget) continue;
    budget -= frame.size();
    const ParsedHtml parsed(frame);
    RenderedText rendered = RenderText(parsed.Document(), false);
    for (auto inner = rendered.frames.rbegin(); inner != rendered.frames.rend(); ++inner) {
      pending.push_back(std::move(*inner));
    }
    page.Append(std::move(rendered));
  }
}

PageText RenderPage(std::string_view html) {
  PageText page;
  std::vector<std::string> frames;
  {
    const ParsedHtml parsed(html);
    RenderedText rendered = RenderText(parsed.Document(), false);
    frames = std::move(rendered.frames);
    page.Append(std::move(rendered));
  }
  AppendFrames(std::move(frames), html.size(), page);
  return page;
}

char AsciiLower(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

std::string AsciiLowered(std::string_view text) {
  std::string lowered(text);
  for (char& c : lowered) c = AsciiLower(c);
  return lowered;
}

}  // namespace

std::string HtmlPageText(std::string_view html) {
  return RenderPage(html).text;
}

std::optional<std::string> NextPageLink(std::string_view html,
                                        const std::vector<std::string>& words) {
  if (words.empty()) return std::nullopt;
  std::vector<std::string> wanted;
  wanted.reserve(words.size());
  for (const std::string& word : words) wanted.push_back(AsciiLowered(word));

  const ParsedHtml parsed(html);
  const RenderedText rendered = RenderText(parsed.Document(), true);
  const std::string shown = AsciiLowered(rendered.text);
  for (const RenderedLink& link : rendered.links) {
    const std::string_view linkText(shown.data() + link.begin, link.end - link.begin);
    bool all = true;
    for (const std::string& word : wanted) {
      if (linkText.find(word) == std::string_view::npos) {
        all = false;
        break;
      }
    }
    if (all) return std::string(AttributeValue(*link.element, "href"));
  }
  return std::nullopt;
}

std::string CopiedText(std::string text) {
  // In UTF-8 the two bytes C2 A0 can only be U+00A0: C2 never continues a character.
  constexpr std::string_view kNoBreakSpace = "\xC2\xA0";
  std::size_t at = text.find(kNoBreakSpace);
  if (at == std::string::npos) return text;
  // Each space is one byte shorter than what it replaces: the bytes move
  // forward in the text itself.
  std::size_t read = at;
  std::size_t write = at;
  for (; at != std::string::npos; at = text.find(kNoBreakSpace, read)) {
    write = static_cast<std::size_t>(
        std::copy(text.begin() + static_cast<std::ptrdiff_t>(read),
                  text.begin() + static_cast<std::ptrdiff_t>(at),
                  text.begin() + static_cast<std::ptrdiff_t>(write)) -
        text.begin());
    text[write++] = ' ';
    read = at + kNoBreakSpace.size();
  }
  write = static_cast<std::size_t>(std::copy(text.begin() + static_cast<std::ptrdiff_t>(read),
                                             text.end(),
                                             text.begin() + static_cast<std::ptrdiff_t>(write)) -
                                   text.begin());
  text.resize(write);
  return text;
}

std::string PastedPageText(std::string_view html, std::optional<std::string_view> shown) {
  const PageText page = RenderPage(html);
  return CopiedText(WithReplyDepths(shown.value_or(page.text), page.text, page.entries,
                                    html.size()));
}

std::string SavedPageText(std::string_view html) {
  return PastedPageText(html, std::nullopt);
}

}  // namespace quorvex
