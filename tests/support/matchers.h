/*
 * Prints the engine's points, sizes, rectangles and colours legibly, compares them with some
 * tolerance, and captures log output. The operators stand in the engine's namespace because
 * argument-dependent lookup finds them there when GoogleTest prints a value.
 */
#pragma once

#include <gmock/gmock.h>

#include <cmath>
#include <ostream>

#include "engine/core/color.h"
#include "engine/core/geometry.h"

// How failures print the engine's values.
namespace engine {

inline std::ostream& operator<<(std::ostream& out, PointF p) {
    return out << '(' << p.x << ", " << p.y << ')';
}
inline std::ostream& operator<<(std::ostream& out, SizeF s) {
    return out << s.width << " x " << s.height;
}
inline std::ostream& operator<<(std::ostream& out, const RectF& r) {
    return out << r.size << " at " << r.origin;
}
inline std::ostream& operator<<(std::ostream& out, ColorRGB8 c) {
    // The unary plus promotes a byte to int; without it, 65 would print as the letter A.
    return out << "rgb(" << +c.r << ", " << +c.g << ", " << +c.b << ')';
}
inline std::ostream& operator<<(std::ostream& out, ColorRGBA8 c) {
    return out << "rgba(" << +c.r << ", " << +c.g << ", " << +c.b << ", " << +c.a << ')';
}

}  // namespace engine

namespace support {

/// A drawn colour, give or take the rounding of blending.
MATCHER_P3(IsColor, r, g, b, "") {
    // Alpha is not compared. Against 255, a component of 253 matches and 252 does not.
    return std::abs(arg.r - r) <= 2 && std::abs(arg.g - g) <= 2 && std::abs(arg.b - b) <= 2;
}

inline bool isNear(double value, double expected) {
    return std::abs(value - expected) < 0.01;
}

MATCHER_P2(IsPoint, x, y, "") {
    return isNear(arg.x, x) && isNear(arg.y, y);
}

MATCHER_P4(IsRect, x, y, width, height, "") {
    return isNear(arg.origin.x, x) && isNear(arg.origin.y, y) && isNear(arg.size.width, width) &&
           isNear(arg.size.height, height);
}

/// What the platform log receives while `action` runs.
std::string logOf(auto action) {
    // This catches everything written to standard error. GoogleTest allows one such capture at a
    // time, so `action` must not call logOf itself.
    testing::internal::CaptureStderr();
    action();
    return testing::internal::GetCapturedStderr();
}

}  // namespace support
