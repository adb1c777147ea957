// html_shape SHAPE [BYTES]: writes to standard output a saved page of about
// BYTES bytes (1,000,000 unless given) of one shape that a careless or
// hostile page may take, for timing `quorvex text` on it (bench/text_shapes);
// html_shape --list names the shapes, one a line.
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace {

// " a0 a1 a2 ..." from `first`, `count` of them, each with `value` if any.
std::string Attributes(std::size_t first, std::size_t count, const std::string& value = "") {
  // The names run from first up to, but not including, first + count, so calls with separate
  // ranges share no name: (0, 2) gives a0 and a1, (2, 2) gives a2 and a3.
  std::string attributes;
  for (std::size_t i = first; i < first + count; ++i) {
    attributes += " a" + std::to_string(i);
    if (!value.empty()) attributes += "=\"" + value + "\"";
  }
  return attributes;
}

// `head`, then `piece(i)` for i = 0, 1, ... until the page holds `bytes`, then `tail`.
std::string Page(std::size_t bytes, const std::string& head,
                 const std::function<std::string(std::size_t)>& piece,
                 const std::string& tail = "") {
  std::string page = "<!DOCTYPE html><html><head><title>Shape</title></head><body>" + head;
  // The tail is counted before it is added, so the page ends less than one piece past bytes,
  // unless head and tail alone are longer. The fixed start takes 60 bytes: with 5-byte pieces, no
  // tail and 100 asked, eight pieces land exactly on 100. A piece must not be empty, or the loop
  // would not end.
  for (std::size_t i = 0; page.size() + tail.size() < bytes; ++i) page += piece(i);
  return page + tail;
}

// One tag whose attributes fill the page.
std::string OneTag(std::size_t bytes, const std::string& open, const std::string& value,
                   const std::string& close) {
  // The caller's open must lack its closing angle bracket, since the attributes go straight behind
  // it. The bracket comes from close; an empty close leaves the page ending inside the tag.
  std::string page = "<!DOCTYPE html><html><body><p>before</p>" + open;
  for (std::size_t i = 0; page.size() < bytes; ++i) {
    page += " a" + std::to_string(i);
    if (!value.empty()) page += "=\"" + value + "\"";
  }
  return page + close;
}

struct Shape {
  const char* name;
  // Takes the size in bytes and builds the page when called, so listing the names builds no page.
  std::function<std::string(std::size_t)> make;
};

// The table is built on the first call and kept. Names must differ, as main takes the first entry
// that matches.
const std::vector<Shape>& Shapes() {
  static const std::vector<Shape> shapes = {
      {"one-tag-of-attributes",
       [](std::size_t n) { return OneTag(n, "<div", "", " hidden>hidden</div>after"); }},
      {"one-tag-of-attributes-and-values",
       [](std::size_t n) { return OneTag(n, "<div", "v", ">text</div>"); }},
      {"one-bold-of-attributes", [](std::size_t n) { return OneTag(n, "<b", "", ">bold</b>"); }},
      {"one-end-tag-of-attributes",
       [](std::size_t n) { return OneTag(n, "<i>text</i", "", ">after"); }},
      {"one-tag-cut-off", [](std::size_t n) { return OneTag(n, "<div", "v", ""); }},
      {"one-attribute-written-again",
       [](std::size_t n) {
         return Page(n, "<div", [](std::size_t) { return std::string(" a"); }, " hidden>x</div>");
       }},
      {"tags-of-40-attributes",
       [](std::size_t n) {
         // Built once and handed out for every piece. Capturing it by reference works because Page
         // makes all its calls before it returns.
         const std::string tag = "<span" + Attributes(0, 40, "value") + ">word</span> ";
         return Page(n, "", [&tag](std::size_t) { return tag; });
       }},
      {"bold-of-8-attributes-left-open",
       [](std::size_t n) {
         return Page(n, "", [](std::size_t i) {
           // The first 500 pieces only open a bold; from i = 500 each closes one and opens one, so
           // about 500 stay open. The changing z keeps the tags distinct, since HTML parsers drop
           // older identical formatting elements beyond three.
           return std::string(i >= 500 ? "</b>" : "") + "<b" + Attributes(0, 7) + " z=" +
                  std::to_string(i) + ">x";
         });
       }},
      {"body-tags-of-attributes",
       [](std::size_t n) {
         // Each tag brings 30 new names: i = 0 has a0 to a29, i = 1 has a30 to a59.
         return Page(n, "x", [](std::size_t i) { return "<body" + Attributes(30 * i, 30) + ">"; });
       }},
      {"paragraphs-in-formatting-left-open",
       [](std::size_t n) {
         std::string head = "<p>";
         // Distinct values keep all 500 bolds on the parser's list. Each later paragraph ends the
         // one before, and the space after its tag makes the parser reopen them all.
         for (int i = 0; i < 500; ++i) head += "<b a=" + std::to_string(i) + ">";
         return Page(n, head + "x", [](std::size_t) { return std::string("<p> "); });
       }},
      {"paragraphs-in-fonts-left-open",
       [](std::size_t n) {
         std::string head = "<p>";
         for (int i = 0; i < 500; ++i) {
           head += "<font color=c" + std::to_string(i) + " face=f size=" + std::to_string(i) + ">";
         }
         return Page(n, head + "x", [](std::size_t) { return std::string("<p> "); });
       }},
      {"nested-divisions",
       [](std::size_t n) { return Page(n, "", [](std::size_t) { return std::string("<div>"); }); }},
      {"comments",
       [](std::size_t n) {
         return Page(n, "", [](std::size_t) { return std::string("<!-- c -->x"); });
       }},
      {"a-long-attribute-value",
       [](std::size_t n) {
         return Page(n, "<div title=\"", [](std::size_t) { return std::string("v"); },
                     "\">text</div>");
       }},
      {"entities",
       [](std::size_t n) {
         return Page(n, "", [](std::size_t) { return std::string("&amp;&nbsp;"); });
       }},
      {"text",
       [](std::size_t n) { return Page(n, "", [](std::size_t) { return std::string("word "); }); }},
      {"table-cells",
       [](std::size_t n) {
         return Page(n, "<table><tr>", [](std::size_t) { return std::string("<td>c</td>"); },
                     "</tr></table>");
       }},
  };
  return shapes;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string shape = argc > 1 ? argv[1] : "";
  if (shape == "--list") {
    for (const Shape& s : Shapes()) std::puts(s.name);
    return 0;
  }
  // Text that isn't a number reads as 0, which gives just the fixed parts of the shape.
  const std::size_t bytes = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 1000000;
  for (const Shape& s : Shapes()) {
    if (shape != s.name) continue;
    const std::string page = s.make(bytes);
    return std::fwrite(page.data(), 1, page.size(), stdout) == page.size() ? 0 : 1;
  }
  // Reached when no name matched, since a match returns from inside the loop.
  std::fputs("usage: html_shape SHAPE [BYTES] (html_shape --list names the shapes)\n", stderr);
  return 2;
}
