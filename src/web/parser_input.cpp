#include "web/parser_input.h"

#include "web/html_tag_scanner.h"
#include "web/open_elements_model.h"

namespace quorvex {
namespace {

// Builds the changed page from the page, a left-out piece at a time.
class PageWithout {
 public:
  explicit PageWithout(std::string_view html) : html_(html) {}

  void LeaveOut(std::size_t begin, std::size_t end) {
    if (!page_) {
      page_.emplace();
      page_->reserve(html_.size());
    }
    page_->append(html_.substr(copied_, begin - copied_));
    copied_ = end;
  }

  std::optional<std::string> Take() {
    if (page_) page_->append(html_.substr(copied_));
    return std::move(page_);
  }

 private:
  std::string_view html_;
  std::optional<std::string> page_;
  std::size_t copied_ = 0;  // html_ before this is in page_ or left out
};

}  // namespace

std::optional<std::string> ParserInput(std::string_view html, std::size_t mostNesting) {
  HtmlTagScanner scanner(html);
  OpenElementsModel model;
  PageWithout page(html);
  std::size_t textFrom = 0;  // where the text after the last tag starts
  while (const std::optional<ScannedTag> tag = scanner.Next()) {
    if (tag->begin > textFrom) model.Text();
    textFrom = tag->end;
    if (tag->endTag) {
      model.EndTag(tag->tag, tag->nameHash);
    } else if (tag->tag == GUMBO_TAG_NOSCRIPT && !model.InForeignContent()) {
      scanner.SkipRawText(tag->tag);
      const std::optional<ScannedTag> end = scanner.Next();
      textFrom = end ? end->end : html.size();
      page.LeaveOut(tag->begin, textFrom);
    } else if (model.Opens(tag->tag, tag->selfClosing) && model.Depth() >= mostNesting) {
      page.LeaveOut(tag->begin, tag->end);
    } else {
      model.StartTag(tag->tag, tag->nameHash, tag->selfClosing, tag->attributesHash);
      if (model.IsRawText(tag->tag)) {
        scanner.SkipRawText(tag->tag);
        textFrom = html.size();  // a script's text is no text of the page
      }
    }
    scanner.SetForeignContent(model.InForeignContent());
  }
  return page.Take();
}

}  // namespace quorvex
