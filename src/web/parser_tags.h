#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "web/attribute_sets.h"
#include "web/html_tag_scanner.h"

namespace quorvex {

// A tag written anew for the parser, in place of the tag as the page writes it.
struct TagForParser {
  std::string text;
  std::size_t attributes = 0;  // how many it holds
  // A formatting element's attribute set (see AttributeSets), whose class
  // goes in at `classAt` of the text, as the tag's first attribute, once
  // every tag of the page has been seen.
  std::optional<std::size_t> set;
  std::size_t classAt = 0;
};

// The name of the attribute that holds a set's class.
inline constexpr std::string_view kSetClassAttribute = "data-quorvex-set";

// Writes anew, for the HTML parser, the tags on which its work would grow
// with the square of their attributes, so that it reads any page in linear
// time and gives the same text. The parser looks through a tag's attributes
// for each new one (is it written twice?), merges those of every further
// html and body start tag into the element's, and compares the sets of
// formatting elements with each other. So:
// - an attribute written again is left out (the parser keeps the first of a
//   name; it also loses the name after one written again without a value);
// - a tag of more attributes than any real page gives one keeps those that
//   the page's text depends on (hidden, href, ...), and an end tag none;
// - once further html and body start tags have brought many attributes,
//   the next keep only those the text depends on;
// - a formatting element of more than a few attributes keeps those, after
//   one naming its set's class.
// Tags of real pages stay as they are written.
class ParserTags {
 public:
  explicit ParserTags(std::string_view html) : html_(html) {}

  // What the parser is to read for a start tag or an end tag and its
  // attributes; nothing when it reads the tag as written.
  std::optional<TagForParser> StartTag(const ScannedTag& tag,
                                       const std::vector<ScannedAttribute>& attributes);
  std::optional<TagForParser> EndTag(const ScannedTag& tag,
                                     const std::vector<ScannedAttribute>& attributes) const;

  // A start tag with only the attributes the page's text depends on.
  TagForParser TextAttributesOnly(const ScannedTag& tag,
                                  const std::vector<ScannedAttribute>& attributes);

  // The class of each set given out, by its number; once every tag is seen.
  std::vector<std::string> SetClasses() const { return sets_.Classes(); }

  // More attributes than this on a tag and only those the text depends on
  // are given to the parser.
  static constexpr std::size_t kMostAttributes = 32;
  // More attributes than this on a formatting element and its set's class
  // stands in for them.
  static constexpr std::size_t kMostFormattingAttributes = 8;
  // Further html and body start tags may bring this many attributes to merge.
  static constexpr std::size_t kMostMergedAttributes = 64;

 private:
  // Whether the tag's attributes are to be merged into an element opened before.
  bool Merges(const ScannedTag& tag);
  // The tag with the attributes at `first`: after its set's class, or only
  // those the text depends on.
  TagForParser Written(const ScannedTag& tag, const std::vector<ScannedAttribute>& attributes,
                       const std::vector<std::size_t>& first, bool asSet,
                       bool onlyTextAttributes);

  std::string_view html_;
  AttributeSets sets_;
  bool htmlSeen_ = false;
  bool bodySeen_ = false;
  std::size_t merged_ = 0;  // attributes of the further html and body start tags
};

// Whether the page's text can depend on an attribute of this name (as the
// parser keeps it) on an element of `tag`: the renderer reads it, or the
// parser builds the tree by it.
bool TextDependsOn(GumboTag tag, std::string_view attributeName);

}  // namespace quorvex
