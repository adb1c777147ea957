#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "byte_buffer.h"
#include "file_post_reader.h"
#include "messages.h"
#include "parse_results.h"
#include "post_log.h"
#include "poster_table.h"
#include "text_lines.h"

namespace quorvex {

// Parses the editor's lines into the poster table (emptied first) and returns
// the most-viewed post. The table takes every poster, however many. Every view-count line "... (views: N)" counts one post of
// the poster named on the line below it. The progress position is reported
// before each line is read, once for every change of its value.
//
// A paste of kParseInPartsLines lines or more is read in two halves at once
// (FillArrayInTwoParts), with the same result: the same table, posters in the
// same order, the same messages in the same order.
//
// With a `log`, every counted post is also kept there, in the order of the
// lines, with where its view-count line starts, its poster slot, views and
// written date (its days are left to ResolveDays).
HighestPost FillArrayButtonClick(const TextLines& lines, TPosterTable& table,
                                 const ShowMessageFn& showMessage, const ProgressFn& progress,
                                 PostLog* log = nullptr);

inline constexpr std::size_t kParseInPartsLines = 100000;

// Reads lines [0, splitAt) here and [splitAt, end) on a second thread, then
// joins the two in the order of the lines. Messages and progress are reported
// from this thread; the messages once both parts are read.
HighestPost FillArrayInTwoParts(const TextLines& lines, TPosterTable& table,
                                const ShowMessageFn& showMessage, const ProgressFn& progress,
                                std::size_t splitAt, PostLog* log = nullptr);

// The same parse straight over a text that has no line index: the same table,
// messages, most-viewed post and, with a `log`, the same posts kept there. The
// progress position follows the bytes read instead of the lines. A text of
// kParseInPartsBytes or more is read by two threads at once, split at the
// first line start after its middle (FillTextInTwoParts). With `highBytes`,
// it also tells whether a byte of 0x80 or above may be in the text: false
// means plain ASCII, found on the way at no cost of its own. With a `file`
// that holds the text's bytes, they are read from there through a window of
// the given sizes.
HighestPost FillArrayFromText(std::string_view text, TPosterTable& table,
                              const ShowMessageFn& showMessage, const ProgressFn& progress,
                              bool* highBytes = nullptr,
                              const std::optional<FileBytes>& file = std::nullopt,
                              FileWindow window = {}, PostLog* log = nullptr);

inline constexpr std::size_t kParseInPartsBytes = std::size_t{1} << 20;

// Reads text[0, splitAt) and text[splitAt, end) here and on a second thread;
// `splitAt` is a line start (or the end). Each part is cut at line starts
// into pieces of kReadPieceBytes or more (some thirty in all), which the two
// threads take in turn as each comes free.
inline constexpr std::size_t kReadPieceBytes = std::size_t{1} << 20;
HighestPost FillTextInTwoParts(std::string_view text, TPosterTable& table,
                               const ShowMessageFn& showMessage, const ProgressFn& progress,
                               std::size_t splitAt, bool* highBytes = nullptr,
                               const std::optional<FileBytes>& file = std::nullopt,
                               FileWindow window = {}, PostLog* log = nullptr);

// The header line of the post whose view count stands on `line`, as the most
// viewed post keeps it: trimmed, its first RTF mark removed.
std::string PostHeader(std::string_view line);

// The header without its view count: cut at "(views", then trimmed.
std::string CleanViewsMarker(std::string_view text);

// The header without the RTF mark and the forum's post markers ("NEW:", "*PIC*",
// "*NM*", "*LINK*"), each removed once and the text trimmed after each.
std::string CleanRTFetc(std::string_view text);

}  // namespace quorvex
