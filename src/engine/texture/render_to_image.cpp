/*
 * Draws into a temporary texture and reads the pixels back. `renderToImage` allocates the texture,
 * aims the renderer at it through a `TextureTarget`, then clears, draws, flushes and reads, in
 * that order. The end of the scope gives the renderer its former target and transform.
 */
#include "engine/texture/render_to_image.h"

#include <algorithm>

#include "engine/core/numbers.h"
#include "engine/render/gl.h"
#include "engine/render/view.h"
#include "engine/texture/texture.h"

namespace engine {
namespace {

/// Aims the renderer at a texture for a scope.
class TextureTarget {
public:
    TextureTarget(const FramebufferFunctions& gl, const Texture& texture, SizeF area) : gl(gl) {
        gl.generate(1, &framebuffer);
        renderer.setDefaultState();
        renderer.setTarget({framebuffer, {{}, texture.getContentSizeInPixels()}, area});
        // Attaching acts on the bound framebuffer, so it follows `setTarget`.
        gl.attachTexture(GL_FRAMEBUFFER_OES, GL_COLOR_ATTACHMENT0_OES, GL_TEXTURE_2D,
                         texture.getName(), 0);
    }
    ~TextureTarget() {
        // The outer target returns before the framebuffer is deleted.
        renderer.setTarget(outerTarget);
        renderer.transform = outerTransform;
        gl.destroy(1, &framebuffer);
    }

    bool isUsable() const {
        return gl.checkStatus(GL_FRAMEBUFFER_OES) == GL_FRAMEBUFFER_COMPLETE_OES;
    }

private:
    const FramebufferFunctions& gl;
    Renderer& renderer = Renderer::instance();
    // Members are initialised in order of declaration and before the constructor's body, so these
    // two save the outer state while it is still in place. They need `renderer` above them.
    Renderer::Target outerTarget = renderer.getTarget();
    AffineTransform2D outerTransform = std::exchange(renderer.transform, {});
    GLuint framebuffer = 0;
};

Image readPixels(int width, int height) {
    const std::ptrdiff_t rowSize = std::ptrdiff_t{4} * width;
    Bytes pixels(rowSize * height);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // GL gives the bottom row first.
    const auto row = [&](int y) { return pixels.begin() + y * rowSize; };
    // Swapping half the rows is enough: of 5 rows, 0 trades with 4 and 1 with 3, and the middle
    // one stays.
    for (int y = 0; y < height / 2; ++y) std::swap_ranges(row(y), row(y + 1), row(height - 1 - y));
    return {width, height, std::move(pixels)};
}

}  // namespace

std::optional<Image> renderToImage(int width, int height, const ColorRGBAF& background,
                                   const std::function<void()>& draw) {
    const SizeF area{static_cast<float>(width), static_cast<float>(height)};
    const SizeF pixels = area * contentScale();
    const int pixelsWide = saturate(pixels.width);
    const int pixelsHigh = saturate(pixels.height);

    Texture texture;
    // Empty data allocates storage without filling it. The stored sides may be rounded up, while
    // the content keeps the size asked for.
    if (!texture.initWithData({}, TexturePixelFormat::RGBA8888, Texture::storedLength(pixelsWide),
                              Texture::storedLength(pixelsHigh), pixels)) {
        return {};
    }
    const FramebufferFunctions* const gl = framebufferFunctions();
    if (!gl) return {};
    // Declared after `texture`, so it is destroyed first and the framebuffer goes before its
    // attachment.
    const TextureTarget target(*gl, texture, area);
    if (!target.isUsable()) return {};

    Renderer::instance().clear(background);
    draw();
    // Drawing that the renderer still holds must reach the texture before it is read.
    Renderer::instance().flush();
    return readPixels(pixelsWide, pixelsHigh);
}

}  // namespace engine
