/*
 * Runs an A* search in which each step costs 1 and the estimate is the distance along the axes. A
 * search opens the start, then keeps closing the cheapest open node and reaching its neighbours
 * until the goal is closed or the heap runs dry. Cells hold node numbers, nodes hold their parent
 * and heap position, and the heap holds node numbers, so a change to one must keep the others in
 * step. Nodes are only appended during a search, which keeps their numbers valid.
 */
#include "iso/a_star.h"

#include <algorithm>
#include <cstdlib>
#include <tuple>

#include "engine/core/numbers.h"
#include "platform/log.h"

namespace vostrel {
namespace {

using engine::saturate;

// A grid of 4096 by 4096 just fits, and cell indices stay well within an int.
constexpr std::int64_t maxCells = 1 << 24;

// Works in 64 bits because the goal may lie far outside the grid. It never exceeds the steps
// really needed, so a closed node already has its shortest way and is not reopened.
std::int64_t distance(AStarPoint from, AStarPoint to) {
    return std::abs(std::int64_t{from.x} - to.x) + std::abs(std::int64_t{from.y} - to.y);
}

}  // namespace

void AStar::initMap(int columns, int rows) {
    // Must come before the size changes, as it finds the old cells by the old width.
    clearFindHis();
    width = std::max(columns, 0);
    height = std::max(rows, 0);
    if (std::int64_t{width} * height > maxCells) {
        platform::log("a grid of %d by %d cells is too large", width, height);
        width = height = 0;
    }
    cells = std::vector<AStarCell>(static_cast<std::size_t>(width) * height);
}

void AStar::updateWalkable(int x, int y, int columns, int rows, bool isWalkable) {
    // The sum is taken in 64 bits so that it cannot overflow. An x of -2 with 5 columns covers
    // columns 0 to 2.
    const auto right = std::min<std::int64_t>(std::int64_t{x} + columns, width);
    const auto bottom = std::min<std::int64_t>(std::int64_t{y} + rows, height);
    for (int row = std::max(y, 0); row < bottom; ++row) {
        for (int column = std::max(x, 0); column < right; ++column) {
            cellAt({column, row}).isBlocked = !isWalkable;
        }
    }
}

void AStar::updateWalkable(float x, float y, int columns, int rows, bool isWalkable) {
    updateWalkable(saturate(x), saturate(y), columns, rows, isWalkable);
}

// Resets just the cells that have a node, so the cost follows the last search and not the grid.
// The nodes must therefore still be there.
void AStar::clearFindHis() {
    for (const AStarNode& node : nodes) {
        AStarCell& cell = cellAt(node.point);
        cell = {.isBlocked = cell.isBlocked};
    }
    nodes.clear();
    heap.clear();
    path.clear();
}

void AStar::Find(float startX, float startY, float endX, float endY) {
    Find(saturate(startX), saturate(startY), saturate(endX), saturate(endY));
}

void AStar::Find(int startX, int startY, int endX, int endY) {
    const AStarPoint start{startX, startY};
    const AStarPoint goal{endX, endY};
    clearFindHis();
    if (!contains(start)) return;

    // The start is its own parent and is opened even when blocked.
    OpenNote(start, 0, 0, 0);
    std::vector<AStarPoint> neighbours;
    while (!heap.empty()) {
        const int best = heap.front();
        CloseNote(best);
        // The goal counts once it is closed, not when first reached, since a shorter way may still
        // turn up before that.
        if (nodes[best].point == goal) return GetPath(start, best);
        GetAroundNode(nodes[best].point, neighbours);
        for (const AStarPoint neighbour : neighbours) reach(neighbour, best, goal);
    }
    GetPath(start, findClosestNode(goal));
}

void AStar::reach(AStarPoint point, int from, AStarPoint goal) {
    const int g = nodes[from].g + 1;
    const std::int64_t f = g + distance(point, goal);
    // Closed neighbours were left out by GetAroundNode, so one that is not open is new.
    if (!IsInOpenList(point)) return OpenNote(point, f, g, from);

    AStarNode& known = nodes[cellAt(point).nodeIndex];
    // An equally short way keeps the earlier parent.
    if (g >= known.g) return;
    known = {point, f, g, from, known.heapPosition};
    HeapAheadSort(known.heapPosition);
}

/// Once the heap is empty every node is closed. Ties go to the lowest row, then the lowest column.
int AStar::findClosestNode(AStarPoint goal) const {
    const auto closest = std::ranges::min_element(nodes, {}, [&](const AStarNode& node) {
        return std::tuple(distance(node.point, goal), node.point.y, node.point.x);
    });
    return static_cast<int>(closest - nodes.begin());
}

void AStar::OpenNote(AStarPoint point, std::int64_t f, int g, int parent) {
    if (!contains(point)) return;
    const int index = static_cast<int>(nodes.size());
    nodes.push_back({point, f, g, parent});
    cellAt(point).nodeIndex = index;
    cellAt(point).inOpen = true;
    heap.push_back(index);
    // The new entry starts at the bottom, and this call also records its heap position.
    HeapAheadSort(openCount());
}

// The heap's top is removed whichever node is given, so callers must pass that top node.
void AStar::CloseNote(int nodeIndex) {
    if (!isNode(nodeIndex) || heap.empty()) return;
    AStarCell& cell = cellAt(nodes[nodeIndex].point);
    cell.inOpen = false;
    cell.inClosed = true;

    nodes[heap.front()].heapPosition = -1;
    // The last entry takes the top place and sinks from there; a lone entry just leaves an empty
    // heap.
    heap.front() = heap.back();
    heap.pop_back();
    HeapBackSort();
}

void AStar::GetAroundNode(AStarPoint point, std::vector<AStarPoint>& neighbours) const {
    neighbours.clear();
    if (!contains(point)) return;
    const auto [x, y] = point;
    for (const AStarPoint next : {AStarPoint{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}}) {
        if (contains(next) && !cellAt(next).isBlocked && !cellAt(next).inClosed) {
            neighbours.push_back(next);
        }
    }
}

void AStar::GetPath(AStarPoint start, int nodeIndex) {
    for (int index = nodeIndex; isNode(index); index = nodes[index].parent) {
        path.push_back(nodes[index].point);
        // Node 0 is its own parent, so without this stop the walk would never end.
        if (index == 0 || nodes[index].point == start) return;
    }
}

// Each move within the heap goes through here, which keeps the stored positions true. Position p
// has its parent at p / 2 and its children at 2p and 2p + 1.
void AStar::putInHeap(int position, int nodeIndex) {
    heap[position - 1] = nodeIndex;
    nodes[nodeIndex].heapPosition = position;
}

// On a tie the entry stays below its parent.
void AStar::HeapAheadSort(int position) {
    if (position < 1 || position > openCount()) return;
    const int rising = heap[position - 1];
    // Parents slide down and the entry is written once at the end. A cost of 4 at position 5
    // passes a 6 at position 2, then stops below a 4 at the top.
    for (; position > 1 && nodes[rising].f < costAt(position / 2); position /= 2) {
        putInHeap(position, heap[position / 2 - 1]);
    }
    putInHeap(position, rising);
}

// On a tie the left child is taken, and the entry sinks below it.
void AStar::HeapBackSort() {
    if (heap.empty()) return;
    const int sinking = heap.front();
    int position = 1;
    for (int child = 2; child <= openCount(); position = child, child *= 2) {
        // The right child is taken only when strictly cheaper.
        if (child < openCount() && costAt(child + 1) < costAt(child)) ++child;
        if (nodes[sinking].f < costAt(child)) break;
        putInHeap(position, heap[child - 1]);
    }
    putInHeap(position, sinking);
}

int AStar::GetIndex(int nodeIndex) const {
    // A closed node also gives -1, set when it left the heap.
    return isNode(nodeIndex) ? nodes[nodeIndex].heapPosition : -1;
}

}  // namespace vostrel
