/*
 * Pairs pieces of body markup with the exact plain text expected for them, and gives the small
 * builders that write the long ones. The table is put together on its first use, when Repeated and
 * ManyAttributes run to make the rows too long to write out; later calls hand back the same table.
 * Its rows hold only what stands inside the body, so a check that needs a full page passes a row's
 * markup through HtmlCasePage first. The table itself never calls that wrapper. The builders keep
 * no state, so they can be called in any order.
 */
#pragma once

// Markup and the text the browser engine (Qt WebEngine's toPlainText, as
// measured) gives for it: the unit tests check HtmlPageText against it, the
// window tests check the engine itself.
#include <string>
#include <vector>

namespace quorvex::testing {

// A whole page around `body`, as a saved page stands.
inline std::string HtmlCasePage(const std::string& body) {
  // The head carries a title and a style rule on purpose-free ground for the rows: no expected
  // text includes them, so a reader that lets head text through gives a wrong result even for the
  // row of only blanks, which expects nothing. No blank or line end is added around the body, as
  // rows such as the one with br at the start depend on their first character. The body tag has no
  // attributes, so the row of further body start tags can add hidden to it and blank out the whole
  // page.
  return "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>Title</title>"
         "<style>body { color: black; }</style></head><body>" +
         body + "</body></html>";
}

// Rows fill this by position, so the order of the members is fixed. Swapping the last two would
// still compile, as both are strings, and would quietly compare markup with text.
struct TextCase {
  // Points at a string literal in each row, which lives as long as the program. A name built at
  // run time would need an owner elsewhere, as the pointer keeps nothing alive.
  const char* what;
  // A string rather than a literal pointer, because some rows join pieces and builder results.
  std::string body;
  // Blanks and line ends at the ends count here: a br after "a" expects "a" and a line end, while
  // only blanks expect an empty text. Trimming either side before comparing would lose these
  // cases.
  std::string text;
};

// `count` attributes " a0 a1 ..." (with `value` as each one's value, if any),
// as a tag of many attributes writes them.
inline std::string ManyAttributes(int count, const std::string& value = "") {
  // Two attributes with the value v come out as a0="v" a1="v", with a space in front of each. A
  // count of zero or less gives an empty string.
  std::string attributes;
  // Numbering makes the names within one tag differ, so none is dropped as a repeat; the rows
  // about repeated names use Repeated instead. It restarts at 0 on each call, so five body tags of
  // 30 attributes all carry a0 to a29.
  for (int i = 0; i < count; ++i) {
    // The leading space lets the result follow a tag name directly. Nothing trails it, so a caller
    // that adds another attribute, such as hidden, must begin it with its own space.
    attributes += " a" + std::to_string(i);
    // An empty value writes the bare name, so this cannot produce an attribute with empty quotes.
    // The value is not escaped, and a double quote inside it would end the attribute early.
    if (!value.empty()) attributes += "=\"" + value + "\"";
  }
  return attributes;
}

// `piece` written `times` times.
inline std::string Repeated(const std::string& piece, int times) {
  // The counts the rows pass are part of what they test. In the bold row, one hidden b is followed
  // by 1 + 3 whose titles are equal once decoded. An HTML parser keeps at most three equal
  // formatting elements to reopen, so four remain with the hidden one, and the four end tags clear
  // them all, leaving "shown" visible. Comparing the titles as written would keep five, and the
  // hidden one would still cover "shown".
  std::string text;
  // No separator goes in between, so a piece brings its own: " a" 3,000 times is 3,000 attributes,
  // where "a" would be one long name.
  for (int i = 0; i < times; ++i) text += piece;
  return text;
}

// Each row is what the browser engine (Qt WebEngine's toPlainText) gives for
// the same markup.
inline const std::vector<TextCase>& HtmlTextCases() {
  // Initialised once, on the first call, and safely even if threads race to it. The line ends
  // follow from how breaks add up. Neighbouring blocks share the larger break, so two paragraphs
  // stand two line ends apart, as do a paragraph and a div. A br between paragraphs stops the
  // sharing: 2 + 1 + 2 gives the five line ends of that row. Likewise 200 spans of "w " expect 199
  // times "w " and a bare "w", since the last blank ends the line.
  static const std::vector<TextCase> cases = {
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
      {"no-break spaces stay", "a&nbsp;b &nbsp; c&nbsp;&nbsp;d", "a\u00a0b \u00a0 c\u00a0\u00a0d"},
      {"no-break spaces at a line's ends stay", "<div> &nbsp;x&nbsp; </div>", "\u00a0x\u00a0"},
      {"a line of a no-break space", "<p>&nbsp;</p><p>x</p>", "\u00a0\n\nx"},
      {"only blanks", "  \n\t ", ""},
      // Entities and characters.
      {"entities are decoded", "&lt;&gt;&amp;&quot;&#39;&eacute;&#x263A;&copy",
       "<>&\"'\u00e9\u263a\u00a9"},
      {"a character reference to a C1 control is Windows-1252", "a&#x80;b", "a\u20acb"},
      {"a control character is shown as it is", "a&#1;b",
       "a\x01"
       "b"},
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
      {"nested lists", "<ul><li>a<ul><li>b</li><li>c</li></ul></li><li>d</li></ul>", "a\nb\nc\nd"},
      {"nested lists written on lines",
       "<ul>\n <li>a\n  <ul>\n   <li>b</li>\n  </ul>\n </li>\n</ul>", "a\nb"},
      {"a post of an index page",
       "<ul><li><a href=\"1.html\">NEW: Title &amp; more</a> *PIC* (views: 15)<br>name - "
       "05/10/2004 21:56\n<ul><li><a href=\"2.html\">Re: Title</a> (views: 3)<br>other - "
       "05/10/2004 22:00</li></ul>\n</li></ul>",
       "NEW: Title & more *PIC* (views: 15)\nname - 05/10/2004 21:56\nRe: Title (views: 3)\n"
       "other - 05/10/2004 22:00"},
      // What is not shown.
      {"scripts, styles, templates, noscript, hidden elements and comments",
       "a<script>x</script><style>p{}</style><template>t</template><noscript>n</noscript>"
       "<span hidden>h</span><div hidden>d</div><input type=hidden value=v><input type=HIDDEN>"
       "<!-- c -->b",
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
       "<table><tr><td>a</td><td>b</td></tr><tr><td>c</td><td>d</td></tr></table>", "a\tb\nc\td"},
      {"a table written on lines",
       "<table>\n <tr>\n  <td> a </td>\n  <td> b </td>\n </tr>\n"
       " <tr><td>c</td></tr>\n</table>after",
       "a\tb\nc\nafter"},
      {"a table is a block", "x<table><tr><td>a</td></tr></table>y", "x\na\ny"},
      {"empty cells keep their tabs", "<table><tr><td></td><td>b</td><td></td></tr></table>",
       "\tb\t"},
      {"rows of all sections",
       "<table><thead><tr><th>h</th></tr></thead><tbody><tr><td>x</td>"
       "</tr></tbody><tbody></tbody><tfoot><tr><td>f</td></tr></tfoot></table>",
       "h\nx\nf"},
      {"hidden cells and rows are not counted",
       "<table><tr><td>a</td><td hidden>b</td><td>c</td></tr><tr hidden><td>d</td></tr></table>x",
       "a\tc\nx"},
      {"blocks in a cell", "<table><tr><td><div>a</div><div>b</div></td><td>c</td></tr></table>",
       "a\nb\n\tc"},
      {"a table in a cell",
       "<table><tr><td>a<table><tr><td>b</td><td>c</td></tr></table></td>"
       "<td>d</td></tr></table>",
       "a\nb\tc\n\td"},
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
      {"the spaces around a select stay", "a <select><option>o</option></select> b", "a \no\n b"},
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
      // Comments.
      {"comments end at --> or --!>", "a<!-- 1 -- 2 --!>b<!-- 3 --->c<!---->d<!-->e", "abcde"},
      // Tags of many attributes, as the parser is given them anew.
      {"a tag of many attributes, hidden the last",
       "<p>x</p><div" + ManyAttributes(100, "v") + " hidden>y</div>z", "x\n\nz"},
      {"an attribute written again without a value", "<p>x</p><div a a hidden>y</div>z",
       "x\n\nz"},
      {"an attribute written again thousands of times",
       "<p>x</p><div" + Repeated(" a", 3000) + " hidden>y</div>z", "x\n\nz"},
      {"the first of an attribute written twice counts", "<div hidden=a hidden=b>y</div>z<input"
       " type=hidden type=text>w",
       "zw"},
      {"an input of many attributes, hidden by its type",
       "a <input" + ManyAttributes(100) + " type=hidden> b", "a b"},
      {"many tags of many attributes",
       Repeated("<span" + ManyAttributes(40, "v") + ">w </span>", 200), Repeated("w ", 199) + "w"},
      {"an end tag of many attributes", "<span>a</span" + ManyAttributes(100) + ">b", "ab"},
      {"a shut details of many attributes, opened by the last",
       "<details" + ManyAttributes(50) + " open><summary>S</summary>body</details>", "S\nbody"},
      {"a frame of many attributes", "a<iframe" + ManyAttributes(50) + " srcdoc=\"<p>f</p>\"></iframe>",
       "a\n\nf"},
      {"further body start tags of many attributes",
       "x" + Repeated("<body" + ManyAttributes(30) + ">", 5) + "<body hidden>y", ""},
      {"bold of many attributes, alike but for how a value is written",
       "<p><b hidden>" + Repeated("<b" + ManyAttributes(10) + " title=\"&amp;\">", 1) +
           Repeated("<b" + ManyAttributes(10) + " title=\"&#38;\">", 3) + "x</p>" +
           Repeated("</b>", 4) + "shown",
       "shown"},
      {"bold of many attributes, three alike, left open",
       "<p>" + Repeated("<b hidden" + ManyAttributes(10) + ">", 3) + "x</p></b></b>h</b>shown",
       "shown"},
      {"a long attribute value", "<div title=\"" + Repeated("v", 20000) + "\">y</div>", "y"},
      {"a long run of entities", Repeated("&amp;", 5000), Repeated("&", 5000)},
  };
  // The reference stays valid until the program shuts down, so callers may keep pointers to rows.
  return cases;
}

}  // namespace quorvex::testing
