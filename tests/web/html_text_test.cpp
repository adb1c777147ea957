#include "web/html_text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "core/utf8.h"
#include "support/html_text_cases.h"
#include "web/parser_input.h"

namespace quorvex {
namespace {

std::string Repeat(const std::string& piece, std::size_t times) {
  std::string text;
  text.reserve(piece.size() * times);
  for (std::size_t i = 0; i < times; ++i) text += piece;
  return text;
}

// A row's description as a test name: its letters and digits, blanks as '_'.
std::string TestName(const std::string& what) {
  std::string name;
  for (const char c : what) {
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) name += c;
    if (c == ' ') name += '_';
  }
  return name;
}

using testing::HtmlCasePage;
using testing::TextCase;

// A whole page around `body`, as a saved page stands.
std::string Page(const std::string& body) {
  return HtmlCasePage(body);
}

class HtmlPageTextCases : public ::testing::TestWithParam<TextCase> {};

TEST_P(HtmlPageTextCases, GivesWhatTheBrowserEngineGives) {
  EXPECT_EQ(HtmlPageText(Page(GetParam().body)), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Markup, HtmlPageTextCases, ::testing::ValuesIn(testing::HtmlTextCases()),
                         [](const ::testing::TestParamInfo<TextCase>& row) {
                           return TestName(row.param.what);
                         });

TEST(HtmlPageText, ShowsNothingOfTheHead) {
  EXPECT_EQ(HtmlPageText("<!DOCTYPE html><html><head><title>T</title><script>s</script>"
                         "<noscript>n</noscript></head><body>x</body></html>"),
            "x");
}

TEST(HtmlPageText, ReadsPagesWithoutDoctypeOrBodyAsBrowsersDo) {
  // Without a doctype a table may stand in a paragraph (quirks mode).
  EXPECT_EQ(HtmlPageText("<html><body><p>a<table><tr><td>b</td></tr></table>c</body></html>"),
            "a\nb\nc");
  EXPECT_EQ(HtmlPageText("just text"), "just text");
  EXPECT_EQ(HtmlPageText("<!DOCTYPE html><html><body>x</body></html>tail"), "xtail");
  EXPECT_EQ(HtmlPageText("x<plaintext>  <b>a</b>\n z"), "x\n  <b>a</b>\n z");
}

TEST(HtmlPageText, GivesNothingForAnEmptyPage) {
  EXPECT_EQ(HtmlPageText(""), "");
  EXPECT_EQ(HtmlPageText(Page("")), "");
}

// A start tag whose attribute or name never ends, a comment or script never
// closed: the rest of the page is no markup to show.
TEST(HtmlPageText, EndsAtWhatThePageLeavesOpen) {
  const struct {
    const char* what;
    std::string html;
    std::string text;
  } cases[] = {
      {"elements left open", "<div><b><i>text", "text"},
      {"an attribute value without its quote", "a<a href='x>b</a>", "a"},
      {"a tag cut off", "a<div", "a"},
      {"a comment left open", "a<!-- b", "a"},
      {"a script left open", "a<script>b", "a"},
      {"a cell left open", "<table><tr><td>a", "a"},
      {"an option left open", "<select><option>a", "a"},
      {"a lone less-than sign", "a < b <", "a < b <"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(HtmlPageText(c.html), c.text);
  }
}

TEST(HtmlPageText, GivesValidTextForAnyBytes) {
  std::string bytes;
  for (int round = 0; round < 64; ++round) {
    for (int b = 0; b < 256; ++b) bytes += static_cast<char>((b * 37 + round * 11) & 0xFF);
  }
  // The piece holds a NUL byte: its length is the array's, not found by a search.
  constexpr char kPiece[] = "<\xff\xfe<!\x00--<a href=\xc3>";
  bytes += Repeat(std::string(kPiece, sizeof kPiece - 1), 50);
  const std::string text = HtmlPageText(bytes);
  EXPECT_TRUE(IsValidUtf8(text));
  EXPECT_FALSE(text.empty());
}

// Pages nested far deeper than any real one: the text is all there, the
// parse neither overflows the stack nor takes minutes.
TEST(HtmlPageText, KeepsTheTextOfPagesNestedAHundredThousandDeep) {
  constexpr std::size_t kDeep = 100000;
  const struct {
    const char* what;
    std::string open;
  } cases[] = {
      {"divisions", "<div>"},
      {"spans", "<span>"},
      {"lists", "<ul><li>"},
      {"definition lists", "<dl><dd>"},
      {"tables", "<table><tr><td>"},
      {"bold around blocks closed too early", "<b><div></b>"},
      {"links around blocks closed too early", "<a href=x><div></a>"},
      {"bold left open in blocks", "<div><b></div>x"},
      {"fonts of ever other sizes", "<font size=1><font size=2><font size=3><font size=4>"},
      {"buttons", "<button><p>"},
      {"MathML rows", "<math><mrow>"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string text = HtmlPageText(Repeat(c.open, kDeep) + "deepest");
    EXPECT_TRUE(text.ends_with("deepest")) << text.substr(0, 40);
  }
}

TEST(HtmlPageText, KeepsEveryTextOfAPageNestedTooDeep) {
  std::string html;
  constexpr int kDeep = 2000;
  for (int i = 0; i < kDeep; ++i) html += "<div>" + std::to_string(i) + " ";
  const std::string text = HtmlPageText(html);
  // Every number once, in order, each a word of its own (past the depth the
  // engine nests to, the divisions no longer break the line).
  std::istringstream words(text);
  std::vector<std::string> found;
  for (std::string word; words >> word;) found.push_back(word);
  ASSERT_EQ(found.size(), static_cast<std::size_t>(kDeep));
  for (int i = 0; i < kDeep; ++i) ASSERT_EQ(found[static_cast<std::size_t>(i)], std::to_string(i));
}

// Pages of every shape, each of a tag or a piece written thousands of times
// (what took the parser minutes), give their text exactly.
TEST(HtmlPageText, GivesTheTextOfPagesOfEveryShape) {
  using testing::ManyAttributes;
  const struct {
    const char* what;
    std::string html;
    std::string text;
  } cases[] = {
      {"one tag of many attributes", "<p>x</p><b" + ManyAttributes(20000) + ">y</b>", "x\n\ny"},
      {"one tag of many attributes and values",
       "<div" + ManyAttributes(20000, "v") + " hidden>y</div>z", "z"},
      {"one tag of an attribute written many times", "<div" + Repeat(" a=1", 20000) + ">y</div>",
       "y"},
      {"a tag of many attributes cut off by the page's end",
       "x<div" + ManyAttributes(20000), "x"},
      {"an end tag of many attributes", "<i>x</i" + ManyAttributes(20000) + ">y", "xy"},
      {"many tags of many attributes", Repeat("<i" + ManyAttributes(50, "v") + ">w</i>", 2000),
       Repeat("w", 2000)},
      {"many formatting elements of many attributes left open",
       Repeat("<b" + ManyAttributes(20) + " n=" + "1" + ">", 3) +
           Repeat("<p><font" + ManyAttributes(20, "v") + ">w</p>", 2000),
       Repeat("w\n\n", 1999) + "w"},
      {"further body tags of many attributes",
       "x" + Repeat("<body" + ManyAttributes(40) + ">", 2000), "x"},
      {"formatting elements left open by the hundred",
       "<p>" + Repeat("<i x=1><b x=2>", 300) + "x</p>" + Repeat("<p>y", 2000),
       "x" + Repeat("\n\ny", 2000)},
      {"links left open by the thousand", Repeat("<p><a href=x class=c>y", 5000),
       "y" + Repeat("\n\ny", 4999)},
      {"a long attribute value", "<div title=\"" + Repeat("v", 1000000) + "\">y</div>", "y"},
      {"many comments", Repeat("<!-- c -->x", 50000), Repeat("x", 50000)},
      {"a comment of many dashes", "a<!--" + Repeat("-", 100000) + "b", "a"},
      {"a long text", Repeat("word ", 100000), Repeat("word ", 99999) + "word"},
      {"a long run of entities", Repeat("&amp;&nbsp;", 50000), Repeat("&\xC2\xA0", 50000)},
      {"many cells, hidden ones after them",
       "<table><tr>" + Repeat("<td>c</td>", 2000) + Repeat("<td hidden>h</td>", 2000) +
           "</tr></table>",
       Repeat("c\t", 1999) + "c"},
      {"many rows, hidden ones after them",
       "<table>" + Repeat("<tr><td>r</td></tr>", 2000) + Repeat("<tr hidden><td>h</td></tr>", 2000) +
           "</table>",
       Repeat("r\n", 1999) + "r"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(HtmlPageText(c.html), c.text);
  }
}

// The parser is given tags it reads in linear time, with every attribute the
// page's text depends on.
TEST(ParserInput, WritesTagsOfManyAttributesAnew) {
  using testing::ManyAttributes;
  const std::string many = ManyAttributes(40);
  const std::string set = ManyAttributes(9);
  const struct {
    const char* what;
    std::string html;
    std::string given;
  } cases[] = {
      {"an attribute written again without a value", "<div a a hidden>", "<div a hidden>"},
      {"an attribute written again, names in any case", "<div A=1 B a=2 b>", "<div A=1 B>"},
      {"only what the text depends on of many attributes",
       "<div" + many + " hidden><input" + many + " type=hidden value=v><a" + many +
           " href='x'>",
       "<div hidden><input type=hidden><a href='x'>"},
      {"what the parser builds by",
       "<font" + many + " color=red face=f size=2 x><annotation-xml" + many +
           " encoding=text/html><isindex" + many + " prompt=\"P\" action=a>",
       "<font data-quorvex-set=0 color=red face=f size=2><annotation-xml encoding=text/html>"
       "<isindex prompt=\"P\">"},
      {"the first of a name, however written",
       "<div" + many + " HIDDEN hidden=1 Type=text type=hidden>", "<div HIDDEN>"},
      {"what an element shows by",
       "<details" + many + " open><audio" + many + " controls><embed" + many +
           " src=s><iframe" + many + " srcdoc='<p>f</p>'>",
       "<details open><audio controls><embed src=s><iframe srcdoc='<p>f</p>'>"},
      {"a value left empty before the tag's end", "<input" + many + " type=>",
       "<input type=\"\">"},
      {"a self-closing tag", "<br" + many + " hidden/>", "<br hidden />"},
      {"an end tag", "</div" + many + ">", "</div>"},
      {"a tag cut off by the page's end", "x<div" + many, "x"},
      {"formatting elements of many attributes by their set's class",
       "<b" + set + " hidden></b><b" + set + " hidden></b><i" + set + "></i><font" + set +
           " size=2>",
       "<b data-quorvex-set=0 hidden></b><b data-quorvex-set=0 hidden></b>"
       "<i data-quorvex-set=1></i><font data-quorvex-set=2 size=2>"},
      {"sets alike as the parser reads their values",
       "<b" + set + " t=\"&amp;\"></b><b" + set + " t='&#38;'></b><b" + set + " t=&></b><b" +
           set + " t=\"&\" u>",
       "<b data-quorvex-set=0></b><b data-quorvex-set=0></b><b data-quorvex-set=0></b>"
       "<b data-quorvex-set=1>"},
      {"a set's attribute written on the page", "<b data-quorvex-set=0>",
       "<b data-quorvex-set=0>"},
      {"further html and body start tags, once they bring many attributes",
       "<html><body><body" + ManyAttributes(30) + "><html" + ManyAttributes(30) +
           "><body w x y z hidden>",
       "<html><body><body" + ManyAttributes(30) + "><html" + ManyAttributes(30) +
           "><body hidden>"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(ParserInput(c.html, kMostNesting), c.given);
  }
}

TEST(ParserInput, HoldsTheFormattingElementsLeftOpenToTheirWeight) {
  // Nine elements of no attributes weigh nine; an element and its attribute two.
  EXPECT_EQ(ParserInput("<p><i><u><s><em><strong><small><big><tt><code><strike>x", kMostNesting),
            "<p><i><u><s><em><strong><small><big><tt><code>x");
  EXPECT_EQ(ParserInput("<p><i x=1><u x=2><s x=3><em x=4><strong x=5>x", kMostNesting),
            "<p><i x=1><u x=2><s x=3><em x=4>x");
  // Alike elements: the fourth takes the place of the first.
  EXPECT_FALSE(ParserInput(Repeat("<p><font size=2>x</p>", 100), kMostNesting).has_value());
  // Ended elements weigh no more.
  EXPECT_FALSE(ParserInput(Repeat("<i x=1><u x=2><s x=3>x</s></u></i>", 100), kMostNesting));
  // A link is kept, with its address alone.
  EXPECT_EQ(ParserInput("<p><i><u><s><em><strong><small><big><tt><code>"
                        "<a class=c href=p2.html title=t>Next",
                        kMostNesting),
            "<p><i><u><s><em><strong><small><big><tt><code><a href=p2.html>Next");
}

// Real pages, however sloppy, are never changed: the guard against deep
// nesting counts only what the parser really keeps open.
TEST(ParserInput, LeavesRealPagesAsTheyAre) {
  const struct {
    const char* what;
    std::string html;
  } cases[] = {
      {"list items never closed", "<ul>" + Repeat("<li>item <b>bold</b>", 5000) + "</ul>"},
      {"links never closed", Repeat("<a href=x>link ", 5000)},
      {"list items with links never closed", "<ul>" + Repeat("<li><a href=x>a", 5000)},
      {"fonts left open at a paragraph's end", Repeat("<p><font size=2>text</p>", 5000)},
      {"bold left open in blocks", Repeat("<div><b>x</div>", 5000)},
      {"paragraphs never closed", Repeat("<p>para", 5000)},
      {"table cells and rows never closed",
       "<table>" + Repeat("<tr><td>a<td>b", 5000) + "</table>"},
      {"options never closed", "<select>" + Repeat("<option>o", 5000) + "</select>"},
      {"forms around table rows", "<table>" + Repeat("<form><tr><td>a</td></tr></form>", 5000)},
      {"unknown elements", Repeat("<o:p></o:p><foo-bar>x</foo-bar>", 5000)},
      {"SVG drawings", "<svg>" + Repeat("<path d='M0 0'/><g><rect/></g>", 5000) + "</svg>"},
      {"definition lists never closed", "<dl>" + Repeat("<dt>t<dd>d", 5000) + "</dl>"},
      {"headings in headings", Repeat("<h1>a<h2>b", 5000)},
      {"markup in scripts and comments",
       Repeat("<script>if (a<b) document.write('<div>');</script><!-- <div> -->", 5000)},
      {"a thread 200 replies deep",
       Repeat("<ul><li><a href=x>Re: t</a> (views: 1)<br>n - 01/01/2004 10:00\n", 200)},
      {"fonts of a face and a size left open at a paragraph's end",
       Repeat("<p><font face=\"Verdana, Arial\" size=\"2\">text</p>", 5000)},
      {"links of many attributes",
       Repeat("<a href=\"p.html\" class=\"nav\" id=\"n1\" title=\"Next\" target=\"_blank\" "
              "rel=\"next\" onclick=\"return go(this)\" style=\"color: red\">Next</a>",
              5000)},
      {"an attribute written again with a value", Repeat("<td class=a class=b>x", 5000)},
      {"inputs of many attributes",
       Repeat("<input type=text name=q id=q class=c size=20 maxlength=80 value=\"\" "
              "placeholder=\"Search\" autocomplete=off spellcheck=false>",
              5000)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_FALSE(ParserInput(c.html, kMostNesting).has_value());
  }
}

TEST(ParserInput, TakesOutNoscriptWithAllItHolds) {
  // The engine runs scripts: what noscript holds is text it never shows, even
  // where the markup in it would have ended the head.
  EXPECT_EQ(ParserInput("<head><noscript><p>n</p></noscript></head>x<NOSCRIPT >y", 100),
            "<head></head>x");
  EXPECT_FALSE(ParserInput("<svg><noscript/></svg>", 100).has_value());
}

TEST(ParserInput, TakesOutOnlyTheStartTagsBeyondTheLimit) {
  const std::string html = Repeat("<div>", 6) + "x" + Repeat("</div>", 6) + "<br>";
  const std::optional<std::string> limited = ParserInput(html, 4);
  ASSERT_TRUE(limited.has_value());
  // The html element counts as one.
  EXPECT_EQ(*limited, Repeat("<div>", 3) + "x" + Repeat("</div>", 6) + "<br>");
}

struct LinkCase {
  const char* what;
  std::string body;
  std::vector<std::string> words;
  std::optional<std::string> href;
};

const LinkCase kLinkCases[] = {
    {"a relative address",
     "Page 1 of 3 [ <a href=\"page2.html\">Next Page &gt;</a> ]",
     {"Next", "Page"},
     "page2.html"},
    {"an entity in the address",
     "<a href=\"index.cgi?read=5&amp;page=2\">Next Page</a>",
     {"Next", "Page"},
     "index.cgi?read=5&page=2"},
    {"words in different elements of the link",
     "<a href=\"n\">Next <b>Page</b> &gt;</a>",
     {"Next", "Page", ">"},
     "n"},
    {"letter case is ignored", "<a href=\"n\">NEXT page</a>", {"Next", "Page"}, "n"},
    {"the address as written", "<a href=\" p 2.html \">Next Page</a>", {"next"}, " p 2.html "},
    {"words in two links",
     "<a href=\"x\">Next</a> <a href=\"y\">Page</a>",
     {"Next", "Page"},
     std::nullopt},
    {"no link", "Next Page", {"Next", "Page"}, std::nullopt},
    {"the first of two",
     "<a href=\"first\">Next Page</a><a href=\"second\">Next Page</a>",
     {"Next", "Page"},
     "first"},
    {"no words", "<a href=\"x\">Next Page</a>", {}, std::nullopt},
    {"an anchor without an address",
     "<a name=\"top\">Next Page</a><a href=\"y\">Next Page</a>",
     {"Next", "Page"},
     "y"},
    {"a hidden link",
     "<a hidden href=\"x\">Next Page</a><a href=\"y\">Next Page</a>",
     {"Next", "Page"},
     "y"},
    {"a link in a script",
     "<script>'<a href=\"x\">Next Page</a>'</script><a href=\"y\">Next Page</a>",
     {"Next", "Page"},
     "y"},
    {"a word only outside the link", "Next <a href=\"x\">Page</a>", {"Next", "Page"}, std::nullopt},
    {"a link of many attributes",
     "<a" + testing::ManyAttributes(100, "v") + " href=\"p2.html?a=1&amp;b=2\">Next Page</a>",
     {"Next", "Page"},
     "p2.html?a=1&b=2"},
    {"an address after an attribute written again without a value",
     "<a rel rel href=\"p2.html\">Next Page</a>",
     {"Next", "Page"},
     "p2.html"},
    {"a link left open inside many formatting elements",
     "<p>" + testing::Repeated("<b x=1><i x=2><u x=3>", 10) +
         "<a class=c id=i title=t href=\"p2.html\">Next</p><p>Page",
     {"Next"},
     "p2.html"},
};

class NextPageLinkCases : public ::testing::TestWithParam<LinkCase> {};

TEST_P(NextPageLinkCases, FindsTheFirstLinkShowingEveryWord) {
  EXPECT_EQ(NextPageLink(Page(GetParam().body), GetParam().words), GetParam().href);
}

INSTANTIATE_TEST_SUITE_P(Links, NextPageLinkCases, ::testing::ValuesIn(kLinkCases),
                         [](const ::testing::TestParamInfo<LinkCase>& row) {
                           return TestName(row.param.what);
                         });

TEST(NextPageLink, FindsNothingInHostileInput) {
  EXPECT_EQ(NextPageLink("", {"Next"}), std::nullopt);
  EXPECT_EQ(NextPageLink(Repeat("<div><a href=x>", 100000) + Repeat("</a></div>", 100000) +
                             "<a href=y>Next</a>",
                         {"Next"}),
            "y");
  EXPECT_EQ(NextPageLink(std::string("\0\xff<a href", 9), {"Next"}), std::nullopt);
}

// A copy hands no-break spaces over as plain spaces, and nothing else changes:
// "à" (C3 A0) ends in the same byte as a no-break space.
TEST(CopiedTextTest, NoBreakSpacesBecomePlainSpacesAndNothingElseChanges) {
  const struct {
    const char* text;
    const char* copied;
  } cases[] = {
      {"", ""},
      {"\xC2\xA0", " "},
      {"Page 1 of 12\xC2\xA0\xC2\xA0 [ Next Page > ]", "Page 1 of 12   [ Next Page > ]"},
      {"\xC2\xA0\xC2\xA0indented", "  indented"},
      {"voil\xC3\xA0 \xE2\x82\xA0 \xC2\xA9", "voil\xC3\xA0 \xE2\x82\xA0 \xC2\xA9"},
      {"line\nnext\xC2\xA0", "line\nnext "},
      {"a\xC2\xA0" "b\xC2\xA0\xC2" "c\xC2\xA0", "a b \xC2" "c "},
  };
  for (const auto& c : cases) EXPECT_EQ(CopiedText(c.text), c.copied) << c.text;
}

}  // namespace
}  // namespace quorvex

namespace quorvex {
namespace {

// Each line of `text` without its leading blanks.
std::string Unindented(const std::string& text) {
  std::string out;
  std::istringstream in(text);
  bool first = true;
  for (std::string line; std::getline(in, line);) {
    if (!first) out += '\n';
    first = false;
    out += line.substr(std::min(line.size(), line.find_first_not_of(' ')));
  }
  if (!text.empty() && text.back() == '\n') out += '\n';
  return out;
}

struct DepthCase {
  const char* what;
  std::string body;
  std::string text;  // what a paste of the page holds
};

// A reply's list item stands in the list item of the post it answers (or,
// in older pages, its list straight in its parent's list); its first line is
// indented four blanks a level, as a copy of the page gives it, and nothing
// else of the text changes.
const DepthCase kDepthCases[] = {
    {"replies in nested lists",
     "<p>Forum</p><ul><li><a href=1>A</a> (views: 1)<br>ann - 05/10/2004 21:56"
     "<ul><li><font><b>NEW:</b></font> <a href=2>Re: A</a> (views: 2)<br><b>bob</b> - <i>d</i>"
     "<ul><li>Re: A (views: 3)<br>cid - d</li></ul></li>"
     "<li>Re: A (views: 4)<br>dee - d</li></ul></li>"
     "<li>E (views: 5)<br>eve - d</li></ul><hr><p>Sunday</p>",
     "Forum\n\nA (views: 1)\nann - 05/10/2004 21:56\n    NEW: Re: A (views: 2)\nbob - d\n"
     "        Re: A (views: 3)\ncid - d\n    Re: A (views: 4)\ndee - d\nE (views: 5)\neve - d\n"
     "\nSunday"},
    {"lists written straight into lists",
     "<ul><li>A<br>a</li><ul><li>B<br>b</li><ul><li>C<br>c</li></ul></ul><li>D<br>d</li></ul>",
     "A\na\n    B\nb\n        C\nc\nD\nd"},
    {"numbered lists", "<ol><li>A<ol><li>B</li></ol></li><li>C</li></ol>", "A\n    B\nC"},
    {"definition lists", "<dl><dt>A<br>a<dd><dl><dt>B<br>b<dd><dl><dt>C</dl></dl><dt>D</dl>",
     "A\na\n    B\nb\n        C\nD"},
    {"quotes", "A<br>a<blockquote>B<br>b<blockquote>C<br>c</blockquote></blockquote>D",
     "A\na\n    B\nb\n        C\nc\nD"},
    {"a list in a quote", "<blockquote><ul><li>A<ul><li>B</li></ul></li></ul></blockquote>",
     "    A\n        B"},
    {"an item whose text a line break begins", "<ul><li>A<ul><li><br>B</li></ul></li></ul>",
     "A\n\n    B"},
    {"an item that shows nothing", "<ul><li>A<ul><li><img src=x></li></ul></li></ul><p>Day</p>",
     "A\n\nDay"},
    {"what follows a reply's lists in its item", "<ul><li>A<ul><li>B<ul><li>C</ul>after</ul></ul>",
     "A\n    B\n        C\nafter"},
    {"a heading in an item", "<ul><li>A<ul><li><h3>B</h3>text</li></ul></li></ul>",
     "A\n    B\ntext"},
    {"no-break spaces after the indentation",
     "<ul><li>A<ul><li>&nbsp;B&nbsp;(views: 1)</li></ul></li></ul>", "A\n     B (views: 1)"},
    {"hidden items", "<ul><li>A<ul hidden><li>B</li></ul><ul><li>C</li></ul></li></ul>",
     "A\n    C"},
    {"a list of links at the top, alone", "<ul><li><a href=a>Home</a><li>Search</ul>",
     "Home\nSearch"},
    {"the lists of a frame's page",
     "<p>top</p><iframe srcdoc=\"<ul><li>A<ul><li>B</ul></ul>\"></iframe>", "top\n\nA\n    B"},
};

class PastedPageTextCases : public ::testing::TestWithParam<DepthCase> {};

TEST_P(PastedPageTextCases, KeepsEachRepliesDepthAsIndentation) {
  const std::string page = Page(GetParam().body);
  EXPECT_EQ(SavedPageText(page), GetParam().text);
  // The engine's own text, where it is ours, gives the same.
  EXPECT_EQ(PastedPageText(page, HtmlPageText(page)), GetParam().text);
  EXPECT_EQ(Unindented(CopiedText(HtmlPageText(page))), Unindented(GetParam().text));
}

INSTANTIATE_TEST_SUITE_P(Nesting, PastedPageTextCases, ::testing::ValuesIn(kDepthCases),
                         [](const ::testing::TestParamInfo<DepthCase>& row) {
                           return TestName(row.param.what);
                         });

// Every row of the markup table: the text a paste holds is the engine's text
// copied, but for blanks before its lines.
TEST(PastedPageText, ChangesNothingButTheIndentation) {
  for (const TextCase& c : testing::HtmlTextCases()) {
    SCOPED_TRACE(c.what);
    const std::string page = Page(c.body);
    EXPECT_EQ(Unindented(SavedPageText(page)), Unindented(CopiedText(c.text)));
  }
}

// The engine shows a page otherwise than its markup reads (a style sheet
// hides a line, a frame from elsewhere adds its own): the lines the two
// share keep their depth.
TEST(PastedPageText, TakesTheDepthsOfTheEnginesOwnLinesFromTheMarkup) {
  const std::string page = Page(
      "<p>Forum</p><ul><li>A (views: 1)<br>ann<ul><li>Re: A (views: 1)<br>bob"
      "<ul><li>Re: A (views: 1)<br>cid</ul></ul><li>Re: A (views: 1)<br>dee</ul>");
  EXPECT_EQ(PastedPageText(page, std::string_view("Ad\nA (views: 1)\nann\nRe: A (views: 1)\nbob\n"
                                                  "Re: A (views: 1)\ncid\nRe: A (views: 1)\n"
                                                  "dee\n\nframe\xC2\xA0text")),
            "Ad\nA (views: 1)\nann\n    Re: A (views: 1)\nbob\n        Re: A (views: 1)\ncid\n"
            "Re: A (views: 1)\ndee\n\nframe text");
}

// A page nested as deep as the engine nests, item under item: its text
// grows by no more than the page's own bytes.
TEST(PastedPageText, AddsNoMoreBlanksThanThePageHasBytes) {
  constexpr std::size_t kLevels = 200;
  const std::string page = Repeat("<ul><li>x", kLevels) + Repeat("<li>y", 20000);
  const std::string text = SavedPageText(page);
  const std::string plain = CopiedText(HtmlPageText(page));
  EXPECT_LE(text.size(), plain.size() + page.size());
  // The blanks stop before the first line they would take past it.
  EXPECT_GT(text.size(), plain.size() + page.size() - 4 * kLevels);
  EXPECT_EQ(Unindented(text), Unindented(plain));
  EXPECT_TRUE(text.starts_with("x\n    x\n        x\n"));
  EXPECT_TRUE(text.ends_with("\ny"));
}

}  // namespace
}  // namespace quorvex
