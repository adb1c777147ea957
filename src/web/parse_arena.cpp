#include "web/parse_arena.h"

#include <sys/mman.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <new>

namespace quorvex {
namespace {

// A tree of hundreds of megabytes, taken in pages of 4 KB, costs a fault on
// each page; large pages take a few hundred.
std::unique_ptr<std::byte[]> NewBlock(std::size_t size) {
  auto block = std::make_unique_for_overwrite<std::byte[]>(size);
#ifdef MADV_HUGEPAGE
  constexpr std::uintptr_t kPage = 4096;
  const auto at = reinterpret_cast<std::uintptr_t>(block.get());
  const std::uintptr_t begin = (at + kPage - 1) & ~(kPage - 1);
  const std::uintptr_t end = (at + size) & ~(kPage - 1);
  if (size >= (std::size_t{2} << 20) && end > begin) {
    madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
  }
#endif
  return block;
}

}  // namespace

ParseArena::ParseArena(std::size_t expected) {
  if (expected <= kBlockSize) return;
  blocks_.push_back(NewBlock(expected));
  next_ = blocks_.back().get();
  left_ = expected;
  taken_ = expected;
}

void* ParseArena::Allocate(std::size_t size) {
  if (size > SIZE_MAX - kAlignment) throw std::bad_alloc();
  // At least one unit, as malloc(0) may give a block of its own.
  const std::size_t rounded =
      size == 0 ? kAlignment : (size + kAlignment - 1) / kAlignment * kAlignment;
  if (rounded <= left_) return Take(rounded);
  if (rounded > kBlockSize / 4) {
    // A large block (a long text, a long child list) gets a block of its own,
    // so that the rest of the current block is not thrown away.
    blocks_.push_back(NewBlock(rounded));
    return blocks_.back().get();
  }
  // The blocks grow with what was taken, so that a tree far larger than
  // expected takes few of them.
  const std::size_t blockSize = std::clamp(taken_ / 2, kBlockSize, kLargestBlockSize);
  blocks_.push_back(NewBlock(blockSize));
  next_ = blocks_.back().get();
  left_ = blockSize;
  taken_ += blockSize;
  return Take(rounded);
}

void* ParseArena::Take(std::size_t rounded) {
  void* block = next_;
  next_ += rounded;
  left_ -= rounded;
  return block;
}

void* ParseArena::AllocateFor(void* arena, std::size_t size) {
  // The parser is C: no exception may pass through it, and it does not check
  // for a failed allocation. The block taken at the start makes this rare.
  try {
    return static_cast<ParseArena*>(arena)->Allocate(size);
  } catch (const std::bad_alloc&) {
    std::abort();
  }
}

void ParseArena::FreeNothing(void* /*arena*/, void* /*block*/) {}

}  // namespace quorvex
