#include "web/parser_input.h"

#include <algorithm>
#include <vector>

#include "web/html_tag_scanner.h"
#include "web/open_elements_model.h"
#include "web/parser_tags.h"

namespace quorvex {
namespace {

// Builds the changed page from the page, a left-out or rewritten piece at a time.
class PageEdits {
 public:
  explicit PageEdits(std::string_view html) : html_(html) {}

  void LeaveOut(std::size_t begin, std::size_t end) { Add(begin, end, {}); }

  void Rewrite(std::size_t begin, std::size_t end, std::optional<TagForParser> tag) {
    if (tag) Add(begin, end, std::move(*tag));
  }

  // The changed page, or nothing when nothing changed; `classes` are the
  // classes of the attribute sets of the rewritten tags.
  std::optional<std::string> Take(const std::vector<std::string>& classes) const {
    if (edits_.empty()) return std::nullopt;
    std::string page;
    page.reserve(html_.size());
    std::size_t copied = 0;  // html_ before this is in page or left out
    for (const Edit& edit : edits_) {
      page.append(html_.substr(copied, edit.begin - copied));
      const std::string& text = edit.tag.text;
      if (edit.tag.set) {
        page.append(text, 0, edit.tag.classAt);
        page += ' ';
        page += kSetClassAttribute;
        page += '=';
        page += classes[*edit.tag.set];
        page.append(text, edit.tag.classAt);
      } else {
        page += text;
      }
      copied = edit.end;
    }
    page.append(html_.substr(copied));
    return page;
  }

 private:
  struct Edit {
    std::size_t begin;
    std::size_t end;
    TagForParser tag;  // its text takes the place of the piece
  };

  // Pieces come in the page's order; a piece already left out stays so.
  void Add(std::size_t begin, std::size_t end, TagForParser tag) {
    if (!edits_.empty()) begin = std::max(begin, edits_.back().end);
    if (begin < end) edits_.push_back({begin, end, std::move(tag)});
  }

  std::string_view html_;
  std::vector<Edit> edits_;
};

// Whether a start tag would nest its element deeper than `mostNesting`.
bool TooDeep(const OpenElementsModel& model, const ScannedTag& tag, std::size_t mostNesting) {
  return model.Opens(tag.tag, tag.selfClosing) && model.Depth() >= mostNesting;
}

// Whether a formatting element, taking `attributes` attributes to the parser,
// would make the formatting elements left open weigh too much.
bool TooHeavy(const OpenElementsModel& model, const ScannedTag& tag, std::size_t attributes) {
  return IsFormattingTag(tag.tag) && model.Opens(tag.tag, tag.selfClosing) &&
         model.FormattingWeightWith(tag.tag, tag.attributesHash, attributes) >
             kMostFormattingWeight;
}

}  // namespace

std::optional<std::string> ParserInput(std::string_view html, std::size_t mostNesting) {
  HtmlTagScanner scanner(html);
  OpenElementsModel model;
  ParserTags tags(html);
  PageEdits page(html);
  std::size_t textFrom = 0;  // where the text after the last tag starts
  while (const std::optional<ScannedTag> tag = scanner.Next()) {
    if (tag->begin > textFrom) model.Text();
    textFrom = tag->end;
    if (tag->endTag) {
      model.EndTag(tag->tag, tag->nameHash);
      page.Rewrite(tag->begin, tag->end, tags.EndTag(*tag, scanner.Attributes()));
    } else if (tag->tag == GUMBO_TAG_NOSCRIPT && !model.InForeignContent()) {
      scanner.SkipRawText(tag->tag);
      const std::optional<ScannedTag> end = scanner.Next();
      textFrom = end ? end->end : html.size();
      page.LeaveOut(tag->begin, textFrom);
    } else {
      std::optional<TagForParser> written = tags.StartTag(*tag, scanner.Attributes());
      std::size_t attributes = written ? written->attributes : scanner.Attributes().size();
      const bool link = tag->tag == GUMBO_TAG_A;
      if (link && TooHeavy(model, *tag, attributes)) {
        // A link, perhaps the next page's, is kept: with its address alone
        // it weighs little, and the parser lists one link at most.
        written = tags.TextAttributesOnly(*tag, scanner.Attributes());
        attributes = written->attributes;
      }
      if (TooDeep(model, *tag, mostNesting) || (!link && TooHeavy(model, *tag, attributes))) {
        page.LeaveOut(tag->begin, tag->end);
      } else {
        model.StartTag(tag->tag, tag->nameHash, tag->selfClosing, tag->attributesHash,
                       attributes);
        page.Rewrite(tag->begin, tag->end, std::move(written));
        if (model.IsRawText(tag->tag)) {
          scanner.SkipRawText(tag->tag);
          textFrom = html.size();  // a script's text is no text of the page
        }
      }
    }
    scanner.SetForeignContent(model.InForeignContent());
  }
  // The parser drops a tag that the page's end cuts off, after reading all
  // its attributes.
  if (const std::optional<std::size_t> cut = scanner.CutOffTag()) page.LeaveOut(*cut, html.size());
  return page.Take(tags.SetClasses());
}

}  // namespace quorvex
