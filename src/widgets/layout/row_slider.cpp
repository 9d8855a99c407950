/*
 * Lays items end to end inside a container and shifts that container with the finger. The factory
 * constructs the slider and then runs its setup, which attaches the items, positions them once and
 * registers the touch handlers. Dragging moves the container alone, so the items keep their places
 * within it.
 */
#include "widgets/layout/row_slider.h"

#include "platform/log.h"
#include "ui/event/event_types.h"
#include "widgets/finger_step.h"
#include "widgets/members.h"

namespace vostrel {

using namespace engine;

QXRowSlider::QXRowSlider(Array* items, const RectF& clip, bool isHorizontal, float gap,
                         float startX, float startY, SizeF size)
    : items(items ? Ref(items) : make<Array>()),
      axis{isHorizontal},
      gap(gap),
      start{startX, startY},
      size(size) {
    setScissorRect(clip);
}

QXRowSlider* QXRowSlider::node(Array* items, const RectF& clip, bool isHorizontal, float gap,
                               float startX, float startY, SizeF size) {
    auto* const slider =
        autoreleased<QXRowSlider>(items, clip, isHorizontal, gap, startX, startY, size);
    slider->initSlider();
    return slider;
}

// Meant to run once, after construction: a second call would add the container and the listeners
// again.
void QXRowSlider::initSlider() {
    setContentSize(size);
    addChild(container);
    for (int i = 0; i < items->getCount(); ++i) moveInto(*container, items->getAs<Node>(i), false);
    updateAllPositions();

    auto* const own = getEventDispatcher();
    mapEventListener(own, TOUCH_EVENT_MOVE_SENSITIVE, this, &QXRowSlider::touchMove, 0);
    mapEventListener(own, TOUCH_EVENT_UP_ANYWAY, this, &QXRowSlider::touchUp, 0);
}

void QXRowSlider::updateAllPositions() {
    PointF next = start;
    for (int i = 0; i < items->getCount(); ++i) {
        Node* const item = items->getAs<Node>(i);
        // A member that is no node takes up neither length nor gap.
        if (!item) continue;
        item->setPosition(next);
        // In a horizontal strip starting at x 10 with gap 5, widths 40 and 30 put the items at 10
        // and 55, and a third at 90.
        next = next + axis.point(axis.forward(axis.of(item->getContentSize()) + gap));
    }
}

void QXRowSlider::touchMove(QXEvent* event) {
    if (event->pTargert != this) {
        platform::log("Touch End not on this->unscheduleUpdate(); Scroller");
    } else if (const auto step = fingerStep(event)) {
        // Only the part of the step along the axis counts: a step of (6, 3) moves a horizontal
        // strip by 6.
        container->setPosition(container->getPosition() + axis.point(axis.of(*step)));
    }
}

}  // namespace vostrel
