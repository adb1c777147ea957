#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <QWebEngineSettings>
#include <QWebEngineView>
#include <algorithm>
#include <string>
#include <vector>

#include "main_form_fixture.h"
#include "screen_reader_recorder.h"
#include "ui/local_page_server.h"
#include "page_generator.h"
#include "support/html_text_cases.h"
#include "ui/collect_panel.h"
#include "ui/figure_table_model.h"
#include "ui/threads_panel.h"
#include "ui/web_page.h"
#include "web/html_text.h"

namespace quorvex::testing {
namespace {

// Generous: the first page also starts the browser engine.
constexpr int kTimeoutMs = 60000;
// Three index pages of 160 posts each, the last without a next-page link.
constexpr std::size_t kPosts = 480;
constexpr std::size_t kPosters = 40;
constexpr std::uint32_t kSeed = 7;

std::string Joined(const std::vector<std::string>& texts) {
  std::string joined;
  for (const std::string& text : texts) {
    if (!joined.empty()) joined += '\n';
    joined += text;
  }
  return joined;
}

// The lines of a page's text counted plainly, apart from the counting the
// panel reports: the page text ends its lines with LF.
std::size_t LinesIn(const std::string& text) {
  const auto breaks = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
  return text.empty() || text.back() == '\n' ? breaks : breaks + 1;
}

class CollectPanelTest : public MainFormTest {
 protected:
  CollectPanelTest() {
    pages = bench::GeneratePagesHtml(kPosts, kPosters, kSeed, "/page");
    for (std::size_t i = 0; i < pages.size(); ++i) {
      server.Serve(Path(i), QByteArray::fromStdString(pages[i]));
      // As a copy gives it: the pages' "&nbsp;" as plain spaces.
      texts.push_back(SavedPageText(pages[i]));
    }
    panel().SetPauseMilliseconds(0);
    Click("CollectPagesButton");
  }

  static QString Path(std::size_t page) { return QStringLiteral("/page%1.html").arg(page + 1); }
  CollectPanel& panel() { return form.Collect(); }
  std::string EditorText() { return form.Logic().Editor().Text(); }
  std::string Status() { return panel().Status().text().toStdString(); }

  // Opens page `page` (from 0) as the address box and Go do, and waits until it shows.
  void OpenPage(std::size_t page) {
    auto& address = Find<QLineEdit>("CollectAddress");
    address.setText(server.Address(Path(page)));
    Click("CollectGo");
    QWebEngineView* view = panel().WebView();
    ASSERT_NE(view, nullptr);
    QSignalSpy loaded(view, &QWebEngineView::loadFinished);
    ASSERT_TRUE(loaded.wait(kTimeoutMs));
    ASSERT_TRUE(loaded.takeFirst().at(0).toBool());
  }

  void WaitForTheEnd(QSignalSpy& ended) {
    ASSERT_TRUE(ended.count() > 0 || ended.wait(kTimeoutMs)) << Status();
  }

