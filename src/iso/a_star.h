#pragma once

#include <cstdint>
#include <vector>

namespace vostrel {

struct AStarPoint {
    int x = 0;
    int y = 0;

    bool operator==(const AStarPoint&) const = default;
};

/// Finds shortest paths over a grid, in steps to the four neighbours. Which of several equally
/// short paths comes out follows from the order of the neighbours and from how the heap breaks
/// ties, so both are fixed.
class AStar {
public:
    /// Every cell is walkable. A grid too large to hold comes out empty.
    void initMap(int columns, int rows);
    /// Cells outside the grid are left out.
    void updateWalkable(int x, int y, int columns, int rows, bool isWalkable);
    void updateWalkable(float x, float y, int columns, int rows, bool isWalkable);
    void updateWalkable(int x, int y, bool isWalkable) { updateWalkable(x, y, 1, 1, isWalkable); }

    /// Fills `path`: to the goal, or when that cannot be reached to the closest cell that can.
    /// A start outside the grid leaves it empty.
    void Find(int startX, int startY, int endX, int endY);
    void Find(float startX, float startY, float endX, float endY);
    /// Forgets the last search, and keeps the map.
    void clearFindHis();

    /// The goal first, the start last.
    std::vector<AStarPoint> path;

    // The steps of a search. Nodes are numbered from 0 as they are opened, heap positions from 1.

    void OpenNote(AStarPoint point, std::int64_t f, int g, int parent);
    /// Closes the node's cell and removes the top of the heap.
    void CloseNote(int nodeIndex);
    /// The walkable neighbours that are not closed.
    void GetAroundNode(AStarPoint point, std::vector<AStarPoint>& neighbours) const;
    /// Appends the way back from the node to the start.
    void GetPath(AStarPoint start, int nodeIndex);
    void HeapAheadSort(int position);
    void HeapBackSort();
    /// The node's heap position, or -1.
    int GetIndex(int nodeIndex) const;
    bool IsInOpenList(AStarPoint point) const { return contains(point) && cellAt(point).inOpen; }
    bool IsInCloseList(AStarPoint point) const { return contains(point) && cellAt(point).inClosed; }

private:
    struct AStarNode {
        AStarPoint point;
        std::int64_t f;  ///< `g` plus the estimate, which a far goal takes beyond an int.
        int g;           ///< Steps from the start.
        int parent;
        int heapPosition = -1;
    };

    struct AStarCell {
        int nodeIndex = 0;
        bool inOpen = false;
        bool inClosed = false;
        bool isBlocked = false;
    };

    bool contains(AStarPoint p) const {
        return p.x >= 0 && p.x < width && p.y >= 0 && p.y < height;
    }
    AStarCell& cellAt(AStarPoint p) { return cells[p.y * width + p.x]; }
    const AStarCell& cellAt(AStarPoint p) const { return cells[p.y * width + p.x]; }
    bool isNode(int index) const { return index >= 0 && index < std::ssize(nodes); }
    int openCount() const { return static_cast<int>(heap.size()); }
    std::int64_t costAt(int position) const { return nodes[heap[position - 1]].f; }
    void putInHeap(int position, int nodeIndex);
    void reach(AStarPoint point, int from, AStarPoint goal);
    int findClosestNode(AStarPoint goal) const;

    int width = 0;
    int height = 0;
    std::vector<AStarCell> cells;
    std::vector<AStarNode> nodes;
    std::vector<int> heap;  ///< The open nodes, the lowest `f` on top.
};

}  // namespace vostrel
