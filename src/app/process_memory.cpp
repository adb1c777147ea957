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
[[maybe_unused]] constexpr std::size_t kProbeSize = std::size_t{1} << 20;

}  // namespace

void PrepareHeapForBigLists() {
#if defined(__GLIBC__)
  // Grow the heap by a large step at once and keep it (no trimming back);
  // blocks below the step come from it rather than from mappings of their own.
  mallopt(M_TOP_PAD, static_cast<int>(kHeapStep));
  mallopt(M_TRIM_THRESHOLD, static_cast<int>(2 * kHeapStep));
  mallopt(M_MMAP_THRESHOLD, static_cast<int>(kHeapStep / 2));
  // A block bigger than what is left at the top makes the heap take its step now.
  const auto before = reinterpret_cast<std::uintptr_t>(sbrk(0));
  void* probe = std::malloc(kProbeSize);
  if (probe == nullptr) return;
  // Touched through a volatile pointer, so that the block is really taken.
  static_cast<volatile char*>(probe)[0] = 0;
  const auto after = reinterpret_cast<std::uintptr_t>(sbrk(0));
  const std::uintptr_t start = (before + kHugePage - 1) & ~(kHugePage - 1);
  if (after > start) madvise(reinterpret_cast<void*>(start), after - start, MADV_HUGEPAGE);
  std::free(probe);
#endif
}

}  // namespace quorvex
