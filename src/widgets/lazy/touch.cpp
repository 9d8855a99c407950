// How a lazy scroller follows the finger, and what it does when let go.
#include <cmath>

#include "engine/core/numbers.h"
#include "ui/event/event_types.h"
#include "widgets/finger_step.h"
#include "widgets/lazy/scroller_with_delay_init.h"

namespace vostrel {

using namespace engine;

void QXScrollerWithDelayInit::setIsScrollerTouchEnable(bool value) {
    // An unchanged value ends here, so the listeners are not mapped a second time.
    if (std::exchange(isScrollerTouchEnable, value) == value) return;

    using Self = QXScrollerWithDelayInit;
    // Mapping and unmapping walk the same table, so one takes away exactly what the other added.
    // Both up events lead to `touchUp`, which ignores the second because `isTouching` is false by
    // then.
    const std::pair<int, void (Self::*)(QXEvent*)> listeners[] = {
        {TOUCH_EVENT_DOWN, &Self::touchDown},
        {TOUCH_EVENT_MOVE_ROLL, &Self::touchMove},
        {TOUCH_EVENT_UP_ANYWAY, &Self::touchUp},
        {TOUCH_EVENT_UP, &Self::touchUp},
        {TOUCH_EVENT_MOVE_ROLL_IN, &Self::touchRollIn},
        {TOUCH_EVENT_MOVE_ROLL_OUT, &Self::touchRollOut},
    };
    for (const auto& [type, listener] : listeners) {
        if (value) {
            mapEventListener(getEventDispatcher(), type, this, listener, 0);
        } else {
            unmapEventListener(getEventDispatcher(), type, this, listener);
        }
    }
}

void QXScrollerWithDelayInit::touchDown(QXEvent* /*event*/) {
    isTouching = true;
    isDragging = false;
    // Without this, the last gesture's speed would be averaged into the new one, and its leftover
    // distance would count towards the next drag.
    pendingDragDistance = speed = stateTimeLeft = 0;
    setScrollState(SCROLL_STATE_IDLE);
}

void QXScrollerWithDelayInit::touchRollIn(QXEvent* event) {
    if (isUseTouchMoveAsDown && !isTouching) touchDown(event);
}

bool QXScrollerWithDelayInit::isAllowedDirection(PointF step) const {
    if (!isEnableDirectionCheck) return true;
    const float along = getAxis().of(step);
    // A step with next to nothing along the axis is refused, which also keeps a zero out of the
    // division below.
    if (isNearZero(along)) return false;
    // The ratio is signed and the limits themselves are allowed. With limits of -1 and 1, a step
    // of 10 along and 5 across gives 0.5 and passes, while 20 across gives 2 and is refused.
    const float slant = getAxis().across().of(step) / along;
    return !(slant < allowMinDirectionTanTouchMove || slant > allowMaxDirectionTanTouchMove);
}

void QXScrollerWithDelayInit::touchMove(QXEvent* event) {
    const auto step = fingerStep(event);
    if (!isTouching || !step || !isAllowedDirection(*step)) return;

    // The newest step weighs as much as all those before it.
    const float delta = getAxis().of(*step);
    const double stepSpeed = static_cast<double>(delta) * fixedTimeInnerFactor;
    // With a factor of 10, steps of 4 and 8 give 40, then (40 + 80) / 2 = 60. A speed near zero
    // takes the new step whole.
    speed = static_cast<float>(isNearZero(speed) ? stepSpeed : (speed + stepSpeed) / 2);

    pendingDragDistance += delta;
    // With a threshold of 10, a step of 6 is only added up. Another 5 makes 11, which starts the
    // drag and moves the content by all 11, so no distance is lost.
    if (!isDragging && std::abs(pendingDragDistance) >= leastDistanceForStartMove) {
        isDragging = true;
        setIsTouchChildren(false);  // This takes the click away from whatever was pressed.
    }
    if (isDragging) setScrollDistance(scrollDistance + std::exchange(pendingDragDistance, 0));
}

void QXScrollerWithDelayInit::touchUp(QXEvent* /*event*/) {
    if (!std::exchange(isTouching, false)) return;
    const bool wasDragging = std::exchange(isDragging, false);
    setIsTouchChildren(true);

    if (isMustStopAtFxiedIndex) {
        settleOnPage(wasDragging);
    } else if (!checkAndStartMoveBySpeedWithDamping(0, true)) {
        checkAndStartReturnFromBoundWhenNeed();
    }
}

// A flick turns one page. Anything slower leaves the choice to where the content is.
void QXScrollerWithDelayInit::settleOnPage(bool wasDragging) {
    const float direction = speed > 0 ? 1 : -1;
    // `touchMove` measures speed before a drag begins, so a quick twitch below the drag threshold
    // can be fast and still must not turn the page.
    if (wasDragging && std::abs(speed) >= leastStartSpeedForSprintMove) {
        checkAndStartSprintByFixedIndex(scrollIndex + saturate(getAxis().backward(direction)));
    } else {
        checkAndStartReturnFromFixedIndex(direction * basicFavFactor);
    }
}

}  // namespace vostrel
