/*
 * Registers two layouts for scripts: a flow layout and a slot layout built on it. The slot layout
 * inherits what the flow layout lists, such as the final offsets and `refresh`, and lists some
 * names again with its own functions. Adding a method to the flow layout therefore makes it
 * reachable from both.
 */
#include "binding/tables.h"
#include "widgets/layout/layout_with_delay_init.h"

namespace binding {
namespace {

using engine::Node;
using vostrel::QXBaseNode;
using Flow = vostrel::QXLayoutBase;
using Slots = vostrel::QXLayoutWithDelayInit;

// `node` may be called without its last two arguments, which then become 1 and null. `OrNil{6}`
// also allows an explicit nil for the sixth argument. In both insert methods the last two
// arguments fall back to -1 and false.
void defineFlowLayout(Api& api) {
    api.define<Flow, QXBaseNode>("QXLayoutBase")
        .function("node", &Flow::node, Defaults{1, nullptr}, OrNil{6})
        .method("insertElementArr", &Flow::insertElementArr, Defaults{-1, false})
        .method("insertElement", &Flow::insertElement, Defaults{-1, false})
        .method("removeElement", &Flow::removeElement)
        .method("getElementCount", &Flow::getElementCount)
        .method("getElementAtIndex", &Flow::getElementAtIndex)
        .method("getFinalOffsetX", &Flow::getFinalOffsetX)
        .method("setFinalOffsetX", &Flow::setFinalOffsetX)
        .method("getFinalOffsetY", &Flow::getFinalOffsetY)
        .method("setFinalOffsetY", &Flow::setFinalOffsetY)
        .method("callNextPosition", &Flow::callNextPosition)
        .method("forceCallNextPosition", &Flow::forceCallNextPosition)
        .method("refresh", &Flow::refresh)
        .method("renderPosition", &Flow::renderPosition)
        .method("getIsAutoOffsetAnchorPoint", &Flow::getIsAutoOffsetAnchorPoint)
        .method("setIsAutoOffsetAnchorPoint", &Flow::setIsAutoOffsetAnchorPoint)
        .method("getIsPosDirty", &Flow::getIsPosDirty)
        .method("setIsPosDirty", &Flow::setIsPosDirty)
        .method("getIsElementWithFixedSize", &Flow::getIsElementWithFixedSize)
        .method("setIsElementWithFixedSize", &Flow::setIsElementWithFixedSize);
}

// Insertion, removal, count and lookup are listed again although the base has them. A pointer
// taken from `Flow` reaches a function of `Slots` only when it is virtual, whereas one taken from
// `Slots` names that class's own function. Here the last two arguments of `node` fall back to 1
// and 0, not to 1 and null.
void defineSlotLayout(Api& api) {
    api.define<Slots, Flow>("QXLayoutWithDelayInit")
        .function("node", &Slots::node, Defaults{1, 0})
        .method("insertElement", &Slots::insertElement, Defaults{-1, false})
        .method("removeElement",
                [](Slots& slots, Node* element, bool refreshNow, bool shift) {
                    // Removes by element and passes the result back to the script. Removal by
                    // index has a separate script name, so a number and a node never compete for
                    // one.
                    return slots.removeElement(element, refreshNow, shift);
                })
        .method("removeElementByIndex", &Slots::removeElementByIndex)
        .method("removeAllExistElement", &Slots::removeAllExistElement)
        .method("getElementCount", &Slots::getElementCount)
        .method("getElementAtIndex", &Slots::getElementAtIndex)
        .method("getElementMaxCount", &Slots::getElementMaxCount)
        .method("setElementMaxCount", &Slots::setElementMaxCount)
        .method("getActualElement", &Slots::getActualElement)
        .method("getIgnoreActualElmentSize", &Slots::getIgnoreActualElmentSize)
        .method("setIgnoreActualElmentSize", &Slots::setIgnoreActualElmentSize)
        .method("getFixedWidth", &Slots::getFixedWidth)
        .method("setFixedWidth", &Slots::setFixedWidth)
        .method("getFixedHeight", &Slots::getFixedHeight)
        .method("setFixedHeight", &Slots::setFixedHeight)
        .method("getDefaultElementWidth", &Slots::getDefaultElementWidth)
        .method("setDefaultElementWidth", &Slots::setDefaultElementWidth)
        .method("getDefaultElementHeight", &Slots::getDefaultElementHeight)
        .method("setDefaultElementHeight", &Slots::setDefaultElementHeight);
}

}  // namespace

// The flow layout goes first because the slot layout names it as its base.
void defineLayouts(Api& api) {
    defineFlowLayout(api);
    defineSlotLayout(api);
}

}  // namespace binding
