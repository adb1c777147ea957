// The text of saved HTML pages against the browser engine's own: each page
// loaded from its file into a real QWebEngineView (default settings, scripts
// on, as a user's browser has them), its toPlainText in UTF-8 against
// HtmlPageText of the same file, byte for byte.
#include <gtest/gtest.h>

#include <QFile>
#include <QSignalSpy>
#include <QString>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <memory>
#include <string>

#include "core/text_file.h"
#include "support/html_text_cases.h"
#include "web/html_text.h"

namespace quorvex::testing {
namespace {

// Generous: the first page also starts the browser engine.
constexpr int kLoadTimeoutMs = 60000;

class HtmlTextEngineTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { view_ = std::make_unique<QWebEngineView>(); }
  static void TearDownTestSuite() { view_.reset(); }

  // The engine's text of the page in `path`, or nothing if it did not load.
  static std::optional<std::string> EngineText(const std::string& path) {
    QSignalSpy loaded(view_.get(), &QWebEngineView::loadFinished);
    view_->load(QUrl::fromLocalFile(QString::fromStdString(path)));
    if (!loaded.wait(kLoadTimeoutMs) || !loaded.takeFirst().at(0).toBool()) return std::nullopt;
    QString text;
    bool given = false;
    QEventLoop loop;
    view_->page()->toPlainText([&](const QString& rendered) {
      text = rendered;
      given = true;
      loop.quit();
    });
    QTimer::singleShot(kLoadTimeoutMs, &loop, &QEventLoop::quit);
    if (!given) loop.exec();
    if (!given) return std::nullopt;
    return text.toUtf8().toStdString();
  }

  // HtmlPageText of the file as `quorvex text` reads it.
  static std::string OurText(const std::string& path) {
    const ReadResult page = ReadTextFile(path);
    EXPECT_TRUE(page) << path;
    return page ? HtmlPageText(page->View()) : std::string();
  }

  static std::unique_ptr<QWebEngineView> view_;
};

std::unique_ptr<QWebEngineView> HtmlTextEngineTest::view_;

TEST_F(HtmlTextEngineTest, SavedIndexPagesGiveTheEnginesText) {
  const std::string data = QUORVEX_TEST_DATA_DIR;
  for (const char* name :
       {"html/sample-page1.html", "html/sample-page2.html", "html/generated/page1.html",
        "html/generated/page2.html", "html/generated/page3.html"}) {
    SCOPED_TRACE(name);
    const std::string path = data + "/" + name;
    const std::optional<std::string> engine = EngineText(path);
    ASSERT_TRUE(engine.has_value());
    EXPECT_NE(engine->find("(views: "), std::string::npos);
    EXPECT_EQ(OurText(path), *engine);
  }
}

// The markup table of the unit tests is what the engine gives: so that
// HtmlPageText, which passes those tests, gives it too.
TEST_F(HtmlTextEngineTest, EveryRowOfTheMarkupTableIsTheEnginesText) {
  const QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  int number = 0;
  for (const TextCase& row : HtmlTextCases()) {
    SCOPED_TRACE(row.what);
    const std::string path =
        folder.filePath(QStringLiteral("case%1.html").arg(++number)).toStdString();
    QFile file(QString::fromStdString(path));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    const std::string page = HtmlCasePage(row.body);
    file.write(page.data(), static_cast<qint64>(page.size()));
    file.close();
    const std::optional<std::string> engine = EngineText(path);
    ASSERT_TRUE(engine.has_value());
    EXPECT_EQ(*engine, row.text);
    EXPECT_EQ(HtmlPageText(page), *engine);
  }
}

}  // namespace
}  // namespace quorvex::testing
