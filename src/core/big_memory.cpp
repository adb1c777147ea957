#include "big_memory.h"

#include <sys/mman.h>

#include <cstdint>
#include <utility>

namespace quorvex {
namespace {

constexpr std::size_t kHugePage = std::size_t{2} << 20;

std::size_t RoundUp(std::size_t size, std::size_t unit) {
  return (size + unit - 1) / unit * unit;
}

}  // namespace

std::size_t MappedSize(std::size_t size) {
  return size < kBigBlockThreshold ? size : RoundUp(size, kHugePage);
}

void* AllocateBig(std::size_t size) {
  const std::size_t mapped = MappedSize(size);
  if (mapped < size || mapped > SIZE_MAX - kHugePage) throw std::bad_alloc();
  // One huge page more than asked, so that an aligned run fits; the rest goes back.
  void* raw = ::mmap(nullptr, mapped + kHugePage, PROT_READ | PROT_WRITE,
                     MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (raw == MAP_FAILED) throw std::bad_alloc();
  const auto start = reinterpret_cast<std::uintptr_t>(raw);
  const std::uintptr_t aligned = RoundUp(start, kHugePage);
  if (aligned > start) ::munmap(raw, aligned - start);
  const std::uintptr_t end = start + mapped + kHugePage;
  if (end > aligned + mapped) {
    ::munmap(reinterpret_cast<void*>(aligned + mapped), end - (aligned + mapped));
  }
  void* block = reinterpret_cast<void*>(aligned);
  // Only advice: where huge pages are off, the block works with small ones.
  ::madvise(block, mapped, MADV_HUGEPAGE);
  return block;
}

void FreeBig(void* block, std::size_t size) {
  if (block != nullptr) ::munmap(block, MappedSize(size));
}

ByteBlock::ByteBlock(std::size_t size) : size_(MappedSize(size)) {
  if (size_ == 0) return;
  data_ = size_ < kBigBlockThreshold ? std::allocator<char>().allocate(size_)
                                     : static_cast<char*>(AllocateBig(size_));
}

ByteBlock::~ByteBlock() {
  Release();
}

ByteBlock::ByteBlock(ByteBlock&& other) noexcept
    : data_(std::exchange(other.data_, nullptr)), size_(std::exchange(other.size_, 0)) {}

ByteBlock& ByteBlock::operator=(ByteBlock&& other) noexcept {
  if (this != &other) {
    Release();
    data_ = std::exchange(other.data_, nullptr);
    size_ = std::exchange(other.size_, 0);
  }
  return *this;
}

void ByteBlock::Release() {
  if (data_ == nullptr) return;
  if (size_ < kBigBlockThreshold) {
    std::allocator<char>().deallocate(data_, size_);
  } else {
    FreeBig(data_, size_);
  }
  data_ = nullptr;
  size_ = 0;
}

}  // namespace quorvex
