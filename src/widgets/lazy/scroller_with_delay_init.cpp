// Setting a lazy scroller up. The header says which file has each of its other sides.
#include "widgets/lazy/scroller_with_delay_init.h"

namespace vostrel {

using namespace engine;

namespace {

constexpr int behindEverySlot = -2147483647;

}  // namespace

QXScrollerWithDelayInit* QXScrollerWithDelayInit::node(int type, float maxSize, float hGap,
                                                       float vGap, float defaultWidth,
                                                       float defaultHeight, int wrapMode, int count,
                                                       bool touchEnable) {
    auto scroller = make<QXScrollerWithDelayInit>();
    return autoreleasedIf(scroller->init(type, maxSize, hGap, vGap, defaultWidth, defaultHeight,
                                         wrapMode, count, touchEnable),
                          scroller);
}

bool QXScrollerWithDelayInit::init(int type, float maxSize, float hGap, float vGap,
                                   float defaultWidth, float defaultHeight, int wrapMode, int count,
                                   bool touchEnable) {
    // When the layout refuses, touch and the render window are left as they were.
    if (!init(type, maxSize, hGap, vGap, defaultWidth, defaultHeight, wrapMode, count))
        return false;
    setIsScrollerTouchEnable(touchEnable);
    renderWindow.last = getElementCount();  // Every slot is rendered until the first check.
    return true;
}

bool QXScrollerWithDelayInit::setVisibleRect(const RectF& rect, int x, int y, int bufferSize) {
    // An all-zero rect leaves the clip, the background node and the speeds alone; only the offsets
    // and the buffer change.
    if (rect != RectF{}) {
        setScissorRect(rect);
        // Made once: a node from an earlier call, or one handed in through the setter, is kept.
        if (!bgNodeForTouchHit) {
            bgNodeForTouchHit = make<Node>();
            bgNodeForTouchHit->setPosition(rect.origin);
            bgNodeForTouchHit->setContentSize(rect.size);
            addChild(bgNodeForTouchHit, behindEverySlot);
        }
        topBase = rect.size.height;
        if (isAutoSpeedBySize) {
            // These replace speeds set before. With the default factors a view 600 long gives a
            // limit of 1800 and a damping of 600, so a coast at the limit lasts 3 seconds unless a
            // bound stops it.
            allowMaxMoveSpeed = maxSpeedSizeFactor * getAxis().of(rect.size);
            damping = dampingSizeFactor * getAxis().of(rect.size);
        }
    }
    offsetX = static_cast<float>(x);
    offsetY = static_cast<float>(y);
    // The content goes to its place at distance 0, while scrollDistance keeps its value; the next
    // move adds the distance in again.
    setFinalOffsetX(offsetX, false);
    setFinalOffsetY(offsetY, false);
    buffElementSize = bufferSize;
    return true;
}

}  // namespace vostrel
