// Where a lazy scroller's slots are. Everything is worked out in travel: see `Axis`.
#include <algorithm>
#include <cmath>

#include "engine/core/numbers.h"
#include "widgets/lazy/scroller_with_delay_init.h"

namespace vostrel {

using namespace engine;

namespace {

/// This close to a slot, as a share of its size, counts as on it.
constexpr double onSlotTolerance = 0.01;

/// The ratio of the way behind to the way ahead above which the later of two slots wins.
float ratioToAdvance(float fav) {
    return fav >= 0 ? 1 / fav - 1 : -fav / (fav + 1);
}

}  // namespace

void QXScrollerWithDelayInit::onMeasured() {
    const Axis axis = getAxis();
    slotStarts.clear();
    slotEnds.clear();
    for (const RectF& position : getPositions()) {
        const float start = axis.forward(axis.of(position.origin));
        slotStarts.add(start);
        slotEnds.add(start + axis.of(position.size));
    }
}

// Whoever reads a position calls this first: slots may have been added since the last pass.
void QXScrollerWithDelayInit::completePositions(bool recompute) {
    if (recompute) callNextPosition();
    if (std::ssize(getPositions()) < getElementCount()) forceCallNextPosition();
}

// Nothing without a clip or without slots: there are then no bounds, and everything is in view.
std::optional<RectF> QXScrollerWithDelayInit::getViewOfSlots() const {
    RectF view;
    return getScissorRect(view) && getElementCount() > 0 ? std::optional(view) : std::nullopt;
}

float QXScrollerWithDelayInit::getSlotTravel(int index) const {
    return getAxis().forward(getAxis().of(getPositions()[index].origin));
}

float QXScrollerWithDelayInit::getScrollDistanceFromIndex(int index) {
    completePositions();
    return hasSlot(index) ? getAxis().backward(getSlotTravel(index)) : scrollDistance;
}

float QXScrollerWithDelayInit::getScrollDistanceNearestAndCanPassBoundCheck(float distance,
                                                                            bool recompute,
                                                                            bool allowPass) {
    const auto view = getViewOfSlots();
    if (!view) return distance;
    completePositions(recompute);

    const Axis axis = getAxis();
    const int last = getElementCount() - 1;
    RectF lastRect;
    getElementRect(getActualElement(last), lastRect);
    const float pass = allowPass ? passBoundDistance : 0;
    const float least = 0 - pass - boundStartPadding;
    const float length = getSlotTravel(last) + axis.of(lastRect.size);
    const float most = length - axis.of(view->size) + boundEndPadding + pass;

    const float travel = axis.backward(distance);
    if (travel < least) return axis.backward(least);
    return travel > most ? axis.backward(std::max(least, most)) : distance;
}

// Gaps and odd sizes put the slots off the beat of the default size, so the guess is checked.
std::optional<int> QXScrollerWithDelayInit::findSlotByDefaultSize(float travel) const {
    const float size = getAxis().of(defaultElementSize);
    const float inSlots = travel / size;
    const float nearest = std::round(inSlots);
    if (!(std::abs(inSlots - nearest) <= onSlotTolerance)) return std::nullopt;

    const int guess = std::clamp(saturate(nearest), 0, getElementCount() - 1);
    const bool isThere = std::abs(getSlotTravel(guess) - travel) <= onSlotTolerance * size;
    return isThere ? std::optional(guess) : std::nullopt;
}

int QXScrollerWithDelayInit::getNextIndexWithFavFavAndAtFixedIndex(float distance, float fav) {
    const int last = getElementCount() - 1;
    if (last < 0) return -1;
    completePositions();
    const float travel = getAxis().backward(distance);
    if (const auto slot = findSlotByDefaultSize(travel)) return *slot;

    // Walk from a guess to the last slot before that travel, or to one right on it.
    int lower = std::clamp(saturate(travel / getAxis().of(defaultElementSize)), 0, last);
    while (lower > 0 && getSlotTravel(lower) > travel) --lower;
    while (lower < last && getSlotTravel(lower) < travel && getSlotTravel(lower + 1) <= travel) {
        ++lower;
    }
    if (lower == last || !(getSlotTravel(lower) < travel)) return lower;

    const float ratio = (travel - getSlotTravel(lower)) / (getSlotTravel(lower + 1) - travel);
    return ratio > ratioToAdvance(fav) ? lower + 1 : lower;
}

int QXScrollerWithDelayInit::getLogicVisibleElementStartIndex(bool recompute) {
    completePositions(recompute);
    const auto view = getViewOfSlots();
    if (!view) return 0;

    const Axis axis = getAxis();
    const float travel = axis.backward(scrollDistance);
    const float viewStart = axis.forward(axis.of(view->origin));
    const int first = slotStarts.findFirst([&](float edge) { return edge - travel >= viewStart; });
    return std::min(first, getElementCount());
}

int QXScrollerWithDelayInit::getLogicVisibleElementEndIndex(bool recompute) {
    completePositions(recompute);
    const auto view = getViewOfSlots();
    if (!view) return getElementCount();

    const float travel = getAxis().backward(scrollDistance);
    const float viewEnd = getAxis().of(view->size);
    const int end = slotEnds.findFirst([&](float edge) { return edge - travel > viewEnd; });
    return std::min(end, getElementCount());
}

}  // namespace vostrel
