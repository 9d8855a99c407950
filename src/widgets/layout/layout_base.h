#pragma once

#include <vector>

#include "engine/core/collections.h"
#include "ui/node/base_node.h"
#include "widgets/axis.h"

namespace vostrel {

/// Arranges nodes in rows that wrap at a width, or in columns that wrap at a height.
///
/// It works in two steps. Measuring gives each element a *position*: its top-left corner, counted
/// from the layout's, and its size. Rendering makes the elements children and puts them there.
class QXLayoutBase : public QXBaseNode {
public:
    /// The layout types. Any other number lays out as rows, with no room in them.
    static constexpr int columns = 1;
    static constexpr int rows = 2;
    /// The wrap mode that gives an overflowing element to the next line. With any other, the
    /// element stays and is the last of its line.
    static constexpr int wrapBeforeOverflow = 2;

    static QXLayoutBase* node(int type, float maxSize, float hGap, float vGap, int wrapMode = 1,
                              engine::Array* elements = nullptr);
    virtual bool init(int type, float maxSize, float hGap, float vGap, int wrapMode,
                      engine::Array* elements);

    // Elements. A negative index appends, and `refreshNow` runs `refresh` afterwards. The layout
    // itself and its ancestors are refused.

    /// Takes the array's nodes, and passes over whatever else it holds.
    virtual bool insertElementArr(engine::Array* elements, int index, bool refreshNow);
    virtual bool insertElement(engine::Node* element, int index, bool refreshNow);
    virtual bool removeElement(engine::Node* element, bool refreshNow);
    virtual int getElementCount() const { return layoutElements->getCount(); }
    virtual engine::Node* getElementAtIndex(int index) const;

    // Measuring.

    /// Measures if anything has changed.
    virtual void callNextPosition();
    void forceCallNextPosition();
    bool getIsPosDirty() const { return isPosDirty; }
    void setIsPosDirty(bool value) { isPosDirty = value; }
    bool getIsElementWithFixedSize() const { return isElementWithFixedSize; }
    /// Promises that only a new element count changes the positions, which spares the measuring.
    void setIsElementWithFixedSize(bool value) { isElementWithFixedSize = value; }
    virtual bool getIsAutoOffsetAnchorPoint() const { return isAutoOffsetAnchorPoint; }
    /// On, an element's bounds fill its position. Off, its anchor is at the bottom-left corner.
    virtual void setIsAutoOffsetAnchorPoint(bool value, bool refreshNow);

    // Rendering.

    /// Measures if need be, and renders.
    virtual void refresh();
    /// Places the elements of the render window as they were last measured.
    virtual void renderPosition();
    /// The render window; the end is one past its last element.
    virtual int getRenderStartIndex() const { return 0; }
    virtual int getRenderEndIndex() const { return getElementCount(); }
    virtual float getFinalOffsetX() const { return finalOffsetX; }
    virtual void setFinalOffsetX(float x, bool apply);
    virtual float getFinalOffsetY() const { return finalOffsetY; }
    virtual void setFinalOffsetY(float y, bool apply);

protected:
    /// The way one line follows another, and so the way a scroller moves.
    Axis getAxis() const { return {layoutType == columns}; }
    const std::vector<engine::RectF>& getPositions() const { return positions; }
    void markDirty(bool refreshNow = false);

    /// The element's bounds, counted from its own position.
    virtual void getElementRect(engine::Node* element, engine::RectF& rect) const;
    /// The passes for rows and for columns.
    virtual void calNextPositionForExtendsV(bool force);
    virtual void calNextPositionForExtendsH(bool force);
    /// Called after each pass that made new positions.
    virtual void onMeasured() {}

    virtual void checkElementInLayout(engine::Node* element);
    virtual void setPositionForElement(engine::Node* element, const engine::RectF& rect,
                                       engine::PointF offset = {});
    virtual void makeNodeRemoveFromStage(engine::Node* element);

    float topBase = 0;  ///< The y of the layout's top edge in its own space.

private:
    bool arePositionsComplete() const;
    void measure(Axis line, float lineLength, bool force);
    void runPass(bool force);

    int layoutType = rows;
    float maxWidth = 0;
    float maxHeight = 0;
    float hGap = 0;
    float vGap = 0;
    int wrapMode = 1;
    float finalOffsetX = 0;
    float finalOffsetY = 0;
    engine::Ref<engine::Array> layoutElements = engine::make<engine::Array>();
    bool isAutoOffsetAnchorPoint = true;
    bool isPosDirty = true;
    std::vector<engine::RectF> positions;
    std::vector<engine::PointF> anchorOffsets;
    bool isElementWithFixedSize = false;
};

}  // namespace vostrel
