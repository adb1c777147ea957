// Arbitrary bytes as a saved HTML page, read as `quorvex text` reads it: its
// text and its next-page link are UTF-8, found without a crash, a stack
// overflow or a read out of bounds (the sanitizers watch), in linear time
// (libFuzzer's timeout watches). The same bytes as the text an engine showed
// of the page, whose lines are matched to the page's own: UTF-8 too, and at
// most the page's bytes longer.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/utf8.h"
#include "fuzz_support.h"
#include "web/html_text.h"

using quorvex::fuzz::Require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::string page(quorvex::DecodeFileText(quorvex::ByteBuffer(bytes)).View());
  const std::string text = quorvex::SavedPageText(page);
  Require(quorvex::IsValidUtf8(text));
  Require(text.size() <= quorvex::HtmlPageText(page).size() + page.size());
  const std::string shown = quorvex::PastedPageText(page, page);
  Require(quorvex::IsValidUtf8(shown) && shown.size() <= 2 * page.size());
  const std::optional<std::string> link = quorvex::NextPageLink(page, {"next", "page"});
  Require(!link || quorvex::IsValidUtf8(*link));
  return 0;
}
