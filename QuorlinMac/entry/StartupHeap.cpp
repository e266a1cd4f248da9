#include "QuorlinMac/entry/StartupHeap.h"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>

namespace StartupHeap {

namespace {

constexpr std::uintptr_t hugePage = 2u << 20;
constexpr int reserve = 64 << 20;
// glibc's own starting values (the mmap threshold then no longer adapts, which is fine here).
constexpr int usualPad = 128 << 10;
constexpr int usualThreshold = 128 << 10;

} // namespace

void prepare()
{
    // Large blocks (images among them) come from the reserved heap as well, and nothing is given
    // back to the system while the reserve is in use.
    mallopt(M_MMAP_THRESHOLD, reserve / 4);
    mallopt(M_TRIM_THRESHOLD, reserve);
    mallopt(M_TOP_PAD, reserve);
    const auto before = reinterpret_cast<std::uintptr_t>(sbrk(0));
    // A block larger than what is left on top makes the heap grow now, by the pad. Volatile, so
    // that the compiler keeps the allocation.
    void *volatile probe = std::malloc(1u << 20);
    const auto after = reinterpret_cast<std::uintptr_t>(sbrk(0));
    std::free(probe);
    if (before == std::uintptr_t(-1) || after <= before)
        return;
    // The reserve is untouched yet: its first touches take whole huge pages.
    const std::uintptr_t start = (before + hugePage - 1) & ~(hugePage - 1);
    if (after > start + hugePage)
        madvise(reinterpret_cast<void *>(start), (after - start) & ~(hugePage - 1), MADV_HUGEPAGE);
}

void settle()
{
    mallopt(M_TOP_PAD, usualPad);
    mallopt(M_TRIM_THRESHOLD, usualThreshold);
    mallopt(M_MMAP_THRESHOLD, usualThreshold);
    malloc_trim(0);
}

} // namespace StartupHeap
