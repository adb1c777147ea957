/*
 * A TextList's lines are shown as a table, each split at its semicolons into one field per
 * section, and these tests change the list and watch what the model serves and signals. Changes
 * between BeginUpdate() and EndUpdate() reach the model when the batch ends; until then it keeps
 * to the rows it last announced. The fixture's model tester follows every test and aborts on a
 * breach of Qt's model rules.
 */
#include "ui/text_list_model.h"

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QString>
#include <string>
#include <vector>

#include "support/text_rows.h"

namespace quorvex {
namespace {

// An invalid variant reads as an empty string here, so tests that care about the difference call
// data() themselves.
QString Cell(const TextListModel& model, int row, int column) {
  return model.data(model.index(row, column)).toString();
}

class TextListModelTest : public ::testing::Test {
 protected:
  TextListModelTest() : list(3), model(list) {
    list.SetSections({{"Number", 60}, {"Name", 180}, {"Views", 70}});
  }

  // The order of these three matters: the model is built on the list and the tester on the model,
  // and they are destroyed the other way round.
  TextList list;
  TextListModel model;
  QAbstractItemModelTester tester{&model, QAbstractItemModelTester::FailureReportingMode::Fatal};
};

TEST_F(TextListModelTest, CellsAreTheFieldsOfEachLineUpToTheLastSection) {
  testing::SetLines(list, {"   12;Alice;3400;66.67;60.71", "    3;bob", ";;"});
  ASSERT_EQ(model.rowCount(), 3);
  ASSERT_EQ(model.columnCount(), 3);
  struct Case {
    int row, column;
    const char* text;
  };
  // The third line, ";;", is three empty fields, not a missing row, and the leading spaces of the
  // numbers are kept as they are.
  const std::vector<Case> cases = {
      {0, 0, "   12"}, {0, 1, "Alice"}, {0, 2, "3400"},  // fields 4 and 5 are not drawn
      {1, 0, "    3"}, {1, 1, "bob"},   {1, 2, ""},      // a short line leaves cells empty
      {2, 0, ""},      {2, 1, ""},      {2, 2, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Cell(model, c.row, c.column), QString::fromLatin1(c.text))
        << "row " << c.row << " column " << c.column;
  }
}

TEST_F(TextListModelTest, ServesOnlyTheDisplayRole) {
  testing::SetLines(list, {"1;Alice;2"});
  EXPECT_EQ(model.data(model.index(0, 1), Qt::DisplayRole).toString(), QStringLiteral("Alice"));
  for (const Qt::ItemDataRole role : {Qt::EditRole, Qt::ToolTipRole, Qt::FontRole}) {
    EXPECT_FALSE(model.data(model.index(0, 1), role).isValid()) << "role " << role;
  }
}

TEST_F(TextListModelTest, KeepsUtf8NamesWhole) {
  // The name is five characters in eight bytes, so a split or conversion that worked byte by byte
  // would break it.
  testing::SetLines(list, {"    1;Zo\xC3\xAB \xE2\x82\xAC;7"});
  EXPECT_EQ(Cell(model, 0, 1), QString::fromUtf8("Zo\xC3\xAB \xE2\x82\xAC"));
}

TEST_F(TextListModelTest, AChangeOfLinesResetsTheModelOnce) {
  QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
  // Two changes in one batch count as a single reset, and the Clear() after it, outside a batch,
  // makes the second.
  list.BeginUpdate();
  testing::SetLines(list, {"1;a;1"});
  testing::SetLines(list, {"1;a;1", "2;b;2"});
  list.EndUpdate();
  EXPECT_EQ(resets.count(), 1);
  EXPECT_EQ(model.rowCount(), 2);
  list.Clear();
  EXPECT_EQ(resets.count(), 2);
  EXPECT_EQ(model.rowCount(), 0);
}

TEST_F(TextListModelTest, HeadersFollowTheSectionsAndAnnounceTheirWidths) {
  QSignalSpy headers(&model, &QAbstractItemModel::headerDataChanged);
  QSignalSpy sections(&model, &TextListModel::sectionsChanged);
  // The number of sections stays at three, so a header change is enough and column 1 keeps its
  // caption.
  list.SetSection(0, {"Views", 70});
  EXPECT_EQ(headers.count(), 1);
  EXPECT_EQ(sections.count(), 1);
  EXPECT_EQ(model.headerData(0, Qt::Horizontal).toString(), QStringLiteral("Views"));
  EXPECT_EQ(model.headerData(1, Qt::Horizontal).toString(), QStringLiteral("Name"));
  EXPECT_FALSE(model.headerData(0, Qt::Vertical).isValid());
}

TEST_F(TextListModelTest, ANewNumberOfSectionsResetsTheColumns) {
  // The fourth field is already in the line but has no column yet; it appears in column 3 once
  // there are four sections.
  testing::SetLines(list, {"a;b;c;d"});
  QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
  list.SetSections({{"One", 10}, {"Two", 10}, {"Three", 10}, {"Four", 10}});
  EXPECT_EQ(resets.count(), 1);
  EXPECT_EQ(model.columnCount(), 4);
  EXPECT_EQ(Cell(model, 0, 3), QStringLiteral("d"));
}

TEST_F(TextListModelTest, SelectedFlagsAreAnnounced) {
  testing::SetLines(list, {"1;a", "2;b"});
  QSignalSpy flags(&model, &TextListModel::selectionFlagsChanged);
  // Neither call is in a batch, so each announces itself: two signals.
  list.SetSelected(1, true);
  list.ClearSelection();
  EXPECT_EQ(flags.count(), 2);
}

TEST_F(TextListModelTest, AnswersOnlyForTheRowsItAnnouncedUntilTheListReports) {
  testing::SetLines(list, {"1;a", "2;b", "3;c"});
  // The list already holds one line inside the batch, but a model may not change its row count
  // without signalling it. It goes on saying three and has to answer for row 2 without reading
  // past the list's end.
  list.BeginUpdate();
  testing::SetLines(list, {"1;a"});
  // The views still think there are three rows; the lost rows are simply empty.
  EXPECT_EQ(model.rowCount(), 3);
  EXPECT_FALSE(model.data(model.index(2, 1)).isValid());
  list.EndUpdate();
  EXPECT_EQ(model.rowCount(), 1);
}

}  // namespace
}  // namespace quorvex
