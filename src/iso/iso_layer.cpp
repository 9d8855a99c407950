/*
 * Ties iso objects to the scene: adding one makes its display node a child of the layer and notes
 * the object in a weak list, and removing one undoes both. The list also serves lookups by id.
 * Apart from that the layer hangs a map behind the objects and draws a debug grid, whose areas are
 * kept as cells and turned into screen lines again on each draw.
 */
#include "iso/iso_layer.h"

#include <algorithm>

#include "engine/render/renderer.h"
#include "engine/tilemap/tiled_map.h"
#include "iso/iso_math.h"

namespace vostrel {
namespace {

/// Each way, in one area. More could not be told apart.
constexpr int maxGridLines = 4096;

// Visits from, from + step and so on up to and including to: 0 to 10 by 4 gives 0, 4 and 8.
// Counting in double keeps a small step from being lost on a large coordinate, as it could be in
// float.
void forEachStep(float from, float to, int step, auto visit) {
    double at = engine::saturate(from);
    for (int count = 0; at <= to && count < maxGridLines; at += step, ++count) {
        visit(static_cast<float>(at));
    }
}

}  // namespace

bool IsoLayer::init() {
    isoObjects.clear();
    return Layer::init();
}

void IsoLayer::addIsoObject(IsoObject* object, bool /*updatesDepth*/) {
    if (!object) return;
    addChild(object->displayNode, object->getIsoZOrder());
    // The node has its parent by now, so with updateDepthByStage off this call can also correct
    // the z order. Passing 0 drops any height the box had.
    object->setIsoPosition(object->box.x, object->box.y, 0);
    isoObjects.emplace_back(object);
}

bool IsoLayer::removeIsoObject(IsoObject* object) {
    const auto found = std::ranges::find(isoObjects, object, &engine::Weak<IsoObject>::get);
    // A null argument could match an entry whose object is gone, so it is refused as well.
    if (!object || found == isoObjects.end()) return false;
    isoObjects.erase(found);
    removeChild(object->displayNode, true);
    return true;
}

// The first match wins. Objects that were given no id all answer to 0.
IsoObject* IsoLayer::getIsoObjectById(int id) const {
    for (IsoObject* object : isoObjects) {
        if (object && object->id == id) return object;
    }
    return nullptr;
}

void IsoLayer::showBackGround(const std::string& tmxFile) {
    engine::Node* const map = engine::TiledMap::create(tmxFile);
    if (!map) return;
    background = map;
    addChild(map, 0, backgroundTag);
    map->setPosition({-map->getContentSize().width / 2, -map->getContentSize().height});
}

void IsoLayer::startShowGrid(const engine::RectF& area, int step) {
    gridStep = step;
    gridRects.push_back(area);
    showGrid = true;
}

void IsoLayer::stopShowGrid() {
    showGrid = false;
    gridRects.clear();
}

void IsoLayer::draw() {
    Layer::draw();
    // A step of 0 would trace the same line until maxGridLines is reached.
    if (!showGrid || gridStep < 1) return;
    gridLines.clear();
    for (const engine::RectF& area : gridRects) traceGrid(area);
    engine::Renderer::instance().drawLines(gridLines, {0.1F, 0.8F, 0.2F, 0.8F}, 2);
}

// Appends two end points per line. An area 2 cells wide and 1 high, at step 1, gives 3 lines along
// y and 2 along x, so 10 points.
void IsoLayer::traceGrid(const engine::RectF& area) {
    const auto trace = [&](const IsoPoint& from, const IsoPoint& to) {
        gridLines.push_back(IsoMath::isoToScreenPoint(from));
        gridLines.push_back(IsoMath::isoToScreenPoint(to));
    };
    forEachStep(area.left(), area.right(), gridStep, [&](float x) {
        trace({x, area.bottom()}, {x, area.top()});
    });
    forEachStep(area.bottom(), area.top(), gridStep, [&](float y) {
        trace({area.left(), y}, {area.right(), y});
    });
}

}  // namespace vostrel
