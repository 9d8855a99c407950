/*
 * Flows elements into rows or columns and then places them as children of the layout. Changes to
 * the elements only set a dirty flag; the next measuring pass turns element sizes into positions
 * and anchor offsets, and rendering reads those two lists without measuring. Both passes share one
 * routine that works on an axis, so rows and columns differ only in which axis and which limit
 * they hand it. Subclasses can replace where elements come from, how big they are and which of
 * them are rendered.
 */
#include "widgets/layout/layout_base.h"

#include <algorithm>

#include "widgets/members.h"

namespace vostrel {

using namespace engine;

QXLayoutBase* QXLayoutBase::node(int type, float maxSize, float hGap, float vGap, int wrapMode,
                                 Array* elements) {
    auto layout = make<QXLayoutBase>();
    return autoreleasedIf(layout->init(type, maxSize, hGap, vGap, wrapMode, elements), layout);
}

bool QXLayoutBase::init(int type, float maxSize, float horizontalGap, float verticalGap, int wrap,
                        Array* elements) {
    layoutType = type;
    // Only the limit of the chosen direction is set. A new layout of any other type keeps a row
    // width of 0, which each element reaches at once, so each gets a row of its own.
    if (type == rows) maxWidth = maxSize;
    if (type == columns) maxHeight = maxSize;
    hGap = horizontalGap;
    vGap = verticalGap;
    wrapMode = wrap;
    if (elements) insertElementArr(elements, -1, false);
    return true;
}

bool QXLayoutBase::insertElementArr(Array* elements, int index, bool refreshNow) {
    const int count = layoutElements->getCount();
    // All or nothing: the array's whole count must fit, including members that are then passed
    // over.
    if (!elements || elements->getCount() > maxMemberCount - count) return false;

    // An index past the end appends. The position advances only for accepted nodes, so they stay
    // adjacent and in order: node, non-node, node at index 2 fill 2 and 3.
    int next = index < 0 ? count : std::min(index, count);
    for (int i = 0; i < elements->getCount(); ++i) {
        Node* const element = elements->getAs<Node>(i);
        if (canHold(*this, element)) layoutElements->insert(element, next++);
    }
    markDirty(refreshNow);
    return true;
}

bool QXLayoutBase::insertElement(Node* element, int index, bool refreshNow) {
    const int count = layoutElements->getCount();
    if (!canHold(*this, element) || count >= maxMemberCount) return false;
    layoutElements->insert(element, index < 0 ? count : index);
    markDirty(refreshNow);
    return true;
}

bool QXLayoutBase::removeElement(Node* element, bool refreshNow) {
    // Detaching can drop the last outside reference to the layout, which markDirty still needs.
    const Ref<Node> held = this;
    // Detached before it leaves the array, whose reference may be the last one keeping the element
    // alive.
    makeNodeRemoveFromStage(element);
    layoutElements->remove(element);
    markDirty(refreshNow);
    return true;
}

Node* QXLayoutBase::getElementAtIndex(int index) const {
    // The unchecked cast relies on both inserts admitting nodes only.
    return static_cast<Node*>(layoutElements->getAt(index));
}

void QXLayoutBase::markDirty(bool refreshNow) {
    // Set before refresh, which measures only when it finds the flag.
    isPosDirty = true;
    if (refreshNow) refresh();
}

void QXLayoutBase::setIsAutoOffsetAnchorPoint(bool value, bool refreshNow) {
    if (value == isAutoOffsetAnchorPoint) return;
    isAutoOffsetAnchorPoint = value;
    // Rendering takes a missing offset as zero, so the old ones must not linger until the next
    // pass.
    if (!value) anchorOffsets.clear();
    markDirty(refreshNow);
}

void QXLayoutBase::callNextPosition() {
    if (isPosDirty) runPass(false);
}

void QXLayoutBase::forceCallNextPosition() {
    runPass(true);
}

void QXLayoutBase::runPass(bool force) {
    if (layoutType == columns) {
        calNextPositionForExtendsH(force);
    } else {
        calNextPositionForExtendsV(force);
    }
    isPosDirty = false;
}

void QXLayoutBase::calNextPositionForExtendsV(bool force) {
    measure({.isHorizontal = true}, maxWidth, force);
}

void QXLayoutBase::calNextPositionForExtendsH(bool force) {
    measure({.isHorizontal = false}, maxHeight, force);
}

bool QXLayoutBase::arePositionsComplete() const {
    // The offsets count too: switching them on leaves that list short, which forces a pass even
    // under the fixed-size promise.
    return std::ssize(positions) == getElementCount() &&
           (!isAutoOffsetAnchorPoint || anchorOffsets.size() == positions.size());
}

void QXLayoutBase::measure(Axis line, float lineLength, bool force) {
    const int count = getElementCount();
    if (count < 1 || (!force && isElementWithFixedSize && arePositionsComplete())) return;
    positions.clear();
    anchorOffsets.clear();

    const Axis side = line.across();
    float along = 0;
    float lineStart = 0;
    float thickness = 0;
    bool isLineEmpty = true;
    const auto startLine = [&] {
        // The new line begins past the thickest element of the old one. For rows the side axis is
        // vertical, so the gap is vGap.
        lineStart += thickness + side.pick(hGap, vGap);
        along = thickness = 0;
        isLineEmpty = true;
    };

    for (int i = 0; i < count; ++i) {
        RectF rect;
        getElementRect(getElementAtIndex(i), rect);
        if (isAutoOffsetAnchorPoint) anchorOffsets.push_back(rect.origin);
        const float length = line.of(rect.size);

        // An oversized element keeps a fresh row, but leaves any fresh column except the first.
        const bool mayWrap = wrapMode == wrapBeforeOverflow && line.pick(!isLineEmpty, i > 0);
        // With width 100 and hGap 10, widths 60 and 50 reach 70 + 50 = 120. Under
        // wrapBeforeOverflow the second starts a new row; otherwise it stays at x 70 and closes
        // this one.
        if (mayWrap && along + length > lineLength) startLine();

        positions.push_back({line.point(line.forward(along), side.forward(lineStart)), rect.size});
        thickness = std::max(thickness, side.of(rect.size));
        isLineEmpty = false;

        // A line filled exactly is closed as well, so no gap is added after its last element.
        if (along + length >= lineLength) {
            startLine();
        } else {
            along = along + length + line.pick(hGap, vGap);
        }
    }
    onMeasured();
}

void QXLayoutBase::getElementRect(Node* element, RectF& rect) const {
    element->getBoundRectInParent(rect, true);
    // Bounds of 40 by 20 centred on the element's position give an origin of (-20, -10).
    rect.origin = rect.origin - element->getPosition();
}

void QXLayoutBase::refresh() {
    callNextPosition();
    renderPosition();
}

// Entering the scene may run an element's callbacks, so nothing is remembered across a turn.
void QXLayoutBase::renderPosition() {
    const Ref<Node> held = this;
    // The bounds are read afresh on each turn, and positions may be shorter than the window if
    // elements came after the last pass.
    for (int i = getRenderStartIndex(); i < getRenderEndIndex() && i < std::ssize(positions); ++i) {
        const Ref<Node> element = getElementAtIndex(i);
        if (!element) continue;
        // Copied, because a callback during attaching may measure again and clear the list.
        const RectF position = positions[i];
        const PointF offset = i < std::ssize(anchorOffsets) ? anchorOffsets[i] : PointF{};
        checkElementInLayout(element);
        // A callback may have taken the element elsewhere; only a child of this layout is
        // positioned.
        if (element->getParent() == this) setPositionForElement(element, position, offset);
    }
}

void QXLayoutBase::checkElementInLayout(Node* element) {
    moveInto(*this, element, true);
}

// Turns a top-left corner into the element's own position. With no final offsets and a topBase of
// 0, corner (70, -35), size 40 by 20 and offset (-20, -10) give (90, -45), so the bounds reach
// from y -55 up to -35.
void QXLayoutBase::setPositionForElement(Node* element, const RectF& rect, PointF offset) {
    element->setPosition({rect.origin.x + finalOffsetX - offset.x,
                          rect.origin.y + finalOffsetY - offset.y - rect.size.height + topBase});
}

void QXLayoutBase::makeNodeRemoveFromStage(Node* element) {
    // The test spares the layout's ancestors, whose removal would take the layout off with them.
    if (canHold(*this, element)) element->removeFromParent(true);
}

void QXLayoutBase::setFinalOffsetX(float x, bool apply) {
    finalOffsetX = x;
    // Measured positions do not contain the offset, so shifting the content needs a render but no
    // new pass.
    if (apply) renderPosition();
}

void QXLayoutBase::setFinalOffsetY(float y, bool apply) {
    finalOffsetY = y;
    if (apply) renderPosition();
}

}  // namespace vostrel
