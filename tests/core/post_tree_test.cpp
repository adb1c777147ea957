// The conversation tree of a paste: depths, parents and partial threads, and
// the threads', posters' and pairs' figures.
#include "core/post_tree.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/page_parser.h"

namespace quorvex {
namespace {

// A line of a paste: a post ("indent|title|poster") or, without '|', a line of other text.
std::string PasteOf(const std::vector<std::string>& items) {
  std::string text;
  int views = 0;
  for (const std::string& item : items) {
    // The first bar ends the indentation and the second ends the title. In "    |Re: T|b" they
    // stand at 4 and 10, which leaves 10 - 4 - 1 = 5 characters of title. A post item must have
    // both bars, since title and poster are cut at the second.
    const std::size_t bar = item.find('|');
    if (bar == std::string::npos) {
      text += item + "\n";
      continue;
    }
    const std::size_t second = item.find('|', bar + 1);
    // The indentation goes before the header and not before the poster line, so the header is
    // where a post's depth has to be read. The views count up from 1.
    text += item.substr(0, bar) + "NEW: " + item.substr(bar + 1, second - bar - 1) +
            " (views: " + std::to_string(++views) + ")\n";
    // All posts share one date and time, so the expected trees cannot depend on when a post was
    // written.
    text += item.substr(second + 1) + " - 05/10/2004 21:56\n";
  }
  return text;
}

// Builds the tree in the order the steps need: the parser fills the log, ResolveDays gives each
// post its day for the later period figures, and BuildPostTree takes the log together with the
// lines, where the indentation stands.
struct Read {
  TextLines lines;
  TPosterTable table;
  PostLog log;
  PostTree tree;

