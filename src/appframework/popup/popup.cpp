/*
 * Gives a popup its way of closing and its place in the order of touch handling.
 */
#include "appframework/popup/popup.h"

#include "engine/core/numbers.h"

namespace vostrel {

void AbstractPopup::closePopup(engine::Object* /*sender*/) {
    // The target is weak: once it has gone, the popup removes itself.
    if (closeTarget) {
        closeSelector(closeTarget, this);
    } else {
        removeFromParentAndCleanup(true);
    }
}

void AbstractPopup::setCloseListener(engine::Object* target, Selector<engine::Object*> selector) {
    closeTarget = target;
    closeSelector = selector;
}

int AbstractPopup::getTouchPriority() const {
    // Negated as a double, because the lowest int has no positive counterpart. Priority 5 gives
    // -5.
    return engine::saturate(-static_cast<double>(priority));
}

void AbstractPopup::onEnter() {
    Layer::onEnter();
    setReceivesTouches(true);
}

void AbstractPopup::registerWithTouchDispatcher() {
    engine::TouchDispatcher::instance().addTargetedDelegate(this, getTouchPriority(), true);
}

}  // namespace vostrel
