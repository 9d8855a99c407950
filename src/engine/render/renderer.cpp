/*
 * Collects quads in one vertex array, already transformed to world points, and sends them to the
 * fixed-function pipeline in as few calls as it can. `drawQuad` only appends; `flush` binds the
 * shared material and draws. Clearing, a new target or scissor, and points or lines flush first,
 * because they change state that waiting quads rely on or reuse the same array. The projection set
 * by `setTarget` then maps world points to the target.
 */
#include "engine/render/renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/numbers.h"
#include "engine/render/gl.h"
#include "engine/render/view.h"

namespace engine {
namespace {

/// As many as 16-bit indices reach.
constexpr std::size_t maxVertices = 1 << 16;

// With a source factor of one, GL does not multiply by alpha, so it is done here. With other
// factors the colour stays straight. Opaque colours would not change and skip the work.
ColorRGBA8 colorFor(const Material& material, ColorRGBA8 color) {
    const bool blendingLeavesItToUs = material.isPremultiplied && material.blend.source == blendOne;
    return blendingLeavesItToUs && color.a != 255 ? premultiply(color) : color;
}

/// The nearest pixel edge from 0 to `limit`.
int toEdge(float position, float limit) {
    // The inner `max` keeps the upper bound from falling below 0, for which `std::clamp` is
    // undefined.
    return std::clamp(saturate(std::round(position)), 0, std::max(saturate(limit), 0));
}

}  // namespace

Renderer::Renderer() : vertices(maxVertices) {
    // 65536 vertices make 16384 quads and 98304 indices. The highest index is 65535, the last that
    // 16 bits hold.
    quadIndices.reserve(maxVertices / 4 * 6);
    for (std::size_t first = 0; first < maxVertices; first += 4) {
        // Two triangles that share the diagonal from bottom right to top left. The second quad
        // gets 4, 5, 6, 6, 5, 7.
        for (const int corner : {0, 1, 2, 2, 1, 3}) {
            quadIndices.push_back(static_cast<std::uint16_t>(first + corner));
        }
    }
}

Renderer& Renderer::instance() {
    // Never destroyed, so the array addresses given to GL stay valid to the end.
    static auto* const renderer = new Renderer;
    return *renderer;
}

void Renderer::setDefaultState() {
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_DITHER);
    glEnable(GL_BLEND);
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    glEnableClientState(GL_COLOR_ARRAY);
    // GL keeps these addresses and reads through them at each draw, so `vertices` must never be
    // resized.
    glVertexPointer(2, GL_FLOAT, sizeof(Vertex), &vertices[0].position);
    glTexCoordPointer(2, GL_FLOAT, sizeof(Vertex), &vertices[0].coordinate);
    glColorPointer(4, GL_UNSIGNED_BYTE, sizeof(Vertex), &vertices[0].color);
}

void Renderer::beginFrame() {
    // Every frame, since frames are drawn between a context's creation and the end of the reload.
    setDefaultState();
    const View& view = View::instance();
    // The fields left out fall back to framebuffer 0 and no scissor. This comes before `clear`,
    // which a scissor would confine to its box.
    setTarget({.viewport = view.getViewport(), .area = view.getWindowSize()});
    clear({0, 0, 0, 1});
    transform = {};
    drawCallCount = 0;
}

