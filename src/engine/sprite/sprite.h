#pragma once

#include <optional>
#include <string>

#include "engine/scene/node.h"
#include "engine/sprite/sprite_frame.h"

namespace engine {

/// Shows a region of a texture, anchored at its centre.
class Sprite : public Node {
public:
    Sprite();
    /// Each answers null when there is nothing to show.
    static Sprite* create(const std::string& path);
    static Sprite* createWithTexture(Texture* texture);
    static Sprite* createWithFrame(SpriteFrame* frame);

    Texture* getTexture() const { return texture; }
    /// Shows a whole texture, or nothing, and takes its size.
    void setTexture(Texture* value);
    /// Shows a region in pixels from the texture's top-left corner, and takes its size.
    void setTextureRegion(Texture* value, const RectF& region);
    void setFrame(SpriteFrame& value);

    ColorRGB8 getColor() const { return color; }
    void setColor(ColorRGB8 value);
    std::uint8_t getOpacity() const { return opacity; }
    /// Lasts only until the sprite is next visited, which sets it from the alpha.
    void setOpacity(std::uint8_t value);
    void setColorMultiplier(const ColorRGBAF& multiplier) override;
    /// The colour and the opacity under the multiplier, as of when one of the three was last set.
    ColorRGBA8 getVertexColor() const { return vertexColor; }

    /// In place of ordinary transparency.
    void setBlendFactors(BlendFactors factors) { blend = factors; }

    void draw() override;
    /// Draws with the vertex colour as it stands.
    void drawQuad() const;

private:
    void updateColor() { vertexColor = tint(color, opacity, getCombinedColorMultiplier()); }

    Ref<Texture> texture;
    Ref<SpriteFrame> frame;  ///< Held so that the frame cache sees that it is in use.
    Quad quad;
    std::optional<BlendFactors> blend;
    ColorRGB8 color = whiteRGB;
    std::uint8_t opacity = 255;
    ColorRGBA8 vertexColor{255, 255, 255, 255};
};

/// Draws its sprites without visiting them: they keep the opacity that they were given, and the
/// batch takes no notice of `ignoreAlpha`.
class SpriteBatch : public Node {
public:
    static SpriteBatch* create() { return autoreleased<SpriteBatch>(); }

    void visit() override;
    void draw() override;
};

}  // namespace engine
