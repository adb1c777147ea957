#pragma once

namespace quorvex {

// Readies the heap of a short command-line run for the lists of a big paste:
// it grows in one large step advised to be backed by huge pages, so that the
// many small blocks the lists are made of cost a few page faults instead of
// one for every four kilobytes (each fault is dear on a virtual machine).
// Only advice: where huge pages are off, or the C library is another, nothing
// changes but the step.
void PrepareHeapForBigLists();

}  // namespace quorvex
