#include "controls/text_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quorvex {
namespace {

using Lines = std::vector<std::string>;

TEST(TextList, SortedModeKeepsListTextOrder) {
  TextList list;
  list.SetSorted(true);
  for (const char* line : {"    3;bob", "   12;Alice", "    3;Carol", "    3;alice"}) {
    list.Add(line);
  }
  EXPECT_EQ(list.Lines(), (Lines{"    3;alice", "    3;bob", "    3;Carol", "   12;Alice"}));
}

TEST(TextList, AddingManyLinesAtOnceGivesTheOrderOfAddingThemOneByOne) {
  const Lines input = {"b;2", "a;1", "B;3", "b;2", "10", "9", ".x", " y"};
  TextList oneByOne;
  oneByOne.SetSorted(true);
  for (const std::string& line : input) oneByOne.Add(line);
  TextList batch;
  batch.SetSorted(true);
  batch.AddLines(input);
  EXPECT_EQ(batch.Lines(), oneByOne.Lines());
}

TEST(TextList, SwitchingSortedOnReSortsAndOffKeepsTheOrder) {
  TextList list;
  list.SetLines({"c", "a", "b"});
  EXPECT_EQ(list.Lines(), (Lines{"c", "a", "b"}));
  list.SetSorted(true);
  EXPECT_EQ(list.Lines(), (Lines{"a", "b", "c"}));
  list.SetSorted(false);
  list.Add("0");
  list.Replace(0, "z");
  EXPECT_EQ(list.Lines(), (Lines{"z", "b", "c", "0"}));
}

TEST(TextList, ReplacingOrReSortingClearsTheSelection) {
  TextList list;
  list.SetLines({"b", "a", "c"});
  list.SetSelected(0, true);
  list.SetSelected(2, true);
  EXPECT_EQ(list.SelectedCount(), 2u);
  EXPECT_TRUE(list.IsSelected(2));
  list.Replace(1, "d");
  EXPECT_EQ(list.SelectedCount(), 0u);
  list.SetSelected(0, true);
  list.SetSorted(true);
  EXPECT_EQ(list.SelectedCount(), 0u);
  list.SetSelected(7, true);  // out of range: ignored
  EXPECT_FALSE(list.IsSelected(7));
}

TEST(TextList, HeaderClickReportsTheSectionAsItWasClicked) {
  TextList list(2);
  list.SetSections({{"Views", 70}, {"Name", 180}});
  std::vector<std::string> clicked;
  list.SetHeaderClickHandler([&](const HeaderSection& s) {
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
  for (int i = 0; i < 100; ++i) list.Add(std::to_string(i));
  list.SetSelected(3, true);
  list.SetSections({{"X", 1}});
  list.EndUpdate();
  EXPECT_EQ(changes, (std::vector<TextList::Change>{TextList::Change::Lines,
                                                    TextList::Change::Headers}));
  EXPECT_TRUE(list.IsSelected(3));
}

}  // namespace
}  // namespace quorvex
