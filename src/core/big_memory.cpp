/*
 * Hands out big blocks of memory straight from the kernel, aligned to huge pages, and wraps them
 * in an owner that can also hold a mapped file or a small block from the usual allocator. No block
 * records how it was obtained: its size against the threshold decides, together with a flag for
 * mapped files. Allocating, growing and releasing must therefore apply the same size rule.
 */
#include "big_memory.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <utility>

namespace quorvex {
namespace {

constexpr std::size_t kHugePage = std::size_t{2} << 20;

// The sum wraps around for sizes near SIZE_MAX and the result then comes out too small, which
// AllocateBig checks for.
std::size_t RoundUp(std::size_t size, std::size_t unit) {
  return (size + unit - 1) / unit * unit;
}

}  // namespace

// Applying this twice changes nothing: 1 MiB becomes 2 MiB and stays so. ByteBlock can therefore
// store the rounded size and pass it on to FreeBig.
std::size_t MappedSize(std::size_t size) {
  return size < kBigBlockThreshold ? size : RoundUp(size, kHugePage);
}

void* AllocateBig(std::size_t size) {
  const std::size_t mapped = MappedSize(size);
  // The first test catches a wrapped rounding, the second a wrap when the extra huge page is
  // added.
  if (mapped < size || mapped > SIZE_MAX - kHugePage) throw std::bad_alloc();
  // One huge page more than asked, so that an aligned run fits; the rest goes back.
  void* raw = ::mmap(nullptr, mapped + kHugePage, PROT_READ | PROT_WRITE,
                     MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (raw == MAP_FAILED) throw std::bad_alloc();
  const auto start = reinterpret_cast<std::uintptr_t>(raw);
  const std::uintptr_t aligned = RoundUp(start, kHugePage);
  // If 4 MiB are wanted and the run starts at 3 MiB, it reaches to 9 MiB: 3 to 4 and 8 to 9 go
  // back, and 4 to 8 stays.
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

void* GrowBig(void* block, std::size_t size, std::size_t newSize) {
  // Allocating comes first, so that a failure here throws while the old block is still whole.
  void* bigger = AllocateBig(newSize);
  // The old pages take the place of the new block's first ones: aligned as
  // both are, huge pages move whole.
  const std::size_t moved = MappedSize(size);
  // Success also unmaps the old range, so only the fallback copy has to free it.
  if (::mremap(block, moved, moved, MREMAP_MAYMOVE | MREMAP_FIXED, bigger) == MAP_FAILED) {
    std::memcpy(bigger, block, size);
    FreeBig(block, size);
  }
  return bigger;
}

ByteBlock::ByteBlock(std::size_t size) : size_(MappedSize(size)) {
  if (size_ == 0) return;
  data_ = size_ < kBigBlockThreshold ? std::allocator<char>().allocate(size_)
                                     : static_cast<char*>(AllocateBig(size_));
}

ByteBlock ByteBlock::MapFile(int fd, std::size_t size) {
  ByteBlock block;
  if (size == 0 || size > SIZE_MAX - kHugePage) return block;
  // A run of address space one huge page longer than the file, so that an
  // aligned start fits; the file goes over it there, and the rest goes back.
  void* room = ::mmap(nullptr, size + kHugePage, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (room == MAP_FAILED) return block;
  const auto start = reinterpret_cast<std::uintptr_t>(room);
  const std::uintptr_t aligned = RoundUp(start, kHugePage);
  // MAP_FIXED replaces part of the reserved run, so no other mapping can take the aligned address
  // in between.
  void* file = ::mmap(reinterpret_cast<void*>(aligned), size, PROT_READ | PROT_WRITE,
                      MAP_PRIVATE | MAP_FIXED, fd, 0);
  if (file == MAP_FAILED) {
    ::munmap(room, size + kHugePage);
    return block;
  }
  if (aligned > start) ::munmap(room, aligned - start);
  const std::uintptr_t end = start + size + kHugePage;
  // The file's last page stays whole, as unmapping must begin on a page boundary: 5,000 bytes with
  // 4 KiB pages keep 8,192.
  const std::uintptr_t fileEnd = RoundUp(aligned + size, static_cast<std::size_t>(::getpagesize()));
  if (end > fileEnd) ::munmap(reinterpret_cast<void*>(fileEnd), end - fileEnd);
  ::madvise(file, size, MADV_SEQUENTIAL);
  block.data_ = static_cast<char*>(file);
  block.size_ = size;
  // size_ is the file's exact length here, so without this flag Release would hand a small file's
  // mapping to the allocator.
  block.fileMapped_ = true;
  // The caller may close its own descriptor afterwards. If duplicating fails, the mapping still
  // works and MappedFile() gives -1.
  block.file_ = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
  return block;
}

void ByteBlock::Grow(std::size_t size, std::size_t keep) {
  if (size <= size_) return;
  // Only anonymous big blocks can have their pages moved; small and file-mapped ones take the copy
  // below.
  if (data_ != nullptr && !fileMapped_ && size_ >= kBigBlockThreshold) {
    const std::size_t mapped = MappedSize(size);
    data_ = static_cast<char*>(GrowBig(data_, size_, mapped));
    size_ = mapped;
    return;
  }
  ByteBlock bigger(size);
  if (keep > 0) std::memcpy(bigger.data_, data_, std::min(keep, size_));
  *this = std::move(bigger);
}

ByteBlock::~ByteBlock() {
  Release();
}

ByteBlock::ByteBlock(ByteBlock&& other) noexcept
    : data_(std::exchange(other.data_, nullptr)),
      size_(std::exchange(other.size_, 0)),
      fileMapped_(std::exchange(other.fileMapped_, false)),
      file_(std::exchange(other.file_, -1)) {}

ByteBlock& ByteBlock::operator=(ByteBlock&& other) noexcept {
  // Releasing first would destroy the very bytes a self-move is meant to keep.
  if (this != &other) {
    Release();
    data_ = std::exchange(other.data_, nullptr);
    size_ = std::exchange(other.size_, 0);
    fileMapped_ = std::exchange(other.fileMapped_, false);
    file_ = std::exchange(other.file_, -1);
  }
  return *this;
}

// Resets each field, so that a second call, or the destructor after it, finds nothing to free.
void ByteBlock::Release() {
  if (file_ >= 0) ::close(file_);
  file_ = -1;
  if (data_ == nullptr) return;
  if (fileMapped_) {
    ::munmap(data_, size_);
  } else if (size_ < kBigBlockThreshold) {
    std::allocator<char>().deallocate(data_, size_);
  } else {
    FreeBig(data_, size_);
  }
  data_ = nullptr;
  size_ = 0;
  fileMapped_ = false;
}

}  // namespace quorvex
