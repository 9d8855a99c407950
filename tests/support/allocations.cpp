#include "support/allocations.h"

#include <atomic>

namespace {

std::atomic<std::size_t> count;

}  // namespace

// The linker sends the program's calls of `operator new(size_t)` here (--wrap), which leaves the
// allocator itself, and a sanitizer's, in place.
extern "C" void* __real__Znwm(std::size_t size);
extern "C" void* __wrap__Znwm(std::size_t size) {
    count.fetch_add(1, std::memory_order_relaxed);
    return __real__Znwm(size);
}

std::size_t support::allocationCount() {
    return count.load(std::memory_order_relaxed);
}
