/*
 * Checks which slots a lazy scroller shows and requests as it moves, and what that costs. A
 * listener plays the owner, which puts a node into a requested slot or changes the list in the
 * middle of a check. The window that the scroller reports is compared with a plain walk over the
 * slots. The last tests count allocations, slots read and processor time, since scrolling a long
 * list must not cost more than a short one, and then try extreme numbers.
 */
#include <cmath>
#include <ctime>
#include <random>

#include "support/allocations.h"
#include "widgets/lazy_list.h"

namespace {

using namespace engine;
using namespace support;
using testing::ElementsAre;

/// The processor time that this thread spends on `action`, in seconds.
double processorTimeOf(auto action) {
    // The clock of the thread leaves out the time in which other work holds the processor.
    timespec start{}, stop{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &start);
    action();
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &stop);
    return static_cast<double>(stop.tv_sec - start.tv_sec) +
           static_cast<double>(stop.tv_nsec - start.tv_nsec) * 1e-9;
}

class LazyWindow : public LazyList {
protected:
    std::vector<int> shown() const {
        std::vector<int> slots;
        for (int i = 0; i < list->getElementCount(); ++i) {
            const Node* const node = list->getActualElement(i);
            // An empty slot is left out just like a hidden node, so tests that look at the window
            // fill the list first.
            if (node && node->getIsVisible()) slots.push_back(i);
        }
        return slots;
    }
};
INSTANTIATE_TEST_SUITE_P(, LazyWindow, testing::Bool(), axisName);

TEST_P(LazyWindow, EachCheckRequestsTheFirstEmptySlotNearTheView) {
    buildList(100);
    list->setBuffElementSize(1);
    Heard requests(list, EVT_SCROLLER_DELAY_INIT_REQUIRE_ELEMENT);
    list->refresh(true);
    EXPECT_THAT(requests.values, ElementsAre(0));

    requests.answer = [&](int slot) {
        // Slot 0 is still empty here, and the check must not request it a second time from within
        // its own request.
        list->checkAndRequestElements(true);  // Before its answer, and after.
        list->insertElement(slotNode(), slot, false);
        list->checkAndRequestElements(true);
    };
    list->refresh(true);
    // Slots 0 to 2 fill the view, 3 is the first beyond it and the buffer adds 4. The 0 comes
    // twice because nobody answered its first request.
    EXPECT_THAT(requests.values, ElementsAre(0, 0, 1, 2, 3, 4));
    EXPECT_THAT(list->getActualElement(4)->getPosition(),
                IsPoint(axis.pick(400, 0), axis.pick(0, -200)));
}

TEST_P(LazyWindow, TheCheckComesOnTheMoveAfterASlotWasPassed) {
    buildList(100);
    fill();
    list->refresh(true);
    jumpTo(99);
    jumpTo(200);
    // The move to 200 passes slots but still shows the old window. The next one brings the window
    // from slot 2, now partly out of view, to slot 5, the first that ends past 501.
    EXPECT_THAT(shown(), ElementsAre(0, 1, 2, 3));
    jumpTo(201);
    EXPECT_THAT(shown(), ElementsAre(2, 3, 4, 5));
}

TEST_P(LazyWindow, AJumpLeavesTheSlotsInBetweenHidden) {
    buildList(100);
    fill();
    list->refresh(true);
    list->setToScrollIndex(40, false, false);
    // The window runs from the slot before the first one that starts in view to the first one that
    // ends beyond it. At 4000 these are 39 and 43, as slot 42 ends exactly at 4300.
    EXPECT_THAT(shown(), ElementsAre(39, 40, 41, 42, 43));
    list->setToScrollIndex(10, false, false);
    EXPECT_THAT(shown(), ElementsAre(9, 10, 11, 12, 13));

    list->setNeedVisibleStartIndex(11);
    list->setNeedVisibleEndIndex(14);
    EXPECT_THAT(shown(), ElementsAre(11, 12, 13, 14));
    list->resetNeedVisibleStatus();
    EXPECT_EQ(shown().size(), 100);
}

TEST_P(LazyWindow, TheWindowFollowsAnOwnerThatScrollsOrShrinksWhenAsked) {
    buildList(100);
    fill();
    // The two holes are what makes the list send requests: 0 at the start, and 80 once the window
    // gets there.
    list->removeElementByIndex(0, false, false);
    list->removeElementByIndex(80, false, false);
    Heard requests(list, EVT_SCROLLER_DELAY_INIT_REQUIRE_ELEMENT);
    requests.answer = [&](int slot) {
        // The cast gives both branches the type void, which the conditional needs.
        slot == 0 ? void(list->setToScrollIndex(50, false, true)) : list->setElementMaxCount(0);
    };
    list->refresh(true);
    EXPECT_THAT(shown(), ElementsAre(49, 50, 51, 52, 53));

    list->setToScrollIndex(80, false, true);
    EXPECT_EQ(list->getRenderEndIndex(), 0);
    EXPECT_EQ(list->getChildrenCount(), 1);  // The touch background.
}

