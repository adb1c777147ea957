/*
 * Turns the generated sequence of posts into saved HTML pages, one string per page. GeneratePosts
 * drives an HtmlPages visitor, whose BlockStart begins pages and day headings and whose Post adds
 * one list item to the newest page. List items stay open after a post so that a reply can nest
 * inside them; open_ and depth_ carry that state from call to call. A page must be begun before
 * the first post, and Finish must follow the last one to close what is still open.
 */
#include "page_generator.h"

#include <string_view>

#include "post_sequence.h"

namespace quorvex::bench {
namespace {

// Works byte by byte, so the bytes of multi-byte UTF-8 characters pass through unchanged. Single
// quotes aren't escaped, so attribute values built with this need double quotes.
void AppendEscaped(std::string& out, std::string_view text) {
  for (const char c : text) {
    switch (c) {
      case '&':
        out.append("&amp;");
        break;
      case '<':
        out.append("&lt;");
        break;
      case '>':
        out.append("&gt;");
        break;
      case '"':
        out.append("&quot;");
        break;
      default:
        out.push_back(c);
    }
  }
}

// Everything of a page before its posts: the head (a title, a small style and
// a script that changes nothing when the page loads), the forum's title, the
// navigation line and the page line.
void AppendPageTop(std::string& out, std::size_t page, std::size_t pageCount,
                   const std::string& linkPrefix) {
  out.append(
      "<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n<title>");
  AppendEscaped(out, kForumTitle);
  out.append(
      "</title>\n"
      "<style>\n"
      "body { font-family: Verdana, Arial, sans-serif; font-size: 10pt; }\n"
      "a:link { color: #003399; }\n"
      "h1 { font-size: 16pt; }\n"
      "</style>\n"
      "<script>\n"
      "// Marks a post the reader has opened.\n"
      "function seen(link) { link.style.color = \"#660066\"; return true; }\n"
      "</script>\n"
      "</head>\n<body>\n<h1>");
  AppendEscaped(out, kForumTitle);
  out.append(
      "</h1>\n"
      "<p>[ <a href=\"post.html\">Post Message</a> | <a href=\"search.html\">Search</a> | "
      "<a href=\"faq.html\">FAQ &amp; Rules</a> | <a href=\"");
  AppendEscaped(out, linkPrefix);
  out.append("1.html\">First Page</a> ]</p>\n<p>Page ");
  // page counts from 0 while the text and links count from 1: page 0 of 3 reads "Page 1 of 3" and
  // its next link goes to number 2.
  AppendNumber(out, page + 1);
  out.append(" of ");
  AppendNumber(out, pageCount);
  out.append("&nbsp;&nbsp;&nbsp;[ ");
  if (page + 1 < pageCount) {
    out.append("<a href=\"");
    AppendEscaped(out, linkPrefix);
    AppendNumber(out, page + 2);
    out.append(".html\">Next Page &gt;</a>");
  } else {
    out.append("Next Page &gt;");
  }
  out.append(" ]</p>\n<!-- the posts, newest first -->\n");
}

// Writes each page of posts as an HTML document, each thread as nested lists.
class HtmlPages : public PostVisitor {
 public:
  HtmlPages(std::vector<std::string>& pages, const std::string& linkPrefix)
      : pages_(pages), linkPrefix_(linkPrefix) {}
  // A copy would append to the same pages while tracking its own open lists.
  HtmlPages(const HtmlPages&) = delete;
  HtmlPages& operator=(const HtmlPages&) = delete;

  // Ends the last page, once the posts are written.
  void Finish() { EndPage(); }

  void BlockStart(std::size_t block, std::size_t pageCount) override {
    // The page check comes before the day check because the heading goes into the newest page. A
    // block that starts neither leaves the lists open, so a thread can run on across it.
    if (block % kBlocksPerPage == 0) {
      EndPage();
      pages_.emplace_back();
      AppendPageTop(pages_.back(), block / kBlocksPerPage, pageCount, linkPrefix_);
    }
    if (block % kBlocksPerDay == 0) {
      CloseLists();
      std::string& out = pages_.back();
      out.append("<hr>\n<h3>");
      AppendDayHeading(out, BlockDay(block));
      out.append("</h3>\n");
    }
  }

  void Post(const GeneratedPost& post) override {
    std::string& out = pages_.back();
    // One list is opened here whatever the depth, so the tags balance only if a thread's first
    // post has depth 0.
    if (!open_) {
      out.append("<ul>\n<li>");
    } else if (post.depth == depth_ + 1) {
      // The parent's item is still open, so the new list lands inside it. Depth may grow by just
      // one at a time.
      out.append("\n<ul>\n<li>");
    } else {
      out.append("</li>\n");
      // From depth 3 to depth 1 this closes two lists with the items holding them, and the new
      // item follows the earlier one at depth 1.
      for (std::size_t d = depth_; d > post.depth; --d) out.append("</ul>\n</li>\n");
      out.append("<li>");
    }
    open_ = true;
    depth_ = post.depth;

    out.append("<a href=\"messages/");
    AppendNumber(out, post.index + 1);
    out.append(".html\" onclick=\"return seen(this)\">");
    if (post.isNew) out.append("NEW: ");
    if (post.re) out.append("Re: ");
    AppendEscaped(out, post.subject);
    out.append("</a>");
    if (!post.marker.empty()) {
      out.push_back(' ');
      out.append(post.marker);
    }
    out.append(" (views: ");
    AppendNumber(out, post.views);
    out.append(")<br>");
    AppendEscaped(out, post.name);
    out.append(" - ");
    AppendPostDate(out, post.day, post.minute);
  }

 private:
  // Ends the open list items and lists of the thread being written.
  void CloseLists() {
    if (!open_) return;
    std::string& out = pages_.back();
    out.append("</li>\n");
    // At depth 2 this closes two inner lists and their parent items; the outermost list, which has
    // no parent item, is closed after the loop.
    for (std::size_t d = depth_; d > 0; --d) out.append("</ul>\n</li>\n");
    out.append("</ul>\n");
    // depth_ can keep its old value, as Post tests open_ first and then sets it.
    open_ = false;
  }

  void EndPage() {
    // The first block has no earlier page to end.
    if (pages_.empty()) return;
    CloseLists();
    pages_.back().append("<hr>\n</body>\n</html>\n");
  }

  std::vector<std::string>& pages_;
  // Refers to the caller's string, which must outlive the writer.
  const std::string& linkPrefix_;
  bool open_ = false;     // a thread's list is open
  std::size_t depth_ = 0;  // the depth of the last post written
};

}  // namespace

std::vector<std::string> GeneratePagesHtml(std::size_t posts, std::size_t posters,
                                           std::uint32_t seed, const std::string& linkPrefix) {
  std::vector<std::string> pages;
  HtmlPages writer(pages, linkPrefix);
  GeneratePosts(posts, posters, seed, writer);
  writer.Finish();
  return pages;
}

}  // namespace quorvex::bench
