/*
 * Checks how a lazy scroller moves: under a finger, coasting on after it, returning to a place of
 * rest and being sent to a slot. The tests drag in even steps and count the frames until it stops,
 * at 60 a second. Most expected values follow from a few numbers: a coast loses a speed of 300
 * each second, a return takes 36 frames and a sprint to a slot takes 12.
 */
#include <cmath>

#include "widgets/lazy_list.h"

namespace {

using namespace engine;
using namespace support;
using testing::ElementsAre;

class LazyMotion : public LazyList {
protected:
    /// Drags in equal steps and lets go, at 60 times `step` a second.
    void swipe(float step, int steps) {
        // The finger starts near the edge that it moves away from, so that long strokes stay on
        // the list.
        press(step > 0 ? 295 : 5);
        for (int i = 0; i < steps; ++i) pull(step);
        lift();
    }
    /// Lets frames pass until nothing moves, and answers how many.
    int settle() {
        int frames = 0;
        // The cap makes a motion that does not end fail its test instead of hanging it.
        for (; list->getIsUpdateScheduled() && frames < 1000; ++frames) runFrames();
        return frames;
    }
};
INSTANTIATE_TEST_SUITE_P(, LazyMotion, testing::Bool(), axisName);

TEST_P(LazyMotion, ADragStartsAtTheThresholdAndTakesTheClickAway) {
    buildList(10);
    fill();
    list->refresh(true);
    Node* const pressed = list->getActualElement(1);
    const PointF home = pressed->getPosition();
    const Heard clicks(pressed, TOUCH_EVENT_CLICK);
    const Heard moves(list, EVT_SCROLLER_MOVE);

    press(150);
    pull(6);
    EXPECT_EQ(travel(), 0);
    lift();
    EXPECT_EQ(clicks.values.size(), 1);

    press(150);
    pull(6);
    pull(5);
    // Once the threshold is passed, the 6 that was held back counts as well.
    EXPECT_EQ(pressed->getPosition() - home, axis.point(axis.backward(11)));
    pull(1);
    EXPECT_EQ(travel(), 12);
    lift();
    EXPECT_EQ(clicks.values.size(), 1);
    EXPECT_EQ(moves.values.size(), 2);
    EXPECT_TRUE(list->getIsTouchChildren());
}

TEST_P(LazyMotion, ACoastLosesAViewLengthOfSpeedEachSecondAndIsCapped) {
    buildList(100);
    swipe(5, 4);
    // Steps of 5 make a speed of 300, which is gone after one second and covers 300 / 2 = 150 on
    // top of the 20 dragged.
    EXPECT_NEAR(settle(), 60, 1);
    EXPECT_NEAR(travel(), 20 + 150, 0.1);

    jumpTo(0);
    swipe(100, 1);  // Capped at 900.
    EXPECT_NEAR(settle(), 180, 1);
    EXPECT_NEAR(travel(), 100 + 1350, 0.1);

    swipe(-5, 4);
    runFrames(10);
    const float caught = travel();
    press(150);
    EXPECT_EQ(settle(), 0);
    EXPECT_LT(caught, 1430);
}

TEST_P(LazyMotion, ACoastOvershootsAndEasesBack) {
    buildList(10);
    swipe(15, 2);
    while (list->getScrollState() == Scroller::SCROLL_STATE_MOVE_BY_SPEED) runFrames();
    const float overshoot = travel() - 700;
    EXPECT_THAT(overshoot, testing::AllOf(testing::Gt(65), testing::Le(80)));

    runFrames(18);
    // Halfway through its 36 frames the return has a quarter left, as it slows down: 0.5 * 0.5.
    EXPECT_NEAR(travel() - 700, overshoot / 4, 0.1);
    EXPECT_NEAR(settle(), 18, 1);
    EXPECT_EQ(travel(), 700);
}

TEST_P(LazyMotion, SlotsAddedDuringACoastExtendIt) {
    buildList(4);
    swipe(15, 2);
    // Four slots end at a travel of 100, and two frames bring it to about 60, so it is still
    // coasting when the others arrive.
    runFrames(2);
    list->setElementMaxCount(100);
    settle();
    EXPECT_NEAR(travel(), 30 + 1350, 0.1);
}

TEST_P(LazyMotion, AReturnEndsOnItsTargetWhateverTheTiming) {
    for (const float duration : {0.6F, 0.0F, NAN}) {
        Scroller::defaultReturnDuration = duration;
        buildPages(5);
        jumpTo(520);
        stage.tap({150, 150});
        // One frame of 5 seconds outlasts the return, which must still stop at 600, the page
        // nearest to 520.
        Director::instance().runFrame(5);
        EXPECT_EQ(travel(), 600) << duration;
        EXPECT_EQ(settle(), 0);
    }
}

TEST_P(LazyMotion, ContentShorterThanTheViewRestsAtTheStart) {
    buildList(2);
    swipe(10, 5);
    settle();
    EXPECT_EQ(travel(), 0);

    jumpTo(-100);
    EXPECT_TRUE(list->checkArriveBoundAndLockScrollDistance(true, true));
    EXPECT_EQ(travel(), -80);
    EXPECT_FALSE(list->checkArriveBoundAndLockScrollDistance(true, true));
}

TEST_P(LazyMotion, AFlickTurnsOnePageAndASlowDragSettlesOnTheNearest) {
    // A speed of 180 turns the page in 12 frames, while at 60 the nearest page wins and takes 36.
    // From page 1, 90 steps of 3 reach 570 and the flick goes on to 600, not a page further.
    const struct {
        float step;
        int steps, page, frames;
    } swipes[] = {{3, 4, 1, 12},   {3, 90, 2, 12}, {1, 100, 2, 36}, {-1, 200, 1, 36},
                  {1, 200, 2, 36}, {3, 4, 2, 12},  {-3, 4, 1, 12}};
    for (const float gap : {0.0F, 20.0F}) {
        buildPages(3, gap);
        const Heard pages(list, EVT_SCROLLER_DELAY_INIT_SCROLL_INDEX_CHANGE);
        for (const auto& [step, steps, page, frames] : swipes) {
            swipe(step, steps);
            EXPECT_NEAR(settle(), frames, 1);
            EXPECT_EQ(travel(), page * (300 + gap)) << steps << " steps of " << step;
        }
        EXPECT_THAT(pages.values, ElementsAre(1, 2, 1, 2, 1));
    }
}

TEST_P(LazyMotion, TheSlotToRestOnDependsOnTheFavour) {
    // At 0.5, half a slot passed is not enough: 250 gives 2 and 260 gives 3. Half a unit off the
    // start of slot 2 still counts as slot 2, with a favour of 0 as with 1. The gap is part of the
    // stride, so with 50 slot 10 starts at 10 * 150 = 1500. Travel outside the list gives its
    // first or last slot.
    const struct {
        float gap, travel, fav;
        int slot;
    } cases[] = {
        {0, 250, 0.5F, 2},  {0, 260, 0.5F, 3},     {0, 199.5F, 0, 2},  {0, 200.5F, 1, 2},
        {0, 270, 0.25F, 2}, {0, 230, -0.25F, 3},   {0, -500, 1, 0},    {0, 1e30F, 0, 19},
        {0, NAN, 0.5F, 0},  {50, 1500, -0.5F, 10}, {50, 400, 0.5F, 3}, {-50, 400, 0.5F, 8},
    };
    for (const auto& [gap, to, fav, slot] : cases) {
        buildList(20, gap);
        EXPECT_EQ(list->getNextIndexWithFavFavAndAtFixedIndex(axis.backward(to), fav), slot)
            << "gap " << gap << " at " << to;
    }
    buildList(20);
    fill();
    list->setDefaultElementWidth(0);
    list->setDefaultElementHeight(0);
    EXPECT_EQ(list->getNextIndexWithFavFavAndAtFixedIndex(axis.backward(720), 0.5F), 7);
}

TEST_P(LazyMotion, SendingItToASlot) {
    buildList(50);
    list->refresh(true);
    EXPECT_FALSE(list->setToScrollIndex(50, false, true));
    EXPECT_TRUE(list->setToScrollIndex(10, false, true));
    EXPECT_EQ(travel(), 1000);

    // Slot 12 is already in view from 10, so nothing moves. An offset of 2 leaves two slots before
    // the target, and -1 puts it last in the view of three: 28, 29, 30.
    const struct {
        int index, offset, first;
    } cases[] = {{12, 0, 10}, {40, 0, 40}, {20, 2, 18}, {30, -1, 28}, {-hugeInt, hugeInt, 0}};
    for (const auto& [index, offset, first] : cases) {
        EXPECT_TRUE(list->makeElementVisibleAtIndex(index, offset, false));
        settle();
        EXPECT_EQ(travel(), first * 100) << index;
    }

    Scroller::defaultSprintDuration = 0;
    buildPages(5);
    list->setToScrollIndex(3, true, true);
    EXPECT_EQ(travel(), 900);
}

TEST_P(LazyMotion, AListenerCanRedirectAMotion) {
    buildPages(5);
    Heard pages(list, EVT_SCROLLER_DELAY_INIT_SCROLL_INDEX_CHANGE);
    pages.answer = [&](int page) { page == 1 && list->setToScrollIndex(4, true, false); };
    swipe(1, 200);
    settle();
    EXPECT_EQ(travel(), 1200);

    buildList(50);
    swipe(5, 4);
    Heard moves(list, EVT_SCROLLER_MOVE);
    moves.answer = [&](int) {
        moves.values.size() == 1 && list->setToScrollIndex(30, true, false);
    };
    runFrames(7);
    // The first frame coasts to about 25 and redirects. The other six are half of a sprint at even
    // speed: 25 + 2975 / 2 = 1512.5.
    EXPECT_NEAR(travel(), 1512, 2);
}

TEST_P(LazyMotion, SlantedStepsAndFingersFromOutsideCountOnlyWhenAllowed) {
    buildList(50);
    list->setIsEnableDirectionCheck(true);
    list->setAllowMinDirectionTanTouchMove(-1);
    list->setAllowMaxDirectionTanTouchMove(1);
    press(250);
    // A step counts if its sideways part is within -1 to 1 times its length: 40 / 20 is too steep,
    // 10 / 20 is not.
    pull(20, 40);
    pull(20, -40);
    pull(20, 10);
    EXPECT_EQ(travel(), 20);

    pull(0, 200);  // Off the list, which lets go.
    EXPECT_EQ(list->getScrollState(), Scroller::SCROLL_STATE_MOVE_BY_SPEED);
    for (const bool takesHold : {false, true}) {
        list->setIsUseTouchMoveAsDown(takesHold);
        pull(0, -200);
        pull(30);
        pull(0, 200);
        EXPECT_EQ(travel(), takesHold ? 50 : 20);
    }

    list->setIsScrollerTouchEnable(false);
    lift();
    swipe(20, 2);
    EXPECT_EQ(travel(), 50);
}

}  // namespace
