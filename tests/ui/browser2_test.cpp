/*
 * Tests the search browser panel, the settings file that feeds it and the dialog that picks a
 * search. Browser2Test works in the real window: SearchLine() queues an answer for the fake
 * desktop and picks the menu item, after which pages from a local server are typed into the
 * address box. SettingsFileTest writes a settings file, then loads it directly or starts a window
 * on it, and compares the outcome with default-constructed settings. The file has to be written
 * before the window is made, because the window takes its settings at the start. The last two
 * tests use the panel and the dialog box without the main window.
 */
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QToolButton>
#include <QUrl>
#include <QWebEngineHistory>
#include <QWebEnginePage>
#include <QWebEngineSettings>
#include <QWebEngineView>
#include <memory>
#include <string>
#include <vector>

#include "all_data_panel_fixture.h"
#include "ui/browser2_widget.h"
#include "ui/choice_dialog_box.h"
#include "ui/local_page_server.h"
#include "ui/web_address.h"
#include "ui/web_page.h"
#include "ui/web_settings_file.h"
#include "web/web_search.h"

namespace quorvex::testing {
namespace {

// An upper limit only: a wait ends as soon as its signal comes, so the full minute is spent only
// when a load never finishes.
constexpr int kLoadTimeoutMs = 60000;

// The all-data screen's browser panel in the real window, searched from the
// output pane's pop-up menu with the dialog answered by the fake desktop.
class Browser2Test : public AllDataPanelTest {
 protected:
  Browser2Widget& Browser() { return Find<Browser2Widget>("Browser2Panel"); }
  QComboBox& AddressBox() { return Find<QComboBox>("UrlEditBox"); }
  // Puts the caret on a header line of the pane and chooses "Search Google".
  void SearchLine(const std::string& line, std::optional<std::vector<int>> answer) {
    // The header goes on the third line, index 2, which is where the caret is put; the search
    // takes its words from that line.
    TextPane& pane = form.Logic().AllData().Controls().GridMemo;
    pane.SetLines({"Posts by Carol", "", line});
    pane.SetCaret({2, 0});
    // The answer must be queued before the menu item is chosen, since the dialog asks for it
    // during that call. An empty optional stands for Cancel.
    desktop.choiceAnswers.push_back(std::move(answer));
    Choose("SearchGoogle1");
  }
  // A small page of the local test server; no other network is used.
  QString WritePage(const char* name, const char* title) {
    // The title is also the body text, and each page gets its own, so a test can tell from
    // PageTitle() which page is in sight.
    const QString path = QStringLiteral("/") + QString::fromLatin1(name);
    server.Serve(path, QByteArray("<html><head><title>") + title + "</title></head><body>" + title +
                           "</body></html>");
    return server.Address(path);
  }
  // Types an address into the box and presses Enter; true once it has loaded.
  bool TypeAndEnter(const QString& address) {
    QLineEdit& edit = *AddressBox().lineEdit();
    // Selecting the old address first makes the typed one replace it instead of being added to it.
    edit.selectAll();
    QTest::keyClicks(&edit, address);
    // The panel has no web view until an address is opened. If there is one already, the spy is
    // attached before Enter so that the signal cannot be missed; for the first address it can only
    // be attached to the new view afterwards.
    QWebEngineView* before = Browser().WebView();
    std::unique_ptr<QSignalSpy> loaded;
    if (before != nullptr)
      loaded = std::make_unique<QSignalSpy>(before, &QWebEngineView::loadFinished);
    QTest::keyClick(&edit, Qt::Key_Return);
    QWebEngineView* view = Browser().WebView();
    if (view == nullptr) return false;
    if (!loaded) loaded = std::make_unique<QSignalSpy>(view, &QWebEngineView::loadFinished);
    // wait() answers whether loadFinished came, not whether the load succeeded, so a test that
    // cares about the page compares its URL or title as well.
    return loaded->wait(kLoadTimeoutMs);
  }
  bool ClickArrowAndWait(const char* arrow) {
    // The spy has to exist before the click. This helper needs a web view, so call it only after a
    // page has been opened.
    QSignalSpy loaded(Browser().WebView(), &QWebEngineView::loadFinished);
    QTest::mouseClick(&Find<QToolButton>(arrow), Qt::LeftButton);
    return loaded.wait(kLoadTimeoutMs);
  }
  QString PageTitle() { return Browser().WebView()->title(); }

