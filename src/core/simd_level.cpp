/*
 * Finds the processor's best vector level once and holds the level in use in an atomic, which
 * starts at that best level and can be changed while the program runs.
 */
#include "simd_level.h"

#include <atomic>

namespace quorvex {
namespace {

SimdLevel Detect() {
#if defined(__x86_64__) || defined(__i386__)
  __builtin_cpu_init();
  if (__builtin_cpu_supports("avx2")) return SimdLevel::Avx2;
#endif
  return SimdLevel::Sse2;
}

}  // namespace

SimdLevel MachineSimdLevel() {
  static const SimdLevel machine = Detect();
  return machine;
}

namespace {

std::atomic<int>& Chosen() {
  static std::atomic<int> level{static_cast<int>(MachineSimdLevel())};
  return level;
}

}  // namespace

SimdLevel CurrentSimdLevel() {
  return static_cast<SimdLevel>(Chosen().load(std::memory_order_relaxed));
}

SimdLevel UseSimdLevel(SimdLevel level) {
  // A request for AVX2 falls back to SSE2 on a processor without it, so the stored level can be
  // run.
  if (level == SimdLevel::Avx2 && MachineSimdLevel() != SimdLevel::Avx2) level = SimdLevel::Sse2;
  Chosen().store(static_cast<int>(level), std::memory_order_relaxed);
  return level;
}

}  // namespace quorvex
