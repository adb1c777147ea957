/*
 * Fills a TextList with rows of text and checks what it shows, selects and reports. SetRows hands
 * over a shared TextRows, and the list reads lines and fields from it in the order shown, which
 * Reverse turns round. New rows or a new order drop the selection, so anything selected must be
 * set after them. Observers hear of changes by kind, and a batch tells each kind once.
 */
#include "controls/text_list.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace quorvex {
namespace {

using Lines = std::vector<std::string>;

std::shared_ptr<TextRows> Rows(std::vector<std::vector<std::string>> rows) {
  return std::make_shared<TextRows>(std::move(rows));
}

// A row's line is its fields joined by ';' whatever they hold: a field with a
// ';' of its own stays one field, and the list shows it in its own column.
TEST(TextList, LinesJoinTheFieldsAndFieldsStayWhole) {
  // The list has three columns, so the second row, which has two fields, is filled up with an
  // empty one: its line ends in ';'.
  TextList list(3);
  list.SetRows(Rows({{"   12", "x;y", "3400"}, {"    3", "bob"}}));
  EXPECT_EQ(list.Lines(), (Lines{"   12;x;y;3400", "    3;bob;"}));
  EXPECT_EQ(list.Field(0, 1), "x;y");
  EXPECT_EQ(list.Field(0, 2), "3400");
  EXPECT_EQ(list.Field(1, 2), "");
  EXPECT_EQ(list.Field(7, 0), "");  // past the last row: nothing
  // Rows of plain text have no poster behind them, which shows as slot -1 and a null poster.
  EXPECT_EQ(list.Slot(0), -1);
  EXPECT_EQ(list.Poster(0), nullptr);
}

TEST(TextList, ReverseShowsTheRowsFromTheLast) {
  TextList list(1);
  list.SetRows(Rows({{"a"}, {"b"}, {"c"}}));
  list.Reverse();
  EXPECT_EQ(list.Lines(), (Lines{"c", "b", "a"}));
  list.Reverse();
  EXPECT_EQ(list.Lines(), (Lines{"a", "b", "c"}));
  list.Clear();
  list.Reverse();
  EXPECT_TRUE(list.Empty());
}

TEST(TextList, NewRowsClearTheSelectionAndTheFocusedRow) {
  TextList list(1);
  list.SetRows(Rows({{"b"}, {"a"}, {"c"}}));
  list.SetSelected(0, true);
  list.SetSelected(2, true);
  list.SetItemIndex(2);
  EXPECT_EQ(list.SelectedCount(), 2u);
  EXPECT_TRUE(list.IsSelected(2));
  EXPECT_EQ(list.ItemIndex(), 2);
  // The focused row does not follow its text to the new place: it goes to 0, or to -1 once the
  // list is empty.
  list.Reverse();
  EXPECT_EQ(list.SelectedCount(), 0u);
  EXPECT_EQ(list.ItemIndex(), 0);
  list.SetSelected(7, true);  // out of range: ignored
  EXPECT_FALSE(list.IsSelected(7));
  list.Clear();
  EXPECT_EQ(list.ItemIndex(), -1);
}

TEST(TextList, HeaderClickReportsTheSectionAsItWasClicked) {
  TextList list(2);
  list.SetSections({{"Views", 70}, {"Name", 180}});
  std::vector<std::string> clicked;
  list.SetHeaderClickHandler([&](const HeaderSection& s) {
    // The handler replaces the sections during the click, yet must be told "Views", the caption
    // that was clicked; "Number" is there only afterwards.
    clicked.push_back(s.caption);
    list.SetSections({{"Number", 60}, {"Name", 180}});
  });
  list.HeaderClick(0);
  list.HeaderClick(5);
  EXPECT_EQ(clicked, (std::vector<std::string>{"Views"}));
  EXPECT_EQ(list.Section(0).caption, "Number");
}

TEST(TextList, UpdateBatchesFoldIntoOneNotification) {
  TextList list(1);
  std::vector<TextList::Change> changes;
  list.SetObserver([&](TextList::Change c) { changes.push_back(c); });
  list.BeginUpdate();
  for (int i = 0; i < 100; ++i) list.SetRows(Rows({{std::to_string(i)}, {"x"}, {"y"}, {"z"}}));
  // Selected after the last SetRows, which would have cleared it. It adds no entry of its own to
  // the changes.
  list.SetSelected(3, true);
  list.SetSections({{"X", 1}});
  list.EndUpdate();
  EXPECT_EQ(changes, (std::vector<TextList::Change>{TextList::Change::Lines,
                                                    TextList::Change::Headers}));
  EXPECT_TRUE(list.IsSelected(3));
}

}  // namespace
}  // namespace quorvex
