/*
 * Checks how the pages of a forum index are counted, how two collecting settings are parsed, and
 * how a run adds pages to an editor one after another. Begin sets how many pages may follow the
 * first. PageArrived then takes each page's address, text and next link, and returns a Step that
 * names the address to open next or says that the run has ended. Stop and LoadFailed can end a run
 * as well. The editor's text and the memory of added addresses outlive a run, so several tests
 * call Begin repeatedly and rely on what earlier runs left.
 */
#include "web/page_collection.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quorvex {
namespace {

// The posts are those Make List will count in the page, read by the parser.
TEST(CountPageTest, CountsLinesAndThePostsMakeListCounts) {
  struct Case {
    const char* name;
    const char* text;
    std::size_t lines;
    std::size_t posts;
  };
  // CR LF counts as one line end and so does a lone CR: the row with both reads a, b, c and d as 4
  // lines, 2 of them with view counts. A break at the very end opens no further line, so two
  // breaks alone make 2 lines, not 3.
  const std::vector<Case> cases = {
      {"empty", "", 0, 0},
      {"one post", "Title (views: 15)\nalice - 03/12/2004", 2, 1},
      {"final line break ends the last line", "Title (views: 15)\nalice\n", 2, 1},
      {"CR LF and lone CR end lines", "a (views: 1)\r\nb\rc (views: 2)\r\nd\r\n", 4, 2},
      {"blank lines count", "\n\n", 2, 0},
      {"indented reply", "    Re: x (views: 7)\nbob - 03/12/2004", 2, 1},
      {"a negative count", "t (views: -3)\nann", 2, 1},
      {"no number: refused, as Make List refuses it", "t (views: many)\nann", 2, 0},
      {"no blank after the colon: no view count", "t (views:2)\nann", 2, 0},
      {"furniture only", "Page 1 of 12   [ Next Page > ]", 1, 0},
  };
  for (const Case& c : cases) {
    const PageCount count = CountPage(c.text);
    EXPECT_EQ(count.lines, c.lines) << c.name;
    EXPECT_EQ(count.posts, c.posts) << c.name;
  }
}

TEST(CollectSettingsTest, TakesWordsAndAPauseAndRefusesTheRest) {
  CollectSettings settings;
  // Runs of blanks separate the words and blanks at the ends are dropped, so this value gives
  // exactly two entries. A taken value returns nullopt, a refused one the reason in words.
  EXPECT_EQ(SetCollectSetting(settings, "Collect/NextPageWords", "  Suivante   page "),
            std::nullopt);
  EXPECT_EQ(settings.nextPageWords, (std::vector<std::string>{"Suivante", "page"}));
  // A value of blanks alone is refused, and the two words taken before must survive it.
  EXPECT_EQ(SetCollectSetting(settings, "Collect/NextPageWords", "   "), "it holds no word");
  EXPECT_EQ(settings.nextPageWords.size(), 2u);

  struct Pause {
    const char* value;
    bool taken;
    int milliseconds;
  };
  // Seconds become milliseconds, fractions included: 2.5 gives 2500. Both 0 and 60 are allowed,
  // while 61, a negative number, a trailing unit, nan and an empty value are refused. The
  // milliseconds of a refused row are filler that nothing compares.
  for (const Pause& p : std::vector<Pause>{{"2.5", true, 2500},
                                           {"0", true, 0},
                                           {"60", true, 60000},
                                           {"61", false, 0},
                                           {"-1", false, 0},
                                           {"1s", false, 0},
                                           {"nan", false, 0},
                                           {"", false, 0}}) {
    // Reset for each row, so that a pause taken from an earlier row can't pass for this row's
    // result.
    settings.pauseMilliseconds = 0;
    const auto fault = SetCollectSetting(settings, "Collect/PauseSeconds", p.value);
    EXPECT_EQ(!fault.has_value(), p.taken) << p.value;
    if (p.taken) {
      EXPECT_EQ(settings.pauseMilliseconds, p.milliseconds) << p.value;
    }
  }
}

// Three index pages that link one to the next, as a forum serves them.
class PageCollectorTest : public ::testing::Test {
 protected:
  // The counts in the expected messages come from these texts: one has 3 lines and 1 post, two has
  // 2 and 1, three has 3 and 2. None ends in a line break, so the breaks between pages in the
  // expected editor text are added by the collector.
  const std::string one = "Forum\nTitle A (views: 5)\nalice - 05/10/2004 10:00";
  const std::string two = "Title B (views: 7)\nbob - 05/09/2004 09:00";
  const std::string three = "Title C (views: 1)\ncarol - 05/08/2004 08:00\nTitle D (views: 2)";
  const std::string a1 = "http://forum.test/index.html";
  const std::string a2 = "http://forum.test/index2.html";
  const std::string a3 = "http://forum.test/index3.html";

