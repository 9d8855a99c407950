/*
 * Checks the path search against a plain breadth-first search on random grids, then its
 * tie-breaking, its open list and coordinates outside the grid. RandomGrid keeps its own record of
 * the blocked cells beside what it tells AStar, so the expected lengths do not come from the code
 * under test. A path runs from the cell reached back to the start, both included.
 */
#include "iso/a_star.h"

#include <gmock/gmock.h>

#include <climits>
#include <deque>
#include <random>

using namespace vostrel;

namespace {

int distance(AStarPoint from, AStarPoint to) {
    return std::abs(from.x - to.x) + std::abs(from.y - to.y);
}

struct RandomGrid {
    RandomGrid(int side, double blockedShare, std::mt19937& random) : side(side) {
        astar.initMap(side, side);
        for (int i = 0; i < side * side; ++i) {
            isBlocked.push_back(std::bernoulli_distribution(blockedShare)(random));
            astar.updateWalkable(i % side, i / side, !isBlocked.back());
        }
    }

    int indexOf(AStarPoint point) const { return point.y * side + point.x; }

    /// By breadth-first search; -1 for the cells that cannot be reached.
    std::vector<int> stepsFrom(AStarPoint start) const {
        // -1 also marks a cell not yet visited, so each cell enters the queue once, by a shortest
        // way.
        std::vector<int> steps(isBlocked.size(), -1);
        steps[indexOf(start)] = 0;
        for (std::deque queue{start}; !queue.empty(); queue.pop_front()) {
            const auto [x, y] = queue.front();
            for (const AStarPoint next :
                 {AStarPoint{x, y + 1}, {x, y - 1}, {x + 1, y}, {x - 1, y}}) {
                if (std::min(next.x, next.y) < 0 || std::max(next.x, next.y) >= side) continue;
                if (isBlocked[indexOf(next)] || steps[indexOf(next)] >= 0) continue;
                steps[indexOf(next)] = steps[indexOf({x, y})] + 1;
                queue.push_back(next);
            }
        }
        return steps;
    }

    int side;
    std::vector<bool> isBlocked;
    AStar astar;
};

TEST(AStar, TakesAShortestWayToTheClosestCellItCanReach) {
    std::mt19937 random(7);
    for (const int side : {1, 5, 40, 512}) {
        for (const double blockedShare : {0.0, 0.2, 0.4}) {
            RandomGrid grid(side, blockedShare, random);
            for (int search = 0; search < 6; ++search) {
                const auto any = [&] { return static_cast<int>(random() % side); };
                const AStarPoint start{any(), any()}, goal{any(), any()};
                const auto steps = grid.stepsFrom(start);
                AStarPoint closest = start;
                // Runs from the last cell to the first with <=, so of equally close cells the
                // lowest index wins: round a blocked goal at (2, 2) on the 5 by 5 grid, (2, 1)
                // with index 7 beats (1, 2) with index 11.
                for (int i = side * side - 1; i >= 0; --i) {
                    const AStarPoint cell{i % side, i / side};
                    if (steps[i] >= 0 && distance(cell, goal) <= distance(closest, goal))
                        closest = cell;
                }

                grid.astar.Find(start.x, start.y, goal.x, goal.y);
                const auto& path = grid.astar.path;
                ASSERT_EQ(path.size(), steps[grid.indexOf(closest)] + 1U);
                EXPECT_TRUE(path.front() == closest && path.back() == start);
                for (std::size_t i = 1; i < path.size(); ++i) {
                    ASSERT_EQ(distance(path[i - 1], path[i]), 1);
                    // The start, last in the path, is left out, since it may lie on a blocked
                    // cell.
                    ASSERT_FALSE(grid.isBlocked[grid.indexOf(path[i - 1])]);
                }
            }
        }
    }
}

TEST(AStar, BreaksTiesAlwaysTheSameWay) {
    AStar astar;
    astar.initMap(3, 3);
    astar.Find(0, 0, 2, 2);
    EXPECT_EQ(astar.path, (std::vector<AStarPoint>{{2, 2}, {2, 1}, {2, 0}, {1, 0}, {0, 0}}));
}

TEST(AStar, OpenListHoldsAnyNumberOfCells) {
    AStar astar;
    astar.initMap(200, 200);
    // Each cell scores lower than the one before, so each must rise to the head of the list, at
    // index 1. The last one scores 1; once it is closed, 39'998, which scores 2, takes its place.
    for (int i = 0; i < 40'000; ++i) astar.OpenNote({i % 200, i / 200}, 40'000 - i, 0, 0);
    EXPECT_EQ(astar.GetIndex(39'999), 1);
    astar.CloseNote(39'999);
    EXPECT_EQ(astar.GetIndex(39'999), -1);
    EXPECT_EQ(astar.GetIndex(39'998), 1);
}

TEST(AStar, CopesWithWhatLiesOutsideTheGrid) {
    AStar astar;
    astar.initMap(4, 4);
    // Blocks the column at x 3, although 3 + INT_MAX does not fit an int. The open cell closest to
    // the far goal is then (2, 3).
    astar.updateWalkable(3, -5, INT_MAX, INT_MAX, false);
    astar.Find(0, 0, INT_MAX, INT_MAX);
    EXPECT_EQ(astar.path.at(0), (AStarPoint{2, 3}));
    astar.Find(-1, 0, 1, 1);
    EXPECT_TRUE(astar.path.empty());
}

}  // namespace
