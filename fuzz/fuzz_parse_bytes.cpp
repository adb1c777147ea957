// Arbitrary bytes parsed as the window parses them (the lines, in one part and
// in two) and as the command line does (the bytes with no line index, in one
// part and in two, and read from a file through a small window): the same
// posters with the same counts in the same order, the same most-viewed post,
// the same messages, and the same posts kept (where each one's line starts,
// its poster, views and date).
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "core/page_parser.h"
#include "core/text_lines.h"
#include "fuzz_support.h"

namespace {

using quorvex::fuzz::Require;

struct Outcome {
  std::vector<std::tuple<std::string, std::int64_t, std::int64_t>> records;
  std::int32_t views = 0;
  std::string header;
  int slot = -1;
  std::vector<std::string> messages;
  std::vector<std::tuple<std::uint64_t, std::string, std::int32_t, unsigned, unsigned, unsigned,
                         std::int32_t>>
      posts;

  bool operator==(const Outcome&) const = default;
};

template <typename ParseFn>
Outcome OutcomeOf(const ParseFn& parse) {
  Outcome outcome;
  quorvex::TPosterTable table;
  const quorvex::ShowMessageFn say = [&](const std::string& m) {
    // How far a one-line text has come cannot be shown by lines; by bytes it can.
    if (m != "Error in updateTrackBar ") outcome.messages.push_back(m);
  };
  quorvex::PostLog log;
  const quorvex::HighestPost highest = parse(table, say, &log);
  for (const quorvex::TPostrecord& record : table) {
    outcome.records.emplace_back(record.Name, record.Posts, record.Views);
  }
  for (const quorvex::PostEntry& post : log.posts) {
    outcome.posts.emplace_back(post.at, table[post.slot].Name, post.views, post.date.first,
                               post.date.second, post.date.year, post.date.seconds);
  }
  outcome.views = highest.HighestPostViews;
  outcome.header = highest.HighestPostHeader;
  outcome.slot = highest.HighestPostSlot;
  return outcome;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using quorvex::ShowMessageFn;
  using quorvex::TPosterTable;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const quorvex::TextLines lines(text);
  const std::size_t split = size == 0 ? 0 : data[0] % (lines.Count() + 1);

  const Outcome byLines =
      OutcomeOf([&](TPosterTable& table, const ShowMessageFn& say, quorvex::PostLog* log) {
        return quorvex::FillArrayButtonClick(lines, table, say, nullptr, log);
      });
  const Outcome byLinesInTwo =
      OutcomeOf([&](TPosterTable& table, const ShowMessageFn& say, quorvex::PostLog* log) {
        return quorvex::FillArrayInTwoParts(lines, table, say, nullptr, split, log);
      });
  const Outcome byBytes = OutcomeOf([&](TPosterTable& table, const ShowMessageFn& say,
                                        quorvex::PostLog* log) {
    return quorvex::FillArrayFromText(text, table, say, nullptr, nullptr, std::nullopt, {}, log);
  });
  const Outcome byBytesInTwo =
      OutcomeOf([&](TPosterTable& table, const ShowMessageFn& say, quorvex::PostLog* log) {
        return quorvex::FillTextInTwoParts(text, table, say, nullptr, lines.LineStart(split),
                                           nullptr, std::nullopt, {}, log);
      });
  Require(byLinesInTwo == byLines);
  Require(byBytes == byLines);
  Require(byBytesInTwo == byLines);

  // The same bytes in a file, read through a window of a few bytes that may
  // grow a little or not at all.
  const int fd = ::memfd_create("pages", MFD_CLOEXEC);
  Require(fd >= 0);
  for (std::size_t written = 0; written < size;) {
    const ::ssize_t got = ::write(fd, data + written, size - written);
    Require(got > 0);
    written += static_cast<std::size_t>(got);
  }
  const std::size_t first = 1 + (size > 1 ? data[1] % 64 : 0);
  const quorvex::FileWindow window{first, first * (1 + (size > 2 ? data[2] % 4 : 0))};
  const Outcome byFileInTwo =
      OutcomeOf([&](TPosterTable& table, const ShowMessageFn& say, quorvex::PostLog* log) {
        return quorvex::FillTextInTwoParts(text, table, say, nullptr, lines.LineStart(split),
                                           nullptr, quorvex::FileBytes{fd, 0}, window, log);
      });
  ::close(fd);
  Require(byFileInTwo == byLines);
  return 0;
}
