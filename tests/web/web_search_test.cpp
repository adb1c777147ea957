/*
 * Checks the search addresses made from a header line for each site and search type. The table
 * test sends every line through the pane, the dialog and the panel, and compares the address
 * opened with one spelled out by the three builders here; the last two tests call the underlying
 * functions directly. On the way a line loses its view marker and outer blanks, its spaces become
 * pluses, and other special characters become percent codes.
 */
#include "web/web_search.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/logic_fixture.h"

namespace quorvex {
namespace {

// Has no slash at the end, because the builders add a path that begins with one.
const std::string kEngine = "https://www.google.com";
// Indexed by the dialog's site choice, 0 to 2; choice 3 is the whole web and has no domain.
const std::vector<std::string> kDomains = {"rumormillnews.com", "surfingtheapocalypse.net",
                                           "bringemon.com"};

// The three address forms, written out as the search engine expects them.
std::string ExactPhraseAddress(const std::string& value, const std::string& domain) {
  // The text goes into as_epq and as_q stays empty; AnyWordsAddress has it the other way round.
  return kEngine +
         "/search?as_q=&num=1000&hl=en&ie=UTF-8&oe=UTF-8&btnG=Google+Search&as_epq=" + value +
         "&as_oq=&as_eq=&lr=&as_ft=i&as_filetype=&as_qdr=all&as_occt=any&as_dt=i&as_sitesearch=" +
         domain + "&safe=images";
}
std::string AnyWordsAddress(const std::string& value, const std::string& domain) {
  return kEngine + "/search?as_q=" + value +
         "&num=1000&hl=en&ie=UTF-8&oe=UTF-8&btnG=Google+Search&as_epq=&as_oq=&as_eq=&lr=&as_ft="
         "i&as_filetype=&as_qdr=all&as_occt=any&as_dt=i&as_sitesearch=" +
         domain + "&safe=images";
}
std::string WholeWebAddress(const std::string& value) {
  // The value comes in already encoded. The %22 on each side is a double quote, so an empty value
  // still gives q=%22%22.
  return kEngine + "/search?hl=en&ie=UTF-8&oe=UTF-8&q=%22" + value + "%22";
}

// A header line in the all-data pane searched through "Search Google", as the user does it.
class SearchAddressTest : public testing::LogicTest {
 protected:
  std::string Search(const std::string& line, int site, int type) {
    TextPane& pane = logic.AllData().Controls().GridMemo;
    pane.SetLines({"Posts by someone", "", line});
    pane.SetCaret({2, 0});
    // Queued before the click, since the click opens the dialog that takes this answer.
    desktop.choiceAnswers.push_back(std::vector<int>{site, type});
    logic.Web().SearchGoogle1Click();
    return logic.Web().Panel().OpenedAddress();
  }
};

// As a space becomes a plus, a real plus must be written %2B: 1+1=2 gives 1%2B1%3D2. Characters
// beyond ASCII are encoded byte by byte, so the two bytes C3 AB give %C3%AB. A tab is trimmed at
// the ends but becomes %09 inside the line.
TEST_F(SearchAddressTest, EveryLineGivesItsValueOnEverySiteInEitherWay) {
  const struct {
    const char* what;
    std::string line;
    std::string value;
  } cases[] = {
      {"the view marker goes", "Big news today  (views: 123)", "Big+news+today"},
      {"each space a plus", "two  spaces   three", "two++spaces+++three"},
      {"blanks around go", "   padded\t ", "padded"},
      {"an empty line", "", ""},
      {"only a view marker", "(views: 9)", ""},
      {"an ampersand", "Tom & Jerry", "Tom+%26+Jerry"},
      {"a plus and an equals sign", "1+1=2", "1%2B1%3D2"},
      {"double quotes", "He said \"hi\"", "He+said+%22hi%22"},
      {"a number sign", "Post #5", "Post+%235"},
      {"a percent sign", "100% sure", "100%25+sure"},
      {"non-ASCII letters as UTF-8 bytes", "Zo\xC3\xAB na\xC3\xAFve", "Zo%C3%AB+na%C3%AFve"},
      {"the four kept marks and a slash", "a-b_c.d*e/f", "a-b_c.d*e%2Ff"},
      {"a question mark and a tab inside", "why?\tnow", "why%3F%09now"},
  };
  // All rows share one fixture; Search sets the pane, caret and answer anew each time, so no row
  // depends on the one before.
  for (const auto& c : cases) {
    for (int site = 0; site < 3; ++site) {
      EXPECT_EQ(Search(c.line, site, 0),
                ExactPhraseAddress(c.value, kDomains[static_cast<std::size_t>(site)]))
          << c.what;
      EXPECT_EQ(Search(c.line, site, 1),
                AnyWordsAddress(c.value, kDomains[static_cast<std::size_t>(site)]))
          << c.what;
    }
    // The whole web ignores the type and always asks for the exact phrase.
    EXPECT_EQ(Search(c.line, 3, 0), WholeWebAddress(c.value)) << c.what;
    EXPECT_EQ(Search(c.line, 3, 1), WholeWebAddress(c.value)) << c.what;
  }
}

TEST(ReplaceSpacesWithPlusesTest, TrimsThenTurnsEverySpaceIntoAPlus) {
  // The outer spaces go first, then each remaining one is replaced; the double space gives two
  // pluses because runs aren't merged.
  EXPECT_EQ(ReplaceSpacesWithPluses("  a b  c "), "a+b++c");
  EXPECT_EQ(ReplaceSpacesWithPluses("   "), "");
}

TEST(SearchAddressTest2, TheSettingsGiveTheEngineAndTheDomain) {
  WebSettings settings;
  // Values unlike the constants above show that the address is built from the settings: the engine
  // is used as given, http included, and site 1 reads entry 1 of ForumSiteDomain.
  settings.SearchEngineAddress = "http://search.example";
  settings.ForumSiteDomain[1] = "forum.example.org";
  EXPECT_EQ(SearchAddress(settings, 1, SearchType::AnyAndAllWords, "x y"),
            "http://search.example/search?as_q=x+y&num=1000&hl=en&ie=UTF-8&oe=UTF-8&btnG=Google+"
            "Search&as_epq=&as_oq=&as_eq=&lr=&as_ft=i&as_filetype=&as_qdr=all&as_occt=any&as_dt="
            "i&as_sitesearch=forum.example.org&safe=images");
}

}  // namespace
}  // namespace quorvex
