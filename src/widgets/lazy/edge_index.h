#pragma once

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace vostrel {

/// Finds the first of many edges that lies past a mark, without walking them.
///
/// Edges need not ascend: slots differ in size, and gaps may be negative. But the first edge past a
/// mark is also the first at which the *farthest so far* is past it, and those do ascend.
class EdgeIndex {
public:
    void clear() { farthest.clear(); }
    void add(float edge) {
        const float before =
            farthest.empty() ? -std::numeric_limits<float>::infinity() : farthest.back();
        farthest.push_back(std::fmax(before, edge));
    }

    /// The number of edges if none is past. What `isPast` accepts, it must accept of larger edges.
    int findFirst(auto isPast) const {
        const auto found =
            std::ranges::partition_point(farthest, [&](float edge) { return !isPast(edge); });
        return static_cast<int>(found - farthest.begin());
    }

private:
    std::vector<float> farthest;
};

}  // namespace vostrel
