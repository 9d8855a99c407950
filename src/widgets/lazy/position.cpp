// Sending a lazy scroller to a distance or to a slot.
#include <algorithm>
#include <cmath>

#include "engine/core/numbers.h"
#include "widgets/announce.h"
#include "widgets/lazy/scroller_with_delay_init.h"

namespace vostrel {

using namespace engine;

bool QXScrollerWithDelayInit::setScrollDistance(float distance) {
    const float before = std::exchange(scrollDistance, distance);
    if (getAxis().isHorizontal) {
        setFinalOffsetX(offsetX + distance, true);
    } else {
        setFinalOffsetY(offsetY + distance, true);
    }
    // By where the content was, so the check comes one move late: scripts are tuned to that.
    if (!(std::abs(before - lastRequestDistance) < getAxis().of(defaultElementSize))) {
        // The content was at least one default slot length from the last request distance; with a
        // length of 0 every move gets here.
        checkAndRequestElements(true);
    }
    announce(*this, EVT_SCROLLER_MOVE);
    return true;
}

bool QXScrollerWithDelayInit::checkArriveBoundAndLockScrollDistance(bool recompute,
                                                                    bool allowPass) {
    const float allowed =
        getScrollDistanceNearestAndCanPassBoundCheck(scrollDistance, recompute, allowPass);
    // Neither equal distances nor a NaN make it jump.
    return std::islessgreater(allowed, scrollDistance) && setScrollDistance(allowed);
}

void QXScrollerWithDelayInit::setScrollIndex(int index) {
    // The index is stored before the event, so a listener reads the new one. Repeating an index or
    // clearing it to -1 sends nothing.
    if (std::exchange(scrollIndex, index) != index && index >= 0) {
        announce(*this, EVT_SCROLLER_DELAY_INIT_SCROLL_INDEX_CHANGE, index);
    }
}

void QXScrollerWithDelayInit::jumpToSlot(int index) {
    setScrollDistance(getScrollDistanceFromIndex(index));
    // Both calls can run the owner's code, which may remove slots, so the index is tested only
    // after them.
    checkAndRequestElements(true);
    if (hasSlot(index)) setScrollIndex(index);
}

bool QXScrollerWithDelayInit::setToScrollIndex(int index, bool animated, bool recompute) {
    if (!hasSlot(index)) return false;
    if (animated) return checkAndStartSprintByFixedIndex(index, recompute);
    completePositions(recompute);
    jumpToSlot(index);
    return true;
}

bool QXScrollerWithDelayInit::checkoutAtFixedIndex(float fav, bool /*unused*/) {
    const int index = getNextIndexWithFavFavAndAtFixedIndex(scrollDistance, fav);
    if (hasSlot(index)) jumpToSlot(index);
    return true;
}

bool QXScrollerWithDelayInit::makeElementVisibleAtIndex(int index, int offset, bool recompute) {
    const int first = getLogicVisibleElementStartIndex(recompute);
    const int end = getLogicVisibleElementEndIndex(recompute);
    if (index >= first && index < end) return true;

    // A negative offset counts from the end of the view. With slots 3 to 6 in view, first - end is
    // -4, so index 10 with offset -1 gives 10 + 1 - 4 = 7, and slots 7 to 10 show when all are the
    // same size. Doubles keep extreme arguments from overflowing.
    const double target = static_cast<double>(index) - offset + (offset < 0 ? first - end : 0);
    return checkAndStartSprintByFixedIndex(saturate(target));
}

void QXScrollerWithDelayInit::setIsMustStopAtFxiedIndex(bool value) {
    if (std::exchange(isMustStopAtFxiedIndex, value) == value) return;
    if (value) {
        checkoutAtFixedIndex(nearestSlot);
    } else {
        // Written directly, so the page is forgotten without an event and without moving the
        // content.
        scrollIndex = -1;
    }
}

}  // namespace vostrel