  LocalPageServer server;
  std::vector<std::string> pages;
  std::vector<std::string> texts;
};

TEST_F(CollectPanelTest, FollowingNextPageAddsTheChainInOrderAndStopsAtItsEnd) {
  ASSERT_TRUE(server.Listening());
  ASSERT_EQ(pages.size(), 3u);
  ASSERT_NE(HtmlPageText(pages[0]).find("\xC2\xA0"), std::string::npos);
  ASSERT_TRUE(panel().isVisible());
  OpenPage(0);
  Find<QSpinBox>("NextPagesBox").setValue(5);
  EXPECT_EQ(Find<QPushButton>("AddNextPagesButton").text(),
            QStringLiteral("Add This and the Next 5 Pages"));
  QSignalSpy ended(&panel(), &CollectPanel::collectingEnded);
  Click("AddNextPagesButton");
  WaitForTheEnd(ended);

  EXPECT_EQ(EditorText(), Joined(texts));
  EXPECT_EQ(Status(), "Done: the last page, it has no next-page link. 3 pages added (" +
                          std::to_string(LinesIn(Joined(texts))) + " lines, 480 posts).");
  EXPECT_EQ(panel().Progress().value(), 3);
  for (std::size_t i = 0; i < pages.size(); ++i) EXPECT_EQ(server.Requests(Path(i)), 1) << i;

  // The list of the collected pages is the list of the same pages pasted as text.
  Click("MakeListButton");
  const QStringList collected = Column("PostList", 1) + Column("PostList", 0);
  form.Logic().Editor().SetText(bench::GeneratePages(kPosts, kPosters, kSeed));
  Click("MakeListButton");
  EXPECT_EQ(collected, Column("PostList", 1) + Column("PostList", 0));
  EXPECT_GT(Column("PostList", 1).size(), 30);
}

// By keyboard: Space on "Add This Page" added the page and left the focus on
// Close, so a second Space closed the panel. The focus waits on Stop while
// the page is added, then comes back; screen readers hear the status line's
// news as a status bar's, and read the progress bar by its name.
TEST_F(CollectPanelTest, AddingByKeyboardKeepsTheFocusAndTellsTheStatus) {
  ScreenReaderRecorder recorder;
  QApplication::setActiveWindow(&form);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  OpenPage(0);
  auto& add = Find<QPushButton>("AddThisPageButton");
  add.setFocus(Qt::OtherFocusReason);
  QSignalSpy ended(&panel(), &CollectPanel::collectingEnded);
  QTest::keyClick(&add, Qt::Key_Space);
  EXPECT_EQ(QApplication::focusWidget(), &Find<QPushButton>("StopCollectingButton"));
  WaitForTheEnd(ended);
  EXPECT_EQ(QApplication::focusWidget(), &add);
  ended.clear();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
  WaitForTheEnd(ended);
  EXPECT_TRUE(panel().isVisible());
  EXPECT_EQ(QApplication::focusWidget(), &add);
  EXPECT_EQ(EditorText(), texts[0]);

  QAccessibleInterface* status = QAccessible::queryAccessibleInterface(&panel().Status());
  EXPECT_EQ(status->role(), QAccessible::StatusBar);
  EXPECT_EQ(status->text(QAccessible::Name).toStdString(), Status());
  EXPECT_EQ(Status(), "Not added: " + server.Address(Path(0)).toStdString() + " was added before.");
  std::vector<std::string> told;
  for (const ToldEvent& event : recorder.Of(QAccessible::NameChanged)) {
    if (event.object == &panel().Status()) told.push_back("said");
  }
  // For each page: "Reading ..." while its text is read, then what was added.
  EXPECT_EQ(told.size(), 4u) << "twice for each page's status";
  EXPECT_EQ(QAccessible::queryAccessibleInterface(&panel().Progress())->text(QAccessible::Name),
            QStringLiteral("Pages added"));
}

// Each row of a threads panel's table, its cells joined by "|".
std::vector<std::string> Rows(const FigureTableModel& model) {
  std::vector<std::string> rows;
  for (int r = 0; r < model.rowCount(); ++r) {
    std::string row;
    for (int c = 0; c < model.columnCount(); ++c) {
      if (c > 0) row += "|";
      row += model.index(r, c).data().toString().toStdString();
    }
    rows.push_back(row);
  }
  return rows;
}

// What the threads panel shows after Make List: where the tree was read
// from, then every row of its threads, posters and pairs tables.
std::vector<std::string> ThreadFigures(ThreadsPanel& panel) {
  panel.Open();
  std::vector<std::string> figures{panel.SourceLabel().text().toStdString()};
  for (FigureTableModel* table : {&panel.ThreadRows(), &panel.PosterRows(), &panel.PairRows()}) {
    const std::vector<std::string> rows = Rows(*table);
    figures.push_back(std::to_string(rows.size()) + " rows");
    figures.insert(figures.end(), rows.begin(), rows.end());
  }
  panel.hide();
  return figures;
}

// The engine's text of a page has no indentation: the depth of each reply
// comes from the page's markup, so that the threads are those of the paste.
TEST_F(CollectPanelTest, CollectedPagesGiveTheThreadsOfTheSamePagesPasted) {
  OpenPage(0);
  Find<QSpinBox>("NextPagesBox").setValue(5);
  QSignalSpy ended(&panel(), &CollectPanel::collectingEnded);
  Click("AddNextPagesButton");
  WaitForTheEnd(ended);
  ASSERT_EQ(panel().Progress().value(), 3);
  Click("MakeListButton");
  auto& threads = Find<ThreadsPanel>("ThreadsPanel");
  const std::vector<std::string> collected = ThreadFigures(threads);

  form.Logic().Editor().SetText(bench::GeneratePages(kPosts, kPosters, kSeed));
  Click("MakeListButton");
  const std::vector<std::string> pasted = ThreadFigures(threads);
  ASSERT_EQ(pasted.front(), "Read from the headers' indentation (4 columns a level)");
  ASSERT_EQ(pasted[1], "166 rows");
  EXPECT_EQ(collected, pasted);
}

// Where the engine shows a page otherwise than its markup reads (a style
// sheet hides a line, a frame shows a page of its own), the lines the two
// share still keep their depth.
TEST_F(CollectPanelTest, PagesTheEngineShowsOtherwiseKeepTheirRepliesDepths) {
  const std::vector<std::string> styled =
      bench::GeneratePagesHtml(kPosts, kPosters, kSeed, "/styled");
  for (std::size_t i = 0; i < styled.size(); ++i) {
    std::string page = styled[i];
    page.insert(page.find("</head>"), "<style>.ad { display: none; }</style>");
    page.insert(page.find("<body>") + 6, "<p class=\"ad\">Sponsored: Bait and Tackle</p>");
    page.insert(page.rfind("</body>"), "<iframe src=\"/frame.html\"></iframe>");
    server.Serve(QStringLiteral("/styled%1.html").arg(i + 1), QByteArray::fromStdString(page));
  }
  server.Serve(QStringLiteral("/frame.html"), "<p>From the frame</p>");
  Find<QLineEdit>("CollectAddress").setText(server.Address(QStringLiteral("/styled1.html")));
  Click("CollectGo");
  QSignalSpy loaded(panel().WebView(), &QWebEngineView::loadFinished);
  ASSERT_TRUE(loaded.wait(kTimeoutMs));
  Find<QSpinBox>("NextPagesBox").setValue(5);
  QSignalSpy ended(&panel(), &CollectPanel::collectingEnded);
  Click("AddNextPagesButton");
  WaitForTheEnd(ended);
  ASSERT_EQ(panel().Progress().value(), 3);
  // The engine's text, not the markup's.
  ASSERT_EQ(EditorText().find("Sponsored"), std::string::npos);
  ASSERT_NE(EditorText().find("From the frame"), std::string::npos);
  Click("MakeListButton");
  auto& threads = Find<ThreadsPanel>("ThreadsPanel");
  const std::vector<std::string> collected = ThreadFigures(threads);

  form.Logic().Editor().SetText(bench::GeneratePages(kPosts, kPosters, kSeed));
  Click("MakeListButton");
  EXPECT_EQ(collected, ThreadFigures(threads));
}

TEST_F(CollectPanelTest, UndoInTheEditorTakesBackOneAddedPage) {
  form.Logic().Editor().SetText("pasted by hand");
  OpenPage(0);
  QSignalSpy ended(&panel(), &CollectPanel::collectingEnded);
  Click("AddNextPagesButton");
  WaitForTheEnd(ended);
  ASSERT_EQ(EditorText(), "pasted by hand\n" + Joined(texts));
  form.Logic().Editor().Undo();
  EXPECT_EQ(EditorText(), "pasted by hand\n" + texts[0] + '\n' + texts[1]);
}

TEST_F(CollectPanelTest, StopAfterTheFirstPageKeepsItAndEndsTheRun) {
  panel().SetPauseMilliseconds(kTimeoutMs);
  OpenPage(0);
  QSignalSpy ended(&panel(), &CollectPanel::collectingEnded);
  Click("AddNextPagesButton");
  ASSERT_TRUE(QTest::qWaitFor([this] { return Status().starts_with("Page 1 of up to 11"); },
                              kTimeoutMs))
      << Status();
  EXPECT_TRUE(Find<QPushButton>("StopCollectingButton").isEnabled());
  // Nothing but Stop moves the browser while a run goes on.
  for (const char* name : {"AddThisPageButton", "AddNextPagesButton", "CollectGo",
                           "CollectAddress", "CollectBack", "CollectForward"}) {
    EXPECT_FALSE(Find<QWidget>(name).isEnabled()) << name;
  }
  EXPECT_FALSE(panel().WebView()->isEnabled());
  Click("StopCollectingButton");
  ASSERT_EQ(ended.count(), 1);
  EXPECT_EQ(EditorText(), texts[0]);
  EXPECT_EQ(Status(), "Stopped. 1 page added (" + std::to_string(LinesIn(texts[0])) +
                          " lines, 160 posts).");
  EXPECT_EQ(server.Requests(Path(1)), 0);
  EXPECT_TRUE(Find<QPushButton>("AddThisPageButton").isEnabled());
  EXPECT_TRUE(Find<QWidget>("CollectAddress").isEnabled());
  EXPECT_TRUE(panel().WebView()->isEnabled());
  EXPECT_FALSE(Find<QPushButton>("StopCollectingButton").isEnabled());
}

TEST_F(CollectPanelTest, APageAddedBeforeIsSkippedAndTheRunGoesOnToTheNext) {
  OpenPage(1);
  QSignalSpy ended(&panel(), &CollectPanel::collectingEnded);
  Click("AddThisPageButton");
  WaitForTheEnd(ended);
  EXPECT_EQ(Status(), "Added " + std::to_string(LinesIn(texts[1])) + " lines, 160 posts from " +
                          server.Address(Path(1)).toStdString() + ".");
  ended.clear();
  Click("AddThisPageButton");
  WaitForTheEnd(ended);
  EXPECT_EQ(Status(), "Not added: " + server.Address(Path(1)).toStdString() + " was added before.");

  OpenPage(0);
  ended.clear();
  Click("AddNextPagesButton");
  WaitForTheEnd(ended);
  EXPECT_EQ(EditorText(), texts[1] + '\n' + texts[0] + '\n' + texts[2]);
  EXPECT_EQ(Status(), "Done: the last page, it has no next-page link. 2 pages added (" +
                          std::to_string(LinesIn(texts[0]) + LinesIn(texts[2])) +
                          " lines, 320 posts), 1 skipped as added before.");
}

// A page is read on a worker thread, however long it takes: the window's
// event loop turns while the status line says the page is being read, the
// panel adds nothing meanwhile, and the page is added as any other.
TEST_F(CollectPanelTest, APageIsReadWhileTheWindowGoesOn) {
  // The second page, with a megabyte of hidden markup and a tag of many
  // attributes, which show nothing.
  std::string big = pages[1];
  big.insert(big.find("<body>") + 6,
             "<div hidden" + testing::ManyAttributes(5000, "v") + ">" +
                 testing::Repeated("<p><b title=t>Next</b> <a href=x>Page</a></p>", 25000) +
                 "</div>");
  const QString path = QStringLiteral("/big.html");
  server.Serve(path, QByteArray::fromStdString(big));
  Find<QLineEdit>("CollectAddress").setText(server.Address(path));
  Click("CollectGo");
  QSignalSpy loaded(panel().WebView(), &QWebEngineView::loadFinished);
  ASSERT_TRUE(loaded.wait(kTimeoutMs));
  const std::string reading = "Reading " + server.Address(path).toStdString() + "\xE2\x80\xA6";

  int turnsWhileReading = 0;
  QTimer turn;
  QObject::connect(&turn, &QTimer::timeout, [&] {
    if (Status() != reading) return;
    ++turnsWhileReading;
    // Asked to add the page again while it is read: nothing happens.
    panel().AddThisPage();
    Click("AddThisPageButton");
  });
  turn.start(0);
  QSignalSpy ended(&panel(), &CollectPanel::collectingEnded);
  Click("AddThisPageButton");
  WaitForTheEnd(ended);
  turn.stop();
  QTest::qWait(50);

  EXPECT_GT(turnsWhileReading, 0);
  EXPECT_EQ(ended.count(), 1);
  EXPECT_EQ(EditorText(), texts[1]);
  EXPECT_EQ(Status(), "Added " + std::to_string(LinesIn(texts[1])) + " lines, 160 posts from " +
                          server.Address(path).toStdString() + ".");
  form.Logic().Editor().Undo();
  EXPECT_EQ(EditorText(), "");
}

TEST_F(CollectPanelTest, OnlyWebAddressesOpen) {
  for (const char* address : {"file:///etc/passwd", "javascript:alert(1)", "ftp://host/x"}) {
    Find<QLineEdit>("CollectAddress").setText(QString::fromLatin1(address));
    Click("CollectGo");
    EXPECT_EQ(Status(), std::string("Only http and https addresses open here: ") + address);
  }
  EXPECT_EQ(panel().WebView(), nullptr);
  Click("AddThisPageButton");
  EXPECT_EQ(Status(), "Open a forum's index page first: its address, then Go.");
  EXPECT_EQ(EditorText(), "");
}

// The collecting browser is a view of the program's own, held to the web in
// every frame (web_view_test tries it with hostile pages).
TEST_F(CollectPanelTest, TheCollectingBrowserIsHeldToTheWebInEveryFrame) {
  OpenPage(0);
  auto* page = qobject_cast<ProgramWebPage*>(panel().WebView()->page());
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->Reach(), WebViewReach::Web);
  EXPECT_FALSE(page->MayShow(QUrl(QStringLiteral("mailto:someone@example.org")), false));
  EXPECT_FALSE(page->MayShow(QUrl(QStringLiteral("quorvextest:open")), false));
  EXPECT_TRUE(page->MayShow(QUrl(server.Address(Path(1))), false));
  EXPECT_EQ(panel().WebView()->settings()->unknownUrlSchemePolicy(),
            QWebEngineSettings::DisallowUnknownUrlSchemes);
}

TEST(CollectableAddressTest, TakesHttpAndHttpsWithAHostOnly) {
  struct Case {
    const char* address;
    bool taken;
  };
  for (const Case& c : std::vector<Case>{{"http://forum.test/index.html", true},
                                         {"https://forum.test/", true},
                                         {"HTTPS://forum.test/", true},
                                         {"http:///nohost", false},
                                         {"file:///etc/passwd", false},
                                         {"data:text/html,<p>x</p>", false},
                                         {"javascript:alert(1)", false},
                                         {"about:blank", false}}) {
    EXPECT_EQ(IsCollectableAddress(QUrl(QString::fromLatin1(c.address))), c.taken) << c.address;
  }
}

TEST_F(MainFormTest, WithoutTheWebEngineThePanelSaysSoAndHowSavedPagesComeIn) {
  CollectPanel panel(form.Logic().Editor(), desktop, &form, false);
  panel.Open();
  const auto* note = panel.findChild<QPlainTextEdit*>(QStringLiteral("NoBrowserEngineNote"));
  ASSERT_NE(note, nullptr);
  EXPECT_TRUE(note->toPlainText().startsWith(
      QStringLiteral("The web engine does not run as root with its sandbox on")));
  EXPECT_TRUE(note->toPlainText().contains(QStringLiteral("(1. Or Load)")));
  for (const char* name : {"AddThisPageButton", "AddNextPagesButton", "CollectGo"}) {
    EXPECT_FALSE(panel.findChild<QWidget*>(QString::fromLatin1(name))->isEnabled()) << name;
  }
  panel.OpenAddress(QStringLiteral("http://forum.test/"));
  EXPECT_EQ(panel.WebView(), nullptr);
}

}  // namespace
}  // namespace quorvex::testing