  LocalPageServer server;
};

TEST_F(Browser2Test, ASearchShowsThePanelInFrontWithTheAddressInTheBox) {
  Open();
  EXPECT_FALSE(Browser().isVisible());
  // The header's "(views: 2000)" is left out of the search and its spaces become "+", which gives
  // as_epq=New+gallery+*PIC*. The two answers are the chosen items of the dialog's two groups,
  // counted from 0.
  SearchLine("New gallery *PIC* (views: 2000)", std::vector<int>{0, 0});
  EXPECT_TRUE(Browser().isVisible());
  EXPECT_EQ(AddressBox().currentText(),
            QStringLiteral("https://www.google.com/search?as_q=&num=1000&hl=en&ie=UTF-8&oe=UTF-8"
                           "&btnG=Google+Search&as_epq=New+gallery+*PIC*&as_oq=&as_eq=&lr=&as_ft="
                           "i&as_filetype=&as_qdr=all&as_occt=any&as_dt=i&as_sitesearch="
                           "rumormillnews.com&safe=images"));
  ASSERT_NE(Browser().WebView(), nullptr);
  EXPECT_EQ(Browser().geometry().width(), Grid().width());
}

TEST_F(Browser2Test, TheDialogKeepsItsChoicesAndCancelOpensNothing) {
  Open();
  // A cancelled search still shows the panel, with the start address in its box, but makes no web
  // view. Other tests use this to get an empty panel.
  SearchLine("x", std::nullopt);
  EXPECT_TRUE(Browser().isVisible());
  EXPECT_EQ(Browser().WebView(), nullptr);
  EXPECT_EQ(AddressBox().currentText(), QStringLiteral("https://www.google.com/"));
  ASSERT_EQ(desktop.dialogs.size(), 1u);
  EXPECT_EQ(desktop.dialogs[0].caption, "Seach which site?");

  // Item 3 of the first group searches without as_sitesearch, and item 1 of the second sends the
  // words as one quoted phrase: x becomes q=%22x%22.
  SearchLine("x", std::vector<int>{3, 1});
  SearchLine("x", std::nullopt);
  ASSERT_EQ(desktop.dialogs.size(), 3u);
  // The third dialog was cancelled, so the items it shows as chosen, 3 and 1, are those it was
  // opened with: the choices of the second one.
  EXPECT_EQ(desktop.dialogs[2].groups[0].itemIndex, 3);
  EXPECT_EQ(desktop.dialogs[2].groups[1].itemIndex, 1);
  // The cancelled search left the address of the one before.
  EXPECT_EQ(AddressBox().currentText(),
            QStringLiteral("https://www.google.com/search?hl=en&ie=UTF-8&oe=UTF-8&q=%22x%22"));
}

TEST_F(Browser2Test, ExpandWidensAndRestoresAndCloseLeavesTheNormalWidth) {
  Open();
  SearchLine("x", std::nullopt);
  const int normal = Browser().width();
  Click("ExpandBrowserButton");
  const int wide = Browser().width();
  EXPECT_EQ(wide, form.width() - 16);
  EXPECT_GT(wide, normal);
  // Widening the panel must not create a web view by itself.
  ASSERT_EQ(Browser().WebView(), nullptr);
  Click("ExpandBrowserButton");
  EXPECT_EQ(Browser().width(), normal);

  // The panel is closed while it is wide; the next search must bring it back at the normal width,
  // so the wide state does not outlive the closing.
  Click("ExpandBrowserButton");
  Click("Browser2CloseButton");
  EXPECT_FALSE(Browser().isVisible());
  SearchLine("x", std::nullopt);
  EXPECT_TRUE(Browser().isVisible());
  EXPECT_EQ(Browser().width(), normal);
}

TEST_F(Browser2Test, BackAndForwardBetweenTwoPagesAreSilentAtTheEnds) {
  Open();
  // The cancelled search brings up the panel without a page, so the history begins with the first
  // page typed in.
  SearchLine("x", std::nullopt);
  const QString first = WritePage("first.html", "First page");
  const QString second = WritePage("second.html", "Second page");
  ASSERT_TRUE(TypeAndEnter(first));
  EXPECT_EQ(Browser().WebView()->url(), QUrl(first));
  ASSERT_TRUE(TypeAndEnter(second));
  EXPECT_EQ(PageTitle(), QStringLiteral("Second page"));

  ASSERT_TRUE(ClickArrowAndWait("LeftArrow1"));
  EXPECT_EQ(PageTitle(), QStringLiteral("First page"));
  // Nothing before the first page: no load, no message.
  EXPECT_FALSE(Browser().WebView()->history()->canGoBack());
  QTest::mouseClick(&Find<QToolButton>("LeftArrow1"), Qt::LeftButton);
  // No load is expected here, so there is no signal to wait for. The short pause gives an unwanted
  // one time to show itself before the title is checked.
  QTest::qWait(100);
  EXPECT_EQ(PageTitle(), QStringLiteral("First page"));

  ASSERT_TRUE(ClickArrowAndWait("RightArrow1"));
  EXPECT_EQ(PageTitle(), QStringLiteral("Second page"));
  QTest::mouseClick(&Find<QToolButton>("RightArrow1"), Qt::LeftButton);
  QTest::qWait(100);
  EXPECT_EQ(PageTitle(), QStringLiteral("Second page"));
  EXPECT_TRUE(desktop.messages.empty());
}

TEST_F(Browser2Test, ThePanelsPagesReachNothingOfTheProgram) {
  Open();
  SearchLine("x", std::nullopt);
  ASSERT_TRUE(TypeAndEnter(WritePage("page.html", "A page")));
  QWebEngineView& view = *Browser().WebView();
  // Without a web channel, scripts of the page find no objects of the program to call.
  EXPECT_EQ(view.page()->webChannel(), nullptr);
  const QWebEngineSettings& settings = *view.settings();
  EXPECT_FALSE(settings.testAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls));
  EXPECT_FALSE(settings.testAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls));
  EXPECT_FALSE(settings.testAttribute(QWebEngineSettings::JavascriptCanOpenWindows));
  // The program's own page, held to the web in every frame (see web_view_test).
  auto* page = qobject_cast<ProgramWebPage*>(view.page());
  // The cast gives null for a plain QWebEnginePage, so this also proves that the view was given
  // the program's own page class.
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->Reach(), WebViewReach::Web);
  // Links of schemes the engine does not know are refused and not handed to another application of
  // the system.
  EXPECT_EQ(settings.unknownUrlSchemePolicy(), QWebEngineSettings::DisallowUnknownUrlSchemes);
}

