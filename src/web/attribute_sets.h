#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "web/html_tag_scanner.h"

namespace quorvex {

// The attribute sets of formatting elements (b, font, ...), each named by
// its class: two sets share a class when the HTML parser takes them for
// alike (the same names with the same values, in any order, character
// references decoded), as it does when it keeps no more than three alike
// elements to open again. The parser compares two sets in a time that grows
// with the product of their sizes; one attribute naming the class stands
// in for many, and compares in one step.
class AttributeSets {
 public:
  // The set of the tag's attributes at `chosen` (indices into `attributes`,
  // each name once) in `html`, which outlives this object; gives its number.
  std::size_t Add(std::string_view html, const std::vector<ScannedAttribute>& attributes,
                  const std::vector<std::size_t>& chosen);

  // The class of each set added, in the order added: one word for alike
  // sets, another for each other set.
  std::vector<std::string> Classes() const;

  bool Empty() const { return sets_.empty(); }

 private:
  struct Attribute {
    std::string name;        // as the parser keeps it
    std::string_view value;  // as written, with its quotes
    bool decode = false;     // the parser changes it: a reference, a CR or a NUL in it
  };

  std::vector<std::vector<Attribute>> sets_;
};

// An attribute's name as the parser keeps it: ASCII letters in lower case, a
// NUL as U+FFFD.
std::string ParserAttributeName(std::string_view written);

}  // namespace quorvex
