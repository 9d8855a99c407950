/*
 * Checks the grid scroller's cell layout, the window of attached items, and its movement by drag,
 * release and easing. The parameterized tests run on both axes: the fixture turns positions into a
 * travel that grows towards later items, so one expected number serves both. A page is six items,
 * three pages stay attached, and the container is moved either directly or by simulated touches
 * and frames.
 */
#include <cmath>

#include "support/allocations.h"
#include "widgets/grid/scroller.h"
#include "widgets/lists.h"

namespace {

using namespace engine;
using namespace support;
using namespace vostrel;

/// Pages of three lines with two cells each, and 100 to a line.
class GridScroller : public EitherAxis {
protected:
    void build(int count) {
        items = boxes(count, 100, 100);
        grid = stage.add(QXScroller::node(items, view, axis.isHorizontal, axis.pick(2, 3),
                                          axis.pick(3, 2), 100, 100, 0, 0, view.size));
    }
    // Horizontal travel is the negated x and vertical travel is y; jumpTo() is the reverse of
    // this.
    float travel() const { return axis.backward(axis.of(grid->getContainerPosition())); }
    void jumpTo(float to) { grid->setContainerPosition(axis.point(axis.backward(to))); }

    /// A letter for each item that is attached, and a dot for each other.
    std::string attached() const {
        std::string marks;
        for (int i = 0; i < items->getCount(); ++i) {
            marks += items->getAs<Node>(i)->getParent() ? 'x' : '.';
        }
        return marks;
    }

