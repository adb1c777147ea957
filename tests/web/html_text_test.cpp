#include "web/html_text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/utf8.h"
#include "web/parser_input.h"

namespace quorvex {
namespace {

// A whole page around `body`, as a saved page stands.
std::string Page(const std::string& body) {
  return "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>Title</title>"
         "<style>body { color: black; }</style></head><body>" +
         body + "</body></html>";
}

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

struct TextCase {
  const char* what;
  std::string body;
  std::string text;
};

// Each row is what the browser engine (Qt WebEngine's toPlainText) gives for
// the same markup.
const TextCase kTextCases[] = {
    // Blanks.
    {"blanks collapse to one space", "hello   world\n  again", "hello world again"},
    {"no blank at the start or end of a line", "<div>  a  </div>  <div>  b  </div>", "a\nb"},
    {"blanks collapse across inline elements", "a <b> b </b> c", "a b c"},
    {"a space in an element and one after it", "a<span> </span> b", "a b"},
    {"blanks of nested inline elements at a line's ends", "<b> <i> a </i> </b> <u> b </u>",
     "a b"},
    {"tabs and carriage returns collapse", "a\tb&#13;c", "a b c"},
    {"line ends of the file collapse", "a\r\nb\rc", "a b c"},
    {"a form feed is shown as it is", "a&#12;b", "a\fb"},
    {"no-break spaces stay", "a&nbsp;b &nbsp; c&nbsp;&nbsp;d",
     "a\u00a0b \u00a0 c\u00a0\u00a0d"},
    {"no-break spaces at a line's ends stay", "<div> &nbsp;x&nbsp; </div>",
     "\u00a0x\u00a0"},
    {"a line of a no-break space", "<p>&nbsp;</p><p>x</p>", "\u00a0\n\nx"},
    {"only blanks", "  \n\t ", ""},
    // Entities and characters.
    {"entities are decoded", "&lt;&gt;&amp;&quot;&#39;&eacute;&#x263A;&copy",
     "<>&\"'\u00e9\u263a\u00a9"},
    {"a character reference to a C1 control is Windows-1252", "a&#x80;b", "a\u20acb"},
    {"a control character is shown as it is", "a&#1;b", "a\x01" "b"},
    {"a reference to NUL is the replacement character", "a&#0;b", "a\ufffdb"},
    {"soft hyphens and zero-width spaces stay", "ab&shy;cd&#8203;e", "ab\u00adcd\u200be"},
    // Line breaks.
    {"br", "a<br>b", "a\nb"},
    {"blanks around br go", "a <br> b", "a\nb"},
    {"two br", "a<br><br>b", "a\n\nb"},
    {"br at the start stays", "<br>a", "\na"},
    {"br at the end stays", "a<br>", "a\n"},
    {"br at a block's end adds to the block's break", "<div>a<br></div>b", "a\n\nb"},
    {"br inside an inline element", "<b>a<br></b>b", "a\nb"},
    {"br in a list item", "<ul><li>x<br></li><li>y</li></ul>", "x\n\ny"},
    // Blocks.
    {"a block breaks the line", "a<div>b</div>c", "a\nb\nc"},
    {"a block inside an inline element", "<span>a <div>b</div> c</span>", "a\nb\nc"},
    {"an empty block", "a<div></div>b", "a\nb"},
    {"a paragraph takes two line breaks", "<p>one</p><p>two</p>", "one\n\ntwo"},
    {"a paragraph next to a block", "<p>one</p><div>two</div>", "one\n\ntwo"},
    {"an empty paragraph", "a<p></p>b", "a\n\nb"},
    {"a br between paragraphs", "<p>a</p><br><p>b</p>", "a\n\n\n\n\nb"},
    {"a paragraph in a list item", "<ul><li><p>a</p></li><li>b</li></ul>", "a\n\nb"},
    {"headings, centre, form, blockquote, address, hr",
     "<h1>T</h1>a<center>c</center><form>f</form><blockquote>q</blockquote><address>d"
     "</address>x<hr>y",
     "T\na\nc\nf\nq\nd\nx\ny"},
    {"definition lists", "<dl><dt>t<dd>d<dl><dt>u</dl></dl>", "t\nd\nu"},
    {"fieldset and legend", "<fieldset><legend>L</legend>x</fieldset>", "L\nx"},
    // Lists.
    {"lists show no markers", "<ul><li>one</li><li>two</li></ul><ol><li>three</li></ol>",
     "one\ntwo\nthree"},
    {"nested lists", "<ul><li>a<ul><li>b</li><li>c</li></ul></li><li>d</li></ul>",
     "a\nb\nc\nd"},
    {"nested lists written on lines", "<ul>\n <li>a\n  <ul>\n   <li>b</li>\n  </ul>\n </li>\n</ul>",
     "a\nb"},
    {"a post of an index page",
     "<ul><li><a href=\"1.html\">NEW: Title &amp; more</a> *PIC* (views: 15)<br>name - "
     "05/10/2004 21:56\n<ul><li><a href=\"2.html\">Re: Title</a> (views: 3)<br>other - "
     "05/10/2004 22:00</li></ul>\n</li></ul>",
     "NEW: Title & more *PIC* (views: 15)\nname - 05/10/2004 21:56\nRe: Title (views: 3)\n"
     "other - 05/10/2004 22:00"},
    // What is not shown.
    {"scripts, styles, templates, noscript, hidden elements and comments",
     "a<script>x</script><style>p{}</style><template>t</template><noscript>n</noscript>"
     "<span hidden>h</span><div hidden>d</div><input type=hidden value=v><!-- c -->b",
     "ab"},
    {"a comment between spaces", "a <!-- c --> b", "a b"},
    {"a shut dialog", "a<dialog>D</dialog>b", "ab"},
    {"an open dialog", "a<dialog open>D</dialog>b", "a\nD\nb"},
    {"rp", "<ruby>k<rp>(</rp><rt>kan</rt><rp>)</rp></ruby>", "kkan"},
    // Preformatted text.
    {"pre keeps its blanks", "<pre>\n  a   b\n\tc\n</pre>d", "  a   b\n\tc\n\nd"},
    {"pre keeps the blanks of its inline elements", "<pre>x <b> y </b>  z</pre>", "x  y   z"},
    {"pre of blanks", "a<pre>   </pre>b", "a\n   \nb"},
    {"pre's second line end stays", "<pre>\n\nx</pre>", "\nx"},
    {"br in pre", "<pre>a\n<br>b</pre>", "a\n\nb"},
    {"listing and xmp", "<listing>\nx  y </listing><xmp>  <b>a</b>  </xmp>",
     "x  y \n  <b>a</b>  "},
    // Tables.
    {"cells part by tabs and rows by line ends",
     "<table><tr><td>a</td><td>b</td></tr><tr><td>c</td><td>d</td></tr></table>",
     "a\tb\nc\td"},
    {"a table written on lines", "<table>\n <tr>\n  <td> a </td>\n  <td> b </td>\n </tr>\n"
     " <tr><td>c</td></tr>\n</table>after", "a\tb\nc\nafter"},
    {"a table is a block", "x<table><tr><td>a</td></tr></table>y", "x\na\ny"},
    {"empty cells keep their tabs", "<table><tr><td></td><td>b</td><td></td></tr></table>",
     "\tb\t"},
    {"rows of all sections", "<table><thead><tr><th>h</th></tr></thead><tbody><tr><td>x</td>"
     "</tr></tbody><tbody></tbody><tfoot><tr><td>f</td></tr></tfoot></table>", "h\nx\nf"},
    {"hidden cells and rows are not counted",
     "<table><tr><td>a</td><td hidden>b</td><td>c</td></tr><tr hidden><td>d</td></tr></table>x",
     "a\tc\nx"},
    {"blocks in a cell", "<table><tr><td><div>a</div><div>b</div></td><td>c</td></tr></table>",
     "a\nb\n\tc"},
    {"a table in a cell", "<table><tr><td>a<table><tr><td>b</td><td>c</td></tr></table></td>"
     "<td>d</td></tr></table>", "a\nb\tc\n\td"},
    {"a caption", "<table><caption>cap</caption><tr><td>a</td></tr></table>", "cap\na"},
    {"text in a table goes before it", "<table>x<tr><td>a</td></tr></table>", "x\na"},
    // Form controls and embedded content.
    {"an image's alternative text is not shown", "a<img alt=\"ALT\" src=\"none.png\">b", "ab"},
    {"an image keeps the spaces around it", "a <img alt=\"ALT\"> b", "a  b"},
    {"inputs and text areas show nothing", "a<input value=V>b <textarea> t </textarea> c",
     "ab  c"},
    {"a button's text", "a <button> b </button> c", "a b c"},
    {"an empty button keeps the spaces around it", "a <button></button> c", "a  c"},
    {"a block in a button", "<button><div>a</div>b</button>c", "a\nbc"},
    {"a marquee is an inline block", "a <marquee> m </marquee> b", "a m b"},
    {"a select shows its options one a line",
     "x<select><option>o1</option><option selected>o2</option></select>y", "x\no1\no2\ny"},
    {"option texts collapse; labels and groups are not shown",
     "x<select><optgroup label=\"G\"><option>  o   1  </option></optgroup>"
     "<option label=\"L\">o2</option><option></option></select>y",
     "x\no 1\no2\ny"},
    {"the spaces around a select stay", "a <select><option>o</option></select> b",
     "a \no\n b"},
    {"an option outside a select is a block", "x<option>o1</option>y", "x\no1\ny"},
    {"meters, progress bars, canvases and videos show nothing",
     "a<meter>M</meter><progress>P</progress><canvas>C</canvas><video>V</video>b", "ab"},
    {"an object shows its content", "a<object>O</object>b", "aOb"},
    {"a shut details shows its summary", "<details><summary>S</summary>body</details>after",
     "S\nafter"},
    {"an open details shows all", "<details open><summary>S</summary>body</details>after",
     "S\nbody\nafter"},
    {"SVG shows its text elements as blocks",
     "a<svg><title>t</title><desc>d</desc><text>x<tspan>y</tspan></text><text>z</text></svg>b",
     "a\nxy\nz\nb"},
    {"MathML is inline text", "a<math><mi>x</mi></math>b", "axb"},
    {"a frame's page follows after an empty line",
     "a<iframe srcdoc=\"<p>one</p>\"></iframe>b<iframe></iframe>c", "abc\n\none\n\n"},
    {"frames in frames in the order of the tree",
     "a<iframe srcdoc=\"x<iframe srcdoc='y'></iframe>\"></iframe><iframe srcdoc=\"z\"></iframe>",
     "a\n\nx\n\ny\n\nz"},
    {"a link's text", "<a href=\"n.html\">Next <b>Page</b> &gt;</a>", "Next Page >"},
};

class HtmlPageTextCases : public ::testing::TestWithParam<TextCase> {};

TEST_P(HtmlPageTextCases, GivesWhatTheBrowserEngineGives) {
  EXPECT_EQ(HtmlPageText(Page(GetParam().body)), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Markup, HtmlPageTextCases, ::testing::ValuesIn(kTextCases),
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
  bytes += Repeat("<\xff\xfe<!\x00--<a href=\xc3>", 50);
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
  std::size_t at = 0;
  for (int i = 0; i < kDeep; ++i) {
    at = text.find(std::to_string(i), at);
    ASSERT_NE(at, std::string::npos) << i;
  }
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
    {"a relative address", "Page 1 of 3 [ <a href=\"page2.html\">Next Page &gt;</a> ]",
     {"Next", "Page"}, "page2.html"},
    {"an entity in the address",
     "<a href=\"index.cgi?read=5&amp;page=2\">Next Page</a>", {"Next", "Page"},
     "index.cgi?read=5&page=2"},
    {"words in different elements of the link", "<a href=\"n\">Next <b>Page</b> &gt;</a>",
     {"Next", "Page", ">"}, "n"},
    {"letter case is ignored", "<a href=\"n\">NEXT page</a>", {"Next", "Page"}, "n"},
    {"the address as written", "<a href=\" p 2.html \">Next Page</a>", {"next"}, " p 2.html "},
    {"words in two links", "<a href=\"x\">Next</a> <a href=\"y\">Page</a>", {"Next", "Page"},
     std::nullopt},
    {"no link", "Next Page", {"Next", "Page"}, std::nullopt},
    {"the first of two", "<a href=\"first\">Next Page</a><a href=\"second\">Next Page</a>",
     {"Next", "Page"}, "first"},
    {"no words", "<a href=\"x\">Next Page</a>", {}, std::nullopt},
    {"an anchor without an address", "<a name=\"top\">Next Page</a><a href=\"y\">Next Page</a>",
     {"Next", "Page"}, "y"},
    {"a hidden link", "<a hidden href=\"x\">Next Page</a><a href=\"y\">Next Page</a>",
     {"Next", "Page"}, "y"},
    {"a link in a script",
     "<script>'<a href=\"x\">Next Page</a>'</script><a href=\"y\">Next Page</a>",
     {"Next", "Page"}, "y"},
    {"a word only outside the link", "Next <a href=\"x\">Page</a>", {"Next", "Page"},
     std::nullopt},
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

}  // namespace
}  // namespace quorvex
