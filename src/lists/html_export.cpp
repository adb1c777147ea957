#include "lists/html_export.h"

#include "core/text_fields.h"
#include "core/text_file.h"
#include "core/text_lines.h"
#include "core/utf8.h"
#include "core/poster_texts.h"

namespace quorvex {
namespace {

constexpr std::string_view kTableStart = R"(<table border="1" cellpadding="2" cellspacing="0">)";
constexpr std::string_view kHeaderRow =
    "<tr><td>Posts&nbsp;&nbsp;</td><td>Name</td><td>&nbsp;&nbsp;Views</td>"
    "<td>&nbsp;&nbsp;Post %</td><td>&nbsp;&nbsp;View %</td> <tr>";
constexpr std::string_view kTableEnd = "</table>";
constexpr std::size_t kPieceLength = 2048;
constexpr int kNameField = 1;
// The file starts with a byte-order mark so that browsers read the names as UTF-8.
constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

std::string TotalsRow(std::int64_t totalPosts, std::int64_t totalViews) {
  return "<tr><td>" + std::to_string(totalPosts) + "&nbsp;&nbsp;</td><td><< Total Posts</td><td>" +
         std::to_string(totalViews) + "</td><td><< Total Views</td><td>&nbsp;</td><tr>";
}

// Whether a poster's line has a blank post count, name, views or percent of
// posts: of those, only a name can be blank.
bool HasBlankField(const TPostrecord& record) {
  return Trim(record.Name).empty();
}

}  // namespace

void AppendHtmlEscaped(std::string_view text, std::string& out) {
  // Room for it all at once: a name may be as long as a page.
  std::size_t more = text.size();
  for (const char c : text) {
    if (c == '&') more += 4;
    if (c == '<' || c == '>') more += 3;
    if (c == '"') more += 5;
  }
  if (out.capacity() < out.size() + more) out.reserve(out.size() + more + 256);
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
}

std::string HtmlEscape(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  AppendHtmlEscaped(text, out);
  return out;
}

void AppendHtmlPosterRow(const TPostrecord& record, std::string& out) {
  out += "<tr>";
  std::string field;
  for (int k = 0; k < kPostListFields; ++k) {
    out += "<td>&nbsp;";
    // Every cell is escaped, whatever it holds: a number escapes to itself,
    // and no text of a page can become markup in the table.
    if (k == kNameField) {
      AppendHtmlEscaped(record.Name, out);  // escaped where it lies, never copied first
    } else {
      field.clear();
      AppendPostListField(record, ListLayout::Posts, k, field);
      AppendHtmlEscaped(field, out);
    }
    // The post count keeps its padding and one blank more.
    if (k == 0) out += ' ';
    out += " &nbsp; </td>";
  }
  out += "</tr>";
}

HtmlExport::HtmlExport(PosterData& data, MainControls& controls, Desktop& desktop,
                       BrowserPanel& testBrowser)
    : data_(data), controls_(controls), desktop_(desktop), testBrowser_(testBrowser) {}

void HtmlExport::FillMemo2() {
  const TextList& list = controls_.PostList;
  std::vector<std::string> pieces;
  std::string gathered(kTableStart);
  if (const std::string& period = data_.Stats().Period; !period.empty()) {
    gathered += "<caption>Posts from " + period + "</caption>";
  }
  gathered += kHeaderRow;
  std::size_t gatheredChars = CharCount(gathered);
  for (std::size_t row = 0; row < list.Count(); ++row) {
    const TPostrecord* poster = list.Poster(row);
    if (poster == nullptr) continue;
    if (HasBlankField(*poster)) desktop_.ShowMessage("error with: " + list.Line(row));
    const std::size_t before = gathered.size();
    AppendHtmlPosterRow(*poster, gathered);
    gatheredChars += CharCount(std::string_view(gathered).substr(before));
    if (gatheredChars > kPieceLength) {
      pieces.push_back(std::move(gathered));
      gathered.clear();
      gatheredChars = 0;
    }
  }
  gathered += TotalsRow(data_.TotalPosts(), data_.TotalViews());
  gathered += kTableEnd;
  pieces.push_back(std::move(gathered));
  controls_.Memo2.SetLines(std::move(pieces));
}

void HtmlExport::MakeHtmlButtonClick() {
  FillMemo2();
  std::string file(kUtf8Bom);
  file += JoinLinesCrLf(controls_.Memo2.Lines());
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
