/*
 * Checks the ranks posters get in six categories and the places that show them. A rank is a
 * poster's position, counted from 1, in a category's order. The ranking tests make a list, open
 * the screen and then read the ranks by name. The rank block is tested with ranks written straight
 * into a record, and the Get Rankings button by the message it leaves on the desktop.
 */
#include "alldata/rankings.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "all_data_fixture.h"

namespace quorvex {
namespace {

using testing::Lines;
using testing::PagesText;
using RankingsTest = testing::AllDataTest;
using RankList = std::vector<int>;

// Longer than thirty characters, and alike in their first thirty.
const std::string kLongOne = "A poster whose name runs on and on";
// Begins with the whole of kLongOne, so only a comparison of the full length tells the two apart.
const std::string kLongTwo = "A poster whose name runs on and on again";

TEST_F(RankingsTest, EachRankIsThePostersRowInItsCategorysOrder) {
  MakeThreePosters();
  Open();
  // The last two places are views per post and the posts/views factor. Carol leads there while
  // Alice leads the first four, so ranks filed under the wrong category would show.
  const std::vector<std::pair<std::string, RankList>> cases = {
      {"Alice", {1, 1, 1, 1, 2, 2}},
      {"Carol", {2, 2, 2, 2, 1, 1}},
      {"bob", {3, 3, 3, 3, 3, 3}},
  };
  for (const auto& [name, ranks] : cases) EXPECT_EQ(Ranks(name), ranks) << name;
}

TEST_F(RankingsTest, EqualValuesTakeConsecutiveRanksInDescendingNameOrder) {
  // Equal posts and views for bob and Alice; every views per post and factor equal.
  MakeList(PagesText({{"bob", {1, 1, 1, 1, 1}}, {"Alice", {1, 1, 1, 1, 1}}, {"carl", {1, 1}}}));
  Open();
  // Names decide from the end of the alphabet: bob comes before Alice on posts, and where the
  // three tie, carl takes 1, bob 2 and Alice 3.
  const std::vector<std::pair<std::string, RankList>> cases = {
      {"bob", {1, 1, 1, 1, 2, 2}},
      {"Alice", {2, 2, 2, 2, 3, 3}},
      {"carl", {3, 3, 3, 3, 1, 1}},
  };
  for (const auto& [name, ranks] : cases) EXPECT_EQ(Ranks(name), ranks) << name;
}

TEST_F(RankingsTest, LetterCaseDoesNotDecideATie) {
  // Compared as bytes, 'a' (97) is greater than 'B' (66), and alice would come first in descending
  // order. Without regard to case b follows a, so Bob does.
  MakeList(PagesText({{"Bob", {4, 4}}, {"alice", {4, 4}}}));
  Open();
  EXPECT_EQ(Poster("Bob").PostsRank, 1);
  EXPECT_EQ(Poster("alice").PostsRank, 2);
}

TEST_F(RankingsTest, LongNamesAreRankedInEveryCategory) {
  MakeList(PagesText({{kLongOne, {1, 1, 1, 1}}, {"short", {5, 5, 5}}, {kLongTwo, {40, 2}}}));
  Open();
  for (int category = 0; category < 6; ++category) {
    // Sorted, the three ranks must be 1, 2, 3. One long name taken for the other would leave a
    // rank doubled or missing.
    std::vector<int> seen;
    // The explicit std::string gives the braced list a single element type, without which the loop
    // does not compile.
    for (const std::string& name : {kLongOne, std::string("short"), kLongTwo}) {
      seen.push_back(Ranks(name)[static_cast<std::size_t>(category)]);
    }
    std::sort(seen.begin(), seen.end());
    EXPECT_EQ(seen, (RankList{1, 2, 3})) << "category " << category;
  }
  // Four posts against two: each long name must hold its own rank, not just some free one.
  EXPECT_EQ(Ranks(kLongOne)[0], 1);
  EXPECT_EQ(Ranks(kLongTwo)[0], 3);
}

TEST_F(RankingsTest, RankBlockShowsEightWideRanksAndTheirAverageCutOff) {
  struct Case {
    RankList ranks;
    Lines labels;
    std::string average;
  };
  // Labels are padded to eight characters, and a longer number is shown in full. Six times
  // 123456789 is 740740734, which a 32-bit int still holds.
  const std::vector<Case> cases = {
      {{1, 2, 3, 4, 5, 6},
       {"       1", "       2", "       3", "       4", "       5", "       6"},
       "       3"},  // 21 / 6 = 3.5
      {{6, 6, 6, 6, 6, 5},
       {"       6", "       6", "       6", "       6", "       6", "       5"},
       "       5"},  // 35 / 6 = 5.83
      {{7, 7, 7, 7, 7, 7}, Lines(6, "       7"), "       7"},
      {{123456789, 123456789, 123456789, 123456789, 123456789, 123456789},
       Lines(6, "123456789"),
       "123456789"},
  };
  MakeThreePosters();
  const int alice = logic.Data().Table().IsInArray("Alice").record;
  for (const Case& c : cases) {
    // The ranks are overwritten in the record, with numbers three posters could not earn, so the
    // labels must come from the stored ranks and not from a new count.
    TPostrecord& record = Poster("Alice");
    record.PostsRank = c.ranks[0];
    record.ViewsRank = c.ranks[1];
    record.PostPercentRank = c.ranks[2];
    record.ViewPercentRank = c.ranks[3];
    record.ViewsPerPostRank = c.ranks[4];
    record.PostsViewsRank = c.ranks[5];
    AllData().Rankings().ShowPosterRankings("Alice", alice);
    EXPECT_EQ(Screen().PosterRanksLabel.Text(), "Alice's rankings");
    EXPECT_EQ(RankLabelTexts(), c.labels);
    EXPECT_EQ(Screen().TotalRankinsLabel.Text(), c.average);
  }
}

TEST_F(RankingsTest, TheRankBlockKeepsItsLayoutTextsUntilAPosterIsShown) {
  EXPECT_EQ(Screen().PosterRanksLabel.Text(), "Poster Name");
  EXPECT_EQ(RankLabelTexts(), Lines(6, "0000"));
  EXPECT_EQ(Screen().TotalRankinsLabel.Text(), "0000");
  EXPECT_EQ(Screen().PostersCountLabel.Text(), "Ranking out of ");
}

TEST_F(RankingsTest, GetRankingsReportsTheTwoDirectPositions) {
  struct Case {
    int row;
    const char* renamedTo;  // the row's name cell rewritten, or kept
    std::string message;
  };
  // The lookup goes by the exact name: "carol" is not "Carol", so it gets 3 posters + 1 = 4.
  const std::vector<Case> cases = {
      {1, nullptr, "(Not yet implemented!)  Alice  VPP: 2   Posts/Views: 2"},
      {2, nullptr, "(Not yet implemented!)  Carol  VPP: 1   Posts/Views: 1"},
      {3, nullptr, "(Not yet implemented!)  bob  VPP: 3   Posts/Views: 3"},
      // In neither list: one past the number of posters.
      {2, "carol", "(Not yet implemented!)  carol  VPP: 4   Posts/Views: 4"},
      {3, "", "(Not yet implemented!)    VPP: 4   Posts/Views: 4"},
  };
  MakeThreePosters();
  Open();  // Alice, Carol, bob
  // A rewritten cell stays rewritten for the cases after it, so the renaming cases come last.
  // Select runs first, while the cell still names its poster.
  for (const Case& c : cases) {
    Select(c.row);
    if (c.renamedTo != nullptr) Grid().SetCell(0, c.row, c.renamedTo);
    // Taken after Select, which may change the labels. The click itself must leave them as they
    // are.
    const std::string ranksLabel = Screen().PosterRanksLabel.Text();
    const Lines rankLabels = RankLabelTexts();
    desktop.messages.clear();
    AllData().Rankings().GetRankingsButtonClick();
    EXPECT_EQ(desktop.messages, (Lines{c.message}));
    EXPECT_EQ(Screen().PosterRanksLabel.Text(), ranksLabel);
    EXPECT_EQ(RankLabelTexts(), rankLabels);
  }
}

TEST_F(RankingsTest, GetRankingsOnAnEmptyTableReportsOne) {
  MakeThreePosters();
  Open();
  // With no posters left, one past their number is 1.
  ClearAll();  // no poster row left: no name
  desktop.messages.clear();
  AllData().Rankings().GetRankingsButtonClick();
  EXPECT_EQ(desktop.messages, (Lines{"(Not yet implemented!)    VPP: 1   Posts/Views: 1"}));
}

TEST_F(RankingsTest, GetRankingsFindsALongName) {
  MakeList(PagesText({{kLongOne, {1, 1, 1, 1}}, {"short", {5, 5, 5}}, {kLongTwo, {40, 2}}}));
  Open();  // kLongOne has the most posts
  desktop.messages.clear();
  AllData().Rankings().GetRankingsButtonClick();
  // Views per post: kLongTwo 21, short 5, kLongOne 1. Factors: kLongTwo the
  // only positive one; then -8.7432 (short) before -37.888 (kLongOne).
  EXPECT_EQ(desktop.messages,
            (Lines{"(Not yet implemented!)  " + kLongOne + "  VPP: 3   Posts/Views: 3"}));
}

}  // namespace
}  // namespace quorvex
