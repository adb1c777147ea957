#include "page_parser.h"

#include <unordered_set>

#include "number_format.h"
#include "utf8.h"

namespace quorvex {
namespace {

constexpr std::string_view kViewsMarker = "(views: ";
constexpr std::string_view kParMark = "\\par";

// Deletes the first RTF paragraph mark; with `andNextChar` the character after
// it goes too (pasted RTF puts a blank or line character there).
std::string RemoveParMark(std::string_view text, bool andNextChar) {
  std::string result(text);
  const std::size_t at = result.find(kParMark);
  if (at == std::string::npos) return result;
  std::size_t end = at + kParMark.size();
  if (andNextChar && end < result.size()) DecodeAt(result, end);
  result.erase(at, end - at);
  return result;
}

// The count after "(views: ", up to but not including the line's last character
// (normally the closing parenthesis).
std::string_view ViewsText(std::string_view header, std::size_t marker) {
  const std::size_t start = marker + kViewsMarker.size();
  const std::size_t end = PrevCharStart(header, header.size());
  if (start >= end) return {};
  return header.substr(start, end - start);
}

// Everything before the first "-" except the one character just before it.
std::string_view PosterName(std::string_view nameLine) {
  const std::size_t dash = nameLine.find('-');
  if (dash == std::string_view::npos) return {};
  return nameLine.substr(0, PrevCharStart(nameLine, dash));
}

std::string StripAndTrim(std::string text, std::string_view mark) {
  const std::size_t at = text.find(mark);
  if (at != std::string::npos) text.erase(at, mark.size());
  return std::string(Trim(text));
}

}  // namespace

void updateTrackBar(long long i, long long m, const ProgressFn& progress,
                    const ShowMessageFn& showMessage) {
  if (m == 0) {
    if (showMessage) showMessage("Error in updateTrackBar ");
    return;
  }
  if (progress) progress(static_cast<int>(100 * i / m));
}

std::string OverflowMessage(const Overflow& overflow) {
  return "The poster table is full (" + std::to_string(TPosterTable::kCapacity) +
         " posters): " + std::to_string(overflow.posts) + " posts of " +
         std::to_string(overflow.posters) + " further posters were left out.";
}

HighestPost FillArrayButtonClick(const std::vector<std::string_view>& lines, TPosterTable& table,
                                 const ShowMessageFn& showMessage, const ProgressFn& progress) {
  table.clearArray();
  HighestPost highest;
  Overflow overflow;
  std::unordered_set<std::string> leftOut;

  const std::size_t n = lines.size();
  for (std::size_t i = 0; i < n; ++i) {
    updateTrackBar(static_cast<long long>(i), static_cast<long long>(n) - 1, progress,
                   showMessage);
    const std::string_view trimmed = Trim(lines[i]);
    // Most lines carry neither mark: skip them without building a copy.
    if (trimmed.find(kViewsMarker) == std::string_view::npos &&
        trimmed.find(kParMark) == std::string_view::npos) {
      continue;
    }
    const std::string header = RemoveParMark(trimmed, true);
    const std::size_t marker = header.find(kViewsMarker);
    if (marker == std::string::npos) continue;

    const std::string_view viewsText = ViewsText(header, marker);
    const std::string nameLine = i + 1 < n ? RemoveParMark(lines[i + 1], true) : std::string();
    const std::string_view name = PosterName(nameLine);

    if (table.UpdateArray(name, viewsText, showMessage) == TPosterTable::Result::TableFull) {
      ++overflow.posts;
      if (leftOut.emplace(name).second) ++overflow.posters;
    }

    const auto views = ParseInt32(viewsText, true);
    if (!views) {
      if (showMessage) showMessage("error in val in : FillArrayButtonClick ");
    } else if (*views > highest.HighestPostViews) {
      highest.HighestPostViews = *views;
      highest.HighestPostHeader = header;
      highest.HighestPostPoster = std::string(name);
    }
  }
  if (overflow.posts > 0 && showMessage) showMessage(OverflowMessage(overflow));
  return highest;
}

std::string CleanViewsMarker(std::string_view text) {
  const std::size_t at = text.find("(views");
  if (at != std::string_view::npos) text = text.substr(0, at);
  return std::string(Trim(text));
}

std::string CleanRTFetc(std::string_view text) {
  std::string result = StripAndTrim(std::string(text), kParMark);
  for (const std::string_view marker : {"NEW:", "*PIC*", "*NM*", "*LINK*"}) {
    result = StripAndTrim(std::move(result), marker);
  }
  return result;
}

}  // namespace quorvex
