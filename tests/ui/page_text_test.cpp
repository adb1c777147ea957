// Names and titles from the pages on every screen of the real window: each
// label, tool tip, menu item and tab shows them as the characters typed, never
// as markup to draw, a picture to load or a key to mark.
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTextDocument>
#include <string>
#include <vector>

#include "all_data_panel_fixture.h"
#include "support/hostile_names.h"
#include "ui/activity_chart.h"
#include "ui/plain_text.h"
#include "ui/time_panel.h"

namespace quorvex::testing {
namespace {

// The poster the all-data screen selects: drawn as markup, big and red.
const std::string kMarkupName = "<b style=\"color:red;font-size:40px\">X</b> & Y";
// A poster whose name, drawn as markup, loads a picture from the disk.
const std::string kPictureName = "<img src=\"file:///nonexistent/quorvex-test.png\">";
const std::string kMarkupTitle = "<i>Boats</i> & <a href=\"http://127.0.0.1/\">more</a>";

// A thread with a markup title between the two markup names, then the
// posters of every hostile name.
std::string Pages() {
  std::string pages = "Forum index\n" + kMarkupTitle + " (views: 10)\n" + kMarkupName +
                      " - 03/01/2004 09:00\n" + "    Re: " + kMarkupTitle + " (views: 4)\n" +
                      kPictureName + " - 03/01/2004 10:00\n" + "        Re: " + kMarkupTitle +
                      " (views: 2)\n" + kMarkupName + " - 03/02/2004 10:00\n";
  return pages + HostilePages();
}

// The text Qt shows for a text it draws as rich text where it looks like some
// (labels in their automatic format, tool tips).
QString Shown(const QString& text) {
  if (!Qt::mightBeRichText(text)) return text;
  QTextDocument document;
  document.setHtml(text);
  return document.toPlainText();
}

// The text a menu item or a tab shows: "&&" as "&", a single "&" marks the
// next letter's key and shows as nothing, a tab starts the key column.
QString ShownCaption(const QString& text) {
  QString shown;
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text[i] == QLatin1Char('\t')) break;
    if (text[i] == QLatin1Char('&') && i + 1 < text.size()) ++i;
    shown += text[i];
  }
  return shown;
}

class PageTextTest : public AllDataPanelTest {
 protected:
  // Make List over the pages; every poster's name and the thread's title
  // are page text.
  void MakeList() {
    PasteAndMakeList(Pages());
    const TPosterTable& posters = form.Logic().PastePosters();
    ASSERT_EQ(posters.PosterCount(), static_cast<int>(HostileNames().size()) + 2);
    pageTexts = {QString::fromStdString(kMarkupTitle)};
    for (int slot = 0; slot < posters.PosterCount(); ++slot) {
      pageTexts << QString::fromStdString(posters[slot].Name);
    }
  }

  bool HoldsPageText(const QString& text) const {
    for (const QString& page : pageTexts) {
      if (text.contains(page)) return true;
    }
    return false;
  }

  // Every label of the window draws what it holds as plain text, or holds no
  // page text; no tool tip holds page text that Qt would draw as markup; a
  // menu item or a tab that shows page text shows all of it.
  void CheckEverySurface(const char* step) {
    SCOPED_TRACE(step);
    for (const QLabel* label : form.findChildren<QLabel*>()) {
      EXPECT_TRUE(label->textFormat() == Qt::PlainText || !HoldsPageText(label->text()))
          << label->objectName().toStdString() << ": " << label->text().toStdString();
    }
    for (const QWidget* widget : form.findChildren<QWidget*>()) {
      CheckToolTip(widget->toolTip(), widget->objectName());
      if (const auto* view = qobject_cast<const QAbstractItemView*>(widget)) CheckCells(*view);
    }
    for (const QTabBar* tabs : form.findChildren<QTabBar*>()) {
      for (int k = 0; k < tabs->count(); ++k) {
        CheckCaption(tabs->tabText(k), "tab");
        CheckToolTip(tabs->tabToolTip(k), QStringLiteral("tab"));
      }
    }
    for (const QAction* action : form.findChildren<QAction*>()) {
      CheckCaption(action->text(), action->objectName());
    }
  }

  void CheckToolTip(const QString& tip, const QString& where) {
    if (!Qt::mightBeRichText(tip)) return;
    for (const QString& page : pageTexts) {
      EXPECT_FALSE(tip.contains(page))
          << where.toStdString() << " draws as markup: " << tip.toStdString();
    }
  }

  // A cell's tool tip, where a model gives one.
  void CheckCells(const QAbstractItemView& view) {
    const QAbstractItemModel* model = view.model();
    if (model == nullptr) return;
    for (int row = 0; row < model->rowCount(); ++row) {
      for (int column = 0; column < model->columnCount(); ++column) {
        CheckToolTip(model->index(row, column).data(Qt::ToolTipRole).toString(), view.objectName());
      }
    }
  }

  void CheckCaption(const QString& caption, const QString& where) {
    const QString shown = ShownCaption(caption);
    for (const QString& page : pageTexts) {
      if (caption.contains(page) || shown.contains(page)) {
        EXPECT_TRUE(shown.contains(page)) << where.toStdString() << ": " << caption.toStdString();
      }
    }
  }

  void CheckLabel(const char* name, const std::string& text) {
    const QLabel& label = Find<QLabel>(name);
    EXPECT_EQ(label.textFormat(), Qt::PlainText) << name;
    EXPECT_EQ(label.text().toStdString(), text) << name;
  }

