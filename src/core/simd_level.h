#pragma once

namespace quorvex {

// The vector instructions the byte searches use: SSE2, which every x86-64
// processor has, or AVX2 (32 bytes a step) where the processor has it. The
// level is chosen once, from the processor, the first time a search asks.
enum class SimdLevel { Sse2, Avx2 };

// The best level this processor runs.
SimdLevel MachineSimdLevel();
// The level the searches use now.
SimdLevel CurrentSimdLevel();
// Makes the searches use `level` (tests try each; a level the processor
// lacks is not taken, and the answer says which level is in use).
SimdLevel UseSimdLevel(SimdLevel level);

}  // namespace quorvex
