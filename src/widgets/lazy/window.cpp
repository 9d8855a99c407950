// A lazy scroller's render window, and its requests for the nodes of empty slots.
#include <algorithm>

#include "engine/core/numbers.h"
#include "engine/core/script_engine.h"
#include "widgets/announce.h"
#include "widgets/lazy/scroller_with_delay_init.h"

namespace vostrel {

using namespace engine;

namespace {

Ref<QXLuaFunctionDelegate> holdOrRelease(int target, int handler) {
    if (handler > 0) return make<QXLuaFunctionDelegate>(target, handler);
    releaseScriptPair(target, handler);
    return nullptr;
}

}  // namespace

void QXScrollerWithDelayInit::setLuaRequestElementCallback(int target, int handler) {
    requestElementCallback = holdOrRelease(target, handler);
}

void QXScrollerWithDelayInit::setLuaElementInVisibleNotifyCallback(int target, int handler) {
    elementInvisibleNotifyCallback = holdOrRelease(target, handler);
}

void QXScrollerWithDelayInit::callScript(QXLuaFunctionDelegate* callback, int index) {
    if (!callback || !callback->isCallable()) return;
    const Ref<Object> held[] = {this, callback};
    scriptEngine()->executeQXScrollerElementCallback(callback->targetId, callback->functionId,
                                                     index, this);
}

void QXScrollerWithDelayInit::refresh(bool requestElements) {
    if (!requestElements) return refresh();
    checkAndRequestElements(true);
    if (isMustStopAtFxiedIndex) checkoutAtFixedIndex(nearestSlot);
}

void QXScrollerWithDelayInit::checkAndRequestElements(bool recompute) {
    completePositions(recompute);
    lastRequestDistance = scrollDistance;
    requestFirstMissing(getBufferedSlots());
    moveRenderWindow(getBufferedSlots());  // Anew, since the owner may have scrolled or resized.
    refresh(false);
}

QXScrollerWithDelayInit::SlotRange QXScrollerWithDelayInit::getBufferedSlots() {
    const double buffer = buffElementSize;
    const int first = saturate(getLogicVisibleElementStartIndex(false) - buffer - 1);
    const int last = saturate(getLogicVisibleElementEndIndex(false) + buffer);
    return {std::clamp(first, 0, getElementCount()), std::clamp(last, -1, getElementCount() - 1)};
}

void QXScrollerWithDelayInit::requestFirstMissing(SlotRange slots) {
    int slot = slots.first;
    while (slots.contains(slot) && getActualElement(slot)) ++slot;
    // An owner that scrolls or checks before it answers is not asked the same thing again.
    if (!slots.contains(slot) || slot == slotBeingRequested) return;

    const int outerRequest = std::exchange(slotBeingRequested, slot);
    if (requestElementCallback) {
        callScript(requestElementCallback, slot);
    } else {
        announce(*this, EVT_SCROLLER_DELAY_INIT_REQUIRE_ELEMENT, slot);
    }
    slotBeingRequested = outerRequest;
}

// Hiding a node calls the owner, who may send the window somewhere else. That inner call then
// finishes the job and clears the goal, which ends this one.
void QXScrollerWithDelayInit::moveRenderWindow(SlotRange goal) {
    if (windowGoal == goal) return;
    windowGoal = goal;
    while (windowGoal && renderWindow != goal) stepRenderWindow(goal);
    windowGoal.reset();
}

// Moves one edge by one slot. In a long jump the start overtakes the end, which then passes slots
// that are not in the window: those stay hidden.
void QXScrollerWithDelayInit::stepRenderWindow(SlotRange goal) {
    const auto hide = [&](int slot) {
        changeElementVisibleStatus(slot, getActualElement(slot), false);
    };
    const auto show = [&](int slot) {
        if (!renderWindow.contains(slot)) return;
        changeElementVisibleStatus(slot, getActualElement(slot), true);
    };

    if (renderWindow.first < goal.first) {
        hide(renderWindow.first++);
    } else if (renderWindow.first > goal.first) {
        show(--renderWindow.first);
    } else if (renderWindow.last < goal.last) {
        show(++renderWindow.last);
    } else {
        hide(renderWindow.last--);
    }
}

bool QXScrollerWithDelayInit::changeElementVisibleStatus(int index, Node* element, bool visible) {
    if (!element) return false;
    element->setIsVisible(visible);
    if (!visible) callScript(elementInvisibleNotifyCallback, index);
    return true;
}

void QXScrollerWithDelayInit::setNeedVisibleStartIndex(int index) {
    moveRenderWindow({std::clamp(index, 0, getElementCount()), renderWindow.last});
}

void QXScrollerWithDelayInit::setNeedVisibleEndIndex(int index) {
    moveRenderWindow({renderWindow.first, std::clamp(index, -1, getElementCount())});
}

void QXScrollerWithDelayInit::resetNeedVisibleStatus() {
    for (int slot = 0; slot < getElementCount(); ++slot) {
        if (slot >= renderWindow.first || slot <= renderWindow.last) {
            changeElementVisibleStatus(slot, getActualElement(slot), true);
        }
    }
}

}  // namespace vostrel
