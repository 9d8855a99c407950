// The grid scroller's items, and the window of those attached. How it moves: scroller_motion.cpp.
#include "widgets/grid/scroller.h"

#include <algorithm>
#include <cmath>

#include "engine/core/numbers.h"
#include "ui/event/event_types.h"
#include "widgets/members.h"

namespace vostrel {

using namespace engine;

QXScroller::QXScroller() {
    initScroller();
}

QXScroller::QXScroller(Array* items, const RectF& clip, bool isHorizontal, int rowCount,
                       int colCount, float cellWidth, float cellHeight, float gridOffsetX,
                       float gridOffsetY, SizeF size)
    : axis{isHorizontal},
      colCount(std::max(colCount, 1)),
      rowCount(std::max(rowCount, 1)),
      cellSize{cellWidth, cellHeight},
      gridOffset{gridOffsetX, gridOffsetY},
      inertia(20) {
    if (items) scrollerItems = items;
    // The clip must be set before `initScroller`, which may attach items at once: `calcPosition`
    // reads the clip to place the rows of a vertical list.
    setScissorRect(clip);
    setContentSize(size);
    initScroller();
}

QXScroller* QXScroller::node(Array* items, const RectF& clip, bool isHorizontal, int rowCount,
                             int colCount, float cellWidth, float cellHeight, float gridOffsetX,
                             float gridOffsetY, SizeF size) {
    return autoreleased<QXScroller>(items, clip, isHorizontal, rowCount, colCount, cellWidth,
                                    cellHeight, gridOffsetX, gridOffsetY, size);
}

void QXScroller::initScroller() {
    addChild(itemContainer);
    refreshItems();

    auto* const own = getEventDispatcher();
    mapEventListener(own, TOUCH_EVENT_MOVE_SENSITIVE, this, &QXScroller::touchMove, 0);
    mapEventListener(own, TOUCH_EVENT_UP_ANYWAY, this, &QXScroller::touchUp, 0);
}

PointF QXScroller::calcPosition(int index) const {
    const int line = index / getLineSize();
    const int place = index % getLineSize();
    const float x = gridOffset.x + cellSize.width * static_cast<float>(axis.pick(line, place));

    // Columns stand on the origin, whereas rows hang from the top of the clip.
    if (axis.isHorizontal) {
        return {x, cellSize.height * static_cast<float>(rowCount - 1.0 - place) + gridOffset.y};
    }
    RectF clip;
    getScissorRect(clip);
    const float firstRow = clip.size.height + gridOffset.y - cellSize.height;
    return {x, firstRow - cellSize.height * static_cast<float>(line)};
}

// The index that starts the line at the current travel: 250 over cells of 100 with lines of 2
// gives 4. Travel before the start gives a negative index, such as -2 for -50, which `moveWindow`
// clamps.
int QXScroller::getCurrentIndex() const {
    const float cell = axis.of(cellSize);
    if (cell == 0) return 0;
    return saturate(double{std::floor(getTravel() / cell)} * getLineSize());
}

// Changes the list only. The caller must run `refreshPositions` afterwards, since later items have
// moved up by one index.
bool QXScroller::insertItem(Node* item, int index) {
    if (!canHold(*itemContainer, item) || scrollerItems->getCount() >= maxMemberCount) return false;
    scrollerItems->insert(item, index);
    return true;
}

void QXScroller::addItem(Node* item, int index) {
    if (insertItem(item, index == -1 ? scrollerItems->getCount() : index)) refreshPositions();
}

void QXScroller::addItems(Array* items, int index) {
    // Adding the list to itself would change it while the loop below walks it.
    if (!items || items == scrollerItems) return;
    const int count = scrollerItems->getCount();
    int next = index == -1 ? count : std::clamp(index, 0, count);
    for (const auto& item : *items) {
        // The place advances only for an item that was taken, so a refused one leaves no gap and
        // the others keep their order.
        if (insertItem(dynamic_cast<Node*>(item.get()), next)) ++next;
    }
    refreshPositions();
}

void QXScroller::removeItem(int index) {
    if (!scrollerItems->hasIndex(index)) return;
    // Leaving the list and the container may drop the last references to the item, and the
    // scroller itself is still needed for the refresh.
    const Ref<Node> held[] = {this, scrollerItems->getAs<Node>(index)};
    scrollerItems->removeAt(index);
    itemContainer->removeChild(held[1], true);
    refreshPositions();
}

void QXScroller::removeItem(Node* item) {
    removeItem(scrollerItems->indexOf(item));
}

void QXScroller::exchangeItems(int first, int second) {
    if (!scrollerItems->hasIndex(first) || !scrollerItems->hasIndex(second)) return;
    scrollerItems->swap(first, second);
    refreshPositions();
}

// For use after the list has changed. Indices have then shifted, so the old window no longer tells
// which items are attached, and the whole list is checked for ones to detach. `refreshItems` is
// the cheaper form for mere scrolling.
void QXScroller::refreshPositions() {
    const Ref<Node> held = this;
    for (int i = 0; i < scrollerItems->getCount(); ++i) {
        Node* const item = scrollerItems->getAs<Node>(i);
        if (canHold(*itemContainer, item)) item->setPosition(calcPosition(i));
    }
    moveWindow();
    detachOutsideWindow(0, scrollerItems->getCount());
    attachWindow();
    update(0);
}

void QXScroller::refreshItems() {
    const Ref<Node> held = this;
    // The old range has to be saved before `moveWindow` overwrites it; only items in it can need
    // detaching, as long as the list is unchanged.
    const int oldFirst = firstAttachedIndex;
    const int oldEnd = firstAttachedIndex + attachedCount;
    moveWindow();
    detachOutsideWindow(oldFirst, oldEnd);
    attachWindow();
}

void QXScroller::visit() {
    // Comes first, so that the base class's visit finds the items for the present offset already
    // attached.
    refreshItems();
    QXBaseNode::visit();
}

// The page in view, the one before it and the one after it.
void QXScroller::moveWindow() {
    // With 2 rows, 3 columns and 40 items a page is 6 and the window 18. Current index 12 gives
    // items 6 to 23; index 36 would start at 30 but is held back to 22, so that the window stays
    // full. The product is a double because two large ints could overflow.
    const double page = static_cast<double>(rowCount) * colCount;
    const int count = scrollerItems->getCount();
    attachedCount = std::min(count, saturate(3 * page));
    firstAttachedIndex = std::clamp(saturate(getCurrentIndex() - page), 0, count - attachedCount);
}

bool QXScroller::isInWindow(int index) const {
    return index >= firstAttachedIndex && index < firstAttachedIndex + attachedCount;
}

void QXScroller::detachOutsideWindow(int from, int to) {
    for (int i = from; i < to; ++i) {
        // The item remains in `scrollerItems`, from which `attachWindow` can bring it back.
        if (!isInWindow(i)) itemContainer->removeChild(scrollerItems->getAs<Node>(i), false);
    }
}

void QXScroller::attachWindow() {
    for (int i = firstAttachedIndex; isInWindow(i); ++i) {
        Node* const item = scrollerItems->getAs<Node>(i);
        // An item with a parent is either attached already or in use elsewhere, and is left where
        // it is.
        if (!item || item->getParent() || !canHold(*itemContainer, item)) continue;
        item->setPosition(calcPosition(i));
        itemContainer->addChild(item);
    }
}

}  // namespace vostrel
