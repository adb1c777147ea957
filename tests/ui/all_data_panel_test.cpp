/*
 * Drives the all-data screen by clicks and checks what the user would see: the grid's text and
 * colours, the labels, the bars and the pop-up menu's items. A test starts with Open(), which
 * loads a list of posts, by default one with Alice, Carol and bob, and shows the panel. The grid
 * helpers take the column first and the row second, both counted from 0. A row is a place in the
 * current order, so a poster's row can change when a caption is clicked. Messages to the user end
 * up in desktop.messages.
 */
#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QAccessible>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QTest>
#include <set>
#include <string>
#include <vector>

#include "all_data_panel_fixture.h"
#include "ui/vertical_bar.h"

namespace quorvex::testing {
namespace {

TEST_F(AllDataPanelTest, OpensOverTheWindowInPostsOrderWithTheFirstPostersRanks) {
  Open();
  EXPECT_TRUE(Find<QWidget>("AllDataPanel").isVisible());
  EXPECT_EQ(Column(0), (QStringList{"Alice", "Carol", "bob"}));
  // Column 7 stays blank until a caption is clicked; the sorts in the next test fill it with 1, 2
  // and 3.
  EXPECT_EQ(Column(7), (QStringList{"", "", ""}));
  EXPECT_EQ(GridModel().headerData(3, Qt::Horizontal).toString(),
            QStringLiteral("Percent of Posts"));
  EXPECT_EQ(Text(3, 0), QStringLiteral("66.7"));
  EXPECT_EQ(Text(6, 2), QStringLiteral("-14"));
  EXPECT_EQ(Label("PosterRanksLabel"), QStringLiteral("Alice's rankings"));
  // Ranks are padded on the left to eight characters, so the seven spaces belong to the expected
  // text.
  EXPECT_EQ(Label("NumPostsRankLabel2"), QStringLiteral("       1"));
  EXPECT_EQ(Label("PostersCountLabel"), QStringLiteral("(Average Ranking out of 3)"));
  EXPECT_FALSE(Find<QLabel>("HighLonePostDataLabel").isVisible());
  EXPECT_EQ(Label("HighLonePostDataLabel"), QStringLiteral("None  0"));
}

TEST_F(AllDataPanelTest, EachCaptionOrdersTheRowsAndNumbersThem) {
  struct Case {
    int caption;
    QStringList names;
  };
  Open();
  // Names sort without regard to case: bob comes between Alice and Carol, where a plain byte
  // comparison would put the lower-case b last.
  for (const Case& c : std::vector<Case>{{0, {"Alice", "bob", "Carol"}},
                                         {1, {"Alice", "Carol", "bob"}},
                                         {2, {"Alice", "Carol", "bob"}},
                                         {3, {"Alice", "Carol", "bob"}},
                                         {4, {"Alice", "Carol", "bob"}},
                                         {5, {"Carol", "Alice", "bob"}},
                                         {6, {"Carol", "Alice", "bob"}}}) {
    ClickCaption(c.caption);
    EXPECT_EQ(Column(0), c.names) << "caption " << c.caption;
    EXPECT_EQ(Column(7), (QStringList{"1", "2", "3"})) << "caption " << c.caption;
  }
  // Caption 7 gives a message in place of a sort, so the rows keep the order that caption 6, the
  // last of the loop, left behind.
  ClickCaption(7);
  EXPECT_EQ(desktop.messages, std::vector<std::string>{"not implemented yet!"});
  EXPECT_EQ(Column(0), (QStringList{"Carol", "Alice", "bob"}));
}

TEST_F(AllDataPanelTest, ASelectedRowShowsItsPosterOnTheLabelsBarsAndRanks) {
  Open();
  ClickCell(2, 1);  // Carol
  EXPECT_EQ(Label("PosterNameLabel"), QStringLiteral("Carol"));
  EXPECT_EQ(Label("PosterDataLabel"), QStringLiteral("3 posts, 2050 views"));
  EXPECT_EQ(Label("PosterRanksLabel"), QStringLiteral("Carol's rankings"));
  EXPECT_EQ(Label("ViewsPerPostRankLabel2"), QStringLiteral("       1"));
  // The six ranks add up to 10, and 10 / 6 = 1.67 shows as 1: the average is cut to a whole
  // number, not rounded to 2.
  EXPECT_EQ(Label("TotalRankinsLabel"), QStringLiteral("       1"));  // (2+2+2+2+1+1)/6
  EXPECT_EQ(Bar(Bar::Posts).Value(), 3);
  EXPECT_EQ(Bar(Bar::Posts).Maximum(), 12);
  EXPECT_EQ(Bar(Bar::Posts).BarColor(), Rgb(0xFFC300));  // band 3 / (12 / 12): position 3
  EXPECT_EQ(Bar(Bar::Views).Value(), 2050);
  EXPECT_EQ(Bar(Bar::PostsViews).Value(), 199405);
  EXPECT_EQ(Bar(Bar::PostsViews).BarColor(), Rgb(0x008000));  // the largest factor: green
  EXPECT_EQ(Background(2, 1), QColor(0xF5, 0xBC, 0x04));      // the current cell
  // The neighbour in the same row keeps the plain background, as being current colours one cell
  // and not the row.
  EXPECT_EQ(Background(1, 1), QColor(0xFF, 0xFB, 0xF0));
}

// The labels, the bars and the rank block always tell of the highlighted
// row's poster: on opening, after a click on the first row and after each
// caption's new order.
TEST_F(AllDataPanelTest, TheSidePanelAlwaysShowsTheHighlightedRowsPoster) {
  Open();
  const auto expectPanelOnHighlightedRow = [this](const std::string& when) {
    SCOPED_TRACE(when);
    // A failed ASSERT leaves only this lambda, so the test itself goes on with its next step; it
    // keeps a negative row from reaching Text().
    const int row = CurrentModelRow();
    ASSERT_GE(row, 0);
    const QString name = Text(0, row);
    EXPECT_EQ(Label("PosterNameLabel"), name);
    EXPECT_EQ(Label("PosterRanksLabel"), name + QStringLiteral("'s rankings"));
    // The bars are compared with the grid's own cells and not with fixed numbers, so the check
    // works for whichever poster is highlighted.
    EXPECT_EQ(QString::number(Bar(Bar::Posts).Value()), Text(1, row));
    EXPECT_EQ(QString::number(Bar(Bar::Views).Value()), Text(2, row));
  };
  expectPanelOnHighlightedRow("opened");
  // Going to row 2 first makes the click on row 0 a real change of row.
  ClickCell(3, 2);
  ClickCell(0, 0);
  expectPanelOnHighlightedRow("row 1 clicked");
  ClickCell(2, 2);  // bob
  for (int caption = 0; caption < 7; ++caption) {
    ClickCaption(caption);
    expectPanelOnHighlightedRow("caption " + std::to_string(caption));
    EXPECT_EQ(Label("PosterNameLabel"), QStringLiteral("bob")) << "the highlight follows bob";
  }
}

// Each bar reads as the selected poster's value in its range, and says what
// it measures in words of its own.
TEST_F(AllDataPanelTest, EachBarReadsAsItsValueAndSaysWhatItMeasures) {
  struct Case {
    const char* name;
    // The type needs its namespace here because the fixture has a function named Bar that hides
    // it; in Bar::Posts the name before the :: is looked up as a type or namespace, so no prefix
    // is needed there.
    quorvex::Bar bar;
    const char* measures;
  };
  const std::vector<Case> cases = {
      {"LeftIndicator", Bar::Posts, "number of posts"},
      {"RightIndicator", Bar::Views, "number of views"},
      {"ViewPercentIndicator", Bar::ViewPercent, "percent of all views"},
      {"PostPercentIndicator", Bar::PostPercent, "percent of all posts"},
      {"ViewPerPostIndicator", Bar::ViewsPerPost, "views per post"},
      {"PostsViewsIndicator", Bar::PostsViews, "posts/views factor"},
  };
  Open();
  ClickCell(2, 1);  // Carol
  // Equal descriptions collapse into one entry, so the size check at the end fails if two bars
  // describe themselves in the same words.
  std::set<QString> descriptions;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QAccessibleInterface& accessible =
        *QAccessible::queryAccessibleInterface(&Find<VerticalBar>(c.name));
    ASSERT_NE(accessible.valueInterface(), nullptr);
    EXPECT_EQ(accessible.valueInterface()->currentValue().toLongLong(), Bar(c.bar).Value());
    EXPECT_EQ(accessible.valueInterface()->maximumValue().toLongLong(), Bar(c.bar).Maximum());
    const QString description = accessible.text(QAccessible::Description);
    EXPECT_TRUE(description.contains(QString::fromLatin1(c.measures))) << description.toStdString();
    descriptions.insert(description);
  }
  EXPECT_EQ(descriptions.size(), cases.size());
}

TEST_F(AllDataPanelTest, ADoubleClickMarksThePosterAndASecondUnmarksIt) {
  Open();
  DoubleClickCell(1, 2);  // bob
  // The mark covers all eight columns, the clicked cell included.
  for (int column = 0; column < 8; ++column) {
    EXPECT_EQ(Background(column, 2), QColor(0xF3, 0xA2, 0xA2)) << column;
  }
  ClickCaption(0);  // the mark follows bob to his row in the name order
  EXPECT_EQ(Text(0, 1), QStringLiteral("bob"));
  EXPECT_EQ(Background(3, 1), QColor(0xF3, 0xA2, 0xA2));
  // Row 2 holds Carol in the name order, so the colour must have left it: the mark belongs to the
  // poster, not to the row number.
  EXPECT_EQ(Background(3, 2), QColor(0xFF, 0xFB, 0xF0));
  DoubleClickCell(1, 1);
  EXPECT_EQ(Background(3, 1), QColor(0xFF, 0xFB, 0xF0));
}

TEST_F(AllDataPanelTest, TrackingKeepsThePostersRowCurrentAcrossASort) {
  Open();
  ClickCell(1, 2);  // bob
  Click("TrackingButton");
  EXPECT_EQ(Background(4, 2), QColor(0xFF, 0xFF, 0xB3));
  ClickCaption(0);  // names: Alice, bob, Carol
  // By name bob is second of three, so his row goes from 2 to 1 and the current row has to move
  // with him.
  EXPECT_EQ(CurrentModelRow(), 1);
  EXPECT_EQ(Label("PosterNameLabel"), QStringLiteral("bob"));
  QMenu& popup = Find<QMenu>("GridPopup");
  // Sending the signal by hand lets the item texts be checked without opening the menu.
  emit popup.aboutToShow();
  EXPECT_EQ(Action("racking1").text(), QStringLiteral("Tracking OFF"));
  EXPECT_EQ(Action("ShowHeadersforPoster2").text(), QStringLiteral("Show headers for bob"));
}

TEST_F(AllDataPanelTest, ClosesAndOpensAgainOnANewList) {
  Open();
  Click("CloseAlldataPanelButton");
  EXPECT_FALSE(Find<QWidget>("AllDataPanel").isVisible());
  Click("ClearAllButton");
  Open(PagesText({{"Dora", {5, 5}}, {"Eve", {9}}}));
  EXPECT_TRUE(Find<QWidget>("AllDataPanel").isVisible());
  EXPECT_EQ(Column(0), (QStringList{"Dora", "Eve"}));
  EXPECT_EQ(Label("PostersCountLabel"), QStringLiteral("(Average Ranking out of 2)"));
  // Eve's only post has 9 views, while Dora has two posts and so no lone one.
  EXPECT_EQ(Label("HighLonePostDataLabel"), QStringLiteral("Eve  9"));
}

TEST_F(AllDataPanelTest, AnEmptyListOpensAnEmptyGrid) {
  Open("no posts here\njust lines\nof text\n");
  EXPECT_TRUE(Find<QWidget>("AllDataPanel").isVisible());
  EXPECT_EQ(GridModel().rowCount(), 0);
  EXPECT_EQ(desktop.messages, std::vector<std::string>{std::string(kNoPostFound)});
}

}  // namespace
}  // namespace quorvex::testing