// The search browser opens the web's pages only: a local file typed into its
// box, or an address of another scheme, leaves the page in sight.
TEST_F(Browser2Test, AnAddressThatIsNotOfTheWebOpensNothing) {
  Open();
  SearchLine("x", std::nullopt);
  const QString page = WritePage("page.html", "A page");
  ASSERT_TRUE(TypeAndEnter(page));
  // The file really exists and can be read, so a refusal cannot come from a missing file. It is
  // tried both as a bare path and as a file URL.
  const QString file = folder.filePath(QStringLiteral("local.html"));
  QFile local(file);
  ASSERT_TRUE(local.open(QIODevice::WriteOnly));
  local.write("<title>A local file</title>");
  local.close();
  for (const QString& address :
       {file, QUrl::fromLocalFile(file).toString(), QStringLiteral("mailto:someone@example.org"),
        QStringLiteral("data:text/html,<title>data</title>")}) {
    SCOPED_TRACE(address.toStdString());
    QLineEdit& edit = *AddressBox().lineEdit();
    edit.selectAll();
    QTest::keyClicks(&edit, address);
    QTest::keyClick(&edit, Qt::Key_Return);
    QTest::qWait(300);
    // Both are compared with the page loaded before the loop, so an address that did open would
    // fail here and in the rounds after it.
    EXPECT_EQ(Browser().WebView()->url(), QUrl(page));
    EXPECT_EQ(PageTitle(), QStringLiteral("A page"));
  }
}

