#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "big_memory.h"

namespace quorvex {

// Where a text's bytes lie, unchanged, in an open file: a reader may take them
// from there instead of from the memory that shows them.
struct FileBytes {
  int fd = -1;
  std::uint64_t offset = 0;  // where the text's first byte lies in the file
};

// The bytes of a loaded or edited text in one block. Unlike a std::string it
// never zero-fills room it is about to overwrite, and dropping bytes at the
// front (a byte-order mark) moves the start instead of the bytes. Moving is
// cheap; copying is explicit (Copy), so a big text is never duplicated by accident.
class ByteBuffer {
 public:
  ByteBuffer() = default;
  explicit ByteBuffer(std::string_view bytes);
  ByteBuffer(ByteBuffer&& other) noexcept;
  ByteBuffer& operator=(ByteBuffer&& other) noexcept;
  ByteBuffer(const ByteBuffer&) = delete;
  ByteBuffer& operator=(const ByteBuffer&) = delete;
  ~ByteBuffer() = default;

  ByteBuffer Copy() const { return ByteBuffer(View()); }
  // The first `size` bytes of `block` (a mapped file) as the text, without a copy.
  static ByteBuffer Adopt(ByteBlock block, std::size_t size);

  std::string_view View() const { return {data(), size_}; }
  // Where the bytes lie in the file they were mapped from, as long as they are
  // that file's bytes still (dropping bytes at the front keeps them so).
  std::optional<FileBytes> FileSource() const;
  const char* data() const { return storage_.data() != nullptr ? storage_.data() + begin_ : ""; }
  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }

  // Room for at least `count` more bytes after the end, left as it is; write
  // into it and then Commit how many bytes were written.
  char* AppendSpace(std::size_t count);
  // Room already there after the end (at least what AppendSpace asked for).
  std::size_t Spare() const { return capacity_ - size_; }
  void Commit(std::size_t count);
  void Append(std::string_view bytes);

  // Forgets the first `count` bytes without moving the others.
  void DropFront(std::size_t count);
  // Replaces `count` bytes at `pos` (clamped to the text) by `with`.
  void Replace(std::size_t pos, std::size_t count, std::string_view with);
  void Clear();

 private:
  char* Begin() { return storage_.data() + begin_; }
  // Makes room for `total` bytes from the start, keeping the bytes there.
  void Reserve(std::size_t total);

  ByteBlock storage_;
  std::size_t begin_ = 0;     // where the text starts in the storage
  std::size_t size_ = 0;      // bytes of text
  std::size_t capacity_ = 0;  // bytes of storage after begin_
  bool fileBytes_ = false;    // the storage is a mapped file, its bytes unchanged
};

bool operator==(const ByteBuffer& buffer, std::string_view bytes);

}  // namespace quorvex
