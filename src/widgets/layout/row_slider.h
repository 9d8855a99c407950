#pragma once

#include "engine/core/collections.h"
#include "ui/node/base_node.h"
#include "widgets/axis.h"

namespace vostrel {

/// A clipped strip of items that follows the finger, with neither limits nor momentum.
class QXRowSlider : public QXBaseNode {
public:
    QXRowSlider(engine::Array* items, const engine::RectF& clip, bool isHorizontal, float gap,
                float startX, float startY, engine::SizeF size);
    static QXRowSlider* node(engine::Array* items, const engine::RectF& clip, bool isHorizontal,
                             float gap, float startX, float startY, engine::SizeF size);
    void initSlider();
    void updateAllPositions();

    void touchMove(QXEvent* event);
    void touchUp(QXEvent* /*event*/) {}

    // The strip is fixed once made: these answer the calls of a grid scroller, and do nothing.

    engine::PointF getContainerPosition() const { return {}; }
    void setContainerPosition(engine::PointF /*position*/) {}
    void addItem(engine::Node* /*item*/, int /*index*/ = -1) {}
    void removeItem(int /*index*/) {}
    void removeItem(engine::Node* /*item*/) {}
    void exchangeItems(int /*first*/, int /*second*/) {}
    void updatePositionsFromIndex(int /*index*/) {}

private:
    engine::Ref<engine::Array> items;
    Axis axis;
    float gap;
    engine::PointF start;
    engine::SizeF size;
    engine::Ref<engine::Node> container = engine::make<engine::Node>();
};

}  // namespace vostrel
