#pragma once

#include <cmath>

#include "engine/core/geometry.h"
#include "engine/core/numbers.h"
#include "iso/a_star.h"

namespace vostrel {

/// In cells: x runs down to the right on the screen, y down to the left, z up.
struct IsoPoint {
    IsoPoint(float x = 0, float y = 0, float z = 0) : x(x), y(y), z(z) {}
    // These take the numbers as they are; `IsoMath` converts from the screen.
    explicit IsoPoint(const engine::PointF& point) : IsoPoint(point.x, point.y) {}
    explicit IsoPoint(const engine::PointF* point) : IsoPoint(*point) {}
    explicit IsoPoint(AStarPoint cell)
        : IsoPoint(static_cast<float>(cell.x), static_cast<float>(cell.y)) {}

    /// On the ground: the height does not count.
    bool isSamePoint(const IsoPoint& other) const {
        return std::fabs(x - other.x) < 1e-6 && std::fabs(y - other.y) < 1e-6;
    }
    /// Downwards.
    void round() { *this = {std::floor(x), std::floor(y), std::floor(z)}; }

    float x, y, z;
};

struct IsoSize {
    int x = 0, y = 0, z = 0;
};

/// A box that spans `width` along x, `length` along y and `height` along z from its base corner.
struct IsoRect {
    IsoRect() = default;
    IsoRect(float x, float y, int width, int length, int height)
        : x(x), y(y), width(width), length(length), height(height) {}
    explicit IsoRect(const engine::RectF& rect)
        : IsoRect(rect.origin.x, rect.origin.y, engine::saturate(rect.size.width),
                  engine::saturate(rect.size.height), 0) {}

    engine::RectF getBase() const {
        return {{x, y}, {static_cast<float>(width), static_cast<float>(length)}};
    }
    /// Of the base's centre; the greater is nearer to the viewer. The sizes are whole cells, and
    /// halving one drops the half cell of an odd size.
    float getDepth() const {
        const int halves = width / 2 + length / 2;
        return x + y + static_cast<float>(halves);
    }

    bool isFrontOf(const IsoRect& other) const { return getDepth() > other.getDepth(); }
    /// Whether the bases overlap; edges that touch do not.
    bool isIntersects(const IsoRect& other) const {
        const engine::RectF own = getBase(), theirs = other.getBase();
        return own.left() < theirs.right() && theirs.left() < own.right() &&
               own.bottom() < theirs.top() && theirs.bottom() < own.top();
    }
    // Boxes hide nothing from each other.
    bool isCovers(const IsoRect&) const { return false; }
    bool isPointBehide(const IsoPoint&) const { return false; }

    float x = 0, y = 0, z = 0;
    int width = 0, length = 0, height = 0;
};

}  // namespace vostrel
