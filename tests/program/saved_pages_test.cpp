// Saved HTML index pages, turned into text as the browser shows them, give
// Make List the same posts as the same pages pasted as text.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "page_generator.h"
#include "support/logic_fixture.h"
#include "web/html_text.h"

namespace quorvex {
namespace {

struct Generated {
  std::size_t posts;
  std::size_t posters;
  std::uint32_t seed;
};

// The post list's lines after Make List on `pages`.
std::vector<std::string> PostListOf(const std::string& pages) {
  PageEditor editor;
  testing::FakeDesktop desktop;
  Program logic(editor, desktop, "/nonexistent-program-dir/");
  logic.FormCreate();
  editor.SetText(pages);
  EXPECT_TRUE(logic.MakeListButtonClick());
  return logic.Controls().PostList.Lines();
}

// The pages' text, one after the other, as `quorvex text` prints them.
std::string PagesText(const std::vector<std::string>& pages) {
  std::string text;
  for (const std::string& page : pages) text += SavedPageText(page) + "\n";
  return text;
}

// The lines of `text` that hold `what`, blanks at their ends taken off.
std::vector<std::string> LinesWith(const std::string& text, const std::string& what) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    if (line.find(what) == std::string::npos) continue;
    line.erase(0, line.find_first_not_of(' '));
    lines.push_back(line);
  }
  return lines;
}

const Generated kGenerated[] = {
    {1, 1, 42},     // one post on one page
    {160, 20, 1},   // exactly one page
    {161, 20, 2},   // one post on the second page
    {1000, 60, 7},  // seven pages, many replies deep
    {5000, 5000, 42},
};

TEST(SavedPages, GiveTheSamePostListAsTheirText) {
  for (const Generated& g : kGenerated) {
    SCOPED_TRACE(std::to_string(g.posts) + " posts");
    const std::string text = bench::GeneratePages(g.posts, g.posters, g.seed);
    const std::vector<std::string> html =
        bench::GeneratePagesHtml(g.posts, g.posters, g.seed, "page");
    ASSERT_EQ(html.size(), (g.posts + 159) / 160);
    const std::vector<std::string> fromText = PostListOf(text);
    EXPECT_FALSE(fromText.empty());
    EXPECT_EQ(PostListOf(PagesText(html)), fromText);
  }
}

// Through "(1. Or Load)": the saved pages chosen at once, in their order.
TEST(SavedPages, LoadedAtOnceGiveTheSamePostListAsTheirText) {
  const Generated g{1000, 60, 7};
  const std::vector<std::string> html =
      bench::GeneratePagesHtml(g.posts, g.posters, g.seed, "page");
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / "quorvex-saved-pages";
  std::filesystem::create_directories(folder);
  std::vector<std::string> files;
  for (std::size_t i = 0; i < html.size(); ++i) {
    files.push_back((folder / ("page" + std::to_string(i + 1) + ".html")).string());
    std::ofstream(files.back(), std::ios::binary) << html[i];
  }
  PageEditor editor;
  testing::FakeDesktop desktop;
  Program logic(editor, desktop, "/nonexistent-program-dir/");
  logic.FormCreate();
  desktop.openPagesAnswers.push_back(files);
  logic.MainWindow().LoadListButtonClick();
  EXPECT_TRUE(desktop.messages.empty());
  ASSERT_TRUE(logic.MakeListButtonClick());
  EXPECT_EQ(logic.Controls().PostList.Lines(),
            PostListOf(bench::GeneratePages(g.posts, g.posters, g.seed)));
  std::filesystem::remove_all(folder);
}

TEST(SavedPages, ShowEveryHeaderAndNameLineOfTheTextInItsOrder) {
  const std::string text = bench::GeneratePages(1000, 60, 7);
  const std::string shown = PagesText(bench::GeneratePagesHtml(1000, 60, 7, "page"));
  EXPECT_EQ(LinesWith(shown, "(views: "), LinesWith(text, "(views: "));
  EXPECT_EQ(LinesWith(shown, "/2004 "), LinesWith(text, "/2004 "));
}

TEST(SavedPages, LinkEachPageToTheNextButTheLast) {
  const std::vector<std::string> html = bench::GeneratePagesHtml(1000, 60, 7, "forum-");
  ASSERT_EQ(html.size(), 7u);
  for (std::size_t i = 0; i < html.size(); ++i) {
    SCOPED_TRACE("page " + std::to_string(i + 1));
    const std::optional<std::string> next = NextPageLink(html[i], {"Next", "Page"});
    if (i + 1 < html.size()) {
      EXPECT_EQ(next, "forum-" + std::to_string(i + 2) + ".html");
    } else {
      EXPECT_EQ(next, std::nullopt);
    }
    EXPECT_NE(HtmlPageText(html[i]).find("Page " + std::to_string(i + 1) + " of 7"),
              std::string::npos);
  }
}

// How many lists are open at each list item of the pages, in order.
std::vector<std::size_t> ListDepths(const std::vector<std::string>& pages) {
  std::vector<std::size_t> depths;
  for (const std::string& page : pages) {
    std::size_t open = 0;
    for (std::size_t at = page.find('<'); at != std::string::npos; at = page.find('<', at + 1)) {
      if (page.compare(at, 4, "<ul>") == 0) ++open;
      if (page.compare(at, 5, "</ul>") == 0) --open;
      if (page.compare(at, 4, "<li>") == 0) depths.push_back(open);
    }
    EXPECT_EQ(open, 0u);
  }
  return depths;
}

TEST(SavedPages, NestEachReplyInItsParentsListItem) {
  const std::string text = bench::GeneratePages(1000, 60, 7);
  std::vector<std::size_t> indents;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    if (line.find("(views: ") != std::string::npos) {
      indents.push_back(line.find_first_not_of(' ') / 4 + 1);
    }
  }
  EXPECT_EQ(ListDepths(bench::GeneratePagesHtml(1000, 60, 7, "page")), indents);
  EXPECT_NE(std::count(indents.begin(), indents.end(), 5u), 0);
}

TEST(SavedPages, WriteTheirLinksAndNavigationWithEntities) {
  // The navigation line holds an ampersand; the link prefix is written as an
  // attribute value.
  const std::vector<std::string> html = bench::GeneratePagesHtml(200, 5, 1, "a&b\"");
  ASSERT_EQ(html.size(), 2u);
  EXPECT_NE(html[0].find("FAQ &amp; Rules"), std::string::npos);
  EXPECT_NE(HtmlPageText(html[0]).find("FAQ & Rules"), std::string::npos);
  EXPECT_EQ(NextPageLink(html[0], {"Next"}), "a&b\"2.html");
}

TEST(SavedPages, NoPostsNoPages) {
  EXPECT_TRUE(bench::GeneratePagesHtml(0, 10, 1, "page").empty());
  EXPECT_EQ(bench::GeneratePages(0, 10, 1), "");
}

}  // namespace
}  // namespace quorvex
