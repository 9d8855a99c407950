// The base node's grey overlay. Its events and clipping: base_node.cpp.
#include "engine/sprite/sprite.h"
#include "ui/node/base_node.h"
#include "ui/node/draw_texture.h"

namespace vostrel {
namespace {

/// The side of the plain grey picture, in points.
constexpr float plainGreySide = 8;

/// Sets a node's own scale, rotation and skew aside while it lives, and then gives them back.
class UntransformedLook {
public:
    explicit UntransformedLook(engine::Node* node)
        : node(node),
          scaleX(node->getScaleX()),
          scaleY(node->getScaleY()),
          rotation(node->getRotation()),
          skewX(node->getSkewX()),
          skewY(node->getSkewY()) {
        apply(1, 1, 0, 0, 0);
    }
    ~UntransformedLook() { apply(scaleX, scaleY, rotation, skewX, skewY); }
    UntransformedLook(const UntransformedLook&) = delete;
    UntransformedLook& operator=(const UntransformedLook&) = delete;

private:
    void apply(float toScaleX, float toScaleY, float toRotation, float toSkewX, float toSkewY) {
        node->setScaleX(toScaleX);
        node->setScaleY(toScaleY);
        node->setRotation(toRotation);
        node->setSkewX(toSkewX);
        node->setSkewY(toSkewY);
    }

    engine::Node* node;
    float scaleX, scaleY, rotation, skewX, skewY;
};

engine::Node* renderedInGrey(engine::Node* node) {
    // The overlay is the node's child, so it takes on the node's own transform when drawn: the
    // picture is taken without it, or a scaled or turned node would be scaled or turned twice.
    EditableTexture* const texture = [&] {
        const UntransformedLook look(node);
        return QXDrawTexture::drawTexture2DMutableFromNode(node, nullptr);
    }();
    if (!texture) return nullptr;
    texture->greyScale();
    engine::Sprite* const picture = engine::Sprite::createWithTexture(texture);
    picture->setBlendFactors(engine::straightBlend);
    return picture;
}

engine::Node* plainGreyOver(engine::SizeF size) {
    const auto create = QXBaseNode::createBitmapByName;
    engine::Node* const picture = create ? create("GreyMaskForBtn.png") : nullptr;
    if (!picture) return nullptr;
    picture->setAlpha(0.5F);
    picture->setScaleX(size.width / plainGreySide);
    picture->setScaleY(size.height / plainGreySide);
    return picture;
}

}  // namespace

engine::Node* QXBaseNode::getOrCreateSelfGreyMask() {
    if (greyMask) return greyMask;
    const engine::RectF bounds = getBoundRectAsSelf(true);
    if (!isNotUseRenderGrey) greyMask = renderedInGrey(this);
    if (!greyMask) greyMask = plainGreyOver(bounds.size);
    if (!greyMask) return nullptr;

    greyMask->setAnchorPoint({0, 0});
    greyMask->setPosition(bounds.origin);
    greyMask->setIsTouchChildren(false);
    return greyMask;
}

void QXBaseNode::setIsGrey(bool value) {
    if (std::exchange(isGrey, value) == value) return;
    // A missing picture is reported to the scripts, which may delete this node.
    const engine::Ref held = this;
    engine::Node* const overlay = value ? getOrCreateSelfGreyMask() : greyMask.get();
    if (!overlay) return;
    if (value && !overlay->getParent()) addChild(overlay, overlayZOrder);
    overlay->setIsVisible(value);
}

void QXBaseNode::cleanGrey() {
    if (greyMask && greyMask->getParent() == this) removeChild(std::exchange(greyMask, {}), true);
}

}  // namespace vostrel
