#pragma once

#include "engine/core/geometry.h"

namespace vostrel {

/// One of the two directions that a list runs in, so that a rule for rows serves columns too.
///
/// Lists run to the right or downwards, while y grows upwards. *Travel* is a length counted the
/// way the list runs: x as it is, and y with its sign turned.
struct Axis {
    bool isHorizontal;

    Axis across() const { return {!isHorizontal}; }

    template <class T>
    T pick(T forX, T forY) const {
        return isHorizontal ? forX : forY;
    }
    float of(engine::PointF point) const { return pick(point.x, point.y); }
    float of(engine::SizeF size) const { return pick(size.width, size.height); }
    /// The point with those coordinates on this axis and on the other.
    engine::PointF point(float along, float sideways = 0) const {
        return {pick(along, sideways), pick(sideways, along)};
    }

    /// Turns a coordinate into travel, and travel into a coordinate.
    float forward(float value) const { return pick(value, 0 - value); }
    /// The same for the offset of scrolled content, which moves against the way the list runs.
    float backward(float value) const { return pick(0 - value, value); }
};

}  // namespace vostrel