    Array* items = nullptr;
    QXScroller* grid = nullptr;
};
INSTANTIATE_TEST_SUITE_P(, GridScroller, testing::Bool(), axisName);

TEST(GridCells, ColumnsStandOnTheOriginAndRowsHangFromTheTop) {
    const RectF clip{{0, 0}, {300, 120}};
    auto* const across = QXScroller::node(boxes(20, 1, 1), clip, true, 2, 3, 100, 50, 1, 2);
    // A horizontal grid fills column by column. Item 5 is in column 2, lower row: 1 + 200 and 2.
    // Item 6 opens column 3 in the upper row: 1 + 300 and 2 + 50.
    EXPECT_THAT(across->calcPosition(5), IsPoint(201, 2));
    EXPECT_THAT(across->calcPosition(6), IsPoint(301, 52));
    // 20 items in two rows make ten columns: 1 + 1000 - 300 = 701.
    EXPECT_EQ(across->getAllowHMax(), 701);

    auto* const down = QXScroller::node(boxes(20, 1, 1), clip, false, 2, 3, 100, 50, 1, 2);
    // A vertical grid fills row by row from the top of the clip: item 5 is in row 1, and 120 - 2 *
    // 50 + 2 = 22.
    EXPECT_THAT(down->calcPosition(5), IsPoint(201, 22));
    EXPECT_EQ(down->getAllowVMax(), -230);
}

TEST(GridCells, OddShapesAreSafeToDrawAndUse) {
    Stage stage;
    const RectF clip{{0, 0}, {100, 100}};
    QXScroller* const grids[] = {
        autoreleased<QXScroller>(),
        QXScroller::node(nullptr, clip, false, 0, -5, 0, 0, 0, 0),
        QXScroller::node(boxes(3, 1, 1), clip, true, hugeInt, hugeInt, NAN, INFINITY, 0, 0),
    };
    for (QXScroller* grid : grids) {
        stage.add(grid);
        Node* const item = box(1, 1);
        grid->addItem(item, hugeInt);
        // The scene is the grid's own ancestor, so taking it as an item would close the tree into
        // a loop.
        grid->addItem(stage.scene);
        grid->setContainerPosition({-1e30F, NAN});
        grid->move(10);
        stage.picture();
        EXPECT_EQ(grid->getCurrentIndex(), 0);
        EXPECT_TRUE(item->getIsRunning());
    }
}

TEST_P(GridScroller, KeepsThreePagesAttachedAroundTheView) {
    build(30);
    EXPECT_EQ(attached(), "xxxxxxxxxxxxxxxxxx............");
    // A page is 300 long, so 650 lies on page 2, and pages 1 to 3, items 6 to 23, are attached.
    // Beyond either end the window stays three pages wide.
    const std::pair<float, std::string> stops[] = {{650, "......xxxxxxxxxxxxxxxxxx......"},
                                                   {9000, "............xxxxxxxxxxxxxxxxxx"},
                                                   {-500, "xxxxxxxxxxxxxxxxxx............"}};
    for (const auto& [to, expected] : stops) {
        jumpTo(to);
        stage.picture();
        EXPECT_EQ(attached(), expected) << to;
    }
    // Lets the window settle first, so that the count covers frames at rest only.
    runFrames(2);
    EXPECT_EQ(allocationsDuring([] { runFrames(3); }), 0);
}

TEST_P(GridScroller, TheWindowFollowsChangesToTheItems) {
    build(17);
    grid->addItem(box(1, 1));
    EXPECT_EQ(attached(), "xxxxxxxxxxxxxxxxxx");
    grid->addItems(boxes(2, 1, 1), 0);
    EXPECT_EQ(attached(), "xxxxxxxxxxxxxxxxxx..");

    Node* const last = items->getAs<Node>(19);
    grid->exchangeItems(1, 19);
    // With 20 items index 20 is out of range. This call and the two removals after it must change
    // nothing.
    grid->exchangeItems(0, 20);
    grid->removeItem(-1);
    grid->removeItem(box(1, 1));
    EXPECT_EQ(attached(), "xxxxxxxxxxxxxxxxxx..");
    EXPECT_EQ(last->getPosition(), grid->calcPosition(1));

    // The limit for 20 items. Removing two leaves nine lines, 900 long, so the limit and the
    // travel fall to 600.
    jumpTo(700);
    grid->removeItem(last);
    grid->removeItem(0);
    EXPECT_EQ(last->getParent(), nullptr);
    EXPECT_EQ(attached(), "xxxxxxxxxxxxxxxxxx");
    EXPECT_EQ(travel(), 600);
}

TEST_P(GridScroller, ADragMovesItTakesTheClickAwayAndCoasts) {
    build(100);
    const Heard moves(grid, EVT_SCROLLER_MOVE);
    // A press at 150 lands in the second line, which holds items 2 and 3 on either axis.
    const Heard clicks(items->getAt(axis.pick(2, 3)), TOUCH_EVENT_CLICK);
    press(150);
    lift();
    EXPECT_EQ(clicks.values.size(), 1);

    press(150);
    pull(10, 5);
    EXPECT_EQ(grid->getContainerPosition(), axis.point(axis.backward(10)));
    lift();
    EXPECT_EQ(moves.values.size(), 1);
    EXPECT_EQ(clicks.values.size(), 1);

    runFrames(42);  // A tenth of its seven seconds covers half the way.
    EXPECT_NEAR(travel(), 10 + 1190, 0.1);
    // 422 frames in all, just past the seven seconds. The 100 items reach far enough that no limit
    // cuts the coasting short.
    runFrames(380);
    EXPECT_EQ(travel(), 10 + 2380);
}

TEST_P(GridScroller, AReleaseEndsWithinTheLimits) {
    const struct {
        int count;
        float inertia, step, rest;
    } cases[] = {
        {20, 20, 0.5F, 0.5F}, {20, 20, 50, 700}, {20, 20, -50, 0},     {3, 20, 50, 0},
        {20, 0, 50, 50},      {20, NAN, 50, 50}, {20, 1e-40F, 50, 50}, {20, 0.01F, 50, 700},
    };
    // A step of 0.5 is too small to coast, and an inertia of 0, NaN or nearly 0 leaves the grid
    // where it was let go. Three items are shorter than the view, so they return to 0.
    for (const auto& [count, inertia, step, rest] : cases) {
        build(count);
        grid->setInertia(inertia);
        press(150);
        pull(step);
        lift();
        runFrames(30);
        EXPECT_EQ(travel(), rest) << count << " items, inertia " << inertia << ", step " << step;
        grid->removeFromParent(true);
    }
}

TEST_P(GridScroller, MoveEasesToATargetWithinTheLimits) {
    build(20);
    // The distance is travel on both axes: move(120) takes x to -120, or y to 120.
    for (const auto& [way, rest] : {PointF{120, 120}, PointF{5000, 700}, PointF{-5000, 0}}) {
        const float start = travel();
        grid->move(way);
        runFrames(15);
        // Halfway through the time about 0.71 of the way is done: from 0 to 120 that is 84.9. The
        // limit applies before the easing, so from 120 the way to 5000 is eased as 580, to 700.
        EXPECT_NEAR(travel(), start + (rest - start) * std::sqrt(0.5F), 0.1);
        runFrames(16);
        EXPECT_EQ(travel(), rest);
    }
}

}  // namespace
