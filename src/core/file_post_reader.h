#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "byte_buffer.h"
#include "post_reader.h"

namespace quorvex {

// How much of a file a reader holds at once: a window small enough to stay in
// the processor's cache, grown (up to `most`) while a line and the line below
// it do not fit in it.
struct FileWindow {
  std::size_t first = std::size_t{128} << 10;
  std::size_t most = std::size_t{16} << 20;
};

// ReadPostsInText over text[from, to), with the same counts, messages, most
// viewed post and answer to `highBytes`, but the bytes are read from `file`,
// which holds the text's bytes, into a window that is reused from one run of
// lines to the next. Reading a big file's mapped pages one by one costs a
// missed page translation each (dear on a virtual machine); the kernel copies
// the same bytes into a window already in the cache several times faster.
// Where the file reads short or fails, or a line pair outgrows the window, the
// rest is read from `text` itself.
RunHighest ReadPostsInFile(std::string_view text, const FileBytes& file, std::size_t from,
                           std::size_t to, PostCounter& counter, const ShowMessageFn& showMessage,
                           const RunProgress& progress, bool* highBytes = nullptr,
                           FileWindow window = {});

// NextLineStart(text, at): where the line after the one holding `at` starts.
// With a `file` that holds the text's bytes, they are read from there, so
// that cutting a mapped text into parts touches none of its pages.
std::size_t NextLineStartIn(std::string_view text, const std::optional<FileBytes>& file,
                            std::size_t at);

}  // namespace quorvex
