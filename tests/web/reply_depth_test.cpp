/*
 * Checks that reply lines in the text shown for a page are indented by their nesting depth, four
 * spaces a level. The depths are known only for places in the rendered text, so WithReplyDepths
 * has to match the shown lines to the rendered ones, although lines may be added, missing, changed
 * or moved. Entries supplies the places and depths; each table row supplies a shown text, a budget
 * and the expected result.
 */
#include "web/reply_depth.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

namespace quorvex {
namespace {

// A page's rendered text: a heading, a post, its reply and the reply's reply
// (both titled alike), another reply to the post, and a post of its own.
constexpr std::string_view kRendered =
    "Forum\n"
    "A (views: 1)\nann\n"
    "Re: A (views: 2)\nbob\n"
    "Re: A (views: 2)\ncid\n"
    "Re: A (views: 3)\ndee\n"
    "B (views: 4)\neve";

std::vector<EntryLine> Entries() {
  std::vector<EntryLine> entries;
  const auto entry = [&](std::string_view line, std::size_t after, int depth) {
    // Returning one past the place found makes the next search skip it. The first reply is at
    // offset 23, so searching from 24 finds its twin at 44 instead of the same line again.
    entries.push_back({kRendered.find(line, after), depth});
    return entries.back().at + 1;
  };
  std::size_t at = entry("Re: A (views: 2)", 0, 1);
  at = entry("Re: A (views: 2)", at, 2);
  entry("Re: A (views: 3)", at, 1);
  return entries;
}

// Large enough for these short texts that the budget plays no part in the rows using it.
constexpr std::size_t kNoLimit = 1000;

struct AlignCase {
  const char* what;
  std::string shown;
  std::size_t budget;
  std::string indented;
};

// Lines that read alike are told apart by their neighbours: with bob gone, the second "Re: A
// (views: 2)" still gets depth 2, while one standing before "A (views: 1)" gets no indent. When
// the budget runs out, later lines stay as shown: in the plain rendered text 4 reaches the first
// reply, which is the fourth line, and 0 indents nothing.
const AlignCase kAlignCases[] = {
    {"the rendered text itself", std::string(kRendered), kNoLimit,
     "Forum\nA (views: 1)\nann\n    Re: A (views: 2)\nbob\n        Re: A (views: 2)\ncid\n"
     "    Re: A (views: 3)\ndee\nB (views: 4)\neve"},
    {"a line more at the top and at the end",
     "Ad\n" + std::string(kRendered) + "\n\nframe",
     kNoLimit,
     "Ad\nForum\nA (views: 1)\nann\n    Re: A (views: 2)\nbob\n        Re: A (views: 2)\ncid\n"
     "    Re: A (views: 3)\ndee\nB (views: 4)\neve\n\nframe"},
    {"a line less, between two alike",
     "Forum\nA (views: 1)\nann\nRe: A (views: 2)\nRe: A (views: 2)\ncid\nRe: A (views: 3)\ndee",
     kNoLimit,
     "Forum\nA (views: 1)\nann\n    Re: A (views: 2)\n        Re: A (views: 2)\ncid\n"
     "    Re: A (views: 3)\ndee"},
    {"a line shown otherwise",
     "Forum\nA (views: 1)\nANN\nRe: A (views: 2)\nbob\nRe: A (views: 2)\ncid\n"
     "Re: A (views: 3)\ndee\nB (views: 4)\neve",
     kNoLimit,
     "Forum\nA (views: 1)\nANN\n    Re: A (views: 2)\nbob\n        Re: A (views: 2)\ncid\n"
     "    Re: A (views: 3)\ndee\nB (views: 4)\neve"},
    {"an alike line where the rendered text has none",
     "Forum\nRe: A (views: 2)\nA (views: 1)\nann\nRe: A (views: 2)\nbob",
     kNoLimit,
     "Forum\nRe: A (views: 2)\nA (views: 1)\nann\n    Re: A (views: 2)\nbob"},
    {"lines in another order",
     "B (views: 4)\neve\nA (views: 1)\nann\nRe: A (views: 2)\nbob",
     kNoLimit,
     "B (views: 4)\neve\nA (views: 1)\nann\n    Re: A (views: 2)\nbob"},
    {"nothing shown", "", kNoLimit, ""},
    {"nothing alike", "x\ny", kNoLimit, "x\ny"},
    {"a budget for the first reply only", std::string(kRendered), 4,
     "Forum\nA (views: 1)\nann\n    Re: A (views: 2)\nbob\nRe: A (views: 2)\ncid\n"
     "Re: A (views: 3)\ndee\nB (views: 4)\neve"},
    {"a budget for the first reply only, shown otherwise", "Ad\n" + std::string(kRendered), 11,
     "Ad\nForum\nA (views: 1)\nann\n    Re: A (views: 2)\nbob\nRe: A (views: 2)\ncid\n"
     "Re: A (views: 3)\ndee\nB (views: 4)\neve"},
    {"no budget", std::string(kRendered), 0, std::string(kRendered)},
};

class WithReplyDepthsCases : public ::testing::TestWithParam<AlignCase> {};

TEST_P(WithReplyDepthsCases, IndentsTheShownLinesThatStandForNestedEntries) {
  EXPECT_EQ(WithReplyDepths(GetParam().shown, kRendered, Entries(), GetParam().budget),
            GetParam().indented);
}

INSTANTIATE_TEST_SUITE_P(Shown, WithReplyDepthsCases, ::testing::ValuesIn(kAlignCases),
                         [](const ::testing::TestParamInfo<AlignCase>& row) {
                           // GoogleTest needs unique names made of letters, digits and
                           // underscores, so spaces become underscores and punctuation is dropped.
                           std::string name;
                           for (const char* c = row.param.what; *c != '\0'; ++c) {
                             // The cast is needed because isalnum is undefined for negative char
                             // values.
                             if (std::isalnum(static_cast<unsigned char>(*c)) != 0) name += *c;
                             if (*c == ' ') name += '_';
                           }
                           return name;
                         });

// Without entries there is nothing to indent, so the shown text comes back unchanged even though
// it matches no rendered line.
TEST(WithReplyDepths, LeavesTheTextOfAPageWithoutNestedEntriesAsItIs) {
  EXPECT_EQ(WithReplyDepths("shown\ntext", kRendered, {}, kNoLimit), "shown\ntext");
}

}  // namespace
}  // namespace quorvex
