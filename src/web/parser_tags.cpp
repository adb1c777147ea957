#include "web/parser_tags.h"

#include <unordered_set>

#include "web/open_elements_model.h"

namespace quorvex {
namespace {

// The formatting elements whose attribute sets the parser compares: all but
// the link, of which it keeps one at most.
bool ComparesSets(GumboTag tag) {
  return tag != GUMBO_TAG_A && IsFormattingTag(tag);
}

std::string_view NameOf(std::string_view html, const ScannedAttribute& attribute) {
  return html.substr(attribute.begin, attribute.nameEnd - attribute.begin);
}

std::string ParserNameOf(std::string_view html, const ScannedAttribute& attribute) {
  return ParserAttributeName(NameOf(html, attribute));
}

// Whether a name is written again without a value: after that the parser
// takes the next attribute's name for the two run together.
bool RepeatsWithoutValue(std::string_view html, const std::vector<ScannedAttribute>& attributes) {
  std::vector<std::string> names;
  for (std::size_t i = 1; i < attributes.size(); ++i) {
    if (attributes[i].hasValue) continue;
    if (names.empty()) {
      for (const ScannedAttribute& attribute : attributes) {
        names.push_back(ParserNameOf(html, attribute));
      }
    }
    for (std::size_t k = 0; k < i; ++k) {
      if (names[k] == names[i]) return true;
    }
  }
  return false;
}

bool NamesSetClass(std::string_view html, const std::vector<ScannedAttribute>& attributes) {
  for (const ScannedAttribute& attribute : attributes) {
    if (attribute.nameEnd - attribute.begin == kSetClassAttribute.size() &&
        ParserNameOf(html, attribute) == kSetClassAttribute) {
      return true;
    }
  }
  return false;
}

// The first attribute of each name, in their order.
std::vector<std::size_t> FirstOfEachName(std::string_view html,
                                         const std::vector<ScannedAttribute>& attributes) {
  std::unordered_set<std::string> seen;
  std::vector<std::size_t> first;
  for (std::size_t i = 0; i < attributes.size(); ++i) {
    if (seen.insert(ParserNameOf(html, attributes[i])).second) first.push_back(i);
  }
  return first;
}

void AppendAttribute(std::string& text, std::string_view html, const ScannedAttribute& attribute) {
  text += ' ';
  if (attribute.hasValue && attribute.valueBegin == attribute.end) {
    // "name=" before the tag's end: a value of its own now, as another
    // attribute follows.
    text += NameOf(html, attribute);
    text += "=\"\"";
    return;
  }
  text += html.substr(attribute.begin, attribute.end - attribute.begin);
}

}  // namespace

bool TextDependsOn(GumboTag tag, std::string_view attributeName) {
  // What the renderer reads (html_display.cpp, rendered_text.cpp), and what
  // the parser builds the tree by: a font breaks out of SVG by its colour,
  // face or size, an annotation holds HTML by its encoding, an input of type
  // hidden stays in a table; an isindex shows its prompt and hands the rest
  // to the input it makes.
  if (attributeName == "hidden") return true;
  switch (tag) {
    case GUMBO_TAG_A:
      return attributeName == "href";
    case GUMBO_TAG_INPUT:
      return attributeName == "type";
    case GUMBO_TAG_ISINDEX:
      return attributeName == "type" || attributeName == "prompt";
    case GUMBO_TAG_AUDIO:
      return attributeName == "controls";
    case GUMBO_TAG_EMBED:
      return attributeName == "src";
    case GUMBO_TAG_IFRAME:
      return attributeName == "srcdoc";
    case GUMBO_TAG_DETAILS:
    case GUMBO_TAG_UNKNOWN:  // a dialog, unknown to the parser
      return attributeName == "open";
    case GUMBO_TAG_FONT:
      return attributeName == "color" || attributeName == "face" || attributeName == "size";
    case GUMBO_TAG_ANNOTATION_XML:
      return attributeName == "encoding";
    default:
      return false;
  }
}

bool ParserTags::Merges(const ScannedTag& tag) {
  bool* seen = tag.tag == GUMBO_TAG_HTML   ? &htmlSeen_
               : tag.tag == GUMBO_TAG_BODY ? &bodySeen_
                                           : nullptr;
  if (seen == nullptr) return false;
  const bool merges = *seen;
  *seen = true;
  return merges;
}

std::optional<TagForParser> ParserTags::StartTag(const ScannedTag& tag,
                                                 const std::vector<ScannedAttribute>& attributes) {
  const bool merges = Merges(tag);
  const std::size_t count = attributes.size();
  if (count == 0) return std::nullopt;
  const bool comparesSets = ComparesSets(tag.tag);
  const bool namesClass = comparesSets && NamesSetClass(html_, attributes);
  const bool mergesTooMany = merges && merged_ + count > kMostMergedAttributes;
  if (count <= kMostAttributes && !mergesTooMany && !namesClass &&
      !(comparesSets && count > kMostFormattingAttributes) &&
      !RepeatsWithoutValue(html_, attributes)) {
    if (merges) merged_ += count;
    return std::nullopt;
  }

  const std::vector<std::size_t> first = FirstOfEachName(html_, attributes);
  const bool asSet = comparesSets && (first.size() > kMostFormattingAttributes || namesClass);
  const bool onlyTextAttributes = asSet || mergesTooMany || first.size() > kMostAttributes;
  if (merges && !onlyTextAttributes) merged_ += first.size();
  return Written(tag, attributes, first, asSet, onlyTextAttributes);
}

TagForParser ParserTags::TextAttributesOnly(const ScannedTag& tag,
                                            const std::vector<ScannedAttribute>& attributes) {
  return Written(tag, attributes, FirstOfEachName(html_, attributes), false, true);
}

TagForParser ParserTags::Written(const ScannedTag& tag,
                                 const std::vector<ScannedAttribute>& attributes,
                                 const std::vector<std::size_t>& first, bool asSet,
                                 bool onlyTextAttributes) {
  TagForParser written;
  written.text = html_.substr(tag.begin, tag.nameEnd - tag.begin);
  if (asSet) {
    written.set = sets_.Add(html_, attributes, first);
    written.classAt = written.text.size();
    ++written.attributes;
  }
  for (const std::size_t i : first) {
    if (onlyTextAttributes && !TextDependsOn(tag.tag, ParserNameOf(html_, attributes[i]))) {
      continue;
    }
    AppendAttribute(written.text, html_, attributes[i]);
    ++written.attributes;
  }
  if (tag.selfClosing) written.text += " /";
  written.text += '>';
  return written;
}

std::optional<TagForParser> ParserTags::EndTag(
    const ScannedTag& tag, const std::vector<ScannedAttribute>& attributes) const {
  // The parser reads an end tag's attributes only to drop them.
  if (attributes.size() <= kMostAttributes) return std::nullopt;
  TagForParser written;
  written.text = html_.substr(tag.begin, tag.nameEnd - tag.begin);
  written.text += '>';
  return written;
}

}  // namespace quorvex
