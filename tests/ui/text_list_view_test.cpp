/*
 * Selection is kept twice, as flags in the TextList and in the view's selection model, and most of
 * these tests change one side and read the other. Clicks have to reach the list's flags, and flags
 * set in the list have to show in the view, at the end of a batch if there is one. The rest covers
 * header clicks, section widths taken from the list, and double-clicks.
 */
#include "ui/text_list_view.h"

#include <gtest/gtest.h>

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QSignalSpy>
#include <QTest>
#include <cstddef>
#include <string>
#include <vector>

#include "support/text_rows.h"

namespace quorvex {
namespace {

class TextListViewTest : public ::testing::Test {
 protected:
  // The list is filled before the view is shown, and extended selection is needed for the Ctrl and
  // Shift clicks. The sections add up to 310 pixels, so all of them fit the width of 400.
  TextListViewTest() : list(3), view(list) {
    list.SetSections({{"Number", 60}, {"Name", 180}, {"Views", 70}});
    testing::SetLines(list, {"1;a;10", "2;b;20", "3;c;30", "4;d;40"});
    view.setSelectionMode(QAbstractItemView::ExtendedSelection);
    view.resize(400, 300);
    view.show();
  }

  // Reads the list's own flags and ViewSelection() the view's selection model, so a test can tell
  // which of the two sides is out of step.
  std::vector<int> ListSelection() const {
    std::vector<int> rows;
    for (std::size_t i = 0; i < list.Count(); ++i) {
      if (list.IsSelected(i)) rows.push_back(static_cast<int>(i));
    }
    return rows;
  }

  std::vector<int> ViewSelection() const {
    std::vector<int> rows;
    for (int r = 0; r < view.model()->rowCount(); ++r) {
      // True only if every column of the row is selected, so a single selected cell does not count
      // as a line.
      if (view.selectionModel()->isRowSelected(r, QModelIndex())) rows.push_back(r);
    }
    return rows;
  }

  void ClickRow(int row, Qt::KeyboardModifiers modifiers = {},
                Qt::MouseButton button = Qt::LeftButton) {
    const QRect rect = view.visualRect(view.model()->index(row, 1));
    QTest::mouseClick(view.viewport(), button, modifiers, rect.center());
  }

  void ClickHeader(int section) {
    QHeaderView* header = view.header();
    const QPoint at(header->sectionViewportPosition(section) + header->sectionSize(section) / 2,
                    header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, at);
  }

  TextList list;
  TextListView view;
};

TEST_F(TextListViewTest, UserClicksSetTheListsSelectedFlags) {
  ClickRow(1);
  EXPECT_EQ(ListSelection(), (std::vector<int>{1}));
  ClickRow(3, Qt::ControlModifier);
  EXPECT_EQ(ListSelection(), (std::vector<int>{1, 3}));
  ClickRow(0, Qt::ShiftModifier);  // from the last line clicked
  EXPECT_EQ(ListSelection(), (std::vector<int>{0, 1, 2, 3}));
  // A click without modifiers replaces the four selected lines instead of adding to them.
  ClickRow(2);
  EXPECT_EQ(ListSelection(), (std::vector<int>{2}));
}

TEST_F(TextListViewTest, TheListsSelectedFlagsShowInTheView) {
  list.SetSelected(0, true);
  list.SetSelected(2, true);
  list.SetSelected(3, true);
  EXPECT_EQ(ViewSelection(), (std::vector<int>{0, 2, 3}));
  list.ClearSelection();
  EXPECT_EQ(ViewSelection(), std::vector<int>{});
  EXPECT_EQ(ListSelection(), std::vector<int>{});
}

TEST_F(TextListViewTest, ABatchOfFlagsShowsOnceItEnds) {
  list.BeginUpdate();
  for (std::size_t i = 0; i < 3; ++i) list.SetSelected(i, true);
  list.EndUpdate();
  EXPECT_EQ(ViewSelection(), (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(ListSelection(), (std::vector<int>{0, 1, 2}));
}

TEST_F(TextListViewTest, NewLinesClearTheSelectionOnBothSides) {
  ClickRow(1);
  testing::SetLines(list, {"9;z;90", "2;b;20", "3;c;30", "4;d;40"});
  EXPECT_EQ(ViewSelection(), std::vector<int>{});
  EXPECT_EQ(ListSelection(), std::vector<int>{});
}

TEST_F(TextListViewTest, ARightClickKeepsTheSelectionForThePopupMenu) {
  ClickRow(0);
  ClickRow(2, Qt::ControlModifier);
  ClickRow(3, {}, Qt::RightButton);
  EXPECT_EQ(ListSelection(), (std::vector<int>{0, 2}));
  EXPECT_EQ(ViewSelection(), (std::vector<int>{0, 2}));
}

TEST_F(TextListViewTest, AHeaderClickGoesToTheListAndNeverSortsTheView) {
  std::vector<std::string> clicked;
  list.SetHeaderClickHandler([&](const HeaderSection& s) { clicked.push_back(s.caption); });
  ClickHeader(2);
  ClickHeader(0);
  EXPECT_EQ(clicked, (std::vector<std::string>{"Views", "Number"}));
  EXPECT_FALSE(view.isSortingEnabled());
  // The first line is still "a" after both header clicks, so the rows were not reordered.
  EXPECT_EQ(view.model()->index(0, 1).data().toString(), QStringLiteral("a"));
}

TEST_F(TextListViewTest, SectionWidthsComeFromTheList) {
  EXPECT_EQ(view.header()->sectionSize(0), 60);
  EXPECT_EQ(view.header()->sectionSize(1), 180);
  // The sections are swapped as well as resized, so widths remembered by position would show up as
  // 60 and 180.
  list.SetSections({{"Views", 70}, {"Name", 200}, {"Number", 60}});
  EXPECT_EQ(view.header()->sectionSize(0), 70);
  EXPECT_EQ(view.header()->sectionSize(1), 200);
  testing::SetLines(list, {"5;e;50"});  // a reset keeps the list's widths
  EXPECT_EQ(view.header()->sectionSize(1), 200);
  EXPECT_EQ(view.model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Views"));
}

TEST_F(TextListViewTest, ADoubleClickAnywhereIsReported) {
  QSignalSpy doubleClicks(&view, &TextListView::listDoubleClicked);
  QTest::mouseDClick(view.viewport(), Qt::LeftButton, {},
                     view.visualRect(view.model()->index(1, 0)).center());
  // There is no item at this point, five pixels above the bottom, so the report can't depend on a
  // valid index.
  QTest::mouseDClick(view.viewport(), Qt::LeftButton, {},
                     QPoint(10, view.viewport()->height() - 5));  // below the last line
  EXPECT_EQ(doubleClicks.count(), 2);
}

}  // namespace
}  // namespace quorvex
