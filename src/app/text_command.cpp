/*
 * The page texts gather in one string that is written after the loop, so a failure on the third
 * page returns 1 with the first two unprinted.
 */
#include "app/text_command.h"

#include <istream>
#include <ostream>

#include "core/text_file.h"
#include "web/html_text.h"

namespace quorvex {

int PrintPagesText(const std::vector<std::string>& files, std::uint64_t maxInput, std::istream& in,
                   std::ostream& out, std::ostream& err, std::string& doing) {
  const std::uint64_t limit = maxInput > 0 ? maxInput : DefaultInputLimit();
  doing = "read the text of the pages";
  std::string texts;
  for (const std::string& file : files) {
    // Set before the read, so the caller's message can name this file.
    doing = "read the text of " + file;
    const ReadResult page = file == "-" ? ReadTextStream(in, limit) : ReadTextFile(file, limit);
    if (!page) {
      err << LoadFailedMessage(file, page.Failure(), limit) << '\n';
      err.flush();
      return 1;
    }
    texts += SavedPageText(page->View());
    texts += '\n';
  }
  out.write(texts.data(), static_cast<std::streamsize>(texts.size()));
  out.flush();
  // This covers the reading only; a failed write shows in the state of `out`.
  return 0;
}

}  // namespace quorvex
