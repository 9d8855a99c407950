/*
 * Starts a single-line scroller with touch on and no default slot size, then lets the first usable
 * view give a paged one its page length.
 */
#include "widgets/lazy/kinds.h"

namespace vostrel {

// With a maximum size of 0, every slot closes its column or row.
bool SingleLineScroller::init(float gap, int count) {
    if (isPaged) {
        scrollIndex = 0;
        isMustStopAtFxiedIndex = true;
    }
    const engine::PointF gaps = Axis{type == columns}.point(gap, 1);
    return init(type, 0, gaps.x, gaps.y, 0, 0, 1, count, true);
}

bool SingleLineScroller::setVisibleRect(const engine::RectF& rect, int x, int y, int bufferSize) {
    QXScrollerWithDelayInit::setVisibleRect(rect, x, y, bufferSize);
    float& pageLength = *getAxis().pick(&defaultElementSize.width, &defaultElementSize.height);
    // A length already above 0 is kept, so a later view does not resize the pages.
    if (isPaged && !(pageLength > 0)) {
        pageLength = getAxis().of(rect.size);
        markDirty();
    }
    return true;
}

}  // namespace vostrel
