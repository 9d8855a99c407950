/*
 * Keeps nodes in numbered slots that may be empty, so that a long layout has its full extent
 * before its nodes arrive. The base class measures and renders through the overridden count,
 * lookup and size methods, and so sees slots instead of its own element array. Filling, emptying
 * or resizing marks the layout dirty. A node leaves its slot before it is detached, so callbacks
 * run by the detaching find the slot already empty.
 */
#include "widgets/layout/layout_with_delay_init.h"

#include <algorithm>

#include "widgets/members.h"

namespace vostrel {

using namespace engine;

QXLayoutWithDelayInit* QXLayoutWithDelayInit::node(int type, float maxSize, float hGap, float vGap,
                                                   float defaultWidth, float defaultHeight,
                                                   int wrapMode, int /*count*/) {
    auto layout = make<QXLayoutWithDelayInit>();
    return autoreleasedIf(
        layout->init(type, maxSize, hGap, vGap, defaultWidth, defaultHeight, wrapMode, 0), layout);
}

bool QXLayoutWithDelayInit::init(int type, float maxSize, float hGap, float vGap,
                                 float defaultWidth, float defaultHeight, int wrapMode, int count) {
    defaultElementSize = {defaultWidth, defaultHeight};
    setElementMaxCount(count);
    return QXLayoutBase::init(type, maxSize, hGap, vGap, wrapMode, nullptr);
}

Node* QXLayoutWithDelayInit::getActualElement(int index) const {
    return hasSlot(index) ? slotElements[index].get() : nullptr;
}

void QXLayoutWithDelayInit::getElementRect(Node* element, RectF& rect) const {
    // A fixed size wins over the node, and the node over the default. The zero origin puts the
    // node's own position at the slot's bottom-left corner, even with anchor offsets on.
    if (fixedSize.width > 0 || fixedSize.height > 0) {
        rect = {{}, fixedSize};
    } else if (element) {
        QXLayoutBase::getElementRect(element, rect);
    } else {
        rect = {{}, defaultElementSize};
    }
}

bool QXLayoutWithDelayInit::insertElement(Node* element, int index, bool refreshNow) {
    const int slot = index < 0 ? getElementCount() : index;
    // Refusals come before emptySlot, so a rejected node leaves the old one in place.
    if (element && (slot >= maxMemberCount || !canHold(*this, element))) return false;
    if (element && element == getActualElement(slot)) return false;

    // Emptying the slot may release the layout or the new node; both are still needed below.
    const Ref<Node> held[] = {this, element};
    emptySlot(slot);
    if (element) {
        // Checked after emptySlot, whose callbacks may change the count. With 3 slots, an insert
        // at 6 grows to 7 and leaves 3 to 5 empty.
        if (!hasSlot(slot)) slotElements.resize(slot + 1);
        slotElements[slot] = element;
        if (defaultElementSize.width == 0 || defaultElementSize.height == 0) {
            RectF rect;
            getElementRect(element, rect);
            defaultElementSize = rect.size;
        }
    }
    markDirty(refreshNow);
    return true;
}

bool QXLayoutWithDelayInit::removeElement(Node* element, bool refreshNow, bool shift) {
    if (!element) return false;
    const auto found = std::ranges::find(slotElements, element, &Ref<Node>::get);
    // A node that is not found gives the index one past the last slot, which removeElementByIndex
    // rejects.
    return removeElementByIndex(static_cast<int>(found - slotElements.begin()), refreshNow, shift);
}

bool QXLayoutWithDelayInit::removeElementByIndex(int index, bool refreshNow, bool shift) {
    if (!hasSlot(index)) return false;
    const Ref<Node> held = this;
    const Ref<Node> element = std::move(slotElements[index]);
    // Without the erase the slot stays and is measured at the default size, and later indices
    // hold.
    if (shift) slotElements.erase(slotElements.begin() + index);
    makeNodeRemoveFromStage(element);
    markDirty(refreshNow);
    return true;
}

bool QXLayoutWithDelayInit::removeAllExistElement(bool resetCount) {
    // Slots kept without resetCount still take up room, now as empty ones.
    emptySlotsFrom(0);
    if (resetCount) slotElements.clear();
    markDirty();
    return true;
}

void QXLayoutWithDelayInit::setElementMaxCount(int count) {
    count = std::clamp(count, 0, maxMemberCount);
    // Nodes must be detached before the resize drops their slots, or they would remain children
    // that no slot refers to.
    emptySlotsFrom(count);
    slotElements.resize(count);
    markDirty();
}

void QXLayoutWithDelayInit::emptySlot(int index) {
    if (!getActualElement(index)) return;
    const Ref<Node> held = this;
    // This reference keeps the node alive until it is detached.
    const Ref<Node> element = std::move(slotElements[index]);
    makeNodeRemoveFromStage(element);
}

// From the back, where a node finds its children soonest.
void QXLayoutWithDelayInit::emptySlotsFrom(int first) {
    // The count is read once, but emptySlot ignores an index whose slot has gone in the meantime.
    for (int index = getElementCount() - 1; index >= first; --index) emptySlot(index);
}

}  // namespace vostrel
