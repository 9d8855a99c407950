// How the grid scroller moves. Its items: scroller.cpp.
#include <algorithm>
#include <cmath>

#include "widgets/announce.h"
#include "widgets/finger_step.h"
#include "widgets/grid/scroller.h"

namespace vostrel {

using namespace engine;

namespace {

// How long an eased move takes, in seconds, however far it goes.
constexpr float moveDuration = 0.5F;
constexpr float moveEaseRate = 0.5F;
constexpr float stepsToSpeed = 30;
constexpr double secondsPerTerm = 0.5;

struct Coast {
    float distance = 0;
    float duration = 0;
};

/// Sums speed, speed - inertia, speed - 2 inertia and so on, while a term is above the inertia.
std::optional<Coast> coastFrom(double speed, double inertia) {
    const double first = std::abs(speed);
    // The negated test also turns away a NaN, which fails both comparisons.
    if (!(inertia > 0 && first > inertia)) return std::nullopt;

    // A term equal to the inertia is left out, hence ceil less 1. Speed 60 with inertia 15 gives
    // ceil(4) - 1 = 3 terms: 60 + 45 + 30 = 3 * (60 - 15) = 135, over 1.5 seconds.
    const double terms = std::ceil(first / inertia) - 1;
    const double sum = terms * (first - inertia * (terms - 1) / 2);
    const Coast coast{static_cast<float>(std::copysign(sum, speed)),
                      static_cast<float>(terms * secondsPerTerm)};
    return std::isfinite(coast.distance) ? std::optional(coast) : std::nullopt;
}

}  // namespace

float QXScroller::getAllowHMax() const {
    const int count = scrollerItems->getCount();
    if (count == 0) return 0;
    const float lastOfPage = cellSize.width * static_cast<float>(colCount - 1);
    return std::max(0.0F, calcPosition(count - 1).x - lastOfPage);
}

float QXScroller::getAllowVMax() const {
    const int count = scrollerItems->getCount();
    return count == 0 ? 0 : std::min(0.0F, calcPosition(count - 1).y - gridOffset.y);
}

// Travel is 0 at the start and grows towards the end on either axis, so the limit checks need not
// know which way the container's coordinate runs.
float QXScroller::getTravel() const {
    return axis.backward(axis.of(getContainerPosition()));
}

float QXScroller::getTravelLimit() const {
    return axis.forward(axis.pick(getAllowHMax(), getAllowVMax()));
}

PointF QXScroller::positionAtTravel(float travel) const {
    return axis.point(axis.backward(travel), axis.across().of(getContainerPosition()));
}

MoveTo* QXScroller::moveWithinLimits(float distance) const {
    // On either axis the distance is travel: the content goes left, or up.
    const float travel = getTravel() + distance;
    // From travel 80 with a limit of 300, a distance of 250 ends at 300 and one of -100 ends at 0.
    const float allowed = travel > 0 ? std::min(travel, getTravelLimit()) : 0;
    return MoveTo::create(moveDuration, positionAtTravel(allowed));
}

void QXScroller::move(float distance) {
    moveWithAction(distance, autoreleased<EaseIn>(moveEaseRate));
}

void QXScroller::moveWithAction(float distance, EaseAction* ease) {
    MoveTo* const movement = moveWithinLimits(distance);
    // Without an ease the movement runs at an even pace. An ease that fails to take the movement
    // runs nothing.
    if (!ease) {
        itemContainer->runAction(movement);
    } else if (ease->initWithAction(movement)) {
        itemContainer->runAction(ease);
    }
}

void QXScroller::touchMove(QXEvent* event) {
    unscheduleUpdate();
    itemContainer->stopAllActions();
    itemContainer->setIsTouchChildren(false);
    isDragging = true;
    // Cleared before the checks, so a move without a usable step leaves no speed for touchUp to
    // coast on.
    lastMoveDelta = 0;

    const auto step = fingerStep(event);
    if (!step || event->pTargert != this) return;
    lastMoveDelta = -axis.of(*step);
    setContainerPosition(getContainerPosition() - axis.point(lastMoveDelta));
    announce(*this, EVT_SCROLLER_MOVE);
}

void QXScroller::touchUp(QXEvent* event) {
    // Comes before the target check, so a release elsewhere, or a null event, still undoes what
    // touchMove switched off.
    if (std::exchange(isDragging, false)) itemContainer->setIsTouchChildren(true);
    unscheduleUpdate();

    if (!event || event->pTargert != this) return;
    moveByInertia();
    // Needed even without a coast: the drag ignores the limits, and update brings the content
    // back.
    scheduleUpdate();
}

void QXScroller::moveByInertia() {
    // The exchange uses the speed up, so a second release does not coast again.
    const auto coast = coastFrom(std::exchange(lastMoveDelta, 0) * stepsToSpeed, inertia);
    if (!coast) return;
    const PointF end = getContainerPosition() - axis.point(coast->distance);
    itemContainer->runAction(EaseExponentialOut::create(MoveTo::create(coast->duration, end)));
}

void QXScroller::update(float /*elapsed*/) {
    const float travel = getTravel();
    const float limit = getTravelLimit();
    if (travel >= 0 && travel <= limit) return;

    const bool hasMoreThanFits = scrollerItems->getCount() > axis.pick(colCount, rowCount);
    setContainerPosition(positionAtTravel(travel > limit && hasMoreThanFits ? limit : 0));
    // A running coast would otherwise carry the container past the limit again on its next step.
    itemContainer->stopAllActions();
    unscheduleUpdate();
}

}  // namespace vostrel
