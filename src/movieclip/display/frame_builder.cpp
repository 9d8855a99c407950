// How a sprite builds a frame. Its symbol, and its children by name: simple_sprite.cpp.
#include <cstdint>
#include <utility>

#include "movieclip/display/simple_sprite.h"
#include "platform/log.h"

namespace vostrel {
namespace {

/// A callback that asks for another frame during every build would otherwise never let go.
constexpr int maxChainedRequests = 8;

}  // namespace

/// How far a layer's one element has come on its way to the next key frame.
struct QXSimpleSprite::Motion {
    const QXMovieClipElementInfo* target;
    int elapsed;
    int span;

    static std::optional<Motion> at(int frame, const QXMovieClipLayerInfo& layer,
                                    const QXMovieClipKeyFrameInfo& start) {
        if (start.motionEndFrameIndex < 0 || start.elements.size() != 1) return {};
        const auto* const end = layer.getKeyFrameInfoByFrameIndex(start.motionEndFrameIndex);
        if (!end || end->elements.size() != 1) return {};
        if (end->elements[0]->libId != start.elements[0]->libId) return {};

        const std::int64_t elapsed = std::int64_t{frame} - start.startFrame;
        const std::int64_t span = std::int64_t{end->startFrame} - start.startFrame;
        if (elapsed <= 0 || span <= 0 || !std::in_range<int>(std::max(elapsed, span))) return {};
        return Motion{end->elements[0].get(), static_cast<int>(elapsed), static_cast<int>(span)};
    }
};

void QXSimpleSprite::resetToFrame(int) {
    if (postponeWhileBuilding([this] { QXSimpleSprite::resetToFrame(0); })) return;
    const bool wasForced = std::exchange(isGlobalForcedToReset, true);
    updateToFrame(0);
    isGlobalForcedToReset = wasForced;
}

void QXSimpleSprite::updateToFrame(int frame) {
    if (!symbolInfo || postponeWhileBuilding([this, frame] { updateToFrame(frame); })) return;
    const engine::Ref<QXSimpleSprite> held = this;
    isBuilding = true;
    buildFrame(frame);
    isBuilding = false;
    if (postponedRequest) runPostponedRequest();
}

void QXSimpleSprite::runPostponedRequest() {
    const auto request = std::exchange(postponedRequest, nullptr);
    if (chainedRequestCount == maxChainedRequests) {
        platform::log("jump refused: callbacks keep sending symbol %d to another frame", symbolId);
        return;
    }
    ++chainedRequestCount;
    request();
    --chainedRequestCount;
}

void QXSimpleSprite::buildFrame(int frame) {
    const auto symbol = symbolInfo;  // A callback may run `init` again, after a reload.
    const auto& layers = symbol->layers;
    symbolInstanceCache.setAllSymbolInstanceToUnUsed();

    // From the back, and all below zero, so that what scripts add lies in front.
    int z = -static_cast<int>(layers.size());
    for (auto layer = layers.rbegin(); layer != layers.rend(); ++layer) {
        const auto* const keyFrame = (*layer)->getKeyFrameInfoByFrameIndex(frame);
        if (!keyFrame) continue;
        const auto motion = Motion::at(frame, **layer, *keyFrame);
        for (const auto& info : keyFrame->elements) {
            placeElement(*info, motion ? &*motion : nullptr, z);
        }
        ++z;
    }
    removeUnusedSymbolInstance();
}

void QXSimpleSprite::placeElement(const QXMovieClipElementInfo& info, const Motion* motion, int z) {
    const auto tween = [&](QXMovieClipElement& element) {
        element.updateByMotionInfo(&info, motion->target, motion->elapsed, motion->span);
    };

    if (SymbolInstanceInfo* const cached = symbolInstanceCache.getOneElementFromCache(info)) {
        QXMovieClipElement& element = *cached->element;
        if (std::exchange(cached->needReset, false) || isGlobalForcedToReset) element.doRest();
        element.setPInfo(&info);
        element.setCurrentFrameIndex(0);
        if (motion) {
            tween(element);
        } else {
            element.updateByInfo();
        }
        attach(element.getDisplayNode(), z);
    } else if (SymbolInstanceInfo* const made = createInstance(info)) {
        // Outside a tween the first reuse restarts a nested clip, which content may be timed to.
        made->needReset = !motion;
        attach(made->element->getDisplayNode(), z);
        if (motion) tween(*made->element);
    }
}

SymbolInstanceInfo* QXSimpleSprite::createInstance(const QXMovieClipElementInfo& info) {
    if (getOutermostSprite().nestedWeight >= maxNestedWeight) return nullptr;
    const auto element = QXMovieClipElement::createElementByInfo(&info, 0, this);
    if (!element) return nullptr;
    addWeight(element->getWeight());
    return symbolInstanceCache.addOneElementToCache(info, element);
}

void QXSimpleSprite::attach(engine::Node* node, int z) {
    if (node->getParent() == this) return reorderChild(node, z);
    node->removeFromParent(false);  // A script may have moved it.
    addChild(node, z);
}

void QXSimpleSprite::removeUnusedSymbolInstance() {
    symbolInstanceCache.forEachUnused([this](SymbolInstanceInfo& instance) {
        instance.needReset = true;
        instance.element->removeFromStage();
        removeOneElementSafe(instance.element);
    });
}

}  // namespace vostrel
