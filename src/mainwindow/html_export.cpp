/*
 * Turns the lines of the post list into an HTML table, keeps it in Memo2 as pieces, and saves it
 * to a file for the test browser. A line is first brought into the posts layout, so the fixed
 * column headings fit whichever order is showing. MakeHtmlButtonClick builds the table anew before
 * saving, while CopyCodeButtonClick copies whatever Memo2 holds at that moment.
 */
#include "mainwindow/html_export.h"

#include "core/text_fields.h"
#include "core/text_file.h"
#include "core/text_lines.h"
#include "core/utf8.h"
#include "mainwindow/post_list.h"

namespace quorvex {
namespace {

constexpr std::string_view kTableStart = R"(<table border="1" cellpadding="2" cellspacing="0">)";
constexpr std::string_view kHeaderRow =
    "<tr><td>Posts&nbsp;&nbsp;</td><td>Name</td><td>&nbsp;&nbsp;Views</td>"
    "<td>&nbsp;&nbsp;Post %</td><td>&nbsp;&nbsp;View %</td> <tr>";
constexpr std::string_view kTableEnd = "</table>";
constexpr std::size_t kPieceLength = 2048;
// The file starts with a byte-order mark so that browsers read the names as UTF-8.
constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

void AppendCell(std::string& row, std::string_view value) {
  row.append("<td>&nbsp;").append(value).append(" &nbsp; </td>");
}

std::string TotalsRow(std::int64_t totalPosts, std::int64_t totalViews) {
  return "<tr><td>" + std::to_string(totalPosts) + "&nbsp;&nbsp;</td><td><< Total Posts</td><td>" +
         std::to_string(totalViews) + "</td><td><< Total Views</td><td>&nbsp;</td><tr>";
}

bool IsBlank(std::string_view field) {
  return Trim(field).empty();
}

bool HasBlankField(std::string_view postsLine) {
  for (int field = 1; field <= 4; ++field) {
    if (IsBlank(Fieldn(field, postsLine))) return true;
  }
  return false;
}

}  // namespace

// Goes over the source once, so the ampersand that starts a written reference is not escaped
// again. Bytes outside the four cases pass unchanged, which keeps UTF-8 names whole.
std::string HtmlEscape(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

std::string HtmlPosterRow(std::string_view postsLine) {
  std::string row = "<tr>";
  // Every cell is escaped, whatever the line holds: a number escapes to
  // itself, and no text of a page can become markup in the table.
  // The post count keeps its padding and one blank more.
  AppendCell(row, HtmlEscape(Fieldn(1, postsLine)) + ' ');
  for (int field = 2; field <= 5; ++field) AppendCell(row, HtmlEscape(Fieldn(field, postsLine)));
  row += "</tr>";
  return row;
}

HtmlExport::HtmlExport(PosterData& data, MainControls& controls, Desktop& desktop,
                       BrowserPanel& testBrowser)
    : data_(data), controls_(controls), desktop_(desktop), testBrowser_(testBrowser) {}

void HtmlExport::FillMemo2() {
  const TextList& list = controls_.PostList;
  const bool viewsLayout = ShowsViewsLayout(list);
  std::vector<std::string> pieces;
  std::string gathered(kTableStart);
  gathered += kHeaderRow;
  std::size_t gatheredChars = CharCount(gathered);
  for (const std::string& line : list.Lines()) {
    const std::string postsLine = PostsLayoutForm(line, viewsLayout);
    // The message is only a notice: the row is still written and the loop goes on.
    if (HasBlankField(postsLine)) desktop_.ShowMessage("error with: " + line);
    const std::string row = HtmlPosterRow(postsLine);
    gathered += row;
    gatheredChars += CharCount(row);
    // The length is tested after a whole row has been added, so no row is split between pieces. A
    // piece at 2040 characters that takes a row of 100 is closed at 2140. The count is kept in
    // characters, apart from the byte length of the string.
    if (gatheredChars > kPieceLength) {
      pieces.push_back(std::move(gathered));
      gathered.clear();
      gatheredChars = 0;
    }
  }
  // The totals come from the shared data and are not summed from the rows above.
  gathered += TotalsRow(data_.TotalPosts, data_.TotalViews);
  gathered += kTableEnd;
  // This last piece is added even for an empty list, which then gives the headings and the totals
  // row.
  pieces.push_back(std::move(gathered));
  controls_.Memo2.SetLines(std::move(pieces));
}

void HtmlExport::MakeHtmlButtonClick() {
  FillMemo2();
  // The byte-order mark goes into the file only; Memo2 and the clipboard text do not get it.
  std::string file(kUtf8Bom);
  file += JoinLinesCrLf(controls_.Memo2.Lines());
  // When the write fails the browser is not opened, but Memo2 keeps the new table.
  if (const WriteResult saved = WriteTextFile(testFilePath_, file); !saved) {
    desktop_.ShowMessage("Cannot create file \"" + testFilePath_ + "\". " + saved.Reason() + ".");
    return;
  }
  testBrowser_.ShowAndOpen(testFilePath_);
}

void HtmlExport::CopyCodeButtonClick() {
  desktop_.SetClipboardText(controls_.Memo2.Text());
}

}  // namespace quorvex
