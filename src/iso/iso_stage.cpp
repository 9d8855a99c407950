/*
 * Hands iso objects to layers found by tag, and keeps all its layers at one shared scroll
 * position. Objects learn their stage on the way in, so that their later moves can ask it to
 * update the depth.
 */
#include "iso/iso_stage.h"

namespace vostrel {

bool IsoStage::init(int width, int height) {
    gridSize = {width, height};
    // An override can read gridSize here, but the path map is not set up until the next step.
    initStage();
    astar.initMap(width, height);
    return true;
}

void IsoStage::setPosition(engine::PointF point) {
    for (IsoLayer* layer : isoLayers) {
        if (layer) layer->setPosition(point);
    }
    stagePosition = point;
}

void IsoStage::addIsoLayer(IsoLayer* layer, int layerTag, int z) {
    if (!layer) return;
    isoLayers.emplace_back(layer);
    // A layer added after scrolling takes up the position the others already have.
    layer->setPosition(stagePosition);
    addChild(layer, z == -1 ? static_cast<int>(isoLayers.size()) : z, layerTag);
}

IsoLayer* IsoStage::getIsoLayerByTag(int layerTag) const {
    // A child of another type under this tag also gives null.
    return dynamic_cast<IsoLayer*>(getChildByTag(layerTag));
}

void IsoStage::addIsoObject(IsoObject* object, int layerTag) {
    IsoLayer* const layer = getIsoLayerByTag(layerTag);
    if (!layer || !object) return;
    // Set first, because the layer moves the object while adding it, and that move notifies the
    // stage.
    object->stage = this;
    layer->addIsoObject(object);
}

void IsoStage::removeIsoObject(IsoObject* object, int layerTag) {
    IsoLayer* const layer = getIsoLayerByTag(layerTag);
    // Releasing only after a successful removal keeps a repeated call or a wrong tag from giving
    // up a reference twice.
    if (layer && layer->removeIsoObject(object)) object->release();
}

}  // namespace vostrel
