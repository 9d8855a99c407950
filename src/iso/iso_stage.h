#pragma once

#include <vector>

#include "iso/iso_layer.h"

namespace vostrel {

/// An isometric world: layers that scroll together, and a grid to find paths on.
class IsoStage : public engine::Layer {
public:
    using Layer::init;
    /// In cells.
    virtual bool init(int width, int height);
    /// For subclasses, which add their layers here.
    virtual void initStage() {}

    /// Moves the layers; the stage's own node stays where it is.
    void setPosition(engine::PointF point) override;

    /// A z of -1 stands for the number of layers, this one included.
    virtual void addIsoLayer(IsoLayer* layer, int layerTag, int z = -1);
    virtual IsoLayer* getIsoLayerByTag(int layerTag) const;

    // An unknown layer tag changes nothing.

    /// The caller keeps its reference to the object until `removeIsoObject`.
    virtual void addIsoObject(IsoObject* object, int layerTag);
    /// Releases that reference, if the layer had the object.
    virtual void removeIsoObject(IsoObject* object, int layerTag);
    /// For subclasses that order their objects themselves.
    virtual void updateDepth(bool /*isForced*/) {}

    AStar& getAstarMap() { return astar; }

protected:
    IsoSize gridSize;

private:
    engine::PointF stagePosition;
    AStar astar;
    std::vector<engine::Weak<IsoLayer>> isoLayers;
};

}  // namespace vostrel
