/*
 * Walks a page from front to back and gives its tags without building a tree. Next looks for each
 * '<' and either skips a comment, a declaration or a stray sign, or hands a name that starts with
 * a letter to ReadTag, which hashes it and has SkipAttributes find the closing '>'. They share
 * pos_, where the next search starts, and attributes_, which holds the latest tag's attributes
 * until another tag is read. After the start tag of a raw text element, SkipRawText has to run
 * before Next, or a "<b>" inside a script would count as a tag.
 */
#include "web/html_tag_scanner.h"

#include <array>
#include <cstring>

namespace quorvex {
namespace {

bool IsAsciiLetter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// The blanks that end a tag name or an attribute.
bool IsTagSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\f' || c == '\r';
}

char AsciiLower(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// The tag of a name as written; names longer than any known tag are unknown.
GumboTag TagOfName(std::string_view name) {
  std::array<char, 16> lower{};
  if (name.size() >= lower.size()) return GUMBO_TAG_UNKNOWN;
  for (std::size_t i = 0; i < name.size(); ++i) lower[i] = AsciiLower(name[i]);
  return gumbo_tagn_enum(lower.data(), static_cast<unsigned>(name.size()));
}

constexpr std::uint64_t kHashStart = 14695981039346656037ULL;
constexpr std::uint64_t kHashPrime = 1099511628211ULL;

// Gives the text's size, not npos, when nothing is found. Callers add the length of `what`, and
// npos + 1 would wrap to 0 and send the scan back to the page's start.
std::size_t Find(std::string_view text, std::string_view what, std::size_t from) {
  const std::size_t at = text.find(what, from);
  return at == std::string_view::npos ? text.size() : at;
}

// One past the end of a comment whose "--" may start at `from`: the first
// "-->" or "--!>" ("<!-->" and "<!--->" end where they start). Each "--" is
// looked at once, so that a page of many comments is read in one pass.
std::size_t CommentEnd(std::string_view text, std::size_t from) {
  // Moving on by one lets dashes overlap: in "--->" the first "--" is followed by "->", the second
  // by the '>' that ends the comment.
  for (std::size_t at = text.find("--", from); at != std::string_view::npos;
       at = text.find("--", at + 1)) {
    const std::string_view after = text.substr(at + 2);
    if (after.starts_with('>')) return at + 3;
    if (after.starts_with("!>")) return at + 4;
  }
  return text.size();
}

}  // namespace

std::optional<ScannedTag> HtmlTagScanner::Next() {
  while (pos_ < html_.size()) {
    const void* found = std::memchr(html_.data() + pos_, '<', html_.size() - pos_);
    if (found == nullptr) break;
    const std::size_t begin =
        static_cast<std::size_t>(static_cast<const char*>(found) - html_.data());
    const std::size_t next = begin + 1;
    if (next == html_.size()) break;
    const char c = html_[next];
    if (c == '!') {
      SkipDeclaration(begin);
    } else if (c == '?') {
      pos_ = Find(html_, ">", next) + 1;
    } else if (c == '/') {
      if (next + 1 < html_.size() && IsAsciiLetter(html_[next + 1])) {
        return ReadTag(begin, next + 1, true);
      }
      // "</>" is dropped; "</" before anything else starts a bogus comment.
      pos_ =
          next + 1 < html_.size() && html_[next + 1] == '>' ? next + 2 : Find(html_, ">", next) + 1;
    } else if (IsAsciiLetter(c)) {
      return ReadTag(begin, next, false);
    } else {
      pos_ = next;  // a '<' in the text
    }
  }
  pos_ = html_.size();
  return std::nullopt;
}

void HtmlTagScanner::SkipDeclaration(std::size_t begin) {
  const std::string_view rest = html_.substr(begin);
  if (rest.starts_with("<!--")) {
    pos_ = CommentEnd(html_, begin + 2);
    return;
  }
  // Only in foreign content may a CDATA section hold a '>'. Elsewhere "<![CDATA[a>b]]>" ends right
  // after "a>".
  if (foreign_ && rest.starts_with("<![CDATA[")) {
    pos_ = Find(html_, "]]>", begin + 9) + 3;
    return;
  }
  pos_ = Find(html_, ">", begin + 2) + 1;
}

std::optional<ScannedTag> HtmlTagScanner::ReadTag(std::size_t begin, std::size_t at, bool endTag) {
  std::size_t nameEnd = at;
  while (nameEnd < html_.size() && !IsTagSpace(html_[nameEnd]) && html_[nameEnd] != '/' &&
         html_[nameEnd] != '>') {
    ++nameEnd;
  }
  ScannedTag tag;
  tag.begin = begin;
  tag.tag = TagOfName(html_.substr(at, nameEnd - at));
  std::uint64_t nameHash = kHashStart;
  for (std::size_t i = at; i < nameEnd; ++i) {
    nameHash = (nameHash ^ static_cast<unsigned char>(AsciiLower(html_[i]))) * kHashPrime;
  }
  tag.nameHash = nameHash;
  tag.nameEnd = nameEnd;
  tag.endTag = endTag;
  pos_ = nameEnd;
  attributes_.clear();
  if (!SkipAttributes(tag)) {
    // A tag cut off by the end of the page is no tag.
    cutOff_ = begin;
    pos_ = html_.size();
    return std::nullopt;
  }
  tag.end = pos_;
  std::uint64_t hash = kHashStart;
  // Stops before the '>'. The bytes are hashed as written, so "<b A=1>" and "<b a=1>" differ here
  // although their nameHash is the same.
  for (std::size_t i = nameEnd; i + 1 < tag.end; ++i) {
    hash = (hash ^ static_cast<unsigned char>(html_[i])) * kHashPrime;
  }
  tag.attributesHash = hash;
  return tag;
}

// Gives false when the page ends before the tag does, an unclosed quote included.
bool HtmlTagScanner::SkipAttributes(ScannedTag& tag) {
  const std::size_t size = html_.size();
  bool solidus = false;
  for (;;) {
    while (pos_ < size && (IsTagSpace(html_[pos_]) || html_[pos_] == '/')) {
      // The last character before the '>' decides: "<br/>" is self-closing, "<br/ >" is not.
      solidus = html_[pos_] == '/';
      ++pos_;
    }
    if (pos_ >= size) return false;
    if (html_[pos_] == '>') {
      tag.selfClosing = solidus;
      ++pos_;
      return true;
    }
    solidus = false;
    // The name: its first character may be '='.
    ScannedAttribute& attribute = attributes_.emplace_back();
    attribute.begin = pos_;
    // Taken whatever it is, so "<a =b>" has an attribute named "=b".
    ++pos_;
    while (pos_ < size && !IsTagSpace(html_[pos_]) && html_[pos_] != '/' && html_[pos_] != '>' &&
           html_[pos_] != '=') {
      ++pos_;
    }
    attribute.nameEnd = attribute.valueBegin = attribute.end = pos_;
    while (pos_ < size && IsTagSpace(html_[pos_])) ++pos_;
    if (pos_ >= size || html_[pos_] != '=') continue;
    ++pos_;
    while (pos_ < size && IsTagSpace(html_[pos_])) ++pos_;
    if (pos_ >= size) return false;
    attribute.valueBegin = pos_;
    attribute.hasValue = true;
    // A quoted value may hold '>' and keeps its quotes in the range. An unquoted one runs through
    // '/', so "<a href=x/>" has the value "x/" and is not self-closing.
    const char quote = html_[pos_];
    if (quote == '"' || quote == '\'') {
      const std::size_t close = html_.find(quote, pos_ + 1);
      if (close == std::string_view::npos) return false;
      pos_ = close + 1;
    } else {
      while (pos_ < size && !IsTagSpace(html_[pos_]) && html_[pos_] != '>') ++pos_;
    }
    attribute.end = pos_;
  }
}

void HtmlTagScanner::SkipRawText(GumboTag tag) {
  if (tag == GUMBO_TAG_PLAINTEXT) {
    pos_ = html_.size();
    return;
  }
  const std::string_view name = gumbo_normalized_tagname(tag);
  for (std::size_t at = html_.find("</", pos_); at != std::string_view::npos;
       at = html_.find("</", at + 2)) {
    const std::size_t nameAt = at + 2;
    if (html_.size() - nameAt < name.size()) break;
    bool same = true;
    for (std::size_t i = 0; i < name.size() && same; ++i) {
      same = AsciiLower(html_[nameAt + i]) == name[i];
    }
    const std::size_t after = nameAt + name.size();
    // The name must end here, or "</scripts>" would close a script.
    if (same && (after == html_.size() || IsTagSpace(html_[after]) || html_[after] == '/' ||
                 html_[after] == '>')) {
      // Left at the '<', so that Next reads the end tag itself.
      pos_ = at;
      return;
    }
  }
  pos_ = html_.size();
}

}  // namespace quorvex
