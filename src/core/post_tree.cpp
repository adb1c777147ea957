#include "post_tree.h"

#include <algorithm>
#include <limits>
#include <string_view>
#include <unordered_map>

#include "distinct_posters.h"
#include "page_parser.h"
#include "utf8.h"

namespace quorvex {
namespace {

constexpr int kTabStop = 4;
constexpr std::string_view kNoBreakSpace = "\xC2\xA0";
constexpr std::string_view kReplyMark = "re:";

// The columns of the leading blanks of the line that starts at `start`: a
// blank or a no-break space one column, a tab up to the next multiple of four.
// Read straight from the text: the line's end is not needed.
int Indentation(std::string_view text, std::size_t start) {
  int columns = 0;
  std::size_t at = start;
  while (at < text.size()) {
    if (text[at] == ' ') {
      ++columns;
      ++at;
    } else if (text[at] == '\t') {
      columns = (columns / kTabStop + 1) * kTabStop;
      ++at;
    } else if (text.substr(at, kNoBreakSpace.size()) == kNoBreakSpace) {
      ++columns;
      at += kNoBreakSpace.size();
    } else {
      break;
    }
  }
  return std::min(columns, static_cast<int>(std::numeric_limits<std::uint16_t>::max()));
}

// Whether a line of other text stands between two posts: the post before
// ends with its poster line, the one after starts with its header. Read from
// the bytes between them: a line trims to nothing when every byte of it is a
// blank or a control character (U+0020 or below, one byte each in UTF-8).
bool TextBetween(std::string_view text, const PostEntry& before, const PostEntry& after) {
  const std::size_t from = NextLineStart(text, NextLineStart(text, before.at));
  const std::size_t to = std::min<std::uint64_t>(after.at, text.size());
  for (std::size_t at = from; at < to; ++at) {
    if (static_cast<unsigned char>(text[at]) > 0x20) return true;
  }
  return false;
}

bool StartsWithReplyMark(std::string_view title) {
  if (title.size() < kReplyMark.size()) return false;
  for (std::size_t k = 0; k < kReplyMark.size(); ++k) {
    if (static_cast<char>(title[k] | 0x20) != kReplyMark[k]) return false;
  }
  return true;
}

void TreeFromIndentation(const PostLog& log, std::string_view text,
                         const std::vector<std::uint16_t>& indents, PostTree& tree) {
  std::vector<std::int32_t> lastAt;  // the last post at each depth on the current path
  for (std::size_t k = 0; k < log.posts.size(); ++k) {
    if (k > 0 && TextBetween(text, log.posts[k - 1], log.posts[k])) lastAt.clear();
    const int depth = std::min((indents[k] + tree.step / 2) / tree.step,
                               static_cast<int>(std::numeric_limits<std::uint16_t>::max()));
    tree.depth[k] = static_cast<std::uint16_t>(depth);
    std::int32_t parent = -1;
    // The nearest earlier post one level up, else the nearest shallower one.
    for (int level = std::min(depth, static_cast<int>(lastAt.size())) - 1; level >= 0; --level) {
      if (lastAt[static_cast<std::size_t>(level)] >= 0) {
        parent = lastAt[static_cast<std::size_t>(level)];
        break;
      }
    }
    tree.parent[k] = parent;
    tree.orphan[k] = depth > 0 && parent < 0 ? 1 : 0;
    lastAt.resize(static_cast<std::size_t>(depth) + 1, -1);
    lastAt[static_cast<std::size_t>(depth)] = static_cast<std::int32_t>(k);
  }
}

void TreeFromTitles(const PostLog& log, std::string_view text, PostTree& tree) {
  // The latest thread of each title.
  std::unordered_map<std::string, std::int32_t> threads;
  for (std::size_t k = 0; k < log.posts.size(); ++k) {
    const std::string title = ThreadTitle(PostLine(text, log.posts[k]));
    const auto index = static_cast<std::int32_t>(k);
    if (!StartsWithReplyMark(title)) {
      threads[title] = index;
      continue;
    }
    const std::string answered(Trim(std::string_view(title).substr(kReplyMark.size())));
    const auto found = threads.find(answered);
    if (found != threads.end()) {
      tree.parent[k] = found->second;
      tree.depth[k] = 1;
    } else {
      // An answer to a thread the paste does not hold starts a partial one.
      tree.orphan[k] = 1;
      threads[answered] = index;
    }
  }
}

// Each post's thread: the index of its thread's first post.
std::vector<std::size_t> ThreadRoots(const PostTree& tree) {
  std::vector<std::size_t> root(tree.parent.size());
  for (std::size_t k = 0; k < root.size(); ++k) {
    root[k] = tree.parent[k] < 0 ? k : root[static_cast<std::size_t>(tree.parent[k])];
  }
  return root;
}

bool InPeriod(const PostLog& log, std::size_t post, const std::optional<Period>& period) {
  return !period || period->Holds(log.days[post]);
}

std::size_t SlotCount(const PostLog& log) {
  int most = -1;
  for (const PostEntry& post : log.posts) most = std::max(most, post.slot);
  return static_cast<std::size_t>(most + 1);
}

// The (answered poster, replier) pairs of the period's replies to others, sorted.
std::vector<std::uint64_t> AnswerKeys(const PostLog& log, const PostTree& tree,
                                      const std::optional<Period>& period) {
  std::vector<std::uint64_t> keys;
  for (std::size_t k = 0; k < log.posts.size(); ++k) {
    const std::int32_t parent = tree.parent[k];
    if (parent < 0 || !InPeriod(log, k, period)) continue;
    const auto replier = static_cast<std::uint32_t>(log.posts[k].slot);
    const auto answered =
        static_cast<std::uint32_t>(log.posts[static_cast<std::size_t>(parent)].slot);
    if (replier == answered) continue;
    keys.push_back(std::uint64_t{answered} << 32 | replier);
  }
  std::sort(keys.begin(), keys.end());
  return keys;
}

}  // namespace

std::string ThreadTitle(std::string_view header) {
  return CleanRTFetc(CleanViewsMarker(header));
}

std::string PostTitle(const PostLog& log, const TextLines& lines, std::size_t post) {
  return ThreadTitle(PostLine(lines.Text(), log.posts[post]));
}

PostTree BuildPostTree(const PostLog& log, const TextLines& lines) {
  PostTree tree;
  const std::size_t count = log.posts.size();
  tree.parent.assign(count, -1);
  tree.depth.assign(count, 0);
  tree.orphan.assign(count, 0);
  std::vector<std::uint16_t> indents(count);
  int step = 0;
  const std::string_view text = lines.Text();
  for (std::size_t k = 0; k < count; ++k) {
    const int indent = Indentation(text, std::min<std::uint64_t>(log.posts[k].at, text.size()));
    indents[k] = static_cast<std::uint16_t>(indent);
    if (indent > 0 && (step == 0 || indent < step)) step = indent;
  }
  if (step == 0) {
    tree.source = TreeSource::Titles;
    TreeFromTitles(log, text, tree);
    return tree;
  }
  tree.step = step;
  TreeFromIndentation(log, text, indents, tree);
  return tree;
}

std::vector<ThreadFigures> Threads(const PostLog& log, const PostTree& tree,
                                   std::optional<Period> period) {
  const std::vector<std::size_t> root = ThreadRoots(tree);
  std::vector<std::int32_t> threadOf(root.size(), -1);  // a first post's thread
  std::vector<ThreadFigures> threads;
  for (std::size_t k = 0; k < root.size(); ++k) {
    if (root[k] != k) continue;
    threadOf[k] = static_cast<std::int32_t>(threads.size());
    ThreadFigures thread;
    thread.first = k;
    thread.partial = tree.orphan[k] != 0;
    thread.starter = log.posts[k].slot;
    thread.firstPostViews = log.posts[k].views;
    threads.push_back(thread);
  }
  std::vector<GroupedPost> grouped;
  for (std::size_t k = 0; k < root.size(); ++k) {
    if (!InPeriod(log, k, period)) continue;
    ThreadFigures& thread = threads[static_cast<std::size_t>(threadOf[root[k]])];
    ++thread.posts;
    if (root[k] != k || thread.partial) ++thread.replies;
    thread.views += log.posts[k].views;
    const DayNumber day = log.days[k];
    if (day != kNoDay) {
      thread.firstDay = thread.firstDay == kNoDay ? day : std::min(thread.firstDay, day);
      thread.lastDay = thread.lastDay == kNoDay ? day : std::max(thread.lastDay, day);
    }
    thread.depth = std::max(thread.depth, tree.depth[k] - tree.depth[root[k]]);
    grouped.push_back({static_cast<std::uint32_t>(threadOf[root[k]]), log.posts[k].slot});
  }
  const std::vector<std::int64_t> posters = DistinctPostersPerGroup(threads.size(), grouped);
  for (std::size_t t = 0; t < threads.size(); ++t) threads[t].posters = posters[t];
  // A thread counts in a period when it has a post in it.
  std::erase_if(threads, [](const ThreadFigures& thread) { return thread.posts == 0; });
  return threads;
}

std::vector<PosterThreads> ThreadsByPoster(const PostLog& log, const PostTree& tree,
                                           std::optional<Period> period) {
  std::vector<PosterThreads> posters(SlotCount(log));
  for (std::size_t s = 0; s < posters.size(); ++s) posters[s].slot = static_cast<int>(s);
  for (std::size_t k = 0; k < log.posts.size(); ++k) {
    if (!InPeriod(log, k, period)) continue;
    PosterThreads& poster = posters[static_cast<std::size_t>(log.posts[k].slot)];
    ++poster.posts;
    // A thread's first post starts it; every other post, and a partial
    // thread's first post, answers another.
    if (tree.parent[k] < 0 && tree.orphan[k] == 0) {
      ++poster.threadsStarted;
    } else {
      ++poster.repliesWritten;
    }
  }
  const std::vector<std::uint64_t> keys = AnswerKeys(log, tree, period);
  for (std::size_t k = 0; k < keys.size(); ++k) {
    PosterThreads& answered = posters[static_cast<std::size_t>(keys[k] >> 32)];
    ++answered.repliesReceived;
    if (k == 0 || keys[k] != keys[k - 1]) ++answered.answeredBy;
  }
  std::erase_if(posters, [](const PosterThreads& poster) { return poster.posts == 0; });
  for (PosterThreads& poster : posters) {
    poster.replyShare =
        100.0 * static_cast<double>(poster.repliesWritten) / static_cast<double>(poster.posts);
  }
  return posters;
}

std::vector<ReplyPair> ReplyPairs(const TPosterTable& paste, const PostLog& log,
                                  const PostTree& tree, std::optional<Period> period) {
  const std::vector<std::uint64_t> keys = AnswerKeys(log, tree, period);
  std::vector<ReplyPair> pairs;
  for (std::size_t k = 0; k < keys.size(); ++k) {
    if (k > 0 && keys[k] == keys[k - 1]) {
      ++pairs.back().replies;
      continue;
    }
    pairs.push_back({static_cast<int>(keys[k] & 0xFFFFFFFFU), static_cast<int>(keys[k] >> 32), 1});
  }
  std::stable_sort(pairs.begin(), pairs.end(), [&paste](const ReplyPair& a, const ReplyPair& b) {
    if (a.replies != b.replies) return a.replies > b.replies;
    if (a.replier != b.replier) return paste[a.replier].Name < paste[b.replier].Name;
    return paste[a.repliedTo].Name < paste[b.repliedTo].Name;
  });
  return pairs;
}

std::vector<std::string> ThreadLines(const PostLog& log, const PostTree& tree,
                                     const TextLines& lines, std::size_t first) {
  const auto header = [&](std::size_t post) { return PostLine(lines.Text(), log.posts[post]); };
  std::vector<std::string> shown{"Thread: " + ThreadTitle(header(first)), ""};
  // A thread's posts follow its first post; in a paste grouped by titles,
  // others' may stand between them.
  std::vector<bool> inThread(log.posts.size(), false);
  for (std::size_t k = first; k < log.posts.size(); ++k) {
    const std::int32_t parent = tree.parent[k];
    inThread[k] = k == first || (parent >= 0 && inThread[static_cast<std::size_t>(parent)]);
    if (!inThread[k]) continue;
    const int level = std::max(0, tree.depth[k] - tree.depth[first]);
    shown.push_back(std::string(static_cast<std::size_t>(level) * 4, ' ') + CleanRTFetc(header(k)));
  }
  return shown;
}

}  // namespace quorvex
