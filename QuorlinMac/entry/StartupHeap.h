#pragma once

// The first window makes tens of thousands of small allocations within a few milliseconds. Grown a
// page at a time, each new 4 KB page of the heap is a separate fault; reserved at once on
// transparent huge pages, the same memory comes in a few faults.
namespace StartupHeap {

// First thing in main(), before any thread starts: the heap reserves room for the start-up.
void prepare();

// Once the first frame is shown: the heap goes back to the usual margins and gives back what
// the start-up left free.
void settle();

} // namespace StartupHeap
