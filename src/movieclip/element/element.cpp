/*
 * Makes the element object that fits an info's kind, and writes the values of key frames to its
 * node. Creation picks the class, hands it the info and lets it build its node; later placements
 * go through `updateByInfo` for a single key frame or `updateByMotionInfo` for a tween. Both end
 * in `place`, which reads its values through either `Still` or `Tween` and so needs to know
 * nothing of blending. The node must exist before either update is called.
 */
#include "movieclip/element/element.h"

#include "engine/core/numbers.h"
#include "movieclip/element/graphic_elements.h"
#include "movieclip/element/symbol_element.h"
#include "movieclip/element/text_elements.h"
#include "movieclip/library/texture_pixel_format_rule.h"

namespace vostrel {
namespace {

using Info = QXMovieClipElementInfo;

// The four kinds that show another symbol share one class, and only that class is given the owner.
// `Unknown` yields null, which the caller passes on.
engine::Ref<QXMovieClipElement> makeElement(ElementKind kind, QXSimpleSprite* owner) {
    using engine::make;
    switch (kind) {
        case ElementKind::MovieClip:
        case ElementKind::Graphic:
        case ElementKind::SimpleSprite:
        case ElementKind::Button: return make<QXMovieClipSymbolElement>(owner);
        case ElementKind::Bitmap: return make<QXMovieClipBitmapElement>();
        case ElementKind::Shape: return make<QXMovieClipShapeElement>();
        case ElementKind::Text: return make<QXMovieClipTextElement>();
        case ElementKind::Rect: return make<QXMovieClipRectElement>();
        case ElementKind::NumberText: return make<QXMovieClipNumberTextElement>();
        case ElementKind::InputText: return make<QXMovieClipInputTextElement>();
        case ElementKind::Particle: return make<QXMovieClipParticleElement>();
        case ElementKind::Unknown: break;
    }
    return nullptr;
}

/// The values of one key frame.
struct Still {
    // Has the same `value` and `angle` as `Tween`, so that `place` compiles for both. It holds a
    // reference, and must not outlive the info.
    const Info& info;

    float value(auto read) const { return read(info); }
    float angle(auto read) const { return read(info); }
};

/// The values part of the way between two key frames.
struct Tween {
    const Info& from;
    const Info& to;
    // 0 gives `from` and 1 gives `to`.
    double factor;

    float value(auto read) const { return blend(read(from), read(to)); }
    /// The short way round.
    float angle(auto read) const {
        const float start = read(from);
        const float end = read(to);
        // Shifts the end by a full turn when the gap exceeds 180. From 350 to 10 the end becomes
        // 370, so halfway is 360 and not 180; from 10 to 350 it becomes -10, and halfway is 0. A
        // gap of exactly 180 is left as it is.
        return blend(start, start - end > 180 ? end + 360 : start - end < -180 ? end - 360 : end);
    }
    float blend(float start, float end) const {
        return QX_CAL_MID_VALUE_BY_FACTOR(start, end, factor, 1 - factor);
    }
};

void place(engine::Node& node, const auto& values, int tag) {
    // An element is either turned or skewed.
    const float rotation = values.angle([](const Info& i) { return i.rotation; });
    // Decided on the blended angle, so within one tween the choice can differ from frame to frame.
    // The setters below write rotation and both skews in either case, because a node that is
    // placed again may still hold the other kind from before.
    const bool isTurned = !engine::isNearZero(rotation);
    node.setRotation(isTurned ? rotation : 0);
    node.setSkewX(isTurned ? 0 : values.angle([](const Info& i) { return i.skewX; }));
    node.setSkewY(isTurned ? 0 : values.angle([](const Info& i) { return i.skewY; }));

    node.setScaleX(values.value([](const Info& i) { return i.scaleX; }));
    node.setScaleY(values.value([](const Info& i) { return i.scaleY; }));
    node.setAlpha(values.value([](const Info& i) { return i.alpha; }));
    node.setColorMultiplier({values.value([](const Info& i) { return i.colorMultiplier.r; }),
                             values.value([](const Info& i) { return i.colorMultiplier.g; }),
                             values.value([](const Info& i) { return i.colorMultiplier.b; }),
                             values.value([](const Info& i) { return i.colorMultiplier.a; })});
    node.setPosition({values.value([](const Info& i) { return i.position.x; }),
                      values.value([](const Info& i) { return i.position.y; })});
    // The instance id is what the sprite's lookups by name compare with, so a node that is placed
    // for another instance must change its tag as well.
    node.setTag(tag);
}

}  // namespace

engine::Ref<QXMovieClipElement> QXMovieClipElement::createElementByInfo(const Info* info,
                                                                        int frameIndex,
                                                                        QXSimpleSprite* owner) {
    auto element = makeElement(info->type, owner);
    if (!element) return nullptr;
    // The info goes in before `createSelf`, whose overrides read it to build and place the node.
    element->setPInfo(info);
    element->setCurrentFrameIndex(frameIndex);
    return element->createSelf() ? element : nullptr;
}

bool QXMovieClipElement::updateByInfo() {
    place(*displayNode, Still{*pInfo}, pInfo->instanceId);
    return true;
}

bool QXMovieClipElement::updateByMotionInfo(const Info* from, const Info* to, int elapsed,
                                            int span) {
    // The cast comes before the division: 3 frames into 12 give 0.25, where whole numbers would
    // give 0. `span` must not be 0. The tag stays that of the key frame that the tween starts
    // from.
    place(*displayNode, Tween{*from, *to, static_cast<double>(elapsed) / span}, from->instanceId);
    return true;
}

engine::SizeF QXMovieClipElement::getScaledSize() const {
    return pInfo->rect.size * QXTexturePixelFormatRule::instance()->getQualityFactor();
}

}  // namespace vostrel
