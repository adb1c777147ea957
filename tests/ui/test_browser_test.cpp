#include <gtest/gtest.h>

#include <QApplication>
#include <QCursor>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QUrl>
#include <QWebEnginePage>
#include <QWebEngineSettings>
#include <QWebEngineView>

#include "main_form_fixture.h"
#include "ui/local_page_server.h"
#include "ui/plain_table_view.h"
#include "ui/test_browser_widget.h"
#include "ui/web_page.h"

namespace quorvex::testing {
namespace {

// Generous: the first page also starts the browser engine.
constexpr int kLoadTimeoutMs = 60000;

// The text the browser shows for its page, once it has rendered it.
QString RenderedText(QWebEngineView& view) {
  QString text;
  QEventLoop loop;
  view.page()->toPlainText([&](const QString& rendered) {
    text = rendered;
    loop.quit();
  });
  QTimer::singleShot(kLoadTimeoutMs, &loop, &QEventLoop::quit);
  loop.exec();
  return text;
}

bool WaitForLoad(QWebEngineView& view) {
  QSignalSpy loaded(&view, &QWebEngineView::loadFinished);
  if (!loaded.wait(kLoadTimeoutMs)) return false;
  return loaded.takeFirst().at(0).toBool();
}

using TestBrowserTest = MainFormTest;

TEST_F(TestBrowserTest, TheWebViewWaitsForTheFirstTable) {
  PasteAndMakeList(ThreePostersText());
  EXPECT_EQ(form.TestBrowser().WebView(), nullptr);
  EXPECT_EQ(form.findChild<QWebEngineView*>(), nullptr);
}

TEST_F(TestBrowserTest, TheTableShowsNamesAsTypedAndTheCodeGoesToTheClipboard) {
  PasteAndMakeList(PagesText({{"Tom & <Jerry>", {30, 20}}, {"Ann \"Q\"", {5}}}));
  Click("MakeHtmlButton");
  ASSERT_TRUE(Find<QWidget>("BrowserPanel").isVisible());
  QWebEngineView* view = form.TestBrowser().WebView();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->objectName(), QStringLiteral("WebBrowser1"));
  const QString testFile = folder.filePath(QStringLiteral("testfile.htm"));
  ASSERT_TRUE(WaitForLoad(*view));
  EXPECT_EQ(view->url(), QUrl::fromLocalFile(testFile)) << view->url().toString().toStdString();

  const QString rendered = RenderedText(*view);
  EXPECT_TRUE(rendered.contains(QStringLiteral("Tom & <Jerry>"))) << rendered.toStdString();
  EXPECT_TRUE(rendered.contains(QStringLiteral("Ann \"Q\""))) << rendered.toStdString();
  EXPECT_TRUE(rendered.contains(QStringLiteral("<< Total Posts"))) << rendered.toStdString();

  const QString code = Find<QPlainTextEdit>("Memo2").toPlainText();
  EXPECT_TRUE(code.contains(QStringLiteral("Tom &amp; &lt;Jerry&gt;")));
  Click("CopyCodeButton");
  EXPECT_EQ(QString::fromStdString(desktop.clipboard).trimmed(), code.trimmed());

