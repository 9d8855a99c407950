/*
 * Builds the nodes for pictures, shapes, boxes and particles. Pictures and particle systems come
 * from function pointers that must be set beforehand, and creation fails if they yield nothing;
 * shapes and boxes are plain nodes.
 */
#include "movieclip/element/graphic_elements.h"

#include "services/app_information.h"

namespace vostrel {

bool QXMovieClipBitmapElement::createSelf() {
    const auto& info = infoAs<QXMovieClipBitmapElementInfo>();
    // With no function set the node stays null, and ends in the same log line as an unknown name.
    if (createBitmapFunc) displayNode = createBitmapFunc(info.sourceName);
    if (!displayNode) {
        AppInformation::getInstance()->log(QX_LOG_DEBUG,
                                           "QXMovieClipBitmapElement::createSelf %s not found",
                                           info.sourceName.c_str());
        return false;
    }
    displayNode->setAnchorPoint(info.anchorPoint);
    return updateByInfo();
}

bool QXMovieClipShapeElement::createSelf() {
    displayNode = engine::make<engine::Node>();
    return true;
}

bool QXMovieClipRectElement::createSelf() {
    displayNode = engine::make<engine::Node>();
    return updateByInfo();
}

bool QXMovieClipRectElement::updateByInfo() {
    // Set at each such placement, since the info may have changed since the last one.
    displayNode->setContentSize(getScaledSize());
    return QXMovieClipElement::updateByInfo();
}

bool QXMovieClipParticleElement::createSelf() {
    const auto& info = infoAs<QXMovieClipParticleElementInfo>();
    if (createParticleFunc) system = createParticleFunc(info.particle, info.particleType);
    // This reference keeps the system alive; `system` is a bare pointer to the same object.
    displayNode = system;
    return system && updateByInfo();
}

}  // namespace vostrel
