#include "web/attribute_sets.h"

#include <algorithm>
#include <unordered_map>
#include <utility>

#include "web/parsed_html.h"

namespace quorvex {
namespace {

constexpr std::string_view kReplacementCharacter = "\xEF\xBF\xBD";

bool IsQuote(char c) {
  return c == '"' || c == '\'';
}

// Whether the parser reads the value other than as written: a character
// reference, a line end to be made LF, a NUL to be replaced.
bool ParserChanges(std::string_view value) {
  return value.find_first_of(std::string_view("&\r\0", 3)) != std::string_view::npos;
}

bool IsQuoted(std::string_view value) {
  return value.size() >= 2 && IsQuote(value.front());
}

std::string_view Unquoted(std::string_view value) {
  return IsQuoted(value) ? value.substr(1, value.size() - 2) : value;
}

void CollectBreaks(const GumboNode& node, std::vector<const GumboElement*>& breaks) {
  std::vector<const GumboNode*> pending = {&node};
  while (!pending.empty()) {
    const GumboNode& next = *pending.back();
    pending.pop_back();
    const GumboVector* children = nullptr;
    if (next.type == GUMBO_NODE_DOCUMENT) {
      children = &next.v.document.children;
    } else if (next.type == GUMBO_NODE_ELEMENT) {
      if (next.v.element.tag == GUMBO_TAG_BR) breaks.push_back(&next.v.element);
      children = &next.v.element.children;
    }
    if (children == nullptr) continue;
    for (unsigned i = children->length; i-- > 0;) {
      pending.push_back(static_cast<const GumboNode*>(children->data[i]));
    }
  }
}

// The values as the parser reads them, each written (with its quotes) as the
// value of an attribute: the parser itself decodes them, in the same state
// and before the same kind of character as where they stand in the page.
std::vector<std::string> ParsedValues(const std::vector<std::string_view>& values) {
  std::string page = "<body>";
  for (const std::string_view value : values) {
    page += "<br v=";
    page += value;
    page += IsQuoted(value) ? ">" : " >";
  }
  const ParsedHtml parsed(page);
  std::vector<const GumboElement*> breaks;
  CollectBreaks(parsed.Document(), breaks);
  std::vector<std::string> parsedValues;
  parsedValues.reserve(values.size());
  for (std::size_t i = 0; i < values.size(); ++i) {
    const GumboAttribute* attribute =
        i < breaks.size() ? gumbo_get_attribute(&breaks[i]->attributes, "v") : nullptr;
    parsedValues.emplace_back(attribute != nullptr ? attribute->value : Unquoted(values[i]));
  }
  return parsedValues;
}

// A set in one string, the same for alike sets: its attributes in the order
// of their names, each name and value after its length.
std::string SetKey(std::vector<std::pair<std::string_view, std::string_view>>& attributes) {
  std::sort(attributes.begin(), attributes.end());
  std::string key;
  for (const auto& [name, value] : attributes) {
    key += std::to_string(name.size());
    key += ':';
    key += name;
    key += std::to_string(value.size());
    key += ':';
    key += value;
  }
  return key;
}

}  // namespace

std::string ParserAttributeName(std::string_view written) {
  std::string name;
  name.reserve(written.size());
  for (const char c : written) {
    if (c == '\0') {
      name += kReplacementCharacter;
    } else {
      name += c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    }
  }
  return name;
}

std::size_t AttributeSets::Add(std::string_view html,
                               const std::vector<ScannedAttribute>& attributes,
                               const std::vector<std::size_t>& chosen) {
  std::vector<Attribute>& set = sets_.emplace_back();
  set.reserve(chosen.size());
  for (const std::size_t i : chosen) {
    const ScannedAttribute& attribute = attributes[i];
    Attribute& kept = set.emplace_back();
    kept.name = ParserAttributeName(html.substr(attribute.begin, attribute.nameEnd - attribute.begin));
    if (attribute.hasValue) {
      kept.value = html.substr(attribute.valueBegin, attribute.end - attribute.valueBegin);
      kept.decode = ParserChanges(kept.value);
    }
  }
  return sets_.size() - 1;
}

std::vector<std::string> AttributeSets::Classes() const {
  std::vector<std::string_view> written;
  for (const auto& set : sets_) {
    for (const Attribute& attribute : set) {
      if (attribute.decode) written.push_back(attribute.value);
    }
  }
  const std::vector<std::string> parsed =
      written.empty() ? std::vector<std::string>() : ParsedValues(written);

  std::unordered_map<std::string, std::size_t> classOfKey;
  std::vector<std::string> classes;
  classes.reserve(sets_.size());
  std::size_t nextParsed = 0;
  std::vector<std::pair<std::string_view, std::string_view>> attributes;
  for (const auto& set : sets_) {
    attributes.clear();
    for (const Attribute& attribute : set) {
      const std::string_view value =
          attribute.decode ? std::string_view(parsed[nextParsed++]) : Unquoted(attribute.value);
      attributes.emplace_back(attribute.name, value);
    }
    const auto [entry, added] = classOfKey.try_emplace(SetKey(attributes), classOfKey.size());
    classes.push_back(std::to_string(entry->second));
  }
  return classes;
}

}  // namespace quorvex
