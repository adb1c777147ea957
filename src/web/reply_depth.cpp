#include "web/reply_depth.h"

#include <algorithm>
#include <cstdint>
#include <unordered_map>
#include <utility>

namespace quorvex {
namespace {

constexpr std::size_t kNone = SIZE_MAX;

using Lines = std::vector<std::string_view>;

// The lines of a text apart at its line ends (LF): n line ends, n + 1 lines.
Lines SplitLines(std::string_view text) {
  Lines lines;
  std::size_t start = 0;
  for (std::size_t end = text.find('\n'); end != std::string_view::npos;
       end = text.find('\n', start)) {
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  lines.push_back(text.substr(start));
  return lines;
}

// The depth of each line of `text` (0 but where an entry begins it).
std::vector<int> LineDepths(std::string_view text, const Lines& lines,
                            const std::vector<EntryLine>& entries) {
  std::vector<int> depths(lines.size(), 0);
  std::size_t line = 0;
  for (const EntryLine& entry : entries) {
    while (line < lines.size() &&
           static_cast<std::size_t>(lines[line].data() - text.data()) < entry.at) {
      ++line;
    }
    if (line == lines.size()) break;
    if (static_cast<std::size_t>(lines[line].data() - text.data()) == entry.at) {
      depths[line] = entry.depth;
    }
  }
  return depths;
}

// Lines of `shown` [s, sEnd) and of `rendered` [r, rEnd) still to match.
struct Gap {
  std::size_t s;
  std::size_t sEnd;
  std::size_t r;
  std::size_t rEnd;
};

// Matches the equal lines at the start of a gap, then those at its end, and
// narrows the gap to what is left between them.
void MatchEnds(const Lines& shown, const Lines& rendered, Gap& gap,
               std::vector<std::size_t>& match) {
  while (gap.s < gap.sEnd && gap.r < gap.rEnd && shown[gap.s] == rendered[gap.r]) {
    match[gap.s++] = gap.r++;
  }
  while (gap.s < gap.sEnd && gap.r < gap.rEnd && shown[gap.sEnd - 1] == rendered[gap.rEnd - 1]) {
    match[--gap.sEnd] = --gap.rEnd;
  }
}

// The lines found exactly once in each side of the gap, as (shown, rendered)
// pairs, as many of them as keep the same order in both.
std::vector<std::pair<std::size_t, std::size_t>> UniqueAnchors(const Lines& shown,
                                                               const Lines& rendered,
                                                               const Gap& gap) {
  struct Seen {
    std::size_t inShown = 0;
    std::size_t inRendered = 0;
    std::size_t atRendered = 0;
  };
  std::unordered_map<std::string_view, Seen> seen;
  for (std::size_t s = gap.s; s < gap.sEnd; ++s) ++seen[shown[s]].inShown;
  for (std::size_t r = gap.r; r < gap.rEnd; ++r) {
    const auto found = seen.find(rendered[r]);
    if (found == seen.end()) continue;
    ++found->second.inRendered;
    found->second.atRendered = r;
  }
  std::vector<std::pair<std::size_t, std::size_t>> pairs;
  for (std::size_t s = gap.s; s < gap.sEnd; ++s) {
    const Seen& line = seen[shown[s]];
    if (line.inShown == 1 && line.inRendered == 1) pairs.emplace_back(s, line.atRendered);
  }
  // The longest run of pairs whose rendered lines rise too (patience sorting):
  // tails[k] ends the best run of k + 1 pairs found so far.
  std::vector<std::size_t> tails;
  std::vector<std::size_t> before(pairs.size(), kNone);
  for (std::size_t k = 0; k < pairs.size(); ++k) {
    const auto at = std::lower_bound(
        tails.begin(), tails.end(), pairs[k].second,
        [&pairs](std::size_t tail, std::size_t r) { return pairs[tail].second < r; });
    if (at != tails.begin()) before[k] = *(at - 1);
    if (at == tails.end()) {
      tails.push_back(k);
    } else {
      *at = k;
    }
  }
  std::vector<std::pair<std::size_t, std::size_t>> anchors;
  for (std::size_t k = tails.empty() ? kNone : tails.back(); k != kNone; k = before[k]) {
    anchors.push_back(pairs[k]);
  }
  std::reverse(anchors.begin(), anchors.end());
  return anchors;
}

// For each line of `shown`, the line of `rendered` it stands for, or kNone.
std::vector<std::size_t> MatchLines(const Lines& shown, const Lines& rendered) {
  std::vector<std::size_t> match(shown.size(), kNone);
  Gap whole{0, shown.size(), 0, rendered.size()};
  MatchEnds(shown, rendered, whole, match);
  Gap gap{whole.s, 0, whole.r, 0};
  for (const auto& [s, r] : UniqueAnchors(shown, rendered, whole)) {
    gap.sEnd = s;
    gap.rEnd = r;
    MatchEnds(shown, rendered, gap, match);
    match[s] = r;
    gap.s = s + 1;
    gap.r = r + 1;
  }
  gap.sEnd = whole.sEnd;
  gap.rEnd = whole.rEnd;
  MatchEnds(shown, rendered, gap, match);
  return match;
}

// Takes blanks from the budget for a line `depth` deep; 0 once it is spent.
std::size_t Blanks(int depth, std::size_t& budget) {
  const std::size_t blanks = static_cast<std::size_t>(depth) * kBlanksPerLevel;
  if (blanks > budget) {
    budget = 0;
    return 0;
  }
  budget -= blanks;
  return blanks;
}

// `text` with the lines the entries begin indented, read by the entries'
// places in it.
std::string IndentedAtEntries(std::string_view text, const std::vector<EntryLine>& entries,
                              std::size_t budget) {
  std::string indented;
  indented.reserve(text.size() + std::min(budget, text.size()));
  std::size_t copied = 0;
  for (const EntryLine& entry : entries) {
    const std::size_t blanks = Blanks(entry.depth, budget);
    if (blanks == 0) break;
    indented.append(text.substr(copied, entry.at - copied));
    indented.append(blanks, ' ');
    copied = entry.at;
  }
  indented.append(text.substr(copied));
  return indented;
}

}  // namespace

std::string WithReplyDepths(std::string_view shown, std::string_view rendered,
                            const std::vector<EntryLine>& entries, std::size_t budget) {
  if (entries.empty()) return std::string(shown);
  if (shown == rendered) return IndentedAtEntries(shown, entries, budget);
  const Lines shownLines = SplitLines(shown);
  const Lines renderedLines = SplitLines(rendered);
  const std::vector<int> depths = LineDepths(rendered, renderedLines, entries);
  const std::vector<std::size_t> match = MatchLines(shownLines, renderedLines);
  std::string indented;
  indented.reserve(shown.size() + std::min(budget, shown.size()));
  for (std::size_t s = 0; s < shownLines.size(); ++s) {
    if (s > 0) indented += '\n';
    if (match[s] != kNone && depths[match[s]] > 0) {
      indented.append(Blanks(depths[match[s]], budget), ' ');
    }
    indented.append(shownLines[s]);
  }
  return indented;
}

}  // namespace quorvex