TEST_P(LazyWindow, TheSlotsInViewAreThoseThatAWalkOverAllFinds) {
    std::mt19937 random(8);
    // The generator has a fixed seed, so a failure comes back on the next run. Lengths can be 0 as
    // well.
    const auto upTo = [&](int most) { return static_cast<float>(random() % most); };
    const RectF clip{{30, 40}, {300, 200}};

    // Several slots of unequal size to a line, and lines that may overlap.
    for (const float gap : {0.0F, 7.0F, -60.0F}) {
        list = Scroller::node(axis.pick(1, 2), 150, gap, gap, 1, 1);
        list->setVisibleRect(clip, 0, 0, 0);
        for (int i = 0; i < 80; ++i) list->insertElement(box(upTo(160), upTo(160)), -1, false);
        list->setNeedVisibleEndIndex(79);
        list->refresh();
        std::vector<RectF> slots;
        for (int i = 0; i < 80; ++i) slots.push_back(list->getActualElement(i)->getBoundRect());
        const auto firstThat = [&](auto holds) {
            // Without a match this is 80, the number of slots, and the scroller has to answer the
            // same.
            return std::ranges::find_if(slots, holds) - slots.begin();
        };

        for (int round = 0; round < 300; ++round) {
            // Starts 400 before the first slot, so that positions outside the list are tried too.
            jumpTo(upTo(4000) - 400);
            const float d = list->getScrollDistance();
            // The bounds were read with the top edge at 200.
            EXPECT_EQ(list->getLogicVisibleElementStartIndex(false), firstThat([&](RectF slot) {
                          return axis.pick(slot.left() + d >= 30, slot.top() - 200 + d <= 40);
                      }));
            EXPECT_EQ(list->getLogicVisibleElementEndIndex(false), firstThat([&](RectF slot) {
                          return axis.pick(slot.right() + d > 300, slot.bottom() + d < 0);
                      }));
        }
    }
}

TEST_P(LazyWindow, ScrollingOverKnownSlotsAllocatesNothing) {
    buildList(100);
    fill();
    const auto scrollThrough = [&] {
        for (float to = 0; to < 9000; to += 30) jumpTo(to);
    };
    // The first pass may allocate what it needs; the second goes over the same ground and may not.
    scrollThrough();
    EXPECT_EQ(allocationsDuring(scrollThrough), 0);
}