// A settings file written before the window starts.
class SettingsFileTest : public ::testing::Test {
 protected:
  SettingsFileTest() : path(WebSettingsPath()) {}
  // Runs after a failed ASSERT too, so no test leaves its settings file for the next one.
  ~SettingsFileTest() override { QFile::remove(path); }
  void Write(const QByteArray& text) {
    // QFile creates no directories, so the path has to be made first. Opening for writing empties
    // an existing file, and the file is closed when this function ends, so a later load sees
    // exactly the new text.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
  }
  const QString path;
  FakeDesktop desktop;
  QTemporaryDir folder;
};

TEST_F(SettingsFileTest, AForumDomainOfTheSettingsFileGoesIntoTheAddress) {
  Write(
      "[Search]\n; the second site's domain\nForumSite2=forum.example.org\n"
      "[Browser]\nStartAddress1=https://start.example/\n");
  TForm1 form(desktop, folder.path().toStdString() + "/");
  Program& logic = form.Logic();
  EXPECT_EQ(logic.Web().Panel().AddressText(), "https://start.example/");
  logic.AllData().Controls().GridMemo.SetLines({"A header (views: 3)"});
  // Item 1 of the first group is the second site, the one that ForumSite2 replaces.
  desktop.choiceAnswers.push_back(std::vector<int>{1, 0});
  logic.Web().SearchGoogle1Click();
  const std::string& address = logic.Web().Panel().OpenedAddress();
  EXPECT_NE(address.find("&as_epq=A+header&"), std::string::npos) << address;
  EXPECT_NE(address.find("&as_sitesearch=forum.example.org&safe=images"), std::string::npos)
      << address;
  // A backward search from position 0 can match only at the very start, so this checks the
  // beginning of the address.
  EXPECT_EQ(address.rfind("https://www.google.com/search?", 0), 0u) << address;
}

TEST_F(SettingsFileTest, TheDatesOrderIsTakenOrIgnoredWithAWord) {
  // No order at all and "auto" both mean Detect without a word. An unknown order means Detect as
  // well, but is named in the message, which is what the last field tells apart.
  const struct {
    const char* file;
    DateOrderChoice order;
    bool ignored;
  } cases[] = {
      {"", DateOrderChoice::Detect, false},
      {"[Dates]\nOrder=day-first\n", DateOrderChoice::DayFirst, false},
      {"[Dates]\nOrder=month-first\n", DateOrderChoice::MonthFirst, false},
      {"[Dates]\nOrder=auto\n", DateOrderChoice::Detect, false},
      {"[Dates]\nOrder=sideways\n", DateOrderChoice::Detect, true},
  };
  for (const auto& c : cases) {
    Write(c.file);
    const LoadedWebSettings loaded = LoadWebSettings();
    EXPECT_EQ(loaded.dateOrder, c.order) << c.file;
    EXPECT_EQ(loaded.ignoredMessage.find("Dates/Order=sideways : it is none of day-first, "
                                         "month-first and auto") != std::string::npos,
              c.ignored)
        << c.file;
  }
}

TEST_F(SettingsFileTest, TheCollectingWordsAndPauseAreTakenOrIgnoredWithAWord) {
  Write("[Collect]\nNextPageWords=Page suivante\nPauseSeconds=2.5\n");
  LoadedWebSettings loaded = LoadWebSettings();
  // The value is split at its blanks into separate words, and the pause is turned from seconds
  // into milliseconds: 2.5 becomes 2500.
  EXPECT_EQ(loaded.collect.nextPageWords, (std::vector<std::string>{"Page", "suivante"}));
  EXPECT_EQ(loaded.collect.pauseMilliseconds, 2500);
  EXPECT_TRUE(loaded.ignoredMessage.empty()) << loaded.ignoredMessage;

  Write("[Collect]\nPauseSeconds=forever\n");
  loaded = LoadWebSettings();
  // A value that cannot be read leaves the default pause, not the 2500 of the load before.
  EXPECT_EQ(loaded.collect.pauseMilliseconds, CollectSettings().pauseMilliseconds);
  EXPECT_NE(loaded.ignoredMessage.find(
                "Collect/PauseSeconds=forever : it is no number of seconds from 0 to 60"),
            std::string::npos)
      << loaded.ignoredMessage;
}

