#include "page_parser.h"

#include <optional>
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

namespace {

// Reports the progress position 100 x i / m before line i, but calls out only
// when the position changes: a division and a call per line would cost more
// than the parse itself on a big paste.
class ProgressTracker {
 public:
  ProgressTracker(std::size_t lines, const ProgressFn& progress, const ShowMessageFn& showMessage)
      : m_(lines == 0 ? 0 : lines - 1), progress_(progress), showMessage_(showMessage) {}

  void BeforeLine(std::size_t i) {
    if (i < nextChange_) return;
    if (m_ == 0) {
      // One line: no position to compute, so every line says so.
      updateTrackBar(static_cast<long long>(i), 0, progress_, showMessage_);
      return;
    }
    const std::size_t position = 100 * i / m_;
    updateTrackBar(static_cast<long long>(i), static_cast<long long>(m_), progress_, showMessage_);
    // The first line whose position is one higher: ceil((position + 1) x m / 100).
    nextChange_ = ((position + 1) * m_ + 99) / 100;
  }

 private:
  std::size_t m_;
  std::size_t nextChange_ = 0;
  const ProgressFn& progress_;
  const ShowMessageFn& showMessage_;
};

// A line cut down to its first "\par" mark removed (with the character after
// it); the bytes are copied only when the mark is there.
class ParFree {
 public:
  explicit ParFree(std::string_view line) : view_(line) {
    if (line.find(kParMark) == std::string_view::npos) return;
    copy_ = RemoveParMark(line, true);
    view_ = copy_;
  }
  ParFree(const ParFree&) = delete;
  ParFree& operator=(const ParFree&) = delete;
  std::string_view view() const { return view_; }

 private:
  std::string copy_;
  std::string_view view_;
};

// A views text of plain digits reads the same trimmed or not, so one reading
// serves both of the parser's readings.
bool IsPlainDigits(std::string_view text) {
  if (text.empty() || text.size() > 9) return false;
  for (const char c : text) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

}  // namespace

HighestPost FillArrayButtonClick(const TextLines& lines, TPosterTable& table,
                                 const ShowMessageFn& showMessage, const ProgressFn& progress) {
  table.clearArray();
  HighestPost highest;
  Overflow overflow;
  std::unordered_set<std::string> leftOut;

  const std::size_t n = lines.Count();
  ProgressTracker tracker(n, progress, showMessage);
  for (std::size_t i = 0; i < n; ++i) {
    tracker.BeforeLine(i);
    const std::string_view trimmed = Trim(lines[i]);
    // Most lines carry neither mark: they are passed over without a copy.
    if (trimmed.find(kViewsMarker) == std::string_view::npos &&
        trimmed.find(kParMark) == std::string_view::npos) {
      continue;
    }
    const ParFree header(trimmed);
    const std::size_t marker = header.view().find(kViewsMarker);
    if (marker == std::string_view::npos) continue;

    const std::string_view viewsText = ViewsText(header.view(), marker);
    const ParFree nameLine(i + 1 < n ? lines[i + 1] : std::string_view());
    const std::string_view name = PosterName(nameLine.view());

    // The post is counted with the trimmed reading; the most-viewed post is
    // found with a second reading that does not trim.
    std::optional<std::int32_t> views;
    TPosterTable::Result counted{};
    if (IsPlainDigits(viewsText)) {
      views = ParseInt32(viewsText, false);
      counted = table.CountPost(name, *views);
    } else {
      counted = table.UpdateArray(name, viewsText, showMessage);
      views = ParseInt32(viewsText, true);
    }
    if (counted == TPosterTable::Result::TableFull) {
      ++overflow.posts;
      if (leftOut.emplace(name).second) ++overflow.posters;
    }
    if (!views) {
      if (showMessage) showMessage("error in val in : FillArrayButtonClick ");
    } else if (*views > highest.HighestPostViews) {
      highest.HighestPostViews = *views;
      highest.HighestPostHeader = std::string(header.view());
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
