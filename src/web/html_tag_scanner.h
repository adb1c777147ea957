#pragma once

#include <gumbo.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace quorvex {

// One attribute of a tag as written: its name, and its value with the
// value's quotes (none for an attribute written without "=").
struct ScannedAttribute {
  std::size_t begin = 0;       // where its name starts
  std::size_t nameEnd = 0;     // one past its name
  std::size_t valueBegin = 0;  // where its value starts (at its quote, if quoted)
  std::size_t end = 0;         // one past its value, or its name without a value
  bool hasValue = false;
};

// One start or end tag of a page as the scanner finds it.
struct ScannedTag {
  std::size_t begin = 0;    // where its '<' is
  std::size_t nameEnd = 0;  // one past its name
  std::size_t end = 0;      // one past its '>'
  GumboTag tag = GUMBO_TAG_UNKNOWN;
  std::uint64_t nameHash = 0;  // of the name in lower case: tells unknown names apart
  bool endTag = false;
  bool selfClosing = false;  // written "<x ... />"
  // Tells apart start tags of one name with different attributes.
  std::uint64_t attributesHash = 0;
};

// Finds the tags of a page in one pass, the way the HTML tokenizer splits
// them: comments, doctypes and processing instructions are passed over, and
// a quoted attribute value may hold '>'. It knows no tree: the text of a
// script or a style is passed over only when its caller says so.
class HtmlTagScanner {
 public:
  explicit HtmlTagScanner(std::string_view html) : html_(html) {}

  // The next tag; nothing at the end of the page (or of its last whole tag).
  std::optional<ScannedTag> Next();

  // The attributes of the tag Next() gave last, in their order, duplicates
  // and all (the parser keeps the first of a name).
  const std::vector<ScannedAttribute>& Attributes() const { return attributes_; }

  // Where a tag starts that the end of the page cut off, once Next() has
  // given nothing for it.
  std::optional<std::size_t> CutOffTag() const { return cutOff_; }

  // Passes over the text after a start tag whose content is not markup
  // (script, style, textarea, ...), up to its end tag.
  void SkipRawText(GumboTag tag);

  // Inside SVG or MathML, "<![CDATA[" starts text that ends at "]]>".
  void SetForeignContent(bool foreign) { foreign_ = foreign; }

 private:
  // Reads the tag whose name starts at `at`; the '<' is at `begin`.
  std::optional<ScannedTag> ReadTag(std::size_t begin, std::size_t at, bool endTag);
  // Passes over a comment or other "<!" markup starting at `begin`.
  void SkipDeclaration(std::size_t begin);
  // Passes over the attributes up to the tag's '>'; false at the page's end.
  bool SkipAttributes(ScannedTag& tag);

  std::string_view html_;
  std::size_t pos_ = 0;
  bool foreign_ = false;
  std::vector<ScannedAttribute> attributes_;
  std::optional<std::size_t> cutOff_;
};

}  // namespace quorvex
