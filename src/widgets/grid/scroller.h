#pragma once

#include "engine/action/ease.h"
#include "engine/core/collections.h"
#include "ui/node/base_node.h"
#include "widgets/axis.h"

namespace vostrel {

/// A clipped grid of ready-made items that is dragged along one axis, coasts, and stops dead at its
/// ends. Only the three pages around the visible one are attached to the tree.
///
/// Sends `EVT_SCROLLER_MOVE` after each drag step.
class QXScroller : public QXBaseNode {
public:
    static constexpr engine::SizeF defaultSize{100, 100};

    QXScroller();
    /// A page is `rowCount` by `colCount` cells. The array is shared, not copied; a member that is
    /// no node leaves its cell empty.
    QXScroller(engine::Array* items, const engine::RectF& clip, bool isHorizontal, int rowCount,
               int colCount, float cellWidth, float cellHeight, float gridOffsetX,
               float gridOffsetY, engine::SizeF size = defaultSize);
    static QXScroller* node(engine::Array* items, const engine::RectF& clip, bool isHorizontal,
                            int rowCount, int colCount, float cellWidth, float cellHeight,
                            float gridOffsetX, float gridOffsetY, engine::SizeF size = defaultSize);

    // Items. An index of -1 appends.

    void addItem(engine::Node* item, int index = -1);
    void addItems(engine::Array* items, int index = -1);
    void removeItem(int index);
    void removeItem(engine::Node* item);
    void exchangeItems(int first, int second);

    engine::PointF calcPosition(int index) const;
    /// The first item in view. Negative before the start.
    int getCurrentIndex() const;
    /// Puts every item into its cell, and the container within its limits.
    void refreshPositions();
    /// Attaches the items around the view and detaches the others. Every visit does this.
    void refreshItems();
    void changeItemsPosition() { refreshItems(); }
    void visit() override;

    // Motion.

    engine::PointF getContainerPosition() const { return itemContainer->getPosition(); }
    /// Neither checks the limits nor tells anybody.
    void setContainerPosition(engine::PointF position) { itemContainer->setPosition(position); }
    /// How far the last item lies beyond the first page: to the right, and (negative) below.
    float getAllowHMax() const;
    float getAllowVMax() const;

    /// Eases the content `distance` further along the list over half a second, within the
    /// limits: a horizontal container goes left by it, a vertical one up.
    void move(float distance);
    void moveWithAction(float distance, engine::EaseAction* ease);

    float getInertia() const { return inertia; }
    /// The more, the shorter a coast. With 0 or less there is none.
    void setInertia(float value) { inertia = value; }

    void touchMove(QXEvent* event);
    void touchUp(QXEvent* event);
    /// The bounds check: ends a coast that has passed a limit.
    void update(float elapsed) override;

private:
    void initScroller();
    bool insertItem(engine::Node* item, int index);
    void moveWindow();
    bool isInWindow(int index) const;
    void detachOutsideWindow(int from, int to);
    void attachWindow();

    float getTravel() const;
    float getTravelLimit() const;
    engine::PointF positionAtTravel(float travel) const;
    engine::MoveTo* moveWithinLimits(float distance) const;
    void moveByInertia();

    /// How many items stand side by side, across the axis.
    int getLineSize() const { return axis.pick(rowCount, colCount); }

    engine::Ref<engine::Array> scrollerItems = engine::make<engine::Array>();
    Axis axis{.isHorizontal = true};
    int colCount = 1;
    int rowCount = 1;
    engine::SizeF cellSize;
    engine::PointF gridOffset;
    float lastMoveDelta = 0;  ///< Against the finger.
    float inertia = 15;
    int firstAttachedIndex = 0;
    int attachedCount = 0;
    engine::Ref<engine::Node> itemContainer = engine::make<QXBaseNode>();
    bool isDragging = false;
};

}  // namespace vostrel