void Renderer::clear(const ColorRGBAF& color) {
    // Quads still waiting belong under the clear, not on top of it.
    flush();
    glClearColor(color.r, color.g, color.b, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

void Renderer::setTarget(const Target& value) {
    flush();
    // While the framebuffer stays 0 the extension is never touched, so a driver without it can
    // still draw to the view.
    if (value.framebuffer != target.framebuffer) {
        framebufferFunctions()->bind(GL_FRAMEBUFFER_OES, value.framebuffer);
    }
    target = value;
    glViewport(saturate(target.viewport.left()), saturate(target.viewport.bottom()),
               saturate(target.viewport.size.width), saturate(target.viewport.size.height));
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // `glOrthof` rejects an empty range; the identity then stays in place.
    if (target.area.width > 0 && target.area.height > 0) {
        glOrthof(0, target.area.width, 0, target.area.height, -1, 1);
    }
    // The same box covers other pixels in another viewport.
    applyScissor();
}

void Renderer::setScissor(const std::optional<RectF>& box) {
    flush();
    // Kept in the target, so saving `getTarget` and setting it again restores the scissor too.
    target.scissor = box;
    applyScissor();
}

void Renderer::applyScissor() const {
    if (!target.scissor) return glDisable(GL_SCISSOR_TEST);

    // From content pixels to points, then to target pixels. With a content scale of 2, an area 480
    // wide and a viewport 720 wide, a box from 100 to 300 becomes 50 to 150 points and 75 to 225
    // pixels. Edges are rounded one by one, so boxes that touch still meet.
    const RectF box = *target.scissor / contentScale();
    const auto [width, height] = target.viewport.size;
    const int left = toEdge(box.left() * width / target.area.width, width);
    const int right = toEdge(box.right() * width / target.area.width, width);
    const int bottom = toEdge(box.bottom() * height / target.area.height, height);
    const int top = toEdge(box.top() * height / target.area.height, height);
    glEnable(GL_SCISSOR_TEST);
    // GL refuses negative sizes; a reversed box becomes an empty one.
    glScissor(left, bottom, std::max(right - left, 0), std::max(top - bottom, 0));
}

// Each caller follows this with exactly one draw, which keeps `drawCallCount` right.
void Renderer::bind(const Material& material) {
    if (material.texture != 0) {
        glEnable(GL_TEXTURE_2D);
        glBindTexture(GL_TEXTURE_2D, material.texture);
    } else {
        glDisable(GL_TEXTURE_2D);
    }
    glBlendFunc(material.blend.source, material.blend.destination);
    ++drawCallCount;
}

void Renderer::flush() {
    if (vertexCount == 0) return;
    bind(batchMaterial);
    // Four vertices need six indices, so 8 vertices draw 12. The index pattern is the same for
    // every batch and always starts at vertex 0.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(vertexCount / 4 * 6), GL_UNSIGNED_SHORT,
                   quadIndices.data());
    vertexCount = 0;
}

void Renderer::drawQuad(const Material& material, const Quad& quad, ColorRGBA8 color) {
    // Quads add four vertices at a time and the maximum is a multiple of four, so equality is
    // enough to detect a full array.
    if (material != batchMaterial || vertexCount == maxVertices) {
        flush();
        batchMaterial = material;
    }
    color = colorFor(material, color);
    const RectF& rect = quad.rect;
    // The corners follow the order that `quadIndices` and `Quad::coordinates` expect. They are
    // transformed now, so later changes of `transform` do not move waiting quads.
    Vertex* const corner = &vertices[vertexCount];
    corner[0] = {transform.apply(rect.origin), quad.coordinates[0], color};
    corner[1] = {transform.apply(PointF{rect.right(), rect.bottom()}), quad.coordinates[1], color};
    corner[2] = {transform.apply(PointF{rect.left(), rect.top()}), quad.coordinates[2], color};
    corner[3] = {transform.apply(PointF{rect.right(), rect.top()}), quad.coordinates[3], color};
    vertexCount += 4;
}

void Renderer::drawPointSprites(const Material& material, std::span<const PointSprite> sprites) {
    // The sprites overwrite the array from its start, where waiting quads lie.
    flush();
    // Sprites beyond the maximum are dropped, not drawn in a second call.
    sprites = sprites.first(std::min(sprites.size(), maxVertices));
    if (sprites.empty()) return;

    // A point has one size, so uneven scaling is averaged through the area: 2 by 8 gives 4.
    const float nodeScale =
        std::sqrt(std::fabs(transform.a * transform.d - transform.b * transform.c));
    const float pixelsPerPoint = nodeScale * target.viewport.size.width / target.area.width;
    // Only ever grows, so steady use stops allocating.
    pointSizes.resize(std::max(pointSizes.size(), sprites.size()));
    for (std::size_t i = 0; i < sprites.size(); ++i) {
        // The coordinates stay empty because GL_COORD_REPLACE_OES makes GL generate them across
        // each point.
        vertices[i] = {
            transform.apply(sprites[i].centre), {}, colorFor(material, sprites[i].color)};
        pointSizes[i] = sprites[i].size * pixelsPerPoint;
    }

    bind(material);
    glEnable(GL_POINT_SPRITE_OES);
    glTexEnvi(GL_POINT_SPRITE_OES, GL_COORD_REPLACE_OES, GL_TRUE);
    glEnableClientState(GL_POINT_SIZE_ARRAY_OES);
    // Set on every call, since the resize above may have moved the data.
    glPointSizePointerOES(GL_FLOAT, 0, pointSizes.data());
    glDrawArrays(GL_POINTS, 0, static_cast<GLsizei>(sprites.size()));
    glDisableClientState(GL_POINT_SIZE_ARRAY_OES);
    glDisable(GL_POINT_SPRITE_OES);
}

void Renderer::drawLines(std::span<const PointF> ends, const ColorRGBAF& color, float width) {
    flush();
    // The empty material below blends as premultiplied, so the colour has to be multiplied here.
    const ColorRGBA8 shown = premultiply(tint(whiteRGB, 255, color));
    glLineWidth(width);
    while (!ends.empty()) {
        // The maximum is even, so splitting a long list never separates the two ends of a line.
        const std::size_t count = std::min(ends.size(), maxVertices);
        for (std::size_t i = 0; i < count; ++i) vertices[i] = {transform.apply(ends[i]), {}, shown};
        bind({});
        glDrawArrays(GL_LINES, 0, static_cast<GLsizei>(count));
        ends = ends.subspan(count);
    }
}

}  // namespace engine
