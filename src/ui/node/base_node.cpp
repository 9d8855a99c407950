// The base node's events and clipping. Its grey overlay: base_node_grey.cpp.
#include "ui/node/base_node.h"

#include "engine/render/renderer.h"
#include "engine/render/view.h"
#include "ui/event/dispatcher_center.h"

namespace vostrel {
namespace {

// A node counts as within itself. A null `subtree` is never matched, so the answer is then false.
bool isWithin(const engine::Node* node, const engine::Node* subtree) {
    while (node && node != subtree) node = node->getParent();
    return node != nullptr;
}

}  // namespace

IQXEventDispatcher* QXBaseNode::getEventDispatcher() {
    if (!eventDispatcher) {
        // Asked for on first use, so a node that nobody listens to gets no entry in the center.
        eventDispatcher =
            QXObjectEventDispathcerCenter::instance()->createOrGetEventDispatcherByNode(this);
    }
    return eventDispatcher;
}

IQXEventMap* QXBaseNode::getEventMap() {
    // The map is given this node's own dispatcher, yet listeners can be mapped through it on any
    // dispatcher.
    if (!eventMap) eventMap = engine::make<QXEventMap>(getEventDispatcher());
    return eventMap;
}

void QXBaseNode::mapEventListener(IQXEventDispatcher* dispatcher, int type, engine::Object* target,
                                  EventSelector selector, int priority) {
    getEventMap()->mapListener(dispatcher, type, target, selector, priority);
}

void QXBaseNode::unmapEventListener(IQXEventDispatcher* dispatcher, int type,
                                    engine::Object* target, EventSelector selector) {
    getEventMap()->unmapListener(dispatcher, type, target, selector);
}

void QXBaseNode::setScissorRect(const engine::RectF& rect) {
    scissorRect = rect;
    haveScissorRect = true;
}

bool QXBaseNode::getScissorRect(engine::RectF& out) const {
    // Without a rectangle, `out` keeps what the caller had in it.
    if (haveScissorRect) out = scissorRect;
    return haveScissorRect;
}

void QXBaseNode::setScissorMaskNode(engine::Node* mask) {
    if (mask == scissorMaskNode) return;
    scissorMaskNode = mask;
    // A mask that is this node or one of its ancestors is left out here, so that no node is held
    // from within its own subtree.
    heldMaskNode = isWithin(this, mask) ? nullptr : mask;
    // Taking the mask away leaves its last rectangle in force.
    if (mask) setScissorRect(mask->getBoundRect(true));
}

engine::RectF QXBaseNode::freshScissorBoxRect() const {
    return scissorBoxUnder(nodeToWorldTransform());
}

engine::RectF QXBaseNode::scissorBoxUnder(const engine::AffineTransform2D& toWorld) const {
    // Maps two opposite corners and scales them. With no transform and a scale of 2, a 30 by 40
    // rectangle at (10, 20) spans (20, 40) to (80, 120).
    const float scale = engine::contentScale();
    const engine::PointF farCorner{scissorRect.right(), scissorRect.top()};
    return engine::RectF::spanning(toWorld.apply(scissorRect.origin) * scale,
                                   toWorld.apply(farCorner) * scale);
}

void QXBaseNode::visit() {
    // Read again on each visit, since the mask may have moved or changed size.
    if (scissorMaskNode) setScissorRect(scissorMaskNode->getBoundRect(true));
    if (haveScissorRect && getIsVisible()) {
        visitClipped();
    } else {
        Node::visit();
    }
}

void QXBaseNode::visitClipped() {
    engine::Renderer& renderer = engine::Renderer::instance();
    // The renderer's transform is the parent's place in whatever is being drawn, a texture too.
    engine::RectF box = scissorBoxUnder(nodeToParentTransform().then(renderer.transform));
    box = engine::AffineTransform2D{}.apply(box);  // A mirrored node's has negative sides.

    const auto enclosing = renderer.getTarget().scissor;
    // A nested node can only narrow the clip: 0 to 100 outside and 50 to 150 here leave 50 to 100.
    if (enclosing) box = intersect(box, *enclosing);
    const bool isEmpty = box.size.width <= 0 || box.size.height < 0;
    renderer.setScissor(isEmpty ? engine::RectF{} : box);
    Node::visit();
    // Siblings drawn next need the outer clip back, or none if there was none.
    renderer.setScissor(enclosing);
}

bool QXBaseNode::isSureTouchNotInSelf(engine::PointF worldPoint) const {
    // The rectangle is in this node's own space, so the point is converted first. Without a
    // rectangle no point is ruled out.
    return haveScissorRect && !scissorRect.contains(convertToNodeSpace(worldPoint));
}

}  // namespace vostrel
