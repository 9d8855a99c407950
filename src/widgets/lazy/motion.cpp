// How a lazy scroller moves by itself: it coasts, eases back to where it belongs, or sprints.
//
// Moving the content calls the owner, who may start another motion. So every step brings the state
// up to date before it moves.
#include <algorithm>
#include <cmath>

#include "engine/core/numbers.h"
#include "widgets/lazy/scroller_with_delay_init.h"

namespace vostrel {

using namespace engine;

void QXScrollerWithDelayInit::setScrollState(ScrollState state) {
    scrollState = state;
    if (state == SCROLL_STATE_IDLE) {
        unscheduleUpdate();
    } else {
        scheduleUpdate();
    }
}

void QXScrollerWithDelayInit::update(float elapsed) {
    switch (scrollState) {
        case SCROLL_STATE_MOVE_BY_SPEED: return updateMoveByStartSpeedWithDamping(elapsed);
        case SCROLL_STATE_RETURN_FROM_BOUND: return updateReturingFromBound(elapsed);
        case SCROLL_STATE_RETURN_TO_FIXED_INDEX: return updateReturingFromFixedIndex(elapsed);
        case SCROLL_STATE_SPRINT: return updateSprintingRun(elapsed);
        case SCROLL_STATE_IDLE: return unscheduleUpdate();
    }
}

// Coasting.

bool QXScrollerWithDelayInit::checkAndStartMoveBySpeedWithDamping(float /*unused*/,
                                                                  bool clampSpeed) {
    if (isNearZero(speed)) return false;
    // The limit holds in both directions: at 480, a speed of -900 becomes -480.
    if (clampSpeed) speed = std::max(std::min(speed, allowMaxMoveSpeed), -allowMaxMoveSpeed);
    setScrollState(SCROLL_STATE_MOVE_BY_SPEED);
    return true;
}

void QXScrollerWithDelayInit::updateMoveByStartSpeedWithDamping(float elapsed) {
    const float before = speed;
    const float loss = damping * elapsed;
    // Damping pulls the speed towards 0 and stops there, so a long step cannot turn the coast
    // round: 100 with a loss of 150 gives 0, not -50.
    speed = before > 0 ? std::max(0.0F, before - loss) : std::min(0.0F, before + loss);

    // The mean of the old and new speed gives the distance under steady damping. From 480 with
    // damping 480, a step of 0.5 leaves 240 and moves 360 * 0.5 = 180.
    const float next = scrollDistance + (before + speed) * 0.5F * elapsed;
    // The check hands back its argument untouched when it lies within the widened bounds, so exact
    // equality is enough here. A step that would go past them is not taken, and the return starts
    // from the present distance.
    if (getScrollDistanceNearestAndCanPassBoundCheck(next, false, true) == next) {
        setScrollDistance(next);
        // A listener may have started another motion, which must not be overridden; otherwise the
        // coast goes on until its speed runs out.
        if (scrollState != SCROLL_STATE_MOVE_BY_SPEED || !isNearZero(speed)) return;
    }
    checkAndStartReturnFromBoundWhenNeed();
}

// Returning.

bool QXScrollerWithDelayInit::checkAndStartReturnFromBoundWhenNeed() {
    return startReturn(SCROLL_STATE_RETURN_FROM_BOUND,
                       getScrollDistanceNearestAndCanPassBoundCheck(scrollDistance, false, false));
}

bool QXScrollerWithDelayInit::checkAndStartReturnFromFixedIndex(float fav, bool /*unused*/) {
    const int index = getNextIndexWithFavFavAndAtFixedIndex(scrollDistance, fav);
    if (!hasSlot(index)) return false;
    setScrollIndex(index);
    if (scrollIndex != index) return false;  // A listener has chosen another slot.
    return startReturn(SCROLL_STATE_RETURN_TO_FIXED_INDEX, getScrollDistanceFromIndex(index));
}

bool QXScrollerWithDelayInit::startReturn(ScrollState state, float target) {
    returnStartDistance = scrollDistance;
    returnTargetDistance = target;
    stateTimeLeft = returnDuration;
    // Already at the target, the scroller goes idle, which also ends any motion that was running.
    const bool isAway = !isNearZero(target - scrollDistance);
    setScrollState(isAway ? state : SCROLL_STATE_IDLE);
    return isAway;
}

void QXScrollerWithDelayInit::updateReturingFromBound(float elapsed) {
    stateTimeLeft -= elapsed;
    if (stateTimeLeft > 0) {
        const float t = (returnDuration - stateTimeLeft) / returnDuration;
        const float change = returnTargetDistance - returnStartDistance;
        // Eases out: the move is fast at first and slows to a stop. Half-way through the time, t =
        // 0.5 gives 0.75, so a change of 100 has covered 75.
        setScrollDistance(returnStartDistance + change * (2 * t - t * t));
        return;
    }
    // The slots may have changed on the way, and the bounds with them.
    setScrollState(SCROLL_STATE_IDLE);
    setScrollDistance(
        getScrollDistanceNearestAndCanPassBoundCheck(returnTargetDistance, true, false));
}

// Sprinting.

bool QXScrollerWithDelayInit::checkAndStartSprintByFixedIndex(int index, bool /*unused*/) {
    if (getElementCount() == 0) return false;
    // An index out of range goes to the nearest end: 12 among 10 slots becomes 9.
    index = std::clamp(index, 0, getElementCount() - 1);
    setScrollIndex(index);
    // Unless a listener has chosen another slot.
    if (scrollIndex == index) startSprint(index, getScrollDistanceFromIndex(index));
    return true;
}

bool QXScrollerWithDelayInit::checkAndStartSprintToScrollDistance(float distance, bool /*unused*/) {
    if (getElementCount() == 0) return false;
    // With -1 no slot is meant, so the sprint ends at the distance itself.
    startSprint(-1, distance);
    return true;
}

void QXScrollerWithDelayInit::startSprint(int index, float target) {
    sprintTargetIndex = index;
    sprintTargetDistance = target;
    stateTimeLeft = sprintDuration;
    // No duration means arriving at once, and keeps the division below from dividing by 0.
    if (!(sprintDuration > 0)) return finishSprint();

    speed = (target - scrollDistance) / sprintDuration;
    setScrollState(SCROLL_STATE_SPRINT);
}

void QXScrollerWithDelayInit::updateSprintingRun(float elapsed) {
    stateTimeLeft -= elapsed;
    if (stateTimeLeft > 0) {
        setScrollDistance(scrollDistance + speed * elapsed);
    } else {
        finishSprint();
    }
}

void QXScrollerWithDelayInit::finishSprint() {
    setScrollState(SCROLL_STATE_IDLE);
    // For pages the slot is looked up again, since slots measured during the sprint may have
    // shifted it from the stored distance.
    if (isMustStopAtFxiedIndex && hasSlot(sprintTargetIndex)) return jumpToSlot(sprintTargetIndex);
    setScrollDistance(sprintTargetDistance);
    checkAndRequestElements(false);
}

}  // namespace vostrel
