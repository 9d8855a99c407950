/*
 * Builds a quad when the picture changes and a vertex colour when the colour, opacity or
 * multiplier changes, so that drawing only submits the two. A sprite drawn through `draw` first
 * takes its opacity from the combined alpha. One under a batch is reached by `drawBatched`, which
 * leaves that step out. Both paths end in `drawQuad`.
 */
#include "engine/sprite/sprite.h"

#include "engine/render/view.h"
#include "engine/texture/texture_cache.h"

namespace engine {
namespace {

void drawBatched(Node& node) {
    auto* const sprite = dynamic_cast<Sprite*>(&node);
    if (!sprite) return node.visit();
    if (!sprite->getIsVisible()) return;

    const TransformScope inOwnSpace(sprite->nodeToParentTransform());
    const auto& children = sprite->getChildren();
    auto child = children.begin();
    // Children with a negative z order go beneath the sprite, the rest above it. The loop stops at
    // the first that is not negative, so it relies on the children being sorted.
    for (; child != children.end() && (*child)->getZOrder() < 0; ++child) drawBatched(**child);
    sprite->drawQuad();
    for (; child != children.end(); ++child) drawBatched(**child);
}

}  // namespace

Sprite::Sprite() {
    setAnchorPoint({0.5F, 0.5F});
}

Sprite* Sprite::create(const std::string& path) {
    return createWithTexture(TextureCache::instance().addImage(path));
}

Sprite* Sprite::createWithTexture(Texture* texture) {
    if (!texture) return nullptr;
    auto* const sprite = autoreleased<Sprite>();
    sprite->setTexture(texture);
    return sprite;
}

Sprite* Sprite::createWithFrame(SpriteFrame* frame) {
    if (!frame) return nullptr;
    auto* const sprite = autoreleased<Sprite>();
    sprite->setFrame(*frame);
    return sprite;
}

void Sprite::setTexture(Texture* value) {
    setTextureRegion(value, {{}, value ? value->getContentSizeInPixels() : SizeF{}});
}

void Sprite::setTextureRegion(Texture* value, const RectF& region) {
    texture = value;
    frame = nullptr;
    setContentSize(region.size / contentScale());
    quad = value ? value->makeQuad({{}, getContentSize()}, region) : Quad{};
}

void Sprite::setFrame(SpriteFrame& value) {
    texture = value.texture;
    frame = &value;
    setContentSize(value.sourceSize / contentScale());

    const SizeF size = value.region.size;
    // The trimmed room is split evenly, then the offset shifts the region: a picture 100 wide with
    // a region 60 wide and an offset of 5 starts at 40 / 2 + 5 = 25.
    const PointF trimmed{value.sourceSize.width - size.width,
                         value.sourceSize.height - size.height};
    const RectF rect{trimmed / 2 + value.offset, size};
    quad = texture->makeQuad(rect / contentScale(), value.region, value.isRotated);
}

void Sprite::setColor(ColorRGB8 value) {
    color = value;
    updateColor();
}

void Sprite::setOpacity(std::uint8_t value) {
    opacity = value;
    updateColor();
}

void Sprite::setColorMultiplier(const ColorRGBAF& multiplier) {
    // The base has to take the multiplier first, because `updateColor` reads the combined one.
    Node::setColorMultiplier(multiplier);
    updateColor();
}

void Sprite::draw() {
    setOpacity(getCombinedOpacity());
    drawQuad();
}

void Sprite::drawQuad() const {
    if (!texture || texture->getName() == 0) return;
    Renderer::instance().drawQuad(texture->getMaterial(blend), quad, vertexColor);
}

void SpriteBatch::visit() {
    if (!getIsVisible()) return;
    const TransformScope inOwnSpace(nodeToParentTransform());
    combinedAlpha = getAlpha() * getParentAlpha();
    draw();
}

void SpriteBatch::draw() {
    for (const auto& child : getChildren()) drawBatched(*child);
}

}  // namespace engine
