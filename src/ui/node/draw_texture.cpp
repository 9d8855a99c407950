#include "ui/node/draw_texture.h"

#include "engine/core/numbers.h"
#include "engine/scene/director.h"
#include "engine/texture/render_to_image.h"

namespace vostrel {
namespace {

std::optional<engine::Image> render(engine::Node* node, const engine::RectF* area,
                                    const engine::ColorRGBAF& background) {
    if (!node) return {};
    const engine::PointF position = node->getPosition();
    node->setPosition({});
    const auto [origin, size] = area ? *area : node->getBoundRect(true);
    node->setPosition(-origin);
    auto image = renderToImage(engine::saturate(size.width), engine::saturate(size.height),
                               background, [&] { node->visit(); });
    node->setPosition(position);
    return image;
}

}  // namespace

EditableTexture* QXDrawTexture::drawTexture2DMutableFromNode(engine::Node* node,
                                                             const engine::RectF* area) {
    const auto image = render(node, area, {0, 0, 0, 0});
    auto texture = engine::make<EditableTexture>();
    return autoreleasedIf(image && texture->initWithImage(&*image), texture);
}

engine::Ref<engine::Texture> QXDrawTexture::drawTexture2DFromNodeFast(engine::Node* node,
                                                                      const engine::RectF* area) {
    engine::Director::instance().drawScene();
    const auto image = render(node, area, engine::whiteRGBAF);
    const engine::DefaultPixelFormatScope format(engine::TexturePixelFormat::RGBA8888);
    auto texture = engine::make<engine::Texture>();
    return image && texture->initWithImage(*image) ? texture : nullptr;
}

}  // namespace vostrel