  explicit Read(const std::string& text) : lines(text) {
    FillArrayButtonClick(lines, table, nullptr, nullptr, &log);
    ResolveDays(log, DateOrderChoice::Detect);
    tree = BuildPostTree(log, lines);
  }
};

struct TreeCase {
  // Becomes part of the generated test's name, so it must be unique among the cases and made of
  // letters, digits or underscores, as GoogleTest demands.
  const char* name;
  std::vector<std::string> paste;
  TreeSource source;
  // One entry per post in paste order: the index of the post it answers, or -1 where it starts a
  // thread.
  std::vector<std::int32_t> parents;
  std::vector<int> orphans;  // the posts that start partial threads
};

class PostTreeTest : public testing::TestWithParam<TreeCase> {};

TEST_P(PostTreeTest, FindsEachPostsParent) {
  const TreeCase& c = GetParam();
  const Read read(PasteOf(c.paste));
  EXPECT_EQ(read.tree.source, c.source);
  EXPECT_EQ(read.tree.parent, c.parents);
  std::vector<int> orphans;
  // The tree keeps one flag per post; the loop turns the flags into indexes, so a case lists just
  // the posts that start partial threads.
  for (std::size_t k = 0; k < read.tree.orphan.size(); ++k) {
    if (read.tree.orphan[k] != 0) orphans.push_back(static_cast<int>(k));
  }
  EXPECT_EQ(orphans, c.orphans);
}

// A reply belongs to the nearest earlier post of lesser depth: in DeepNesting, post 5 has 8
// blanks, depth 2, and so answers post 1. Where no such post is left, the reply starts a partial
// thread, as posts 0 and 2 do in APageStartingMidThread. A line of other text cuts off the posts
// before it, while a blank line does not. Without indentation, titles decide: a reply joins the
// latest thread of its title, so the second "Re: X" answers post 6 and not post 0, and "Re: Y
// *NM*" still finds "Y".
INSTANTIATE_TEST_SUITE_P(
    Cases, PostTreeTest,
    testing::Values(TreeCase{"FlatPagesWithoutReplies",
                             {"|One|a", "|Two|b", "|Three|c"},
                             TreeSource::Titles,
                             {-1, -1, -1},
                             {}},
                    TreeCase{"DeepNesting",
                             {"|T|a", "    |Re: T|b", "        |Re: T|c", "            |Re: T|d",
                              "                |Re: T|e", "        |Re: T|f", "    |Re: T|g"},
                             TreeSource::Indentation,
                             {-1, 0, 1, 2, 3, 1, 0},
                             {}},
                    TreeCase{"APageStartingMidThread",
                             {"        |Re: Old|a", "            |Re: Old|b", "    |Re: Old|c",
                              "|New|d", "    |Re: New|e"},
                             TreeSource::Indentation,
                             {-1, 0, -1, -1, 3},
                             {0, 2}},
                    TreeCase{"AThreadSplitOverTwoPagesKeepsItsPartsApart",
                             {"|T|a", "    |Re: T|b", "Page 1 of 2   [ Next Page > ]", "",
                              "Page 2 of 2   [ < Previous Page ]", "        |Re: T|c",
                              "    |Re: T|d", "|U|e"},
                             TreeSource::Indentation,
                             {-1, 0, -1, -1, -1},
                             {2, 3}},
                    TreeCase{"BlankLinesDoNotSeparate",
                             {"|T|a", "", "    |Re: T|b"},
                             TreeSource::Indentation,
                             {-1, 0},
                             {}},
                    TreeCase{"TabsAsBlanks",
                             {"|T|a", "\t|Re: T|b", "\t\t|Re: T|c", "\t|Re: T|d"},
                             TreeSource::Indentation,
                             {-1, 0, 1, 0},
                             {}},
                    TreeCase{"AnUnindentedReplyInAnIndentedPasteStartsAThread",
                             {"|T|a", "    |Re: T|b", "|Re: T|c", "    |Re: T|d"},
                             TreeSource::Indentation,
                             {-1, 0, -1, 2},
                             {}},
                    TreeCase{"NoIndentationAtAllGroupsByTitles",
                             {"|X|a", "|Y|b", "|Re: X|c", "|Re: Y *NM*|d", "|re: Z|e", "|Re: Z|f",
                              "|X|g", "|Re: X|h"},
                             TreeSource::Titles,
                             {-1, -1, 0, 1, -1, 4, -1, 6},
                             {4}},
                    TreeCase{"AStepOfTwo",
                             {"|T|a", "  |Re: T|b", "    |Re: T|c", "  |Re: T|d"},
                             TreeSource::Indentation,
                             {-1, 0, 1, 0},
                             {}},
                    // A tab runs to the next multiple of four: " \t" is four
                    // columns, two steps of two, so the six blanks answer it.
                    TreeCase{"TabsMixedWithBlanks",
                             {"|T|a", "  |Re: T|b", " \t|Re: T|c", "      |Re: T|d"},
                             TreeSource::Indentation,
                             {-1, 0, 1, 2},
                             {}},
                    // Seven blanks in steps of four are nearer two steps than one.
                    TreeCase{"AnIndentationBetweenStepsGoesToTheNearest",
                             {"|T|a", "    |Re: T|b", "       |Re: T|c"},
                             TreeSource::Indentation,
                             {-1, 0, 1},
                             {}},
                    TreeCase{"AStepOfThreeAndAJumpOfTwoLevels",
                             {"|T|a", "      |Re: T|b", "   |Re: T|c", "      |Re: T|d"},
                             TreeSource::Indentation,
                             {-1, 0, 0, 2},
                             {}}),
    [](const testing::TestParamInfo<TreeCase>& param) { return std::string(param.param.name); });

TEST(PostTreeTest, ThePastesStepAndEachDepthAreKept) {
  // Indentations of 0, 3 and 6 blanks give a step of 3 and, divided by it, depths 0, 1 and 2.
  const Read read(PasteOf({"|T|a", "   |Re: T|b", "      |Re: T|c"}));
  EXPECT_EQ(read.tree.step, 3);
  EXPECT_EQ(read.tree.depth, (std::vector<std::uint16_t>{0, 1, 2}));
}

// The first three threads of the sample pages, as they stand there.
std::string SampleThreeThreads() {
  // The build has to define QUORVEX_SOURCE_DIR. If the file cannot be opened, the text stays
  // empty, and the tests stop at their check for three threads.
  std::ifstream in(std::string(QUORVEX_SOURCE_DIR) + "/examples/sample-pages.txt");
  std::string text;
  int lineNumber = 0;
  for (std::string line; std::getline(in, line);) {
    ++lineNumber;
    if (lineNumber >= 11 && lineNumber <= 42) text += line + "\n";
  }
  return text;
}

std::vector<std::string> Names(const TPosterTable& table, const std::vector<ReplyPair>& pairs) {
  std::vector<std::string> rows;
  for (const ReplyPair& pair : pairs) {
    // Written as "replier > replied to count", so one string shows the direction of a pair as well
    // as its number.
    rows.push_back(table[pair.replier].Name + " > " + table[pair.repliedTo].Name + " " +
                   std::to_string(pair.replies));
  }
  return rows;
}

// Counted by hand from the sample's lines 11 to 42.
TEST(SampleThreadsTest, ThreeThreadsOfTheSamplePagesAsCountedByHand) {
  const Read read(SampleThreeThreads());
  const std::vector<ThreadFigures> threads = Threads(read.log, read.tree, std::nullopt);
  // An assertion that stops the test, because the loop below uses the thread index on the three
  // expected rows.
  ASSERT_EQ(threads.size(), 3U);
  const struct {
    const char* title;
    const char* starter;
    std::int64_t posts, replies, posters, views, firstViews;
    int depth;
  } expected[] = {
      {"Fishing with a fly rod from a kayak", "OldRiverRat", 2, 1, 2, 19, 15, 1},
      {"Kids' fishing day volunteers needed", "Muskie Mike", 10, 9, 6, 39, 3, 3},
      {"Trolling speed for lake trout", "Rusty Hook", 4, 3, 4, 26, 15, 2},
  };
  for (std::size_t t = 0; t < threads.size(); ++t) {
    const ThreadFigures& thread = threads[t];
    EXPECT_EQ(PostTitle(read.log, read.lines, thread.first), expected[t].title);
    // starter is a slot of the poster table, while first, used for the title, is the index of a
    // post in the log.
    EXPECT_EQ(read.table[thread.starter].Name, expected[t].starter);
    EXPECT_EQ(thread.posts, expected[t].posts);
    // In these complete threads the first post is no reply, so replies are posts less one: 10
    // posts give 9. posters counts people, not posts, which is why the same thread has 6.
    EXPECT_EQ(thread.replies, expected[t].replies);
    EXPECT_EQ(thread.posters, expected[t].posters);
    EXPECT_EQ(thread.views, expected[t].views);
    EXPECT_EQ(thread.firstPostViews, expected[t].firstViews);
    EXPECT_EQ(thread.depth, expected[t].depth);
    EXPECT_FALSE(thread.partial);
  }
  EXPECT_EQ(IsoDate(threads[1].firstDay), "2004-05-10");
  EXPECT_EQ(IsoDate(threads[1].lastDay), "2004-05-11");

  // The twelve pairs add up to 13 replies, the same as 1 + 9 + 3 in the three threads. In the
  // expected order capitals come before small letters, so "Muskie Mike" precedes "lunker42".
  EXPECT_EQ(
      Names(read.table, ReplyPairs(read.table, read.log, read.tree, std::nullopt)),
      (std::vector<std::string>{"Bluegill Bob > Muskie Mike 2", "Bluegill Bob > lunker42 1",
                                "LureLady > Rusty Hook 1", "OldRiverRat > Bluegill Bob 1",
                                "OldRiverRat > Muskie Mike 1", "OldRiverRat > walleye_wendy 1",
                                "lunker42 > Rusty Hook 1", "marsh_hen > OldRiverRat 1",
                                "pikeman > Muskie Mike 1", "sunfish > OldRiverRat 1",
                                "walleye_wendy > Bluegill Bob 1", "walleye_wendy > pikeman 1"}));

  // Name: posts, threads started, replies written, replies received, answered by.
  const std::vector<std::vector<std::int64_t>> byPoster = {
      {4, 1, 3, 2, 2}, {1, 0, 1, 0, 0}, {1, 1, 0, 4, 3}, {3, 0, 3, 2, 2}, {2, 0, 2, 1, 1},
      {1, 0, 1, 0, 0}, {1, 0, 1, 1, 1}, {1, 1, 0, 2, 2}, {1, 0, 1, 1, 1}, {1, 0, 1, 0, 0}};
  // The rows follow the posters' first posts, so they can be matched by index. They also
  // cross-check the threads: posts add up to 16, threads started to 3, and replies written and
  // received to 13 each. The third poster received 4 replies from 3 people, since one of them
  // answered twice.
  const std::vector<PosterThreads> posters = ThreadsByPoster(read.log, read.tree, std::nullopt);
  ASSERT_EQ(posters.size(), byPoster.size());
  for (std::size_t k = 0; k < posters.size(); ++k) {
    const PosterThreads& p = posters[k];
    EXPECT_EQ((std::vector<std::int64_t>{p.posts, p.threadsStarted, p.repliesWritten,
                                         p.repliesReceived, p.answeredBy}),
              byPoster[k])
        << read.table[p.slot].Name;
  }
  EXPECT_EQ(read.table[posters[0].slot].Name, "OldRiverRat");
  // The share is a percentage of the poster's own posts: 3 replies out of 4 posts make 75.
  EXPECT_DOUBLE_EQ(posters[0].replyShare, 75.0);
}

TEST(SampleThreadsTest, APeriodCountsOnlyItsPostsOfEachThread) {
  const Read read(SampleThreeThreads());
  // Both ends of a period are included, so equal ends make a period of one day.
  const Period may11{DaysFromCivil(2004, 5, 11), DaysFromCivil(2004, 5, 11)};
  const std::vector<ThreadFigures> threads = Threads(read.log, read.tree, may11);
  ASSERT_EQ(threads.size(), 3U);
  // The kayak thread's first post is of 10 May: one reply counts, none starts it.
  EXPECT_EQ(threads[0].posts, 1);
  EXPECT_EQ(threads[0].replies, 1);
  // This thread has 10 posts, and its first is of 10 May. The other 9 are all replies, so here
  // posts and replies are equal instead of one apart.
  EXPECT_EQ(threads[1].posts, 9);
  EXPECT_EQ(threads[1].replies, 9);
  EXPECT_EQ(threads[2].posts, 1);
  const Period june{DaysFromCivil(2004, 6, 1), DaysFromCivil(2004, 6, 30)};
  // A thread without a post in the period is left out altogether instead of being listed with
  // zeros, and the pairs follow the same rule.
  EXPECT_TRUE(Threads(read.log, read.tree, june).empty());
  EXPECT_TRUE(ReplyPairs(read.table, read.log, read.tree, june).empty());
}

}  // namespace
}  // namespace quorvex
