#pragma once

#include <vector>

#include "iso/iso_geometry.h"

namespace vostrel {

class IsoObject;

/// Between cells and screen points, for tiles of 64 by 32 content pixels.
class IsoMath {
public:
    /// For each vertex, those that must come after it.
    using Graph = std::vector<std::vector<int>>;

    static engine::PointF isoToScreenPoint(float x, float y, float z);
    static engine::PointF isoToScreenPoint(const IsoPoint& p) {
        return isoToScreenPoint(p.x, p.y, p.z);
    }
    /// The point on the ground.
    static IsoPoint screenToIsoPoint(float screenX, float screenY);
    static IsoPoint screenToIsoPoint(engine::PointF p) { return screenToIsoPoint(p.x, p.y); }

    /// The objects' indices from front to back; equal depths keep their order.
    static std::vector<int> sortIsoObjects(const std::vector<IsoObject*>& objects);
    /// A topological order, first come first served.
    static std::vector<int> tpsort(const Graph& graph);
    /// How many edges lead to each vertex.
    static std::vector<int> caldegree(const Graph& graph);

    static inline bool isInit = false;
};

}  // namespace vostrel
