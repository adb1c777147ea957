#pragma once

namespace quorvex {

// Who runs on the heap: a short command-line run, whose two reading threads
// share it, or the window, whose toolkit and browser engine start many
// threads that keep heaps of their own.
enum class HeapUse { Command, Window };

// Readies the heap for the lists of a big paste: it grows in one large step
// advised to be backed by huge pages, and what is freed stays for the next
// list, so that the many blocks the lists, panes and reports are made of cost
// a few page faults instead of one for every four kilobytes (each fault is
// dear on a virtual machine: the window took twice as long to show a busy
// poster's headers). Only advice: where huge pages are off, or the C library
// is another, nothing changes but the step.
void PrepareHeapForBigLists(HeapUse use);

}  // namespace quorvex
