#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace quorvex {

// Memory for one parse of an HTML page, given back all at once when the arena
// goes. The parser's own clean-up walks its tree recursively, which overflows
// the stack on a deeply nested page; with every block from here there is
// nothing to walk. Freed blocks are not reused: the parser frees little before
// it is done, so the waste stays within the size of what it keeps.
class ParseArena {
 public:
  // Takes `expected` bytes at once, so that a page too large for the memory
  // fails here, where std::bad_alloc can be thrown, rather than in the parser.
  explicit ParseArena(std::size_t expected);
  ParseArena(const ParseArena&) = delete;
  ParseArena& operator=(const ParseArena&) = delete;

  // `size` bytes aligned for any type; throws std::bad_alloc when there is no memory.
  void* Allocate(std::size_t size);

  // The callbacks the parser's options take, with the arena as their user data.
  static void* AllocateFor(void* arena, std::size_t size);
  static void FreeNothing(void* arena, void* block);

 private:
  void* Take(std::size_t rounded);

  static constexpr std::size_t kBlockSize = std::size_t{1} << 16;
  static constexpr std::size_t kLargestBlockSize = std::size_t{1} << 25;
  static constexpr std::size_t kAlignment = alignof(std::max_align_t);

  std::vector<std::unique_ptr<std::byte[]>> blocks_;
  std::byte* next_ = nullptr;
  std::size_t left_ = 0;
  std::size_t taken_ = 0;  // the bytes of the blocks taken so far
};

}  // namespace quorvex