  QStringList pageTexts;
};

TEST_F(PageTextTest, EveryScreenShowsNamesAndTitlesAsTyped) {
  MakeList();
  CheckEverySurface("the main window after Make List");

  Click("SeeAllDataButton");
  // The report first: writing it again makes the grid's first poster current.
  Click("ReportButton");
  const int row = static_cast<int>(Column(0).indexOf(QString::fromStdString(kMarkupName)));
  ASSERT_GE(row, 0);
  Grid().scrollTo(GridModel().index(row, 0));
  ClickCell(0, row);
  CheckLabel("PosterNameLabel", kMarkupName);
  // The grid's and the report pane's menus name the poster.
  for (const char* menu : {"GridPopup", "GridMemoPopup"}) {
    Find<QMenu>(menu).popup(QPoint(0, 0));
    Find<QMenu>(menu).hide();
  }
  EXPECT_EQ(ShownCaption(Find<QAction>("ShowHeadersforPoster1").text()).toStdString(),
            "Show Headers for " + kMarkupName);
  EXPECT_EQ(ShownCaption(Find<QAction>("ShowHeadersforPoster2").text()).toStdString(),
            "Show headers for " + kMarkupName);
  CheckEverySurface("the all-data screen with the poster selected and the report");

  // The browser panel opens before its dialog, which is cancelled.
  form.Logic().AllData().Controls().GridMemo.SetLines({kMarkupTitle + " (views: 10)"});
  desktop.choiceAnswers.push_back(std::nullopt);
  Choose("SearchGoogle1");
  ASSERT_TRUE(Find<QWidget>("Browser2Panel").isVisible());
  CheckEverySurface("the browser panel");

  Choose("ActivityOverTime1");
  auto& time = Find<TimePanel>("TimePanel");
  ASSERT_TRUE(time.isVisible());
  CheckLabel("HourMapLabel", "Posts by weekday and hour of " + kMarkupName + ", all dates");
  // The chart's hover text names the poster: its tool tip shows it as typed.
  ActivityChart& chart = time.Chart();
  const QPoint step = chart.StepCentre(0);
  ASSERT_TRUE(chart.HoverText(step).contains(QString::fromStdString(kMarkupName)));
  QTest::mouseMove(&chart, step);
  const QLabel* shownTip = nullptr;
  for (QWidget* top : QApplication::topLevelWidgets()) {
    if (top->objectName() == QStringLiteral("qtooltip_label") && top->isVisible()) {
      shownTip = qobject_cast<QLabel*>(top);
    }
  }
  ASSERT_NE(shownTip, nullptr) << "the hover shows a tool tip";
  EXPECT_EQ(Shown(shownTip->text()), chart.HoverText(step));
  CheckEverySurface("the activity panel");

  Click("ThreadsButton");
  auto& tabs = Find<QTabWidget>("ThreadTabs");
  ASSERT_TRUE(tabs.isVisible());
  for (int k = 0; k < tabs.count(); ++k) {
    tabs.setCurrentIndex(k);
    CheckEverySurface(tabs.tabText(k).toUtf8().constData());
  }
  CheckLabel("PairPosterLabel", kMarkupName);

  Click("CloseThreadsButton");
  Click("CloseTimePanelButton");
  Click("CloseAlldataPanelButton");
  Click("CollectPagesButton");
  CheckEverySurface("the Collect Pages panel");
  Click("CloseCollectButton");
  Click("HelpButton");
  CheckEverySurface("the help");
  Click("CloseHelpButton");
  Click("MakeHtmlButton");
  ASSERT_TRUE(Find<QWidget>("BrowserPanel").isVisible());
  CheckEverySurface("the test browser");
}

// The helpers themselves, for texts no screen above happens to hold.
TEST(PlainTextTest, TheHelpersKeepEveryCharacterAsTyped) {
  QWidget parent;
  for (const HostileName& hostile : HostileNames()) {
    const QString text = QString::fromStdString(hostile.name);
    SCOPED_TRACE(hostile.what);
    const QLabel* label = PlainLabel(text, parent);
    EXPECT_EQ(label->textFormat(), Qt::PlainText);
    EXPECT_EQ(label->text(), text);
    EXPECT_EQ(Shown(PlainToolTip(text + QStringLiteral("\n") + text)),
              text + QStringLiteral("\n") + text);
  }
  for (const std::string& name : {kMarkupName, kPictureName, std::string("a\tb && c")}) {
    EXPECT_EQ(Shown(PlainToolTip(QString::fromStdString(name))).toStdString(), name);
  }
  EXPECT_EQ(PlainToolTip(QString()), QString()) << "no tool tip for no text";

  const struct {
    std::string name, shown;
  } menuCases[] = {
      {"Tom & Jerry", "Tom & Jerry"},
      {"&&", "&&"},
      {"tab\there", "tab here"},
      {kMarkupName, kMarkupName},
  };
  for (const auto& c : menuCases) {
    EXPECT_EQ(ShownCaption(PlainMenuText(c.name)).toStdString(), c.shown) << c.name;
  }
  // As long as a page, it is cut where no screen could show more.
  const QString longCaption = PlainMenuText(std::string(100000, 'L'));
  EXPECT_LT(longCaption.size(), 3000);
  EXPECT_TRUE(longCaption.startsWith(QString(2000, QLatin1Char('L'))));
}

}  // namespace
}  // namespace quorvex::testing
