#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>

#include "byte_buffer.h"

namespace quorvex {

// Why a read gave no text.
enum class ReadFailure {
  None,
  Unreadable,  // missing, a folder, no permission, a read error
  TooLarge,    // more bytes than the limit the read was given
};

// A whole text read into one buffer, or why there is none. It reads like an
// optional buffer: false when there is no text, * and -> for the bytes.
class ReadResult {
 public:
  // A read that worked is its bytes.
  ReadResult(ByteBuffer bytes) : bytes_(std::move(bytes)) {}
  static ReadResult Failed(ReadFailure why) { return ReadResult(why); }

  explicit operator bool() const { return failure_ == ReadFailure::None; }
  ReadFailure Failure() const { return failure_; }
  ByteBuffer& operator*() { return bytes_; }
  const ByteBuffer& operator*() const { return bytes_; }
  ByteBuffer* operator->() { return &bytes_; }
  const ByteBuffer* operator->() const { return &bytes_; }

 private:
  explicit ReadResult(ReadFailure why) : failure_(why) {}

  ByteBuffer bytes_;
  ReadFailure failure_ = ReadFailure::None;
};

// The most a read takes in unless told otherwise: 4 GiB, or half of the
// machine's memory where that is less. A file, a pipe or a device that goes on
// for ever (/dev/zero, `yes |`) stops there instead of filling the memory.
std::uint64_t DefaultInputLimit();

// A size for people: "4 GiB", "512 MiB", "64 KiB" where it is a whole number
// of them, otherwise "1000 bytes".
std::string DescribeSize(std::uint64_t bytes);

// How a file comes in: read into a buffer of its own (the page editor, which
// changes it), or mapped where it is a regular file of a megabyte or more
// (the command line, which only reads it): no copy, and no fresh memory of
// the file's size for the kernel to clear. A mapped file that another program
// cuts short while it is read ends the process (SIGBUS) unless the caller
// catches that signal.
enum class FileAccess { Read, Map };

// The bytes of a file, whole in one buffer: also a pipe, or (read, not mapped)
// a file that grows while it is read; a mapped file is taken at the size it
// has when opened. Fails as Unreadable when it cannot be read (missing, a
// folder), as TooLarge past `limit` bytes.
ReadResult ReadFileBytes(const std::string& path, std::uint64_t limit = DefaultInputLimit(),
                         FileAccess access = FileAccess::Read);

// Reads a text file as program text (see DecodeFileText).
ReadResult ReadTextFile(const std::string& path, std::uint64_t limit = DefaultInputLimit(),
                        FileAccess access = FileAccess::Read);

// Reads a whole stream (standard input) as program text.
ReadResult ReadTextStream(std::istream& in, std::uint64_t limit = DefaultInputLimit());

// Whether a file was written, and if not, the system's words for why
// ("No space left on device").
class WriteResult {
 public:
  static WriteResult Done() { return WriteResult(std::string()); }
  static WriteResult Failed(std::string reason) { return WriteResult(std::move(reason)); }

  explicit operator bool() const { return reason_.empty(); }
  const std::string& Reason() const { return reason_; }

 private:
  explicit WriteResult(std::string reason) : reason_(std::move(reason)) {}

  std::string reason_;
};

// Writes the bytes as the file `path`, all or nothing: they go into a new file
// in the same folder, which is flushed to the disk and then renamed over the
// target. A failure (a full disk, a folder that cannot be written) leaves a
// file already there as it was. A symbolic link at `path` is replaced, never
// followed; a file already there keeps its permissions, a new one gets the
// usual ones (the umask's).
WriteResult WriteTextFile(const std::string& path, std::string_view text);

// The same writer, named for a file that is no text (the chart's picture):
// the bytes as they are, all or nothing.
inline WriteResult WriteFileBytes(const std::string& path, std::string_view bytes) {
  return WriteTextFile(path, bytes);
}

// What a command says when a file could not be loaded: "Could not load file
// NAME", and for a file past the limit, that it is too large.
std::string LoadFailedMessage(const std::string& name, ReadFailure why, std::uint64_t limit);

// What a command says when a file could not be saved: "Could not save file
// as: PATH: " and the system's reason.
std::string SaveFailedMessage(const std::string& path, const WriteResult& result);

// Writes program text so that ReadTextFile gives it back: a text that starts
// with U+FEFF, which reading takes for a byte-order mark and drops, gets a
// mark in front. Other texts are written as they are, without a mark.
WriteResult WriteProgramText(const std::string& path, std::string_view text);

}  // namespace quorvex
