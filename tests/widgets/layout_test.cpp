/*
 * Checks where layouts put their elements: flow layouts that wrap at a limit, slot layouts in
 * which a place may stay empty, and a slider for a single row. A test builds a layout, changes it
 * through its public calls and compares the result with positions worked out by hand. The first
 * element starts at the origin and rows go down into negative y. Insertions with false as the last
 * argument leave the laying out to a later call.
 */
#include "widgets/layout/layout_with_delay_init.h"
#include "widgets/layout/row_slider.h"
#include "widgets/lists.h"
#include "widgets/members.h"

namespace {

using namespace engine;
using namespace support;
using namespace vostrel;
using testing::ElementsAre;

/// The top-left corner of every element there is.
std::vector<PointF> corners(const QXLayoutBase& layout) {
    // Empty slots are left out, so the result can be shorter than the element count.
    std::vector<PointF> result;
    for (int i = 0; i < layout.getElementCount(); ++i) {
        if (const Node* element = layout.getElementAtIndex(i)) {
            result.push_back({element->getBoundRect().left(), element->getBoundRect().top()});
        }
    }
    return result;
}

QXLayoutWithDelayInit* slotColumn(int count) {
    // The limit of 0 leaves room for one slot to a line, which makes a column, and an empty slot
    // measures 50 by 50.
    auto* const layout = QXLayoutWithDelayInit::node(QXLayoutBase::rows, 0, 0, 0, 50, 50);
    layout->setElementMaxCount(count);
    return layout;
}

TEST(FlowLayout, WrapsRowsAndColumnsAtTheirLimit) {
    const std::vector<SizeF> even = {{40, 20}, {40, 30}, {40, 20}, {40, 20}};
    const std::vector<SizeF> oversized = {{120, 120}, {120, 120}};
    // In mode 1 the element that crosses the limit of 100 stays on its line and the next one
    // wraps, so the third box of a row starts at 100. In mode 2 it wraps itself, as 100 + 40 is
    // too much. The next row lies below the tallest box, at 30 + 5 = 35. In the last case the
    // empty column has no width but adds its gap: 120 + 10 + 10 = 140.
    const struct {
        int type, wrapMode;
        std::vector<SizeF> sizes;
        std::vector<PointF> expected;
    } cases[] = {
        {2, 1, even, {{0, 0}, {50, 0}, {100, 0}, {0, -35}}},
        {2, 2, even, {{0, 0}, {50, 0}, {0, -35}, {50, -35}}},
        {1, 1, even, {{0, 0}, {0, -25}, {0, -60}, {0, -85}}},
        {1, 2, even, {{0, 0}, {0, -25}, {0, -60}, {50, 0}}},
        {7, 1, even, {{0, 0}, {0, -25}, {0, -60}, {0, -85}}},
        {2, 2, {{45, 20}, {45, 20}, {1, 1}}, {{0, 0}, {55, 0}, {0, -25}}},  // An exact fit.
        {2, 2, oversized, {{0, 0}, {0, -125}}},
        {1, 2, oversized, {{0, 0}, {140, 0}}},  // After an empty column.
    };
    for (const auto& [type, wrapMode, sizes, expected] : cases) {
        auto* const layout = QXLayoutBase::node(type, 100, 10, 5, wrapMode);
        for (SizeF size : sizes) layout->insertElement(box(size.width, size.height), -1, true);
        EXPECT_EQ(corners(*layout), expected) << "type " << type << ", wrap mode " << wrapMode;
    }
}

TEST(FlowLayout, MakesUpForAnchorsAndOffsetsWithoutMeasuringAgain) {
    auto* const layout = QXLayoutBase::node(2, 100, 0, 0);
    layout->setIsElementWithFixedSize(true);
    layout->setIsAutoOffsetAnchorPoint(false, false);
    Node* const centred = box(40, 20);
    centred->setAnchorPoint({0.5F, 0.5F});
    layout->insertElement(centred, -1, true);
    // The anchor is not made up for yet, so this is the bottom-left corner of the box's place.
    // With the offset on, half of 40 by 20 is added, which gives (20, -10).
    EXPECT_THAT(centred->getPosition(), IsPoint(0, -20));

    layout->setIsAutoOffsetAnchorPoint(true, false);
    layout->renderPosition();
    layout->refresh();
    EXPECT_THAT(centred->getPosition(), IsPoint(20, -10));

    centred->setContentSize({80, 80});
    layout->setIsPosDirty(true);
    layout->refresh();
    layout->setFinalOffsetX(15, true);
    EXPECT_THAT(centred->getPosition(), IsPoint(35, -10));

    // Until here the new size went unnoticed. Measuring again gives 15 + 80 / 2 = 55 for x and -80
    // + 80 / 2 + 7 = -33 for y.
    layout->forceCallNextPosition();
    layout->setFinalOffsetY(7, true);
    EXPECT_THAT(centred->getPosition(), IsPoint(55, -33));
}

TEST(FlowLayout, TakesNodesFromElsewhereButNeverItsOwnAncestors) {
    Node* const root = Node::create();
    Node* const screen = Node::create();
    Node* const guest = box(10, 10);
    auto* const layout = QXLayoutBase::node(2, 100, 0, 0, 1, boxes(1, 10, 10));
    root->addChild(screen);
    root->addChild(guest);

    auto* const mixed = Array::create();
    for (Object* member : std::vector<Object*>{String::create("x"), layout, screen, guest}) {
        mixed->add(member);
    }
    EXPECT_TRUE(layout->insertElementArr(mixed, hugeInt, false));
    screen->addChild(layout);  // An element turns into an ancestor.
    // The refresh must leave the screen where it is, since taking it in would close a loop of
    // parents.
    layout->refresh();
    layout->removeElement(screen, true);

    EXPECT_FALSE(layout->insertElement(root, 0, true));
    EXPECT_EQ(screen->getParent(), root);
    EXPECT_EQ(guest->getParent(), layout);
    EXPECT_THAT(corners(*layout), ElementsAre(IsPoint(0, 0), IsPoint(10, 0)));
    EXPECT_EQ(layout->getElementAtIndex(2), nullptr);
}

TEST(SlotLayout, EmptySlotsTakeTheDefaultSizeAndAFixedSizeOverridesAll) {
    auto* const layout = slotColumn(10);
    layout->insertElement(box(20, 20), 3, false);
    layout->insertElement(box(20, 20), 5, true);
    // Three empty slots of 50 put the first box at 150; its own 20 and one more empty slot put the
    // second at 220.
    EXPECT_THAT(corners(*layout), ElementsAre(IsPoint(0, -150), IsPoint(0, -220)));

    layout->setFixedHeight(30);
    layout->refresh();
    EXPECT_THAT(layout->getActualElement(5)->getPosition(), IsPoint(0, -180));

    layout->setFixedHeight(0);
    // A default width of 0 makes the next element set the default size, the height of 50 included.
    layout->setDefaultElementWidth(0);
    layout->insertElement(box(7, 8), 0, false);
    EXPECT_EQ(layout->getDefaultElementHeight(), 8);
}

TEST(SlotLayout, InsertingReplacesAndGrows) {
    auto* const layout = slotColumn(10);
    Node* const first = box(1, 1);
    EXPECT_TRUE(layout->insertElement(first, 20, true));
    EXPECT_FALSE(layout->insertElement(first, 20, true));
    EXPECT_TRUE(layout->insertElement(box(1, 1), 20, true));
    EXPECT_EQ(first->getParent(), nullptr);

    layout->insertElement(first, -1, true);
    EXPECT_EQ(layout->getActualElement(21), first);
    // A null element empties the slot but leaves it in place, so the count stays at 22.
    layout->insertElement(nullptr, 21, true);
    EXPECT_EQ(layout->getChildrenCount(), 1);
    EXPECT_EQ(layout->getElementCount(), 22);
}

TEST(SlotLayout, RemovingDetachesAndShifts) {
    auto* const layout = slotColumn(5);
    Node* const nodes[] = {box(1, 1), box(1, 1), box(1, 1)};
    for (int i = 0; i < 3; ++i) layout->insertElement(nodes[i], 2 * i, true);

    EXPECT_TRUE(layout->removeElementByIndex(1, false, true));
    EXPECT_TRUE(layout->removeElement(nodes[1], true, false));
    EXPECT_FALSE(layout->removeElement(nodes[1], true, false));
    // The two removals have moved the last node up by one slot, from 4 to 3, so index 4 is past
    // the end.
    EXPECT_FALSE(layout->removeElementByIndex(4, true, true));
    EXPECT_EQ(layout->getActualElement(3), nodes[2]);
    EXPECT_EQ(nodes[1]->getParent(), nullptr);

    layout->setElementMaxCount(3);
    EXPECT_EQ(layout->getChildrenCount(), 1);
    layout->removeAllExistElement(false);
    EXPECT_EQ(layout->getChildrenCount(), 0);
    EXPECT_EQ(layout->getElementCount(), 3);
}

TEST(SlotLayout, TheCountIsBounded) {
    EXPECT_EQ(slotColumn(-3)->getElementCount(), 0);
    EXPECT_FALSE(slotColumn(0)->insertElement(box(1, 1), hugeInt, true));

    auto* const layout = slotColumn(hugeInt);
    EXPECT_EQ(layout->getElementCount(), maxMemberCount);
    // Index -1 would append a slot beyond the bound, while an empty slot within it can still be
    // filled.
    EXPECT_FALSE(layout->insertElement(box(1, 1), -1, true));
    EXPECT_TRUE(layout->insertElement(box(1, 1), maxMemberCount - 1, true));
}

using RowSlider = EitherAxis;
INSTANTIATE_TEST_SUITE_P(, RowSlider, testing::Bool(), axisName);

TEST_P(RowSlider, LinesItemsUpAndFollowsTheFingerAlongItsAxis) {
    Array* const items = boxes(3, 40, 40);
    stage.add(QXRowSlider::node(items, view, axis.isHorizontal, 10, 5, 5, view.size));
    press(100);
    pull(30, 20);
    // The third item starts 2 * (40 + 10) = 100 along, and the drag takes 30 off that. The 20
    // sideways changes nothing.
    EXPECT_EQ(items->getAs<Node>(2)->convertToWorldSpace({}), axis.point(5 + axis.forward(70), 5));
}

}  // namespace
