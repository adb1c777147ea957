#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "messages.h"
#include "poster_table.h"
#include "text_lines.h"

namespace quorvex {

// The single most-viewed post of the last parse.
struct HighestPost {
  std::int32_t HighestPostViews = 0;
  std::string HighestPostHeader;
  std::string HighestPostPoster;
};

// Receives the progress position 0..100 before each line is read.
using ProgressFn = std::function<void(int)>;

// Sets the progress position to 100 x i / m with the fraction cut off; with m = 0
// it shows "Error in updateTrackBar " instead.
void updateTrackBar(long long i, long long m, const ProgressFn& progress,
                    const ShowMessageFn& showMessage);

// What a parse did not count because the table was full.
struct Overflow {
  long long posts = 0;
  long long posters = 0;
};

// The message for posts left out of a full table.
std::string OverflowMessage(const Overflow& overflow);

// Parses the editor's lines into the poster table (emptied first) and returns
// the most-viewed post. Every view-count line "... (views: N)" counts one post of
// the poster named on the line below it. The progress position is reported
// before each line is read, once for every change of its value.
//
// A paste of kParseInPartsLines lines or more is read in two halves at once
// (FillArrayInTwoParts), with the same result: the same table, posters in the
// same order, the same messages in the same order.
HighestPost FillArrayButtonClick(const TextLines& lines, TPosterTable& table,
                                 const ShowMessageFn& showMessage, const ProgressFn& progress);

inline constexpr std::size_t kParseInPartsLines = 100000;

// Reads lines [0, splitAt) here and [splitAt, end) on a second thread, then
// joins the two in the order of the lines. Messages and progress are reported
// from this thread; the messages once both parts are read.
HighestPost FillArrayInTwoParts(const TextLines& lines, TPosterTable& table,
                                const ShowMessageFn& showMessage, const ProgressFn& progress,
                                std::size_t splitAt);

// The header without its view count: cut at "(views", then trimmed.
std::string CleanViewsMarker(std::string_view text);

// The header without the RTF mark and the forum's post markers ("NEW:", "*PIC*",
// "*NM*", "*LINK*"), each removed once and the text trimmed after each.
std::string CleanRTFetc(std::string_view text);

}  // namespace quorvex
