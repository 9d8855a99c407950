#include "support/allocations.h"

#include <atomic>
#include <new>

namespace {

std::atomic<std::size_t> count;

}  // namespace

// The linker sends the program's calls of `operator new`, plain and for arrays, with and without
// an alignment, here (--wrap), which leaves the allocator itself, and a sanitizer's, in place.
extern "C" {
void* __real__Znwm(std::size_t size);
void* __real__Znam(std::size_t size);
void* __real__ZnwmSt11align_val_t(std::size_t size, std::align_val_t alignment);
void* __real__ZnamSt11align_val_t(std::size_t size, std::align_val_t alignment);

void* __wrap__Znwm(std::size_t size) {
    count.fetch_add(1, std::memory_order_relaxed);
    return __real__Znwm(size);
}
void* __wrap__Znam(std::size_t size) {
    count.fetch_add(1, std::memory_order_relaxed);
    return __real__Znam(size);
}
void* __wrap__ZnwmSt11align_val_t(std::size_t size, std::align_val_t alignment) {
    count.fetch_add(1, std::memory_order_relaxed);
    return __real__ZnwmSt11align_val_t(size, alignment);
}
void* __wrap__ZnamSt11align_val_t(std::size_t size, std::align_val_t alignment) {
    count.fetch_add(1, std::memory_order_relaxed);
    return __real__ZnamSt11align_val_t(size, alignment);
}
}

std::size_t support::allocationCount() {
    return count.load(std::memory_order_relaxed);
}