TEST_F(SettingsFileTest, AMissingOrEmptyValueKeepsTheDefault) {
  // One value is empty and the other is blanks only; both count as not given, just like the start
  // addresses, which the file does not mention.
  Write("[Search]\nForumSite1=\nEngineAddress=   \n");
  const WebSettings settings = LoadWebSettings().settings;
  const WebSettings defaults;
  EXPECT_EQ(settings.ForumSiteDomain, defaults.ForumSiteDomain);
  EXPECT_EQ(settings.SearchEngineAddress, defaults.SearchEngineAddress);
  EXPECT_EQ(settings.BrowserStartAddresses, defaults.BrowserStartAddresses);
}

TEST_F(SettingsFileTest, AFileOfGarbageMeansTheDefaultsAndTheWindowStarts) {
  QByteArray garbage;
  // 7919 is odd, so 256 steps in a row pass through all 256 byte values, and 4096 steps give each
  // of them 16 times, zero bytes, line ends and brackets included.
  for (int i = 0; i < 4096; ++i) garbage.append(static_cast<char>((i * 7919) % 256));
  garbage.replace('=', '-');  // no key with a value in it, by chance or otherwise
  Write(garbage);
  const WebSettings settings = LoadWebSettings().settings;
  const WebSettings defaults;
  EXPECT_EQ(settings.SearchEngineAddress, defaults.SearchEngineAddress);
  EXPECT_EQ(settings.ForumSiteDomain, defaults.ForumSiteDomain);
  EXPECT_EQ(settings.BrowserStartAddresses, defaults.BrowserStartAddresses);
  TForm1 form(desktop, folder.path().toStdString() + "/");
  EXPECT_EQ(form.Logic().Web().Panel().AddressText(), defaults.BrowserStartAddresses[0]);
  EXPECT_TRUE(desktop.messages.empty());
}

// Each value that is not an address of the web, or a forum site that is not a
// host name, keeps the built-in value, and one message names them all.
TEST_F(SettingsFileTest, ValuesThatAreNoWebAddressesAreIgnoredAndTheWindowSaysWhichOnce) {
  // The forum site with "&as_q=" would add a parameter of its own to the search address if it were
  // put in as it stands. In StartAddress2 the part before the @ is a user name and the host is
  // evil.example.
  Write(
      "[Search]\nEngineAddress=javascript:alert(1)//\nForumSite1=x.org&as_q=injected#\n"
      "ForumSite2=forum.example.org\nForumSite3=a,b\n"
      "[Browser]\nStartAddress1=file:///etc/passwd\n"
      "StartAddress2=https://www.google.com@evil.example/\n"
      "StartAddress3=https://forum.example.org/?page=1,2\n");
  TForm1 form(desktop, folder.path().toStdString() + "/");
  const WebSettings& settings = form.Logic().Web().Settings();
  const WebSettings defaults;
  EXPECT_EQ(settings.SearchEngineAddress, defaults.SearchEngineAddress);
  // Values are judged one by one: the good second site is taken although its neighbours on both
  // sides are refused.
  EXPECT_EQ(settings.ForumSiteDomain,
            (std::array<std::string, 3>{defaults.ForumSiteDomain[0], "forum.example.org",
                                        defaults.ForumSiteDomain[2]}));
  EXPECT_EQ(settings.BrowserStartAddresses[0], defaults.BrowserStartAddresses[0]);
  EXPECT_EQ(settings.BrowserStartAddresses[1], defaults.BrowserStartAddresses[1]);
  // The comma stays in the address; the value must not be cut into a list at it.
  EXPECT_EQ(settings.BrowserStartAddresses[2], "https://forum.example.org/?page=1,2");
  EXPECT_EQ(form.Logic().Web().Panel().AddressText(), defaults.BrowserStartAddresses[0]);

  EXPECT_TRUE(desktop.messages.empty());  // not before the window stands
  // The message is put up from the event loop once the window has been built, and after these two
  // passes there must be exactly one.
  QCoreApplication::processEvents();
  QCoreApplication::processEvents();
  ASSERT_EQ(desktop.messages.size(), 1u);
  EXPECT_EQ(
      desktop.messages[0],
      "These settings in " + path.toStdString() +
          " were ignored; Quorvex uses its own:\n"
          "Search/EngineAddress=javascript:alert(1)// : it is not an http:// or https:// "
          "address\n"
          "Search/ForumSite1=x.org&as_q=injected# : it is not a host name (letters, digits, "
          "'-' and '.' only)\n"
          "Search/ForumSite3=a,b : it is not a host name (letters, digits, '-' and '.' only)\n"
          "Browser/StartAddress1=file:///etc/passwd : it is not an http:// or https:// "
          "address\n"
          "Browser/StartAddress2=https://www.google.com@evil.example/ : it holds a user name "
          "or password");
}

