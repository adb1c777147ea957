#include "reports/poster_headers.h"

#include <string>
#include <utility>

#include "core/byte_search.h"
#include "core/page_parser.h"
#include "core/poster_table.h"
#include "core/utf8.h"
#include "lists/post_list.h"

namespace quorvex {

// The lines around each match are found in the bytes next to it: the lines
// are short, and a look-up of the line by its number would cost a miss in
// the big line index at each of a busy poster's hundred thousand posts.
std::vector<std::string_view> FindHeaders(const TextLines& lines, std::string_view name) {
  std::vector<std::string_view> headers;
  // A line holds no line break, so a name with one matches nothing.
  if (name.empty() || name.find_first_of("\r\n") != std::string_view::npos) return headers;
  const std::string_view text = lines.Text();
  std::size_t from = 0;
  while (from < text.size()) {
    const std::size_t at = FindText(text.substr(from), name);
    if (at == std::string_view::npos) break;
    const std::size_t start = LineStartBefore(text, from, from + at);
    headers.push_back(start == 0 ? std::string_view() : LineBefore(text, start));
    // One entry per line, however often the name stands in it.
    from = NextLineStart(text, from + at);
  }
  return headers;
}

PosterHeaders::PosterHeaders(const PageEditor& editor, MainControls& main, AllDataControls& screen)
    : editor_(editor), main_(main), screen_(screen) {}

void PosterHeaders::Showheadersforselectedposter1Click() {
  const TextList& postList = main_.PostList;
  const int current = postList.ItemIndex();
  if (current < 0) return;
  const auto row = static_cast<std::size_t>(current);
  const TPostrecord* poster = postList.Poster(row);
  if (poster == nullptr) return;
  const std::string& name = poster->Name;
  // The views as the list shows them, padding and all.
  const std::string views = postList.Field(row, ShowsViewsLayout(postList) ? 0 : 2);
  const std::vector<std::string_view> headers = FindHeaders(editor_.Lines(), name);

  std::vector<std::string> lines;
  lines.reserve(headers.size() + 3);
  lines.push_back("Posts by " + name);
  lines.emplace_back();
  for (std::size_t k = 0; k < headers.size(); ++k) {
    std::string entry = std::to_string(k + 1);
    entry += ".  ";
    entry += headers[k];
    lines.push_back(std::move(entry));
  }
  lines.push_back(name + "'s total views: " + views);
  main_.Memo2.SetLines(std::move(lines));
}

void PosterHeaders::GridMemoShowheaders(std::string_view name) {
  if (main_.PostList.ItemIndex() < 0) return;
  const TextGrid& grid = screen_.StringGrid1;
  const std::string_view poster = Trim(name);
  const std::vector<std::string_view> headers = FindHeaders(editor_.Lines(), poster);

  std::vector<std::string> lines;
  lines.reserve(headers.size() + 4);
  lines.push_back("Posts by " + std::string(poster));
  lines.emplace_back();
  for (const std::string_view header : headers) lines.push_back(CleanRTFetc(header));
  lines.emplace_back();
  lines.push_back(std::string(poster) + " made " + std::to_string(headers.size()) +
                  " posts and got " + grid.Cell(2, grid.CurrentRow()) + " views.");
  screen_.GridMemo.SetLines(std::move(lines));
}

}  // namespace quorvex