  PageEditor editor;
  // Must stay below the editor: members are built in the order they are declared, and the
  // collector is built on the editor it writes to.
  PageCollector collector{editor};
};

TEST_F(PageCollectorTest, ARunFollowsTheChainToTheLastPageAndAddsEachPageInOrder) {
  editor.SetText("pasted before");
  collector.Begin(5);
  // Begin takes the number of pages to follow, not the total: the first page plus 5 makes 6.
  EXPECT_EQ(collector.PagesPlanned(), 6);
  PageCollector::Step step = collector.PageArrived(a1, one, NextLink::Web(a2));
  EXPECT_EQ(step.open, a2);
  EXPECT_FALSE(step.ended);
  EXPECT_EQ(step.status, "Page 1 of up to 6: added 3 lines, 1 post from " + a1 + ".");
  step = collector.PageArrived(a2, two, NextLink::Web(a3));
  EXPECT_EQ(step.open, a3);
  // An empty NextLink stands for a page without a next-page link, which ends the run short of its
  // limit of 6. The totals are 3 + 2 + 3 lines and 1 + 1 + 2 posts; the text pasted earlier isn't
  // counted.
  step = collector.PageArrived(a3, three, NextLink{});
  EXPECT_TRUE(step.ended);
  EXPECT_FALSE(step.open);
  EXPECT_EQ(step.status,
            "Done: the last page, it has no next-page link. 3 pages added (8 lines, 4 posts).");
  EXPECT_FALSE(collector.Running());
  EXPECT_EQ(collector.PagesDone(), 3);
  EXPECT_EQ(editor.Text(), "pasted before\n" + one + '\n' + two + '\n' + three);
  // Each page is one step to undo.
  editor.Undo();
  EXPECT_EQ(editor.Text(), "pasted before\n" + one + '\n' + two);
}

// A page read beforehand (on another thread) comes with its count; a page
// added before is skipped as ever, its count aside.
TEST_F(PageCollectorTest, APageReadBeforehandIsAddedWithItsCount) {
  EXPECT_EQ(PageCollector::ReadingStatus(a1), "Reading " + a1 + "\xE2\x80\xA6");
  collector.Begin(2);
  PageCollector::Step step = collector.PageArrived(a1, one, CountPage(one), NextLink::Web(a2));
  EXPECT_EQ(step.status, "Page 1 of up to 3: added 3 lines, 1 post from " + a1 + ".");
  // A skipped page still uses up one of the 3 places in the run.
  step = collector.PageArrived(a1, one, CountPage(one), NextLink::Web(a2));
  EXPECT_EQ(step.status, "Page 2 of up to 3: skipped " + a1 + ", added before.");
  // The count passed in disagrees with the text, which has 2 lines and 1 post. Totals of 3 + 7 =
  // 10 lines and 1 + 4 = 5 posts show that the given count is used and the text isn't counted
  // again. With the limit reached and no next link either, the message names the limit.
  step = collector.PageArrived(a2, two, PageCount{7, 4}, NextLink{});
  EXPECT_EQ(step.status,
            "Done: the 3 pages asked for. 2 pages added (10 lines, 5 posts), 1 skipped as added "
            "before.");
  EXPECT_EQ(editor.Text(), one + '\n' + two);
}

TEST_F(PageCollectorTest, ARunEndsAtTheNumberOfPagesAskedFor) {
  collector.Begin(1);
  collector.PageArrived(a1, one, NextLink::Web(a2));
  // One page to follow makes two in all, so this arrival ends the run although it links on to a3.
  const PageCollector::Step step = collector.PageArrived(a2, two, NextLink::Web(a3));
  EXPECT_TRUE(step.ended);
  EXPECT_EQ(step.status, "Done: the 2 pages asked for. 2 pages added (5 lines, 2 posts).");
  EXPECT_EQ(editor.Text(), one + '\n' + two);
}

TEST_F(PageCollectorTest, StopEndsTheRunAtOnceOrOnceThePageOnItsWayIsAdded) {
  collector.Begin(5);
  // With false the run stays open for the page being loaded: that page is still added, and only
  // then does the run end, even though it links on.
  const PageCollector::Step waiting = collector.Stop(false);
  EXPECT_FALSE(waiting.ended);
  EXPECT_EQ(waiting.status, "Stopping after this page\xE2\x80\xA6");
  const PageCollector::Step step = collector.PageArrived(a1, one, NextLink::Web(a2));
  EXPECT_TRUE(step.ended);
  EXPECT_EQ(step.status, "Stopped. 1 page added (3 lines, 1 post).");
  EXPECT_EQ(editor.Text(), one);

  collector.Begin(5);
  collector.PageArrived(a2, two, NextLink::Web(a3));
  // With true the run ends without waiting for a page. The totals cover this run only: 2 lines,
  // though the editor also holds the 3 from the run before.
  const PageCollector::Step now = collector.Stop(true);
  EXPECT_TRUE(now.ended);
  EXPECT_EQ(now.status, "Stopped. 1 page added (2 lines, 1 post).");
  EXPECT_FALSE(collector.Running());
}

TEST_F(PageCollectorTest, APageAddedBeforeIsSkippedAndTheRunGoesOn) {
  // With no pages to follow, the first arrival ends the run despite its next link, and the message
  // carries no page numbers.
  collector.Begin(0);
  PageCollector::Step step = collector.PageArrived(a2, two, NextLink::Web(a3));
  EXPECT_TRUE(step.ended);
  EXPECT_EQ(step.status, "Added 2 lines, 1 post from " + a2 + ".");

  collector.Begin(5);
  collector.PageArrived(a1, one, NextLink::Web(a2));
  // The previous run added a2 and the editor still holds it. Skipping it must not break the chain,
  // so its next link is still opened. The totals leave it out: 3 + 3 lines and 1 + 2 posts.
  step = collector.PageArrived(a2, two, NextLink::Web(a3));
  EXPECT_EQ(step.open, a3);
  EXPECT_EQ(step.status, "Page 2 of up to 6: skipped " + a2 + ", added before.");
  step = collector.PageArrived(a3, three, NextLink{});
  EXPECT_EQ(step.status,
            "Done: the last page, it has no next-page link. 2 pages added (6 lines, 3 posts), "
            "1 skipped as added before.");
  EXPECT_EQ(editor.Text(), two + '\n' + one + '\n' + three);

  collector.Begin(0);
  step = collector.PageArrived(a1, one, NextLink{});
  EXPECT_EQ(step.status, "Not added: " + a1 + " was added before.");
  EXPECT_EQ(editor.Text(), two + '\n' + one + '\n' + three);
}

TEST_F(PageCollectorTest, ReplacingOrEmptyingTheEditorBeginsANewCollection) {
  // Both an empty text and a different one must make the collector forget its addresses; otherwise
  // a page would be skipped although its text is gone.
  for (const char* replacement : {"", "other pages"}) {
    collector.Begin(0);
    collector.PageArrived(a1, one, NextLink{});
    ASSERT_TRUE(collector.WasAdded(a1));
    editor.SetText(replacement);
    EXPECT_FALSE(collector.WasAdded(a1)) << replacement;
    collector.Begin(0);
    EXPECT_EQ(collector.PageArrived(a1, one, NextLink{}).status,
              "Added 3 lines, 1 post from " + a1 + ".");
    // Without this the next round would begin with a1 still remembered, and its first arrival
    // would be a skip.
    editor.Clear();
  }
}

// Undo takes the added page back without replacing the editor's text: once
// nothing is left, the page is no longer there to skip.
TEST_F(PageCollectorTest, UndoThatEmptiesTheEditorForgetsTheAddedPages) {
  collector.Begin(0);
  collector.PageArrived(a1, one, NextLink{});
  editor.Undo();
  ASSERT_EQ(editor.Text(), "");
  EXPECT_FALSE(collector.WasAdded(a1));
  collector.Begin(0);
  EXPECT_EQ(collector.PageArrived(a1, one, NextLink{}).status,
            "Added 3 lines, 1 post from " + a1 + ".");
}

TEST_F(PageCollectorTest, ARunEndsWhereTheNextLinkLeadsNowhereItMayGo) {
  collector.Begin(5);
  collector.PageArrived(a1, one, NextLink::Web(a2));
  // The link goes back to a page this run has already taken, and following it would only circle
  // between the two. The page carrying the link is still added.
  PageCollector::Step step = collector.PageArrived(a2, two, NextLink::Web(a1));
  EXPECT_TRUE(step.ended);
  EXPECT_EQ(step.status, "Done: the next-page link leads back to " + a1 +
                             ", a page of this run. 2 pages added (5 lines, 2 posts).");

  collector.Begin(5);
  // Only the link is refused; the page that carried it is added and counted.
  step = collector.PageArrived(a3, three, NextLink::NotWeb("file:///etc/passwd"));
  EXPECT_TRUE(step.ended);
  EXPECT_EQ(step.status,
            "Done: the next-page link leads to file:///etc/passwd, not an http or https address. "
            "1 page added (3 lines, 2 posts).");

  collector.Begin(5);
  // The runs above have already put a1 to a3 in the editor, so a new address is needed for a page
  // to be added. Its text is a single line without a view count, hence 1 line and 0 posts.
  collector.PageArrived("http://forum.test/4", "x", NextLink::Web(a2));
  step = collector.LoadFailed(a2);
  EXPECT_TRUE(step.ended);
  EXPECT_EQ(step.status,
            "Stopped: " + a2 + " could not be loaded. 1 page added (1 line, 0 posts).");
}

TEST_F(PageCollectorTest, NothingHappensOutsideARun) {
  // Before any Begin, both calls report an ended step and the arriving page stays out of the
  // editor.
  EXPECT_TRUE(collector.PageArrived(a1, one, NextLink{}).ended);
  EXPECT_TRUE(collector.Stop(true).ended);
  EXPECT_EQ(editor.Text(), "");
  // Too large a number is cut down to kMostFollowing rather than refused; the 1 is the first page.
  collector.Begin(5000);
  EXPECT_EQ(collector.PagesPlanned(), PageCollector::kMostFollowing + 1);
}

}  // namespace
}  // namespace quorvex
