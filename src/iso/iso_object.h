#pragma once

#include "engine/scene/node.h"
#include "iso/iso_geometry.h"

namespace vostrel {

class IsoStage;

/// A box on the grid, and the node that shows it.
class IsoObject : public engine::Object {
public:
    IsoObject() : IsoObject(1, 1, 3) {}
    IsoObject(int width, int length, int height) : box(0, 0, width, length, height) {}

    /// Replaces the display node by an empty one.
    void initSprite() { displayNode = engine::make<engine::Node>(); }
    void setSize(int width, int length, int height);

    // For subclasses: where the picture lies from the base's centre, in points, and how much
    // further in front it is drawn.
    virtual float getOffsetX() const { return 0; }
    virtual float getOffsetY() const { return 0; }
    virtual float getOffsetZ() const { return 0; }

    /// Moves the box, and the node to the centre of its base; z does not lift the node.
    virtual void setIsoPosition(float x, float y, float z);
    virtual void setIsoPosition(const IsoPoint& point) {
        setIsoPosition(point.x, point.y, point.z);
    }
    virtual void getBoundingRect(engine::RectF& out) const;
    virtual bool isTouchAble() const { return false; }

    /// What is lower on the screen is drawn in front.
    int getIsoZOrder() const;
    void updateIsoZOrder();

    bool isFrontOf(const IsoObject& other) const { return getDepth() > other.getDepth(); }
    /// Orders from back to front.
    static bool compareDepthZ(const IsoObject* first, const IsoObject* second) {
        return second->isFrontOf(*first);
    }

    /// Whether a move leaves the drawing order to the stage, instead of reordering the node.
    static inline bool updateDepthByStage = true;

    engine::Ref<engine::Node> displayNode = engine::make<engine::Node>();
    engine::Weak<IsoStage> stage;
    int id = 0;
    int depthBias = 0;
    IsoRect box;

private:
    float getDepth() const { return box.getDepth() + static_cast<float>(depthBias); }
};

}  // namespace vostrel