TEST_P(LazyWindow, WithFixedSizesTheWorkOfScrollingDoesNotGrowWithTheList) {
    struct Counting : Scroller {
        Node* getActualElement(int index) const override {
            // Counts each read of a slot through this method, which has to be mutable work as the
            // method is const.
            ++slotsRead;
            return Scroller::getActualElement(index);
        }
        mutable int slotsRead = 0;
    };
    const auto slotsReadNearTheEnd = [&](int count) {
        auto* const counting = autoreleased<Counting>();
        list = counting;
        list->init(axis.pick(1, 2), 0, 0, 0, 100, 100, 1, count, false);
        list->setVisibleRect(view, 0, 0, 1);
        list->setIsElementWithFixedSize(true);
        Heard requests(list, EVT_SCROLLER_DELAY_INIT_REQUIRE_ELEMENT);
        requests.answer = [&](int slot) { list->insertElement(box(100, 100), slot, true); };
        // Both lists start 50 slots from their end. The 200 steps of 20 pass 40 slots, so neither
        // list reaches its end and the counts can be compared exactly.
        list->setToScrollIndex(count - 50, false, true);

        // The jump itself may read as many slots as it likes.
        counting->slotsRead = 0;
        for (int step = 0; step < 200; ++step) jumpTo(travel() + 20);
        EXPECT_GT(requests.values.size(), 30);
        return counting->slotsRead;
    };
    EXPECT_EQ(slotsReadNearTheEnd(10'000), slotsReadNearTheEnd(100));
}

TEST_P(LazyWindow, WithFixedSizesAStepTakesNoLongerInALongListWhereverItIs) {
    constexpr int slotLength = 100, steps = 120, tries = 15;
    constexpr float stepLength = 25;
    const auto makeList = [&](int count) {
        auto* const made = Scroller::node(axis.pick(1, 2), 0, 0, 0, 100, 100, 1, count, false);
        made->setVisibleRect(view, 0, 0, 1);
        made->setIsElementWithFixedSize(true);
        return made;
    };
    Scroller* const lists[] = {makeList(100), makeList(10'000)};
    // The listeners are built in place in the array, which matters because each registers its own
    // address.
    Heard requests[] = {{lists[0], EVT_SCROLLER_DELAY_INIT_REQUIRE_ELEMENT},
                        {lists[1], EVT_SCROLLER_DELAY_INIT_REQUIRE_ELEMENT}};
    for (int i = 0; i < 2; ++i) {
        requests[i].answer = [list = lists[i]](int slot) {
            list->insertElement(box(100, 100), slot, true);
        };
    }

    // At the start, in the middle, and a view from the end, where a walk over the slots is longest.
    const auto placeIn = [](const Scroller* list, int place) {
        // In slots these are 0, 50 and 60 for the short list and 0, 5000 and 9960 for the long
        // one. A sweep covers 120 * 25 = 3000, or 30 slots, so even the last place leaves room for
        // the view.
        const float slots[] = {0, list->getElementCount() / 2.0F, list->getElementCount() - 40.0F};
        return slots[place] * slotLength;
    };
    const auto goTo = [&](Scroller* list, float to) { list->setScrollDistance(axis.backward(to)); };
    const auto sweep = [&](Scroller* list, int place, auto afterStep) {
        for (int step = 1; step <= steps; ++step) {
            const float to = placeIn(list, place) + stepLength * static_cast<float>(step);
            goTo(list, to);
            afterStep(to);
        }
    };

    // Which slots are in view, as a walk over all of them finds it.
    Scroller* const longList = lists[1];
    const int count = longList->getElementCount();
    for (int place = 0; place < 3; ++place) {
        goTo(longList, placeIn(longList, place));
        sweep(longList, place, [&](float at) {
            // At 25, slot 1 is the first to start in view. Slot 2 ends at 300 - 25, which fits,
            // and slot 3 at 400 - 25, which does not, so the end is 3.
            int first = 0, end = 0;
            while (first < count && static_cast<float>(first * slotLength) < at) ++first;
            while (end < count && static_cast<float>((end + 1) * slotLength) - at <= 300) ++end;
            EXPECT_EQ(longList->getLogicVisibleElementStartIndex(false), first) << at;
            EXPECT_EQ(longList->getLogicVisibleElementEndIndex(false), end) << at;
        });
    }

    // The least processor time of each sweep, which fills the slots that it passes. The sweeps take
    // turns, so that a busy machine slows all of them alike; and a machine that stays busy for the
    // whole of a round has two more. A walk over the slots would take thirty times as long.
    const auto slowestPlace = [&] {
        double least[2][3];
        std::ranges::fill(&least[0][0], &least[0][0] + 6, INFINITY);
        for (int turn = 0; turn < tries; ++turn) {
            for (int i = 0; i < 2; ++i) {
                for (int place = 0; place < 3; ++place) {
                    // The slots are emptied before the clock starts, so that each sweep has the
                    // same nodes to create.
                    lists[i]->removeAllExistElement(false);
                    goTo(lists[i], placeIn(lists[i], place));
                    const double seconds =
                        processorTimeOf([&] { sweep(lists[i], place, [](float) {}); });
                    least[i][place] = std::min(least[i][place], seconds);
                }
            }
        }
        double ratio = 0;
        for (int place = 0; place < 3; ++place) {
            // Each place is compared with the same place in the short list, and the worst one
            // counts.
            ratio = std::max(ratio, least[1][place] / least[0][place]);
        }
        return ratio;
    };
    double ratio = INFINITY;
    // Infinity lets the first round run, and a round that meets the limit ends the loop.
    for (int round = 0; round < 3 && !(ratio <= 1.5); ++round) ratio = slowestPlace();
    EXPECT_LE(ratio, 1.5);
}

TEST_P(LazyWindow, ExtremeNumbersLeaveItUsable) {
    for (const float odd : {NAN, INFINITY, -INFINITY, -1e38F}) {
        // The second value is the lowest int, which cannot be negated without overflow.
        for (const int buffer : {hugeInt, -hugeInt - 1}) {
            buildPages(hugeInt, odd);
            list->setBuffElementSize(buffer);
            list->setBasicFavFactor(odd);
            list->refresh(true);
            jumpTo(odd);
            stage.tap({150, 150});
            // Forty frames outlast a return, which takes 36.
            runFrames(40);
            EXPECT_FALSE(list->getIsUpdateScheduled());

            list->setElementMaxCount(1);
            list->setToScrollIndex(0, false, true);
            EXPECT_EQ(travel(), 0);
        }
    }
}

}  // namespace
