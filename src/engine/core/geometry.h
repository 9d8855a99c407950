#pragma once

#include <string_view>

namespace engine {

struct PointF {
    float x = 0;
    float y = 0;

    bool operator==(const PointF&) const = default;
    PointF operator+(PointF other) const { return {x + other.x, y + other.y}; }
    PointF operator-(PointF other) const { return {x - other.x, y - other.y}; }
    PointF operator-() const { return {-x, -y}; }
    PointF operator*(float factor) const { return {x * factor, y * factor}; }
    PointF operator/(float divisor) const { return {x / divisor, y / divisor}; }
};

struct SizeF {
    float width = 0;
    float height = 0;

    bool operator==(const SizeF&) const = default;
    SizeF operator*(float factor) const { return {width * factor, height * factor}; }
    SizeF operator/(float divisor) const { return {width / divisor, height / divisor}; }
};

struct RectF {
    PointF origin;
    SizeF size;

    /// The rectangle between a bottom-left and a top-right corner.
    static RectF spanning(PointF low, PointF high) {
        return {low, {high.x - low.x, high.y - low.y}};
    }

    float left() const { return origin.x; }
    float bottom() const { return origin.y; }
    float right() const { return origin.x + size.width; }
    float top() const { return origin.y + size.height; }

    /// All four edges count as inside.
    bool contains(PointF point) const {
        return point.x >= left() && point.x <= right() && point.y >= bottom() && point.y <= top();
    }

    bool operator==(const RectF&) const = default;
    RectF operator*(float factor) const { return {origin * factor, size * factor}; }
    RectF operator/(float divisor) const { return {origin / divisor, size / divisor}; }
};

/// The smallest rectangle around both.
RectF unite(const RectF& first, const RectF& second);
/// What both cover. Where they do not meet, a side comes out negative.
RectF intersect(const RectF& first, const RectF& second);

/// Maps (x, y) to (a x + c y + tx, b x + d y + ty).
struct AffineTransform2D {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    PointF apply(PointF p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    /// The upright box around the mapped rectangle.
    RectF apply(const RectF& rect) const;

    /// This transform followed by `next`.
    AffineTransform2D then(const AffineTransform2D& next) const {
        const PointF offset = next.apply(PointF{tx, ty});
        return {a * next.a + b * next.c,
                a * next.b + b * next.d,
                c * next.a + d * next.c,
                c * next.b + d * next.d,
                offset.x,
                offset.y};
    }

    /// A transform that flattens the plane has no inverse: the result then maps nothing to a
    /// finite point, so that a node scaled to nothing is never hit.
    AffineTransform2D inverted() const;
};

struct BezierPath {
    PointF endPosition;
    PointF controlPoint1;
    PointF controlPoint2;
};

// The text forms of property lists: "{x,y}", "{width,height}" and "{{x,y},{width,height}}".
// A malformed text gives zeros.
PointF pointFromString(std::string_view text);
SizeF sizeFromString(std::string_view text);
RectF rectFromString(std::string_view text);

/// The decimal number that a text starts with, after any blanks and whatever the locale; else 0.
double numberFromString(std::string_view text);

}  // namespace engine
