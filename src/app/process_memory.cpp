#include "app/process_memory.h"

#include <cstdint>
#include <cstdlib>  // first: it tells which C library this is

#if defined(__GLIBC__)
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace quorvex {
namespace {

[[maybe_unused]] constexpr std::size_t kHeapStep = std::size_t{64} << 20;
[[maybe_unused]] constexpr std::uintptr_t kHugePage = std::uintptr_t{2} << 20;

}  // namespace

void PrepareHeapForBigLists([[maybe_unused]] HeapUse use) {
#if defined(__GLIBC__)
  // Grow the heap by a large step at once and keep it (no trimming back);
  // blocks below the step come from it rather than from mappings of their own.
  mallopt(M_TOP_PAD, static_cast<int>(kHeapStep));
  mallopt(M_TRIM_THRESHOLD, static_cast<int>(2 * kHeapStep));
  mallopt(M_MMAP_THRESHOLD, static_cast<int>(kHeapStep / 2));
  // A command's one heap for both its threads: the second would otherwise
  // take an arena of its own, in small pages, and fault on each 4 KiB its
  // tally touches. The window's threads would all wait on one.
  if (use == HeapUse::Command) mallopt(M_ARENA_MAX, 1);
  // The heap's free top runs from `top` to the break. A block that reaches
  // from there to just below a huge page boundary makes the heap take its
  // step now, and every block after it starts at that boundary, in memory
  // that no one has touched before the advice (a page touched before it
  // keeps its whole 2 MiB run in small pages). The block itself is never
  // used: only its first page is touched, and it is kept for good, or the
  // heap's next blocks would fall below the boundary again.
  const auto before = reinterpret_cast<std::uintptr_t>(sbrk(0));
  const std::uintptr_t top = before - mallinfo2().keepcost;
  std::uintptr_t start = (before + kHugePage - 1) & ~(kHugePage - 1);
  // Room below the boundary for the allocator's headers.
  constexpr std::uintptr_t kHeaders = 64;
  if (start - before < kHeaders) start += kHugePage;
  static void* const below = std::malloc(start - kHeaders - top);
  if (below == nullptr) return;
  const auto after = reinterpret_cast<std::uintptr_t>(sbrk(0));
  if (after > start) madvise(reinterpret_cast<void*>(start), after - start, MADV_HUGEPAGE);
#endif
}

}  // namespace quorvex
