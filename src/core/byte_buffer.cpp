#include "byte_buffer.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace quorvex {

ByteBuffer::ByteBuffer(std::string_view bytes) {
  Append(bytes);
}

ByteBuffer::ByteBuffer(ByteBuffer&& other) noexcept
    : storage_(std::move(other.storage_)),
      begin_(std::exchange(other.begin_, 0)),
      size_(std::exchange(other.size_, 0)),
      capacity_(std::exchange(other.capacity_, 0)),
      fileBytes_(std::exchange(other.fileBytes_, false)) {}

ByteBuffer& ByteBuffer::operator=(ByteBuffer&& other) noexcept {
  if (this != &other) {
    storage_ = std::move(other.storage_);
    begin_ = std::exchange(other.begin_, 0);
    size_ = std::exchange(other.size_, 0);
    capacity_ = std::exchange(other.capacity_, 0);
    fileBytes_ = std::exchange(other.fileBytes_, false);
  }
  return *this;
}

ByteBuffer ByteBuffer::Adopt(ByteBlock block, std::size_t size) {
  ByteBuffer buffer;
  buffer.capacity_ = block.size();
  buffer.size_ = std::min(size, buffer.capacity_);
  buffer.storage_ = std::move(block);
  buffer.fileBytes_ = buffer.storage_.MappedFile() >= 0;
  return buffer;
}

std::optional<FileBytes> ByteBuffer::FileSource() const {
  if (!fileBytes_ || storage_.MappedFile() < 0) return std::nullopt;
  return FileBytes{storage_.MappedFile(), begin_};
}

void ByteBuffer::Reserve(std::size_t total) {
  if (total <= capacity_) return;
  // Grow by half again at least, so that appending in pieces stays linear.
  // The block grows where it is, the bytes in front of the text included: a
  // big one's pages are moved by the kernel, not copied, so a text read from
  // a pipe never stands in memory twice.
  storage_.Grow(begin_ + std::max(total, capacity_ + capacity_ / 2 + 64), begin_ + size_);
  capacity_ = storage_.size() - begin_;
}

char* ByteBuffer::AppendSpace(std::size_t count) {
  Reserve(size_ + count);
  // What is written there makes the text longer than what it was mapped from.
  if (count > 0) fileBytes_ = false;
  return Begin() + size_;
}

void ByteBuffer::Commit(std::size_t count) {
  size_ = std::min(size_ + count, capacity_);
}

void ByteBuffer::Append(std::string_view bytes) {
  if (bytes.empty()) return;
  std::memcpy(AppendSpace(bytes.size()), bytes.data(), bytes.size());
  size_ += bytes.size();
}

void ByteBuffer::DropFront(std::size_t count) {
  count = std::min(count, size_);
  begin_ += count;
  size_ -= count;
  capacity_ -= count;
}

void ByteBuffer::Replace(std::size_t pos, std::size_t count, std::string_view with) {
  pos = std::min(pos, size_);
  count = std::min(count, size_ - pos);
  const std::size_t tail = size_ - pos - count;
  const std::size_t newSize = size_ - count + with.size();
  // `with` may point into this buffer; keep it apart before moving bytes.
  const char* const storage = storage_.data();
  const bool overlaps = !with.empty() && storage != nullptr && with.data() >= storage &&
                        with.data() < storage + begin_ + capacity_;
  if (overlaps) {
    const std::string copy(with);
    Replace(pos, count, copy);
    return;
  }
  Reserve(newSize);
  fileBytes_ = false;
  char* text = Begin();
  if (tail > 0) std::memmove(text + pos + with.size(), text + pos + count, tail);
  if (!with.empty()) std::memcpy(text + pos, with.data(), with.size());
  size_ = newSize;
}

void ByteBuffer::Clear() {
  storage_ = ByteBlock();
  fileBytes_ = false;
  begin_ = 0;
  size_ = 0;
  capacity_ = 0;
}

bool operator==(const ByteBuffer& buffer, std::string_view bytes) {
  return buffer.View() == bytes;
}

}  // namespace quorvex
