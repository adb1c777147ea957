#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "post_log.h"
#include "post_period.h"
#include "poster_table.h"
#include "text_lines.h"

namespace quorvex {

// How a paste's threads were found: from the headers' indentation (each reply
// one step deeper than the post it answers), or, where no header is indented,
// from their titles ("Re: X" answers the nearest thread above titled X).
enum class TreeSource { Indentation, Titles };

// The conversation tree of a paste's posts: each post's depth and parent (the
// post it answers), 8 bytes a post.
struct PostTree {
  TreeSource source = TreeSource::Indentation;
  int step = 0;  // the paste's indentation step in columns (a tab goes to the next multiple of 4)
  std::vector<std::int32_t> parent;  // per post; -1 for a thread's first post
  std::vector<std::uint16_t> depth;  // per post; 0 for a thread's first post
  // Per post: a first post without its thread's start before it (a page that
  // starts in the middle of a thread), which starts a partial thread.
  std::vector<std::uint8_t> orphan;
};

// The tree of the posts of `log`, read from their header lines in the text
// (which needs no line index). Posts apart
// from each other by any line of other text (a day's heading, the end of a
// page and the start of the next) are never joined: a reply there whose
// parent is not in sight starts a partial thread.
PostTree BuildPostTree(const PostLog& log, const TextLines& lines);

// A thread's title: its first post's header without the view count and the
// forum's post markers.
std::string ThreadTitle(std::string_view header);
// The title of post `post` of the log, read from its header in the text.
std::string PostTitle(const PostLog& log, const TextLines& lines, std::size_t post);

// One thread and its figures (of the posts in the period, where one is given).
struct ThreadFigures {
  std::size_t first = 0;  // the post that starts it
  bool partial = false;   // it starts with a reply whose parent is not in the paste
  int starter = 0;        // the paste poster slot of its first post
  std::int64_t posts = 0;
  std::int64_t replies = 0;
  std::int64_t posters = 0;  // distinct
  std::int64_t views = 0;
  std::int64_t firstPostViews = 0;
  DayNumber firstDay = kNoDay;
  DayNumber lastDay = kNoDay;
  int depth = 0;  // the deepest reply, counted from its first post
};

// Every thread with a post in the period (every thread without one), in the
// order of their first posts.
std::vector<ThreadFigures> Threads(const PostLog& log, const PostTree& tree,
                                   std::optional<Period> period);

// What a poster did in the threads (of the posts in the period).
struct PosterThreads {
  int slot = 0;
  std::int64_t posts = 0;
  std::int64_t threadsStarted = 0;
  std::int64_t repliesWritten = 0;
  std::int64_t repliesReceived = 0;  // others' posts that answer theirs
  std::int64_t answeredBy = 0;       // distinct posters of those
  double replyShare = 0.0;           // replies written per post, in percent
};

// A row for every paste poster with a post in the period, in slot order.
std::vector<PosterThreads> ThreadsByPoster(const PostLog& log, const PostTree& tree,
                                           std::optional<Period> period);

// A replied to B `replies` times (answers to one's own posts left out).
struct ReplyPair {
  int replier = 0;
  int repliedTo = 0;
  std::int64_t replies = 0;
};

// Every pair, most replies first, then the replier's and the answered poster's
// names in ascending byte order.
std::vector<ReplyPair> ReplyPairs(const TPosterTable& paste, const PostLog& log,
                                  const PostTree& tree, std::optional<Period> period);

// The lines that show a thread: "Thread: " and its title, a blank line, then
// each of its posts' headers as the headers pane cleans them, in the order of
// the pages, indented four blanks a level below its first post.
std::vector<std::string> ThreadLines(const PostLog& log, const PostTree& tree,
                                     const TextLines& lines, std::size_t first);

}  // namespace quorvex
