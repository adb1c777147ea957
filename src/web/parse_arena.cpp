#include "web/parse_arena.h"

#include <cstdint>
#include <cstdlib>
#include <new>

namespace quorvex {

ParseArena::ParseArena(std::size_t expected) {
  if (expected <= kBlockSize) return;
  blocks_.push_back(std::make_unique_for_overwrite<std::byte[]>(expected));
  next_ = blocks_.back().get();
  left_ = expected;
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
    blocks_.push_back(std::make_unique_for_overwrite<std::byte[]>(rounded));
    return blocks_.back().get();
  }
  blocks_.push_back(std::make_unique_for_overwrite<std::byte[]>(kBlockSize));
  next_ = blocks_.back().get();
  left_ = kBlockSize;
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
