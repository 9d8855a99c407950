#pragma once

#include <cstddef>

namespace support {

/// How often this program's own code has called `operator new`, in any of its array and aligned
/// forms. What the GL driver and the other
/// shared libraries allocate for themselves does not count.
std::size_t allocationCount();

std::size_t allocationsDuring(auto action) {
    const std::size_t before = allocationCount();
    action();
    return allocationCount() - before;
}

}  // namespace support