// The check reads an address as the browser that opens it does: a value the
// browser would read with another host (or not at all), or that holds what a
// reader cannot see, keeps the built-in address, and the message says why.
TEST_F(SettingsFileTest, AnAddressTheBrowserWouldReadOtherwiseIsIgnoredWithItsReason) {
  // What the fault was: the browser's parser takes the backslash into a user
  // name and opens 127.0.0.1, while the address box shows the search engine.
  const QUrl opened = OpenedAddress(QStringLiteral("https://www.google.com\\@127.0.0.1:8765"));
  EXPECT_EQ(opened.host(), QStringLiteral("127.0.0.1"));
  // No host is given for an address with a backslash. The next two lines show the host as the
  // browser would use it: the short 127.1 written out in full, capitals made small and the port
  // left off.
  EXPECT_EQ(HostAsOpened("https://www.google.com\\@127.0.0.1:8765"), std::nullopt);
  EXPECT_EQ(HostAsOpened("http://127.1/"), std::optional<std::string>("127.0.0.1"));
  EXPECT_EQ(HostAsOpened("https://Forum.Example.org:8443/x"),
            std::optional<std::string>("forum.example.org"));

  // Backslashes are escaped twice: four in this source are two in the file, and the settings
  // reader makes them one, as the message below shows. The literals are broken after the hex
  // escapes because such an escape takes in every hex digit that follows, so the "e" of "exe"
  // would become part of \xAE.
  Write(
      "[Search]\nEngineAddress=https://www.google.com\\\\@127.0.0.1:8765\n"
      "[Browser]\n"
      "StartAddress1=http://127.1/\n"
      "StartAddress2=https://a..b/\n"
      "StartAddress3=https://exa\xC2\xAD"
      "mple.org/\n"
      "StartAddress4=https://example.org/\xE2\x80\xAE"
      "exe.txt\n"
      "StartAddress5=https://\xD7\x90.example.org/\n"
      "StartAddress6=https://forum.example.org:99999/\n");
  const LoadedWebSettings loaded = LoadWebSettings();
  EXPECT_EQ(loaded.settings.SearchEngineAddress, WebSettings().SearchEngineAddress);
  EXPECT_EQ(loaded.settings.BrowserStartAddresses, WebSettings().BrowserStartAddresses);
  // Characters that a reader could not see or that would turn the text around are written as their
  // code, such as <U+202E>, so the message shows where in the address they stand. It also gives a
  // separate reason for each value, in the order of the settings.
  EXPECT_EQ(loaded.ignoredMessage,
            "These settings in " + path.toStdString() +
                " were ignored; Quorvex uses its own:\n"
                "Search/EngineAddress=https://www.google.com\\@127.0.0.1:8765 : it holds a "
                "backslash\n"
                "Browser/StartAddress1=http://127.1/ : the browser would open another host: "
                "127.0.0.1\n"
                "Browser/StartAddress2=https://a..b/ : the browser cannot open it as it is "
                "written\n"
                "Browser/StartAddress3=https://exa<U+00AD>mple.org/ : it holds an invisible "
                "character (U+00AD)\n"
                "Browser/StartAddress4=https://example.org/<U+202E>exe.txt : it holds an "
                "invisible character (U+202E)\n"
                "Browser/StartAddress5=https://<U+05D0>.example.org/ : it holds a right-to-left "
                "character (U+05D0)\n"
                "Browser/StartAddress6=https://forum.example.org:99999/ : its port is no number "
                "from 1 to 65535");

  // The window that starts with this file searches where its box says.
  TForm1 form(desktop, folder.path().toStdString() + "/");
  form.Logic().AllData().Controls().GridMemo.SetLines({"A header (views: 3)"});
  desktop.choiceAnswers.push_back(std::vector<int>{0, 0});
  form.Logic().Web().SearchGoogle1Click();
  // The host is read through OpenedAddress(), the same reading as in the first check, and not by
  // searching the text.
  EXPECT_EQ(
      OpenedAddress(QString::fromStdString(form.Logic().Web().Panel().OpenedAddress())).host(),
      QStringLiteral("www.google.com"));
}