  Click("CloseBrowserButton");
  EXPECT_FALSE(Find<QWidget>("BrowserPanel").isVisible());
}

// The engine takes most of a second over a table of 5,000 posters: the busy
// arrow shows until the table has loaded.
TEST_F(TestBrowserTest, TheTableLoadsUnderTheBusyArrow) {
  PasteAndMakeList(ThreePostersText());
  Click("MakeHtmlButton");
  QWebEngineView* view = form.TestBrowser().WebView();
  ASSERT_NE(view, nullptr);
  ASSERT_NE(QApplication::overrideCursor(), nullptr);
  EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::BusyCursor);
  ASSERT_TRUE(WaitForLoad(*view));
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(TestBrowserTest, EveryNewTableIsLoadedAgain) {
  PasteAndMakeList(PagesText({{"First", {10, 10}}, {"Other", {1}}}));
  Click("MakeHtmlButton");
  QWebEngineView* view = form.TestBrowser().WebView();
  ASSERT_NE(view, nullptr);
  ASSERT_TRUE(WaitForLoad(*view));
  EXPECT_TRUE(RenderedText(*view).contains(QStringLiteral("First")));

  Click("ClearAllButton");
  PasteAndMakeList(PagesText({{"Second", {10, 10}}, {"Other", {1}}}));
  Click("MakeHtmlButton");
  ASSERT_EQ(form.TestBrowser().WebView(), view);  // one view, made once
  ASSERT_TRUE(WaitForLoad(*view));
  const QString rendered = RenderedText(*view);
  EXPECT_TRUE(rendered.contains(QStringLiteral("Second"))) << rendered.toStdString();
  EXPECT_FALSE(rendered.contains(QStringLiteral("First")));
}

// A name that carries a script shows as typed and runs nothing: the table
// escapes it, and the test browser runs no script even in a page that has one.
TEST_F(TestBrowserTest, NoScriptRunsInTheTestBrowser) {
  const std::string name = "x;<img src=x onerror=\"document.title='ran'\">";
  PasteAndMakeList(PagesText({{name, {20}}, {"<script>document.title='ran'</script>", {5}}}));
  Click("MakeHtmlButton");
  QWebEngineView* view = form.TestBrowser().WebView();
  ASSERT_NE(view, nullptr);
  ASSERT_TRUE(WaitForLoad(*view));
  EXPECT_FALSE(view->settings()->testAttribute(QWebEngineSettings::JavascriptEnabled));
  const QString rendered = RenderedText(*view);
  EXPECT_TRUE(rendered.contains(QStringLiteral("<script>document.title='ran'</script>")))
      << rendered.toStdString();
  EXPECT_NE(view->title(), QStringLiteral("ran"));

  // A page with a script of its own, written past the table's escaping.
  const QString page = folder.filePath(QStringLiteral("scripted.htm"));
  QFile file(page);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(
      "<p id=\"t\">untouched</p><img src=\"x\" onerror=\"document.title='ran'\">"
      "<script>document.getElementById('t').textContent='changed';document.title='ran'</script>");
  file.close();
  form.Logic().TestBrowser().ShowAndOpen(page.toStdString());
  ASSERT_TRUE(WaitForLoad(*view));
  QTest::qWait(200);
  EXPECT_EQ(RenderedText(*view).trimmed(), QStringLiteral("untouched"));
  EXPECT_NE(view->title(), QStringLiteral("ran"));
}

// The test browser shows the table's file and nothing else: a refresh, a frame
// or a link of the page (a name could carry one past a careless table) takes
// it to no web page, no other file and no program of the desktop.
TEST_F(TestBrowserTest, TheTestBrowserShowsItsFileAndGoesNowhereElse) {
  LocalPageServer server;
  server.Serve(QStringLiteral("/elsewhere"), "<title>elsewhere</title>");
  const QString other = folder.filePath(QStringLiteral("other.htm"));
  QFile otherFile(other);
  ASSERT_TRUE(otherFile.open(QIODevice::WriteOnly));
  otherFile.write("<title>other file</title><p>other file</p>");
  otherFile.close();
  const QString page = folder.filePath(QStringLiteral("table.htm"));
  QFile file(page);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(("<title>the table</title><meta http-equiv=\"refresh\" content=\"0; url=" +
              server.Address(QStringLiteral("/elsewhere")) + "\"><p>the table</p><iframe src=\"" +
              server.Address(QStringLiteral("/elsewhere")) + "\"></iframe><iframe src=\"" +
              QUrl::fromLocalFile(other).toString() +
              "\"></iframe><iframe src=\"javascript:'<p>script</p>'\"></iframe>")
                 .toUtf8());
  file.close();

  PasteAndMakeList(ThreePostersText());
  Click("MakeHtmlButton");
  QWebEngineView* view = form.TestBrowser().WebView();
  ASSERT_NE(view, nullptr);
  ASSERT_TRUE(WaitForLoad(*view));
  form.Logic().TestBrowser().ShowAndOpen(page.toStdString());
  ASSERT_TRUE(WaitForLoad(*view));
  QTest::qWait(500);
  EXPECT_EQ(view->url(), QUrl::fromLocalFile(page));
  EXPECT_EQ(view->title(), QStringLiteral("the table"));
  EXPECT_EQ(RenderedText(*view).trimmed(), QStringLiteral("the table"));
  EXPECT_EQ(server.Requests(QStringLiteral("/elsewhere")), 0);
  auto* reach = qobject_cast<ProgramWebPage*>(view->page());
  ASSERT_NE(reach, nullptr);
  EXPECT_EQ(reach->Reach(), WebViewReach::LocalFile);
  EXPECT_FALSE(reach->MayShow(QUrl::fromLocalFile(other), true));
  EXPECT_FALSE(reach->MayShow(QUrl(server.Address(QStringLiteral("/elsewhere"))), true));
}

// Where the engine cannot start (as root with its sandbox on), the table
// shows in a plain view instead of ending the program.
TEST(TestBrowserPlainViewTest, WhereTheEngineCannotStartTheTableShowsInAPlainView) {
  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("testfile.htm"));
  const auto write = [&path](const char* html) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("\xEF\xBB\xBF");
    file.write(html);
  };
  BrowserPanel panel;
  TestBrowserWidget widget(panel, nullptr, false);
  widget.PrepareWebView();
  QTest::qWait(400);
  EXPECT_EQ(widget.WebView(), nullptr);

  write("<table><tr><td>Tom &amp; &lt;Jerry&gt;</td><td>Z\xC3\xBC</td></tr></table>");
  panel.ShowAndOpen(path.toStdString());
  ASSERT_NE(widget.PlainView(), nullptr);
  EXPECT_EQ(widget.WebView(), nullptr);
  const QString shown = widget.PlainView()->toPlainText();
  EXPECT_TRUE(shown.contains(QStringLiteral("Tom & <Jerry>"))) << shown.toStdString();
  EXPECT_TRUE(shown.contains(QString::fromUtf8("Z\xC3\xBC"))) << shown.toStdString();

  write("<table><tr><td>Second table</td></tr></table>");
  panel.ShowAndOpen(path.toStdString());
  EXPECT_TRUE(widget.PlainView()->toPlainText().contains(QStringLiteral("Second table")));

  // The totals row as the table writes it: a web browser shows its captions.
  write("<table><tr><td>15&nbsp;&nbsp;</td><td><< Total Posts</td><td>3550</td>"
        "<td><< Total Views</td><td>&nbsp;</td><tr></table>");
  panel.ShowAndOpen(path.toStdString());
  const QString totals = widget.PlainView()->toPlainText();
  EXPECT_TRUE(totals.contains(QStringLiteral("<< Total Posts"))) << totals.toStdString();
  EXPECT_TRUE(totals.contains(QStringLiteral("<< Total Views"))) << totals.toStdString();
}

// A "<" that starts no markup is text, as a web browser reads it.
TEST(PlainTableViewTest, AStrayLessThanIsText) {
  const struct {
    const char* html;
    const char* read;
  } cases[] = {
      {"<td><< Total Posts</td>", "<td>&lt;&lt; Total Posts</td>"},
      {"a < b", "a &lt; b"},
      {"1<2", "1&lt;2"},
      {"<", "&lt;"},
      {"<b>bold</b><!-- c --><!DOCTYPE html><?x?>", "<b>bold</b><!-- c --><!DOCTYPE html><?x?>"},
      {"&lt;b&gt;", "&lt;b&gt;"},
      {"<\xC3\xA9>", "&lt;\xC3\xA9>"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(StrayLessThanAsText(QString::fromUtf8(c.html)).toStdString(), c.read) << c.html;
  }
}

}  // namespace
}  // namespace quorvex::testing
