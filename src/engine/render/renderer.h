#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/geometry.h"

namespace engine {

/// What consecutive quads must share to go out in one draw call.
struct Material {
    unsigned texture = 0;  ///< A GL name; 0 for plain colour.
    BlendFactors blend = premultipliedBlend;
    /// The texture's colours are multiplied by their alpha, as plain colour counts too.
    bool isPremultiplied = true;

    bool operator==(const Material&) const = default;
};

/// An upright rectangle in a node's space, with the texture coordinates of its corners.
struct Quad {
    RectF rect;
    std::array<PointF, 4> coordinates;  ///< Bottom left, bottom right, top left, top right.

    /// Shows a whole texture, whose first row is the top.
    static Quad covering(const RectF& rect) { return {rect, {{{0, 1}, {1, 1}, {0, 0}, {1, 0}}}}; }
};

/// A square that shows a whole texture and never turns.
struct PointSprite {
    PointF centre;
    float size = 0;
    ColorRGBA8 color;
};

/// The one place that draws. It transforms on the CPU and gathers quads until something that they
/// do not share comes up. Whoever calls GL directly calls `flush` first.
class Renderer {
public:
    /// Where drawing goes, and what part of the world it shows.
    struct Target {
        unsigned framebuffer = 0;
        RectF viewport;  ///< In the target's pixels.
        SizeF area;      ///< In points, from the world's origin.
        /// In content pixels of the world.
        std::optional<RectF> scissor;
    };

    static Renderer& instance();

    void setDefaultState();
    /// Aims at the view and clears it to black.
    void beginFrame();
    void clear(const ColorRGBAF& color);
    void flush();

    const Target& getTarget() const { return target; }
    void setTarget(const Target& value);
    /// Limits drawing to a box of the world in content pixels; nothing lifts the limit.
    void setScissor(const std::optional<RectF>& box);

    // Colours are straight; the renderer multiplies them by their alpha where blending needs it.

    void drawQuad(const Material& material, const Quad& quad, ColorRGBA8 color);
    void drawPointSprites(const Material& material, std::span<const PointSprite> sprites);
    /// A line between each two points, `width` frame pixels wide.
    void drawLines(std::span<const PointF> ends, const ColorRGBAF& color, float width);

    /// Since the frame began.
    int getDrawCallCount() const { return drawCallCount; }

    /// From the space of the node being drawn to the world.
    AffineTransform2D transform;

private:
    struct Vertex {
        PointF position;
        PointF coordinate;
        ColorRGBA8 color;
    };

    Renderer();
    void bind(const Material& material);
    void applyScissor() const;

    Target target;
    Material batchMaterial;
    std::vector<Vertex> vertices;
    std::size_t vertexCount = 0;
    std::vector<std::uint16_t> quadIndices;
    std::vector<float> pointSizes;
    int drawCallCount = 0;
};

/// Draws in a nested space for a scope.
class TransformScope {
public:
    explicit TransformScope(const AffineTransform2D& toOuter)
        : current(Renderer::instance().transform), outer(current) {
        current = toOuter.then(outer);
    }
    TransformScope(const TransformScope&) = delete;
    TransformScope& operator=(const TransformScope&) = delete;
    ~TransformScope() { current = outer; }

private:
    AffineTransform2D& current;
    AffineTransform2D outer;
};

}  // namespace engine
