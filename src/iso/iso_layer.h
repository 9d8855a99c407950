#pragma once

#include <string>
#include <vector>

#include "engine/scene/layer.h"
#include "iso/iso_object.h"

namespace vostrel {

/// Shows the nodes of iso objects, which it does not hold, over a map. The grid's origin is the
/// layer's.
class IsoLayer : public engine::Layer {
public:
    static constexpr int backgroundTag = 1;

    bool init() override;

    /// The object's z order comes from where its node is before this call.
    void addIsoObject(IsoObject* object, bool updatesDepth = false);
    /// Answers whether the layer had it.
    bool removeIsoObject(IsoObject* object);
    IsoObject* getIsoObjectById(int id) const;
    /// For subclasses that order their objects themselves.
    virtual void updateDepth(bool /*isForced*/) {}

    /// Hangs a tiled map from the origin by the middle of its top edge. A map that does not load
    /// changes nothing.
    void showBackGround(const std::string& tmxFile);

    /// Adds an area, in cells, to the debug grid. The step is that of every area.
    void startShowGrid(const engine::RectF& area, int step);
    void stopShowGrid();

    void draw() override;

private:
    void traceGrid(const engine::RectF& area);

    bool showGrid = false;
    int gridStep = 0;
    std::vector<engine::RectF> gridRects;
    std::vector<engine::PointF> gridLines;  ///< Kept between frames for its capacity.
    std::vector<engine::Weak<IsoObject>> isoObjects;
    engine::Weak<engine::Node> background;
};

}  // namespace vostrel
