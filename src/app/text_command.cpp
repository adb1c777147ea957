#include "app/text_command.h"

#include <istream>
#include <new>
#include <ostream>

#include "core/text_file.h"
#include "web/html_text.h"

namespace quorvex {

int PrintPagesText(const std::vector<std::string>& files, std::uint64_t maxInput, std::istream& in,
                   std::ostream& out, std::ostream& err) {
  const std::uint64_t limit = maxInput > 0 ? maxInput : DefaultInputLimit();
  const std::string* current = nullptr;
  try {
    std::string texts;
    for (const std::string& file : files) {
      current = &file;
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
    return 0;
  } catch (const std::bad_alloc&) {
    err << "quorvex: not enough memory to read the text of "
        << (current != nullptr ? *current : std::string("the pages")) << '\n';
    err.flush();
    return 1;
  }
}

}  // namespace quorvex
