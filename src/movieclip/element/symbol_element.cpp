/*
 * Builds the display node for a nested symbol, choosing its class by the element's kind, and
 * rewinds it on rest. Only the last branch of `createSelf` sets `clip`, so `doRest` passes over
 * sprites and buttons.
 */
#include "movieclip/element/symbol_element.h"

#include "movieclip/display/base_button.h"

namespace vostrel {

bool QXMovieClipSymbolElement::createSelf() {
    engine::Ref<QXSimpleSprite> nested;
    if (pInfo->type == ElementKind::SimpleSprite) {
        nested = engine::make<QXSimpleSprite>(pInfo->libId);
    } else if (pInfo->type == ElementKind::Button) {
        nested = engine::make<QXBaseButton>(pInfo->libId);
    } else {
        nested = engine::make<QXMovieClip>(pInfo->libId);
        clip = static_cast<QXMovieClip*>(nested.get());
    }
    nested->setEnclosingSprite(owner);
    nested->init();
    displayNode = nested;
    return updateByInfo();
}

void QXMovieClipSymbolElement::doRest() {
    if (!clip) return;
    // With fewer than two frames there is nothing to play.
    if (clip->getFrameLength() >= 2) {
        clip->gotoAndPlay(0);
    } else {
        clip->gotoAndStop(0);
    }
}

}  // namespace vostrel
