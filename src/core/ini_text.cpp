#include "core/ini_text.h"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace quorvex {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// One line of the text: its content and the line end after it ("" at the end
// of a text without a final line break).
struct Line {
  std::string_view content;
  std::string_view end;
};

std::vector<Line> SplitLines(std::string_view text) {
  std::vector<Line> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t stop = text.find_first_of("\r\n", start);
    if (stop == std::string_view::npos) {
      lines.push_back({text.substr(start), {}});
      break;
    }
    const std::size_t endSize = text.compare(stop, 2, "\r\n") == 0 ? 2 : 1;
    lines.push_back({text.substr(start, stop - start), text.substr(stop, endSize)});
    start = stop + endSize;
  }
  return lines;
}

std::string_view TrimBlanks(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// The name of a section header line ("[Window]" is Window), or nothing.
std::optional<std::string_view> SectionName(std::string_view content) {
  const std::string_view line = TrimBlanks(content);
  if (!line.starts_with('[')) return std::nullopt;
  const std::size_t close = line.find(']');
  return TrimBlanks(line.substr(1, close == std::string_view::npos ? close : close - 1));
}

// The key of a "key=value" line, or nothing for a comment or another line.
std::optional<std::string_view> KeyName(std::string_view content) {
  const std::string_view line = TrimBlanks(content);
  const std::size_t equals = line.find('=');
  if (line.starts_with(';') || equals == std::string_view::npos) return std::nullopt;
  return TrimBlanks(line.substr(0, equals));
}

bool IsPlainValue(std::string_view value) {
  const auto plain = [](char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte > 0x20 && byte != 0x7F && c != ';' && c != '"' && c != '\\' && c != ',';
  };
  const bool inner =
      std::all_of(value.begin(), value.end(), [&plain](char c) { return plain(c) || c == ' '; });
  return inner && (value.empty() || (plain(value.front()) && plain(value.back())));
}

bool IsPlainName(std::string_view name) {
  return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '-' || c == '.';
  });
}

// Whether a line goes on in the next one, as QSettings reads a value that
// ends in a backslash.
bool GoesOn(std::string_view content) {
  const std::size_t last = content.find_last_not_of('\\');
  const std::size_t backslashes = content.size() - (last == std::string_view::npos ? 0 : last + 1);
  return backslashes % 2 == 1;
}

// Where the key goes: the lines to replace (the key's line and the lines it
// goes on in), or the line to add it after: the section's last key line, or
// its header and the comment lines right under it.
struct Place {
  std::optional<std::size_t> keyFirst;
  std::size_t keyLast = 0;
  std::optional<std::size_t> afterLine;
};

Place FindPlace(const std::vector<Line>& lines, std::string_view section, std::string_view key) {
  Place place;
  bool inSection = false;
  bool goesOn = false;  // the line before goes on in this one
  bool inKey = false;   // ... and it is the key's
  // The comment lines right under the section's header: a key the section
  // lacks goes after them, as they tell of the section.
  bool headerNotes = false;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    std::string_view content = lines[i].content;
    if (i == 0 && content.starts_with(kByteOrderMark)) content.remove_prefix(kByteOrderMark.size());
    if (goesOn) {
      goesOn = GoesOn(content);
      if (inSection) place.afterLine = i;
      if (inKey) place.keyLast = i;
      continue;
    }
    if (const auto name = SectionName(content)) {
      inSection = *name == section;
      if (inSection) place.afterLine = i;
      headerNotes = inSection;
      continue;
    }
    const std::string_view trimmed = TrimBlanks(content);
    if (trimmed.starts_with(';') && headerNotes) place.afterLine = i;
    headerNotes = headerNotes && trimmed.starts_with(';');
    if (trimmed.empty() || trimmed.starts_with(';')) continue;
    goesOn = GoesOn(content);
    inKey = false;
    if (!inSection) continue;
    place.afterLine = i;
    if (KeyName(content) == key) {
      place.keyFirst = i;
      place.keyLast = i;
      inKey = true;
    }
  }
  return place;
}

std::string_view LineEndOf(const std::vector<Line>& lines) {
  for (const Line& line : lines) {
    if (!line.end.empty()) return line.end;
  }
  return "\r\n";
}

std::string Joined(const std::vector<Line>& lines) {
  std::string text;
  for (const Line& line : lines) {
    text.append(line.content);
    text.append(line.end);
  }
  return text;
}

}  // namespace

std::optional<std::string> SetIniValue(std::string_view text, std::string_view section,
                                       std::string_view key, std::string_view value) {
  if (!IsPlainValue(value) || !IsPlainName(section) || !IsPlainName(key)) return std::nullopt;
  std::vector<Line> lines = SplitLines(text);
  const std::string_view eol = LineEndOf(lines);
  const std::string keyLine = std::string(key) + "=" + std::string(value);
  const std::string header = "[" + std::string(section) + "]";
  const Place place = FindPlace(lines, section, key);
  if (place.keyFirst) {
    Line& line = lines[*place.keyFirst];
    line.content = keyLine;
    line.end = lines[place.keyLast].end;
    lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(*place.keyFirst) + 1,
                lines.begin() + static_cast<std::ptrdiff_t>(place.keyLast) + 1);
    return Joined(lines);
  }
  // The new lines take the line end of the line they follow, which takes the
  // text's own: a text without a final line break keeps ending without one.
  std::vector<Line> added;
  std::size_t after = lines.size();
  if (place.afterLine) {
    after = *place.afterLine + 1;
    added.push_back({keyLine, lines[*place.afterLine].end});
    lines[*place.afterLine].end = eol;
  } else {
    const std::string_view last = lines.empty() ? eol : lines.back().end;
    if (!lines.empty()) {
      const bool blankLast = TrimBlanks(lines.back().content).empty();
      lines.back().end = eol;
      if (!blankLast) added.push_back({{}, eol});
    }
    added.push_back({header, eol});
    added.push_back({keyLine, last});
  }
  lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(after), added.begin(), added.end());
  return Joined(lines);
}

}  // namespace quorvex
