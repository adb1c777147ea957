/*
 * Covers what follows from the grid's current cell: the side panel, the cell colours, marking and
 * tracking. Selecting a row looks its name up among the posters, fills the panel and repaints.
 * Marks are stored with the poster, whereas tracking remembers a name, so both survive a
 * reordering but in different ways. Double click, the menu item and the tracking button act on the
 * current row, which is why the tests select a row before using them. WatchRepaints is called
 * after the setup, so that only the action under test is counted.
 */
#include "alldata/grid_selection.h"

#include <gtest/gtest.h>

#include <cctype>
#include <ostream>

#include "all_data_fixture.h"

namespace quorvex {
namespace {

using testing::Lines;
using testing::PagesText;
using GridSelectionTest = testing::AllDataTest;

// The five cell colours. Where several could apply, marked wins over tracked, tracked over the two
// current-cell colours, and the base colour is left for the rest.
constexpr Rgb kBase{0xFFFBF0};
constexpr Rgb kMarked{0xF3A2A2};
constexpr Rgb kTracked{0xFFFFB3};
// Applies only while the current cell itself is in column 0. With the current cell in column 4,
// the name cell of that row keeps the base colour.
constexpr Rgb kCurrentName{0xF5D570};
constexpr Rgb kCurrent{0xF5BC04};

// After opening on the worked example the rows are Alice, Carol, bob.
TEST_F(GridSelectionTest, SelectingARowShowsItsPosterAndRepaintsTheGrid) {
  struct Case {
    int row;
    std::string name, data;
    Lines ranks;
    // The expected texts fit the mean of the six ranks with its fraction dropped: Carol's add up
    // to 10 and Alice's to 8, and divided by six both give 1, so Carol's 1.67 is not rounded up.
    std::string average;
  };
  // Opening leaves row 1 current, so the cases run 2, 3, 1 and each selection is a real change of
  // row.
  const std::vector<Case> cases = {
      {2,
       "Carol",
       "3 posts, 2050 views",
       {"       2", "       2", "       2", "       2", "       1", "       1"},
       "       1"},
      {3,
       "bob",
       "3 posts, 150 views",
       {"       3", "       3", "       3", "       3", "       3", "       3"},
       "       3"},
      {1,
       "Alice",
       "12 posts, 3400 views",
       {"       1", "       1", "       1", "       1", "       2", "       2"},
       "       1"},
  };
  MakeThreePosters();
  Open();
  WatchRepaints();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const int repaintsBefore = Repaints();
    Select(c.row);
    EXPECT_EQ(Screen().PosterNameLabel.Text(), c.name);
    EXPECT_EQ(Screen().PosterDataLabel.Text(), c.data);
    EXPECT_EQ(Screen().PosterRanksLabel.Text(), c.name + "'s rankings");
    EXPECT_EQ(RankLabelTexts(), c.ranks);
    EXPECT_EQ(Screen().TotalRankinsLabel.Text(), c.average);
    EXPECT_GT(Repaints(), repaintsBefore);
  }
}

TEST_F(GridSelectionTest, ARowPastThePostersMovesTheCellButShowsNothingAndDoesNotRepaint) {
  struct Case {
    const char* what;
    bool smaller;  // else before any Make List
    int row;
  };
  // The first case uses the blank rows the grid starts with. The second needs a row that exists
  // but lies beyond a list of two posters.
  for (const Case& c : {Case{"before any Make List", false, 5}, Case{"after a smaller list", true, 3}}) {
    SCOPED_TRACE(c.what);
    if (c.smaller) {
      MakeThreePosters();
      Open();
      MakeList(PagesText({{"one", {1}}, {"two", {2}}}));
      // Make List has cut the grid to three rows, 0 to 2, so row 3 has to be added before it can
      // be selected.
      Grid().SetRowCount(4);
    }
    // Planted texts: if the selection wrote to either label, even with an empty string, they would
    // be gone.
    Screen().PosterNameLabel.SetText("before");
    Screen().PosterRanksLabel.SetText("before");
    WatchRepaints();
    Select(c.row, 3);
    EXPECT_EQ(Grid().CurrentRow(), c.row);
    EXPECT_EQ(Grid().CurrentColumn(), 3);
    EXPECT_EQ(Screen().PosterNameLabel.Text(), "before");
    EXPECT_EQ(Screen().PosterRanksLabel.Text(), "before");
    EXPECT_EQ(Repaints(), 0);
  }
}

TEST_F(GridSelectionTest, ARowWhoseNameIsNoPostersShowsNothingButRepaints) {
  MakeThreePosters();
  Open();
  // Row 2 lies within the list, so the row number is accepted and only the lookup by name fails.
  // That is the difference from a row past the posters: the panel keeps its old contents, but the
  // grid is repainted.
  Grid().SetCell(0, 2, "nobody");
  Screen().PosterNameLabel.SetText("before");
  WatchRepaints();
  Select(2);
  EXPECT_EQ(Screen().PosterNameLabel.Text(), "before");
  // Left over from opening, when Alice's row became the current one.
  EXPECT_EQ(Screen().PosterRanksLabel.Text(), "Alice's rankings");
  EXPECT_EQ(Repaints(), 1);
}

struct ColourCase {
  const char* what;
  int markedRow;   // 0: nobody marked
  int trackedRow;  // 0: tracking off
  // Where the highlight is put last, just before the colour is read.
  int currentColumn, currentRow;
  // The cell whose colour is checked, which need not be the current one.
  int column, row;
  Rgb expected;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ColourCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const ColourCase& c, std::ostream* out) {
  *out << c.what;
}

// AllDataTest already brings the GoogleTest fixture, so only the parameter interface is added. The
// leading :: is needed because a plain testing would name quorvex::testing here.
class CellColourTest : public testing::AllDataTest,
                       public ::testing::WithParamInterface<ColourCase> {};

TEST_P(CellColourTest, MarkedBeforeTrackedBeforeCurrentNameCellBeforeCurrentCellBeforeBase) {
  const ColourCase& c = GetParam();
  MakeThreePosters();
  Open();
  // Tracking and marking both act on the current row, so each needs its own Select. The final
  // Select comes after them to put the highlight where the case wants it.
  if (c.trackedRow != 0) {
    Select(c.trackedRow);
    AllData().Selection().TrackingButtonClick();
  }
  if (c.markedRow != 0) {
    Select(c.markedRow);
    Grid().DoubleClick();
  }
  Select(c.currentRow, c.currentColumn);
  EXPECT_EQ(Grid().CellColor(c.column, c.row), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cells, CellColourTest,
    ::testing::Values(
        ColourCase{"a plain cell", 0, 0, 0, 1, 3, 2, kBase},
        ColourCase{"the current cell in the name column", 0, 0, 0, 2, 0, 2, kCurrentName},
        ColourCase{"another cell of the current row", 0, 0, 0, 2, 4, 2, kBase},
        ColourCase{"the current cell off the name column", 0, 0, 4, 2, 4, 2, kCurrent},
        ColourCase{"the name cell beside the current cell", 0, 0, 4, 2, 0, 2, kBase},
        ColourCase{"the header row above the current cell", 0, 0, 3, 1, 3, 0, kBase},
        ColourCase{"any cell of the tracked row", 0, 3, 0, 1, 5, 3, kTracked},
        ColourCase{"the tracked row's current name cell", 0, 2, 0, 2, 0, 2, kTracked},
        ColourCase{"the tracked row's current cell", 0, 2, 6, 2, 6, 2, kTracked},
        ColourCase{"the current name cell below another tracked row", 0, 3, 0, 2, 0, 2,
                   kCurrentName},
        ColourCase{"any cell of a marked row", 3, 0, 0, 1, 7, 3, kMarked},
        ColourCase{"a marked row's current cell", 2, 0, 2, 2, 2, 2, kMarked},
        ColourCase{"a marked row that is tracked and current", 2, 2, 0, 2, 0, 2, kMarked}),
    [](const ::testing::TestParamInfo<ColourCase>& param) {
      // GoogleTest test names may not hold spaces or apostrophes, so only letters and digits are
      // kept: "a plain cell" becomes "aplaincell". Descriptions must still differ after this,
      // because duplicate names are rejected.
      std::string name;
      for (const char* p = param.param.what; *p != '\0'; ++p) {
        // The cast matters because isalnum is undefined for negative values, which a plain char
        // can have.
        if (std::isalnum(static_cast<unsigned char>(*p)) != 0) name += *p;
      }
      return name;
    });

TEST_F(GridSelectionTest, MarksBelongToPostersAndFollowThemThroughEveryOrder) {
  MakeThreePosters();
  Open();  // Alice, Carol, bob
  Select(3);
  Grid().DoubleClick();
  // The mark is a flag on the poster's record, not on row 3, so the colour can be found again
  // after the rows change places.
  EXPECT_TRUE(Poster("bob").Selected);
  for (int column = 0; column < 8; ++column) EXPECT_EQ(Grid().CellColor(column, 3), kMarked);
  ClickCaption(GridColumn::Name);  // Alice, bob, Carol
  for (int column = 0; column < 8; ++column) {
    EXPECT_EQ(Grid().CellColor(column, 2), kMarked) << column;
    EXPECT_EQ(Grid().CellColor(column, 1), kBase) << column;
  }
  EXPECT_EQ(Grid().CellColor(5, 3), kBase);
  Open();  // the mark stays with bob, back in row 3
  EXPECT_EQ(Grid().CellColor(5, 3), kMarked);
  EXPECT_TRUE(desktop.messages.empty());
}

TEST_F(GridSelectionTest, ASecondDoubleClickUnmarks) {
  MakeThreePosters();
  Open();
  Select(2, 4);
  WatchRepaints();
  Grid().DoubleClick();
  Grid().DoubleClick();
  EXPECT_FALSE(Poster("Carol").Selected);
  EXPECT_EQ(Grid().CellColor(1, 2), kBase);
  // Marking and unmarking cause one repaint apiece.
  EXPECT_EQ(Repaints(), 2);
}

TEST_F(GridSelectionTest, DeselectAllClearsEveryMark) {
  MakeThreePosters();
  Open();
  for (const int row : {1, 3}) {
    Select(row);
    Grid().DoubleClick();
  }
  ASSERT_TRUE(Poster("Alice").Selected);
  WatchRepaints();
  AllData().Selection().DeselectAll1Click();
  for (const char* name : {"Alice", "Carol", "bob"}) EXPECT_FALSE(Poster(name).Selected) << name;
  EXPECT_EQ(Grid().CellColor(3, 3), kBase);
  // Two marks are cleared with a single repaint, not one for each poster.
  EXPECT_EQ(Repaints(), 1);
}

TEST_F(GridSelectionTest, DoubleClickOnARowWithoutAPosterSaysSo) {
  Grid().DoubleClick();  // an empty row before any Make List
  MakeThreePosters();
  Open();
  // A new Make List leaves the last rows until the screen opens again; row 1
  // still reads Alice, who is no poster of the new list.
  MakeList(PagesText({{"Zed", {1}}, {"Yan", {2}}, {"Xu", {3}}}));
  Grid().DoubleClick();
  EXPECT_EQ(desktop.messages, (Lines{"Can't find record for ", "Can't find record for Alice"}));
}

TEST_F(GridSelectionTest, TheMenuItemSwitchesTrackingAndNamesTheCurrentPoster) {
  MakeThreePosters();
  Open();  // Alice, Carol, bob
  GridSelection& selection = AllData().Selection();
  // The caption names what the next click will do, not the present state: it reads "Tracking ON"
  // while tracking is off.
  EXPECT_EQ(Screen().TrackingItemCaption.Text(), "Tracking ON");
  EXPECT_FALSE(selection.TrackingOn());
  WatchRepaints();

  selection.racking1Click();
  EXPECT_TRUE(selection.TrackingOn());
  EXPECT_EQ(selection.TrackedPoster(), "Alice");
  EXPECT_EQ(Screen().TrackingItemCaption.Text(), "Tracking OFF");
  EXPECT_EQ(desktop.messages, (Lines{"Tracking ON, Tracking : Alice"}));
  // Switching on from the menu shows a message but does not repaint, whereas the tracking button
  // repaints and shows none.
  EXPECT_EQ(Repaints(), 0);

  Select(2);  // Carol
  selection.racking1Click();
  EXPECT_FALSE(selection.TrackingOn());
  // Switching off keeps the old name, so TrackedPoster means something only together with
  // TrackingOn.
  EXPECT_EQ(selection.TrackedPoster(), "Alice");
  EXPECT_EQ(Screen().TrackingItemCaption.Text(), "Tracking ON");
  EXPECT_EQ(desktop.messages.size(), 1u);
  EXPECT_EQ(Grid().CellColor(3, 1), kBase);  // Alice's row no longer tracked

  ClickCaption(GridColumn::Name);  // Alice, bob, Carol: the highlight follows Carol
  EXPECT_EQ(Grid().CurrentRow(), 3);
  // Switching on again takes the poster who is current now, so Carol replaces the remembered
  // Alice.
  selection.racking1Click();
  EXPECT_EQ(selection.TrackedPoster(), "Carol");
  EXPECT_EQ(desktop.messages.back(), "Tracking ON, Tracking : Carol");
  ClickCaption(GridColumn::Posts);  // Alice, Carol, bob
  EXPECT_EQ(Grid().CurrentRow(), 2);
}

TEST_F(GridSelectionTest, TheButtonTracksTheCurrentPosterAndNeverSwitchesOff) {
  MakeThreePosters();
  Open();
  GridSelection& selection = AllData().Selection();
  Select(2);
  WatchRepaints();
  selection.TrackingButtonClick();
  EXPECT_TRUE(selection.TrackingOn());
  EXPECT_EQ(selection.TrackedPoster(), "Carol");
  EXPECT_EQ(Screen().TrackingItemCaption.Text(), "Tracking OFF");
  EXPECT_EQ(Repaints(), 1);
  Select(3);
  // A second press moves tracking to the new current poster instead of switching it off.
  selection.TrackingButtonClick();
  EXPECT_TRUE(selection.TrackingOn());
  EXPECT_EQ(selection.TrackedPoster(), "bob");
  EXPECT_EQ(Grid().CellColor(1, 3), kTracked);
  EXPECT_TRUE(desktop.messages.empty());
  selection.racking1Click();  // the menu item still switches it off
  EXPECT_FALSE(selection.TrackingOn());
  EXPECT_EQ(Screen().TrackingItemCaption.Text(), "Tracking ON");
}

TEST_F(GridSelectionTest, GoToPosterRowMovesToTheFirstRowOfThatExactName) {
  struct Case {
    std::string name;
    int row;
    std::string label;  // what the name label shows afterwards
  };
  const std::vector<Case> cases = {
      {"bob", 3, "bob"},         {"Carol", 2, "Carol"},
      {"Alice", 1, "unchanged"},  // already the current row
      {"carol", 1, "unchanged"}, {"ghost", 1, "unchanged"},
  };
  MakeThreePosters();
  Open();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Starts each case from row 1, since the one before may have moved. The label is planted after
    // this because selecting a row can write to it.
    Select(1);
    Screen().PosterNameLabel.SetText("unchanged");
    // The match is exact, so "carol" does not find Carol and nothing moves. Going to Alice, who is
    // already current, leaves the label unwritten as well.
    AllData().Selection().GoToPosterRow(c.name);
    EXPECT_EQ(Grid().CurrentRow(), c.row);
    EXPECT_EQ(Screen().PosterNameLabel.Text(), c.label);
  }
}

TEST_F(GridSelectionTest, PopUpOffersTheCurrentPostersHeaders) {
  MakeList(PagesText({{"Anna", {3, 3}}, {"Ben", {1}}}));
  Open();
  EXPECT_EQ(Screen().ShowHeadersItemCaption.Text(), "Show Headers for Poster");
  EXPECT_EQ(AllData().Selection().currentposter(), "Anna");
  // The item's caption is brought up to date when the menu pops up. Before the first time it still
  // has its general wording, although Anna is already the current poster.
  AllData().Selection().GridPopupPopup();
  EXPECT_EQ(Screen().ShowHeadersItemCaption.Text(), "Show headers for Anna");
  Select(2);
  AllData().Selection().GridPopupPopup();
  EXPECT_EQ(Screen().ShowHeadersItemCaption.Text(), "Show headers for Ben");
}

TEST_F(GridSelectionTest, TrackingOutlivesClearAllAndMakeList) {
  MakeThreePosters();
  Open();
  Select(3);
  AllData().Selection().TrackingButtonClick();  // bob
  ClearAll();
  // The new list has no bob. Tracking keeps only his name and does not check it against the
  // posters, so it stays on.
  MakeList(PagesText({{"Zoe", {1}}, {"Alice", {4, 4}}, {"Yan", {2, 2, 2}}}));
  EXPECT_TRUE(AllData().Selection().TrackingOn());
  EXPECT_EQ(AllData().Selection().TrackedPoster(), "bob");
  Open();  // Yan, Alice, Zoe
  Select(2);
  // Name order is Alice, Yan, Zoe, so Alice moves up to row 1 while the highlight stays on row 2.
  // With tracking on, the highlight does not follow its own poster, even when the tracked one is
  // absent.
  ClickCaption(GridColumn::Name);  // bob is in no row: the current row stays
  EXPECT_EQ(Grid().CurrentRow(), 2);
}

TEST_F(GridSelectionTest, OpeningDoesNotMoveToTheTrackedPoster) {
  MakeThreePosters();
  Open();
  Select(3);
  AllData().Selection().TrackingButtonClick();  // bob
  ClickCaption(GridColumn::Name);               // bob in row 2
  ASSERT_EQ(Grid().CurrentRow(), 2);
  // Opening restores the posts order, with bob back in row 3, and makes row 1 current. Only a
  // caption click goes to the tracked poster.
  Open();
  EXPECT_EQ(Grid().CurrentRow(), 1);
  EXPECT_EQ(Grid().Cell(0, 1), "Alice");
}

}  // namespace
}  // namespace quorvex
