/*
 * Keeps the display node in step with the box. A move stores the new corner, places the node from
 * it, and then settles the drawing order, either here by the node's height on the screen or
 * through the stage.
 */
#include "iso/iso_object.h"

#include "iso/iso_math.h"
#include "iso/iso_stage.h"

namespace vostrel {

void IsoObject::setSize(int width, int length, int height) {
    box.width = width;
    box.length = length;
    box.height = height;
}

void IsoObject::setIsoPosition(float x, float y, float z) {
    box.x = x;
    box.y = y;
    box.z = z;
    // The conversion is linear, so half the base can be added as a separate offset: a 2 by 2 base
    // shifts the node 32 content pixels down.
    const engine::SizeF half = box.getBase().size / 2;
    displayNode->setPosition(IsoMath::isoToScreenPoint(x, y, 0) +
                             IsoMath::isoToScreenPoint(half.width, half.height, 0) +
                             engine::PointF{getOffsetX(), getOffsetY()});
    // With updateDepthByStage on, an object without a stage keeps its old z order.
    if (!updateDepthByStage) {
        updateIsoZOrder();
    } else if (stage) {
        stage->updateDepth(false);
    }
}

void IsoObject::getBoundingRect(engine::RectF& out) const {
    const auto [width, length] = box.getBase().size;
    const engine::PointF corner{-length * 16, (length + static_cast<float>(box.height)) * 8};
    out = {displayNode->getPosition() + corner, {(width + length) * 16, width * 32}};
}

// A node at y = -48 without an offset gets 48. The picture's own y offset counts too, as it is
// part of the position.
int IsoObject::getIsoZOrder() const {
    return engine::saturate(getOffsetZ() - displayNode->getPosition().y);
}

void IsoObject::updateIsoZOrder() {
    engine::Node* const parent = displayNode->getParent();
    const int z = getIsoZOrder();
    // Without a parent there is nothing to reorder, and an unchanged z spares the parent the work.
    if (parent && displayNode->getZOrder() != z) parent->reorderChild(displayNode, z);
}

}  // namespace vostrel
