/*
 * Converts between cells and screen points, and finds an order for boxes that overlap. The two
 * conversions undo each other on the ground, where z is 0. For the order, sortIsoObjects turns
 * pairwise comparisons into a graph, which tpsort walks with the edge counts from caldegree.
 */
#include "iso/iso_math.h"

#include "engine/render/view.h"
#include "iso/iso_object.h"

namespace vostrel {
namespace {

constexpr float halfTileWidth = 32;

}  // namespace

// At a content scale of 1, cell (3, 1, 0) lands at (64, -64), and each unit of z lifts a point by
// 32.
engine::PointF IsoMath::isoToScreenPoint(float x, float y, float z) {
    const engine::PointF pixels{(x - y) * halfTileWidth, ((x + y) * 0.5F - z) * -halfTileWidth};
    return pixels / engine::contentScale();
}

// Solves the equations above for z = 0: (64, -64) gives across 1 and down 2, hence cell (3, 1).
IsoPoint IsoMath::screenToIsoPoint(float screenX, float screenY) {
    const float across = screenX * engine::contentScale() / halfTileWidth * 0.5F;
    const float down = -screenY * engine::contentScale() / halfTileWidth;
    return {down + across, down - across, 0};
}

// Compares each pair in both directions, so the cost grows with the square of the count.
std::vector<int> IsoMath::sortIsoObjects(const std::vector<IsoObject*>& objects) {
    const int count = static_cast<int>(objects.size());
    Graph behind(objects.size());
    for (int front = 0; front < count; ++front) {
        for (int back = 0; back < count; ++back) {
            if (objects[front]->box.isFrontOf(objects[back]->box)) behind[front].push_back(back);
        }
    }
    return tpsort(behind);
}

// A vertex enters the order once all its predecessors are in it. For {{1, 2}, {2}, {}} the degrees
// 0, 1, 2 give 0, 1, 2. Vertices on a cycle, and those behind one, never reach 0 and are left out,
// so the result can be shorter than the graph.
std::vector<int> IsoMath::tpsort(const Graph& graph) {
    std::vector<int> degrees = caldegree(graph);
    std::vector<int> order;
    for (int vertex = 0; vertex < std::ssize(graph); ++vertex) {
        if (degrees[vertex] == 0) order.push_back(vertex);
    }
    // The order is its own queue.
    for (std::size_t next = 0; next < order.size(); ++next) {
        for (const int follower : graph[order[next]]) {
            if (--degrees[follower] == 0) order.push_back(follower);
        }
    }
    return order;
}

// An edge listed twice counts twice, and tpsort takes it off twice, so duplicates do not upset the
// order.
std::vector<int> IsoMath::caldegree(const Graph& graph) {
    std::vector<int> degrees(graph.size());
    for (const auto& followers : graph) {
        for (const int follower : followers) ++degrees[follower];
    }
    return degrees;
}

}  // namespace vostrel