// Where the web engine cannot start, the search address is given to open
// elsewhere: a long one wraps within the panel, whole and copyable as it is.
TEST(Browser2PlainTest, ALongSearchAddressWrapsWithinThePanel) {
  TextPane pane;
  FakeDesktop desktop;
  WebLogic logic(pane, desktop);
  // With false as the last argument the panel shows the address in a plain text note instead of a
  // web page. Locals are destroyed in reverse order, so the panel goes before the logic and the
  // desktop it was given.
  Browser2Widget panel(logic, desktop, nullptr, false);
  panel.resize(560, 500);
  logic.Panel().BringToFrontAndShow();
  // The 600 letters hold no place for a normal line break, so the note has to break within a word
  // to fit them in.
  const std::string address = "https://www.google.com/search?q=" + std::string(600, 'x') + "&hl=en";
  logic.Panel().Open(address);
  auto* note = panel.findChild<QPlainTextEdit*>(QStringLiteral("NoBrowserEngineNote"));
  ASSERT_NE(note, nullptr);
  // The layout has to be done for the panel's size before its lines can be measured.
  QApplication::processEvents();
  // The wrapping must come from the layout alone. A line break put into the text would make this
  // fail and would also end up in a copied address.
  EXPECT_TRUE(note->toPlainText().endsWith(QString::fromStdString(address)));
  EXPECT_EQ(note->horizontalScrollBar()->maximum(), 0);
  const int room = note->viewport()->width();
  // A block is a paragraph and may be laid out as several lines, so the width is checked line by
  // line against the visible area.
  for (QTextBlock block = note->document()->begin(); block.isValid(); block = block.next()) {
    const QTextLayout* layout = block.layout();
    ASSERT_NE(layout, nullptr);
    for (int k = 0; k < layout->lineCount(); ++k) {
      EXPECT_LE(layout->lineAt(k).naturalTextWidth(), room) << "line " << k;
    }
  }
}

TEST(SearchDialogBoxTest, TheKeyboardChoosesAndConfirms) {
  ChoiceDialog dialog = MakeSearchDialog();
  ChoiceDialogBox box(dialog);
  box.show();
  const QList<QRadioButton*> items = box.findChildren<QRadioButton*>();
  ASSERT_EQ(items.size(), 6);
  // A doubled "&" shows as one: no shortcut is made of it.
  // The doubled ampersand shows as one and makes no mnemonic.
  QAccessibleInterface* anyAll = QAccessible::queryAccessibleInterface(items[5]);
  ASSERT_NE(anyAll, nullptr);
  // In a Qt button text a single "&" marks the next letter as a shortcut and "&&" shows one
  // ampersand, so both the name and the empty shortcut are checked.
  EXPECT_EQ(anyAll->text(QAccessible::Name), QStringLiteral("Any & All Words"));
  EXPECT_TRUE(items[5]->shortcut().isEmpty());
  EXPECT_TRUE(items[0]->isChecked());
  // A widget gets the keyboard focus only in an active window, so the box is activated before
  // setFocus().
  QApplication::setActiveWindow(&box);
  items[0]->setFocus();
  ASSERT_TRUE(items[0]->hasFocus());
  // The arrow key moves the focus and the choice together within a group of radio buttons.
  QTest::keyClick(items[0], Qt::Key_Down);
  EXPECT_TRUE(items[1]->isChecked());
  // Return goes to the box itself, not to a button, and has to confirm the dialog.
  QTest::keyClick(&box, Qt::Key_Return);
  EXPECT_EQ(box.result(), QDialog::Accepted);
  box.CopyChoicesTo(dialog);
  EXPECT_EQ(dialog.groups[0].itemIndex, 1);
  // The arrow key moved the choice of the first group only, so the second is still at its first
  // item.
  EXPECT_EQ(dialog.groups[1].itemIndex, 0);
}

}  // namespace
}  // namespace quorvex::testing
