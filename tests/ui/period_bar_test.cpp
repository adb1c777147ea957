// The period beside Make List: the choices a paste offers, and the lists and
// the share label following the period chosen.
#include "ui/period_bar.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>

#include "main_form_fixture.h"

namespace quorvex::testing {
namespace {

// ann posts in February and March 2004, bob in March only, and one post has no date.
const std::string kTwoMonths =
    "Forum\n"
    "A (views: 10)\nann - 02/10/2004 09:00\n"
    "B (views: 20)\nann - 02/29/2004 21:30\n"
    "C (views: 5)\nbob - 03/01/2004 10:00 PM\n"
    "D (views: 7)\nbob - 03/14/2004 23:59\n"
    "E (views: 3)\nann - 03/14/2004\n"
    "F (views: 1)\nbob - not dated\n";

class PeriodBarTest : public MainFormTest {
 protected:
  QComboBox& Combo() { return Find<QComboBox>("PeriodCombo"); }
  void ChooseItem(const QString& caption) {
    const int index = Combo().findText(caption);
    ASSERT_GE(index, 0) << caption.toStdString();
    Combo().setCurrentIndex(index);
  }
  QString ShareLabel() { return Find<QLabel>("SelectedPercentLabel").text(); }
};

TEST_F(PeriodBarTest, APasteOffersItsMonthsAndShowsItsFirstAndLastDates) {
  PasteAndMakeList(kTwoMonths);
  QStringList items;
  for (int k = 0; k < Combo().count(); ++k) items << Combo().itemText(k);
  EXPECT_EQ(items, (QStringList{"All dates", "Last 7 days", "Last 30 days", "Last 365 days",
                                "February 2004", "March 2004", "From ... to ..."}));
  EXPECT_EQ(Find<QLabel>("PasteDatesLabel").text(), QStringLiteral("2004-02-10 – 2004-03-14"));
  EXPECT_FALSE(Find<QDateEdit>("PeriodFrom").isEnabled());
  EXPECT_EQ(Combo().currentText(), QStringLiteral("All dates"));
  EXPECT_TRUE(desktop.messages.empty());
}

TEST_F(PeriodBarTest, ChoosingAPeriodMakesTheListAgainForItsPosts) {
  PasteAndMakeList(kTwoMonths);
  // Equal counts stand in descending name order.
  EXPECT_EQ(Column("PostList", 1), (QStringList{"bob", "ann"}));
  EXPECT_EQ(Column("PostList", 0), (QStringList{"    3", "    3"}));
  const QString allDates = ShareLabel();

  ChooseItem(QStringLiteral("March 2004"));
  EXPECT_EQ(Column("PostList", 1), (QStringList{"bob", "ann"}));
  EXPECT_EQ(Column("PostList", 0), (QStringList{"    2", "    1"}));
  EXPECT_NE(ShareLabel(), allDates);
  ASSERT_EQ(desktop.messages.size(), 1U);
  EXPECT_EQ(desktop.messages[0],
            "1 post has no date that could be read, so the period leaves it out.");

  // Both ends count: 29 February and 1 March.
  ChooseItem(QStringLiteral("From ... to ..."));
  EXPECT_TRUE(Find<QDateEdit>("PeriodFrom").isEnabled());
  Find<QDateEdit>("PeriodFrom").setDate(QDate(2004, 2, 29));
  Find<QDateEdit>("PeriodTo").setDate(QDate(2004, 3, 1));
  EXPECT_EQ(Column("PostList", 1), (QStringList{"bob", "ann"}));
  EXPECT_EQ(Column("PostList", 0), (QStringList{"    1", "    1"}));
  EXPECT_EQ(Column("PostList", 2), (QStringList{"5", "20"}));

  ChooseItem(QStringLiteral("All dates"));
  EXPECT_EQ(Column("PostList", 0), (QStringList{"    3", "    3"}));
  EXPECT_EQ(ShareLabel(), allDates);
}

TEST_F(PeriodBarTest, PagesChangedSinceTheListAreReadAgainForANewPeriod) {
  PasteAndMakeList(kTwoMonths);
  ChooseItem(QStringLiteral("March 2004"));
  EXPECT_EQ(Column("PostList", 1), (QStringList{"bob", "ann"}));
  // More pages pasted after the list: the next period counts them too.
  desktop.clipboard = "G (views: 9)\ncid - 03/20/2004 08:00\n";
  Click("PasteForumPagesButton");
  ChooseItem(QStringLiteral("Last 7 days"));
  EXPECT_EQ(Column("PostList", 1), (QStringList{"cid", "bob", "ann"}));
  EXPECT_EQ(Find<QLabel>("PasteDatesLabel").text(), QStringLiteral("2004-02-10 – 2004-03-20"));
}

TEST_F(PeriodBarTest, PagesOfCenturiesOfferOnlyTheirLatestFiftyYearsOfMonths) {
  std::string pages = "Forum\n";
  // A post in January of every year from 1100 to 2004: 905 months with posts.
  for (int year = 1100; year <= 2004; ++year) {
    pages += "A (views: 1)\nann - 01/15/" + std::to_string(year) + "\n";
  }
  PasteAndMakeList(pages);
  // The four fixed choices, 600 months, "From ... to ...".
  ASSERT_EQ(Combo().count(), 4 + 600 + 1);
  EXPECT_EQ(Combo().itemText(4), QStringLiteral("January 1405"));
  EXPECT_EQ(Combo().itemText(603), QStringLiteral("January 2004"));
  EXPECT_EQ(Find<QLabel>("PasteDatesLabel").text(), QStringLiteral("1100-01-15 – 2004-01-15"));
}

TEST(MonthCaptionTest, NamesTheMonthInEnglishWithItsYear) {
  EXPECT_EQ(MonthCaption(DaysFromCivil(2004, 2, 1)), QStringLiteral("February 2004"));
  EXPECT_EQ(MonthCaption(DaysFromCivil(1999, 12, 31)), QStringLiteral("December 1999"));
}

}  // namespace
}  // namespace quorvex::testing
